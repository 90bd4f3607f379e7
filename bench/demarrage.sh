#!/bin/sh
# Time from the game's launch to its splash on screen, under Xvfb: each run's times, then the
# medians. "affichée": the splash window is mapped and viewable; "peinte": it holds its drawing.
# Several programs are measured in turn, run after run, so that they share the machine's load.
# Usage: sh bench/demarrage.sh RUNS PROGRAMME...   (e.g. sh bench/demarrage.sh 10 build/bin/brivanto)
# Needs xvfb and libx11-dev. The sound device is SDL's dummy driver: the sound system and the
# tune's soundfont load as on a machine with sound.
set -e
runs=${1:?nombre de mesures}
shift
[ $# -gt 0 ] || set -- build/bin/brivanto
affichage=:${BRIVANTO_AFFICHAGE:-97}
travail=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$travail"' EXIT INT TERM

cc -O2 -o "$travail/sonde" "$(dirname "$0")/sonde_demarrage.c" -lX11
Xvfb "$affichage" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$affichage" SDL_AUDIODRIVER=dummy
i=0
until xwininfo -root >/dev/null 2>&1; do
    i=$((i + 1))
    [ $i -lt 100 ] || { echo "Xvfb ne démarre pas" >&2; exit 1; }
    sleep 0.05
done

mediane() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for run in $(seq "$runs"); do
    n=0
    for programme in "$@"; do
        n=$((n + 1))
        mesure=$("$travail/sonde" "$programme")
        echo "$mesure" | cut -d' ' -f1 >>"$travail/affichee.$n"
        echo "$mesure" | cut -d' ' -f2 >>"$travail/peinte.$n"
        echo "mesure $run, $programme : affichée à ${mesure% *} ms, peinte à ${mesure#* } ms"
    done
done
n=0
for programme in "$@"; do
    n=$((n + 1))
    echo "$programme : médianes sur $runs mesures : affichée $(mediane <"$travail/affichee.$n") ms," \
        "peinte $(mediane <"$travail/peinte.$n") ms"
done
