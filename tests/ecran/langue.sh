#!/bin/sh
# The real game's language at start-up: French for a new profile whatever the system's locale,
# English when the settings say so, and `--langue` for one run over what the settings say.
# Usage: langue.sh DOSSIER_DU_PROGRAMME
set -u
programme=$1
. "$(dirname "$0")/banc_ecran.sh"
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb HOME="$travail" LANG=en_US.UTF-8 \
    LC_ALL=en_US.UTF-8 LANGUAGE=en

# `essayer TITRE [ARGUMENTS]`: the play window comes up with caption TITRE.
essayer() {
    titre=$1
    shift
    "$travail/brivanto" "$@" >"$travail/sortie" 2>&1 &
    jeu=$!
    # This run's play window, not the one of the run before, which may still be closing.
    fenetre=""
    for _ in $(seq 300); do
        fenetre=$(xdotool search --all --onlyvisible --pid "$jeu" --name '^Brivanto \(.*\)$' \
            2>/dev/null | head -n 1)
        [ -n "$fenetre" ] && break
        sleep 0.1
    done
    [ -n "$fenetre" ] || { echo "avec « $* » : la fenêtre de jeu ne s'ouvre pas"; exit 1; }
    nom=$(xdotool getwindowname "$fenetre")
    kill "$jeu"
    wait "$jeu" 2>/dev/null
    jeu=""
    if [ "$nom" != "$titre" ]; then
        echo "avec « $* » : « $nom » au lieu de « $titre »"
        exit 1
    fi
    echo "avec « $* » : « $nom »"
}

essayer "Brivanto (par l'équipe Brivanto)"
essayer "Brivanto (by the Brivanto team)" --langue en
mkdir -p "$travail/.config/brivanto"
printf '[options]\nlangue=en\n' >"$travail/.config/brivanto/brivanto.conf"
essayer "Brivanto (by the Brivanto team)"
essayer "Brivanto (par l'équipe Brivanto)" --langue fr
# Without its translation the game speaks French.
rm -r "$travail/traductions"
essayer "Brivanto (par l'équipe Brivanto)" --langue en
