#!/bin/sh
# Installs what is missing, builds, and starts the game.
set -e
cd "$(dirname "$0")/.."
sh scripts/dependances.sh
sh scripts/construire.sh
exec build/bin/brivanto
