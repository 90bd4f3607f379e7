#!/bin/sh
# How lightly the game sits on the machine, under Xvfb (1280 x 1024) with SDL's dummy sound
# driver: the time to its first window, its resident memory (VmRSS) with a level on, the beam on
# and the tune playing, and its processor time (utime + stime) over a while with the tune and
# without it, beam on. When /usr/games/mirrormagic is installed, the same figures for it, side
# by side, and Brivanto's figures over its. Each figure is the median of the runs.
# Usage: sh bench/sobriete.sh [DOSSIER_DU_PROGRAMME] [ESSAIS] [SECONDES]
#   (default: build/bin, 3 runs, 20 seconds of processor time; ECRAN=N puts Xvfb on display :N)
# Needs xvfb, xdotool, x11-utils and libx11-dev (for the start-up probe of bench/demarrage.sh).
# Brivanto plays level 1 of the shipped levels (unlimited clocks: nothing ends during the
# measure), its emitter switched on by a click. Mirror Magic starts its first level, whose beam
# is on by itself; Debian ships it without music files, so its two CPU figures are one setting.
set -eu
programme=${1:-build/bin}
mesures=${2:-3}
duree=${3:-20}
autre=/usr/games/mirrormagic
for outil in Xvfb xdotool xwininfo cc; do
    command -v "$outil" >/dev/null 2>&1 || { echo "il faut $outil" >&2; exit 1; }
done
travail=$(mktemp -d)
jeu=""
serveur=""
trap 'kill $jeu $serveur 2>/dev/null; rm -rf "$travail"' EXIT INT TERM

cc -O2 -o "$travail/sonde" "$(dirname "$0")/sonde_demarrage.c" -lX11
mkdir "$travail/brivanto"
cp -r "$programme/images" "$programme/sons" "$programme/brivanto" "$travail/brivanto/"
"$programme/brivanto-niveaux" exporter "$programme/niveaux-livres.dat" |
    awk '/^niveau 2/ {exit} {print}' >"$travail/un.txt"
"$programme/brivanto-niveaux" importer "$travail/un.txt" "$travail/brivanto/niveaux.dat"
# The emitter of level 1 (left 80, top 240): its centre, from its picture's size.
taille=$(od -An -t d4 -j 18 -N 8 "$programme/images/Laser1.bmp")
emetteur_x=$(echo "$taille" | awk '{print 80 + $1 / 2}')
emetteur_y=$(echo "$taille" | awk '{print 240 + ($2 < 0 ? -$2 : $2) / 2}')

. "$(dirname "$0")/../scripts/ecran_virtuel.sh"
ecran_virtuel 1280x1024x24
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb

mediane() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
rss() { awk '/^VmRSS/ {print $2}' "/proc/$jeu/status"; }
tics() { awk '{print $14 + $15}' "/proc/$jeu/stat"; }
hz=$(getconf CLK_TCK)
# Per cent of one core over $duree seconds, and the resident memory at its end (KiB).
mesurer() {
    avant=$(tics)
    sleep "$duree"
    apres=$(tics)
    echo "$avant $apres $hz $duree" | awk '{printf "%.2f\n", 100 * ($2 - $1) / $3 / $4}' >>"$1.cpu"
    rss >>"$1.rss"
}
# A program that does not end on SIGTERM within 3 seconds is killed.
arreter() {
    kill "$jeu" 2>/dev/null || true
    for _ in $(seq 30); do kill -0 "$jeu" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$jeu" 2>/dev/null || true
    wait "$jeu" 2>/dev/null || true
    jeu=""
}

# Brivanto, with the tune (the default) or without it (the setting Ctrl+M keeps).
brivanto() {
    maison="$travail/maison"
    rm -rf "$maison"
    mkdir -p "$maison/config/brivanto"
    [ "$1" = avec ] || printf '[sons]\nmusique=false\n' >"$maison/config/brivanto/brivanto.conf"
    HOME="$maison" XDG_CONFIG_HOME="$maison/config" XDG_CACHE_HOME="$travail/cache" \
        "$travail/brivanto/brivanto" >/dev/null 2>&1 &
    jeu=$!
    attendre_jeu
    commencer_niveau
    point=$(point_plateau "$emetteur_x" "$emetteur_y")
    xdotool mousemove ${point% *} ${point#* } click 1 mousemove 0 0
    sleep 3
    mesurer "$travail/brivanto.$1"
    arreter
}

mirrormagic() {
    maison="$travail/maison"
    rm -rf "$maison"
    mkdir -p "$maison"
    HOME="$maison" "$autre" >/dev/null 2>&1 &
    jeu=$!
    sleep 4
    # Past the title, then "Start game", the menu's choice at first start.
    xdotool key Return
    sleep 2
    xdotool key Return
    sleep 3
    mesurer "$travail/mirrormagic"
    arreter
}

demarrage() {
    "$travail/sonde" "$1" | cut -d' ' -f1 >>"$2.fenetre"
}

# The tune is rendered ahead of time at the first start, and kept: a player's every later start
# plays it from there. One start to render it, as a player's first start does, not measured.
maison="$travail/maison"
mkdir -p "$maison"
HOME="$maison" XDG_CACHE_HOME="$travail/cache" "$travail/brivanto/brivanto" >/dev/null 2>&1 &
jeu=$!
for _ in $(seq 600); do
    ls "$travail/cache/brivanto/"air-*.wav >/dev/null 2>&1 && break
    sleep 0.1
done
arreter

for mesure in $(seq "$mesures"); do
    (cd "$travail/brivanto" && HOME="$travail" demarrage ./brivanto "$travail/brivanto")
    brivanto avec
    brivanto sans
    if [ -x "$autre" ]; then
        HOME="$travail" demarrage "$autre" "$travail/mirrormagic"
        mirrormagic
    fi
    echo "mesure $mesure faite" >&2
done

m() { mediane <"$1"; }
mio() { m "$1" | awk '{printf "%.1f", $1 / 1024}'; }
echo "Brivanto ($mesures mesures, médianes) :"
echo "  première fenêtre : $(m "$travail/brivanto.fenetre") ms"
echo "  mémoire résidente, niveau, rayon et musique : $(mio "$travail/brivanto.avec.rss") Mio"
echo "  processeur sur $duree s, rayon allumé : avec musique $(m "$travail/brivanto.avec.cpu") %," \
    "sans musique $(m "$travail/brivanto.sans.cpu") % d'un cœur"
if [ -x "$autre" ]; then
    echo "Mirror Magic :"
    echo "  première fenêtre : $(m "$travail/mirrormagic.fenetre") ms"
    echo "  mémoire résidente, niveau et rayon : $(mio "$travail/mirrormagic.rss") Mio"
    echo "  processeur sur $duree s : $(m "$travail/mirrormagic.cpu") % d'un cœur"
    echo "Brivanto / Mirror Magic :"
    rapport() { echo "$1 $2" | awk '{ if ($2 > 0) printf "%.3f", $1 / $2; else print "-" }'; }
    echo "  première fenêtre $(rapport "$(m "$travail/brivanto.fenetre")" "$(m "$travail/mirrormagic.fenetre")")," \
        "mémoire $(rapport "$(m "$travail/brivanto.avec.rss")" "$(m "$travail/mirrormagic.rss")")," \
        "processeur avec musique $(rapport "$(m "$travail/brivanto.avec.cpu")" "$(m "$travail/mirrormagic.cpu")")," \
        "sans musique $(rapport "$(m "$travail/brivanto.sans.cpu")" "$(m "$travail/mirrormagic.cpu")")"
fi
