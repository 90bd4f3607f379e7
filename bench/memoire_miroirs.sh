#!/bin/sh
# The game's resident memory while a mirror turns: the real program under Xvfb, level 1 of the
# shipped levels, its mirror dragged round 5 degrees at a time by xdotool; the resident set
# (VmRSS) after each count of turns. A board that kept a picture for each turn would grow with
# the count.
# Usage: sh bench/memoire_miroirs.sh [DOSSIER_DU_PROGRAMME] [TOURS...]
#   (default: build/bin, and 100 1200)
set -eu
programme=${1:-build/bin}
[ $# -gt 0 ] && shift
tours=${*:-100 1200}
for outil in Xvfb xdotool; do
    command -v "$outil" >/dev/null 2>&1 || { echo "il faut $outil" >&2; exit 1; }
done
travail=$(mktemp -d)
trap 'kill "$jeu" "$serveur" 2>/dev/null; rm -rf "$travail"' EXIT
cp -r "$programme/images" "$programme/sons" "$programme/brivanto" "$travail/"
# The first shipped level alone: F2 and Enter start it.
"$programme/brivanto-niveaux" exporter "$programme/niveaux-livres.dat" |
    awk '/^niveau 2/ {exit} {print}' >"$travail/un.txt"
"$programme/brivanto-niveaux" importer "$travail/un.txt" "$travail/niveaux.dat"

. "$(dirname "$0")/../scripts/ecran_virtuel.sh"
ecran_virtuel 1024x768x24
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
export HOME="$travail" XDG_CONFIG_HOME="$travail/config"

"$travail/brivanto" >/dev/null 2>&1 &
jeu=$!
attendre_jeu
commencer_niveau
# Level 1's mirror: its centre on screen.
centre=$(point_plateau 440.5 260.5)
cx=${centre% *}
cy=${centre#* }

rss() { awk '/^VmRSS/ {print $2}' "/proc/$jeu/status"; }
fait=0
xdotool mousemove "$cx" "$cy" mousedown 1
for cible in $tours; do
    n=$((cible - fait))
    python3 -c "
import math
pas = ['mousemove %d %d sleep 0.004' % ($cx + 80 * math.cos(math.radians(5 * k)),
                                         $cy - 80 * math.sin(math.radians(5 * k)))
       for k in range($fait + 1, $cible + 1)]
print(' '.join(pas))" > "$travail/pas"
    # shellcheck disable=SC2046
    xdotool $(cat "$travail/pas")
    sleep 1
    fait=$cible
    echo "$cible tours : $(rss) Kio résidents"
done
xdotool mouseup 1
