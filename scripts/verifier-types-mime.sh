#!/bin/sh
# Reads the MIME types of FILE as the desktop does (update-mime-database into a data folder of
# its own): any complaint, or a type that does not reach the database, fails.
set -e
donnees=$(mktemp -d)
trap 'rm -rf "$donnees"' EXIT
mkdir -p "$donnees/mime/packages"
cp "$1" "$donnees/mime/packages/"
plaintes=$(XDG_DATA_HOME="$donnees" XDG_DATA_DIRS="$donnees" update-mime-database "$donnees/mime" 2>&1)
[ -z "$plaintes" ] || { echo "$plaintes"; exit 1; }
grep -q '^50:text/x-brivanto-niveaux:\*\.brivanto$' "$donnees/mime/globs2"
grep -q '^50:application/x-brivanto-niveaux:\*\.niv$' "$donnees/mime/globs2"
grep -q 'text/x-brivanto-niveaux' "$donnees/mime/magic"
