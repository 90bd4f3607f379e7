#!/bin/sh
# The game's resident memory while a mirror turns: the real program under Xvfb, level 1 of the
# shipped levels, its mirror chosen with Tab and turned 5 degrees at a time with the Left key
# (the keyboard needs no screen geometry, which changes with the window's layout); the
# resident set (VmRSS) after each count of turns. A board that kept a picture for each turn
# would grow with the count. The window's picture must change between two counts, or the
# mirror did not turn and the figures mean nothing.
# Usage: sh bench/memoire_miroirs.sh [DOSSIER_DU_PROGRAMME] [TOURS...]
#   (default: build/bin, and 100 1200)
set -eu
programme=${1:-build/bin}
[ $# -gt 0 ] && shift
tours=${*:-100 1200}
for outil in Xvfb xdotool xwd md5sum; do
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
xdotool windowfocus --sync "$fenetre"
sleep 0.3
# New game, its one level, then the level's password screen closed: each dialog is waited
# for, since a key sent before it shows goes to the window under it.
ouvert() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
attendre() { # vient|part TITRE
    for _ in $(seq 100); do
        w=$(ouvert "$2")
        { [ "$1" = vient ] && [ -n "$w" ]; } || { [ "$1" = part ] && [ -z "$w" ]; } && return 0
        sleep 0.1
    done
    echo "la fenêtre « $2 » ne vient ou ne part pas" >&2
    exit 1
}
xdotool key F2
attendre vient '^Nouvelle Partie$'
sleep 0.3
xdotool key Return
attendre vient '^Brivanto$'
sleep 0.3
xdotool key Return
attendre part '^Brivanto$'
# The board is drawn a moment after the box goes.
sleep 2
# The level's one mirror, chosen.
xdotool windowfocus --sync "$fenetre" key Tab
sleep 0.5

rss() { awk '/^VmRSS/ {print $2}' "/proc/$jeu/status"; }
image() { xwd -id "$fenetre" -silent | md5sum; }
avant=$(image)
fait=0
for cible in $tours; do
    # shellcheck disable=SC2046
    xdotool key --delay 4 $(yes Left | head -n $((cible - fait)))
    sleep 1
    fait=$cible
    apres=$(image)
    [ "$apres" != "$avant" ] || { echo "le miroir ne tourne pas" >&2; exit 1; }
    avant=$apres
    echo "$cible tours : $(rss) Kio résidents"
done
