#!/bin/sh
# Installs the Debian packages the game, its tools and its tests need, if any is missing, and
# those named as arguments (CI adds clang for its sanitizer and fuzz build). With --sans-tests
# first, only what building the game and making and checking its package need: no GoogleTest,
# no Google Benchmark, no X server. Checking the desktop entry and the metadata, and making the
# Debian package, need the validators (dpkg-shlibdeps comes with build-essential; CPack also
# needs `file`). With --liste, it installs nothing and prints what it would see to (the whole
# list, tests included), one package a line.
set -e
PAQUETS="build-essential cmake pkg-config qt6-base-dev qt6-translations-l10n libgl-dev \
libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont desktop-file-utils appstream file qt6-l10n-tools"
TESTS="qt6-base-private-dev xvfb xdotool libgtest-dev libbenchmark-dev groff-base man-db shared-mime-info"
if [ "$1" = --liste ]; then
    printf '%s\n' $PAQUETS $TESTS
    exit 0
elif [ "$1" = --sans-tests ]; then
    shift
else
    PAQUETS="$PAQUETS $TESTS"
fi
PAQUETS="$PAQUETS $*"
manquants=""
for p in $PAQUETS; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants="$manquants $p"
done
if [ -n "$manquants" ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends $manquants
fi
