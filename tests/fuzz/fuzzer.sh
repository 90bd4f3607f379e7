#!/bin/sh
# A fuzzing run of one libFuzzer target of DOSSIER (the fuzz build's tests/fuzz): the target runs
# in DOSSIER/NOM, a folder of its own, where libFuzzer writes its log (fuzz-0.log, a name it
# gives every target) and the inputs of any fault it finds; it keeps what it learns in
# DOSSIER/corpus/NOM, beside its seeds DOSSIER/graines/NOM. Several targets run at once from one
# place thus leave each its own log. Inputs go up to 4096 bytes: a full level record with a long
# play behind it, which the seeds' lengths alone would not let the fuzzer reach.
# Usage: sh fuzzer.sh DOSSIER NOM SECONDES [OPTIONS_LIBFUZZER...]
set -eu
[ $# -ge 3 ] || { echo "usage : sh fuzzer.sh DOSSIER NOM SECONDES [OPTIONS...]" >&2; exit 2; }
dossier=$(cd "$1" && pwd)
nom=$2
secondes=$3
shift 3
mkdir -p "$dossier/$nom" "$dossier/corpus/$nom"
cd "$dossier/$nom"
exec "$dossier/fuzz_$nom" -jobs=1 -max_len=4096 -max_total_time="$secondes" "$@" \
    "$dossier/corpus/$nom" "$dossier/graines/$nom"
