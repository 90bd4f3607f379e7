#!/bin/sh
# Two targets fuzzed at once from one place, as the README runs them: each leaves a log of its
# own that tells its whole run. The targets of DOSSIER (the fuzz build's tests/fuzz) run in a
# folder of the test's own, their seeds linked there.
# Usage: journaux_separes.sh DOSSIER NOM1 NOM2
set -u
dossier=$(cd "$1" && pwd)
shift
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
ln -s "$dossier/graines" "$travail/graines"
for nom in "$@"; do ln -s "$dossier/fuzz_$nom" "$travail/fuzz_$nom"; done
pids=""
for nom in "$@"; do
    sh "$(dirname "$0")/fuzzer.sh" "$travail" "$nom" 2 >"$travail/sortie-$nom" 2>&1 &
    pids="$pids $!"
done
for pid in $pids; do wait "$pid" || { echo "un fuzzeur a échoué"; cat "$travail"/sortie-*; exit 1; }; done
for nom in "$@"; do
    journal="$travail/$nom/fuzz-0.log"
    [ -f "$journal" ] || { echo "$nom : pas de journal à lui"; exit 1; }
    [ "$(grep -c '^Done [0-9]* runs' "$journal")" -eq 1 ] ||
        { echo "$nom : son journal ne dit pas sa seule fin"; cat "$journal"; exit 1; }
    [ -d "$travail/corpus/$nom" ] || { echo "$nom : pas de corpus"; exit 1; }
    echo "$nom : un journal à lui, une fin"
done
