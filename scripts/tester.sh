#!/bin/sh
# Installs what is missing, builds, and runs every test headless.
set -e
cd "$(dirname "$0")/.."
sh scripts/dependances.sh
sh scripts/construire.sh
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
cd build
ctest --output-on-failure -j2
