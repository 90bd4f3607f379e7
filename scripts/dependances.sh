#!/bin/sh
# Installs the Debian packages the game, its tools and its tests need, if any is missing, and
# those named as arguments (CI adds clang for its sanitizer and fuzz build).
set -e
PAQUETS="build-essential cmake pkg-config qt6-base-dev qt6-translations-l10n libgl-dev \
libsdl2-mixer-dev timgm6mb-soundfont libgtest-dev libbenchmark-dev $*"
manquants=""
for p in $PAQUETS; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants="$manquants $p"
done
if [ -n "$manquants" ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends $manquants
fi
