#!/bin/sh
# The real game on a bare X server (no window manager to activate windows): Ctrl+E opens the
# editor with its palette, which its activation shows; the windows' captions are exactly their
# own, with nothing added.
# Usage: editeur_sans_gestionnaire.sh DOSSIER_DU_PROGRAMME
set -u
programme=$1
. "$(dirname "$0")/banc_ecran.sh"
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb HOME="$travail"

"$travail/brivanto" >"$travail/sortie" 2>&1 &
jeu=$!
# The splash, then the play window.
attendre_jeu || exit 1
xdotool windowfocus --sync "$fenetre"
sleep 0.2
xdotool key ctrl+e
for _ in $(seq 50); do
    if xdotool search --onlyvisible --name "^Palette d'outils\$" >/dev/null 2>&1; then
        xdotool search --onlyvisible --name '^Editeur de Niveau$' >/dev/null 2>&1 ||
            { echo "titre de l'éditeur inattendu"; exit 1; }
        echo "éditeur ouvert avec sa palette"
        exit 0
    fi
    sleep 0.1
done
echo "l'éditeur s'ouvre sans sa palette"
exit 1
