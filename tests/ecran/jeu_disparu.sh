#!/bin/sh
# The real game's editor on a level set that is deleted while a level is being changed: Ctrl+S
# says the set can no longer be read and offers to write it elsewhere; Return takes the offer,
# the file dialog takes a new name, and the whole set, the changed level in it, is written
# there. Real keys on a real X server, real files.
# Usage: jeu_disparu.sh DOSSIER_DU_PROGRAMME
set -u
programme=$1
. "$(dirname "$0")/banc_ecran.sh"
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb HOME="$travail"

partage="$travail/partage.dat"
copie="$travail/sauve.brivanto"
cp "$travail/niveaux.dat" "$partage"

# `attendre NOM`: the id of the visible window of caption NOM, once it is up.
attendre() {
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

"$travail/brivanto" --editeur "$partage" >"$travail/sortie" 2>&1 &
jeu=$!
editeur=$(attendre '^Editeur de Niveau$') || { echo "l'éditeur ne s'ouvre pas"; exit 1; }

# The level's title changed through its properties (F5), then the set deleted.
xdotool windowfocus --sync "$editeur"
sleep 0.3
xdotool key F5
proprietes=$(attendre '^Propriétés du niveau$') || { echo "pas de propriétés"; exit 1; }
xdotool windowfocus --sync "$proprietes"
xdotool key End
xdotool type --delay 20 ' bis'
xdotool key Return
sleep 0.3
rm "$partage"

xdotool windowfocus --sync "$editeur"
sleep 0.2
xdotool key ctrl+s
boite=$(attendre '^Jeu de niveaux illisible$') ||
    { echo "Ctrl+S ne dit pas que le jeu ne se lit plus"; cat "$travail/sortie"; exit 1; }
xdotool windowfocus --sync "$boite"
xdotool key Return
dialogue=$(attendre '^Enregistrer les niveaux sous$') ||
    { echo "pas de proposition d'enregistrer ailleurs"; exit 1; }
xdotool windowfocus --sync "$dialogue"
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 10 "$copie"
xdotool key Return
for _ in $(seq 50); do [ -s "$copie" ] && break; sleep 0.1; done
[ -s "$copie" ] || { echo "rien n'est écrit dans $copie"; exit 1; }
[ ! -e "$partage" ] || { echo "un fichier est écrit là où était le jeu"; exit 1; }
niveaux=$(grep -c '^niveau ' "$copie")
[ "$niveaux" -eq 60 ] || { echo "$niveaux niveaux au lieu de 60 dans $copie"; exit 1; }
grep -q 'titre "Premier reflet bis"' "$copie" || { echo "le niveau changé manque dans $copie"; exit 1; }
echo "le jeu effacé est enregistré ailleurs, entier, avec le niveau changé"
