# Sourced by the screen tests, with `programme` the program's folder: skips the test (status 77)
# without Xvfb or xdotool; otherwise copies the program and its data into a fresh $travail,
# removed at the end with the game ($jeu) and the X server, and starts a 1024 x 768 screen.
for outil in Xvfb xdotool; do
    command -v "$outil" >/dev/null 2>&1 || { echo "sans $outil : test sauté"; exit 77; }
done
travail=$(mktemp -d)
jeu=""
serveur=""
trap 'kill -9 $jeu $serveur 2>/dev/null; rm -rf "$travail"' EXIT
cp -r "$programme/images" "$programme/sons" "$programme/traductions" "$programme/brivanto" \
    "$travail/"
cp "$programme/niveaux-livres.dat" "$travail/niveaux.dat"
. "$(dirname "$0")/../../scripts/ecran_virtuel.sh"
ecran_virtuel 1024x768x24
