#!/bin/sh
# The core, the level tool and the core's tests built three more ways, each run through CTest:
# for the browser (Emscripten; the tests run under node), and for Windows on x86-64 and on 32-bit
# x86 (MinGW-w64; the tests run under Wine). It shows that the core is standard C++ over its disk
# layer, that each system's disk layer keeps the same rules, and that the cross-built level tool
# gives the native tool's bytes (tests/core/comme_natif.cmake). Installs what it needs (Debian
# 12, as root); builds in build-portabilite/, again only what changed.
set -e
cd "$(dirname "$0")/.."
racine=$(pwd)
dossier=$racine/build-portabilite

sh scripts/dependances.sh
PAQUETS="emscripten googletest g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 \
wine32:i386 libjack-jackd2-dev"
manquants=""
for p in $PAQUETS; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants="$manquants $p"
done
if [ -n "$manquants" ]; then
    dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    # Wine's 32-bit half brings i386 libraries, JACK among them: JACK 2's headers, named here,
    # keep apt from switching to JACK 1, whose switch would remove the headers of SDL_mixer and
    # FluidSynth that the game builds with.
    apt-get install -y --no-install-recommends $manquants
fi
# Nothing the game needs may have gone in the exchange (SDL_mixer's and FluidSynth's headers
# are in the list).
perdus=""
for p in $(sh scripts/dependances.sh --liste); do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || perdus="$perdus $p"
done
if [ -n "$perdus" ]; then
    echo "portabilite.sh : ces paquets dont le jeu a besoin ne sont plus installés :$perdus" >&2
    exit 1
fi

# The native level tool, which the cross-built ones are compared with: the main build's when
# there is one (CI has just built it), else one of its own.
if [ -f build/CMakeCache.txt ]; then
    natif=$racine/build
else
    natif=$dossier/natif
    cmake -S . -B "$natif" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIVANTO_AVEC_QT=OFF \
        -DBUILD_TESTING=OFF -DBRIVANTO_BENCHMARKS=OFF
fi
cmake --build "$natif" -j2 --target brivanto-niveaux

# One Wine prefix for both Windows builds, made once. Without its .NET and HTML engines, which it
# would offer to download.
mkdir -p "$dossier"
export WINEPREFIX="$dossier/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wine wineboot --init
    wineserver -w
fi
# One Wine server for all the tests' programs: by default it stops a few seconds after the last
# one, and a program that starts just then loses it ("recvmsg: Connection reset by peer").
# Its services start now, apart: started by a test's program, they would keep that program's
# output open, and CTest would wait on it.
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
wine wineboot </dev/null >/dev/null 2>&1
wine="env;WINEPREFIX=$WINEPREFIX;WINEDEBUG=-all;WINEDLLOVERRIDES=$WINEDLLOVERRIDES;wine"
# Emscripten's compiler and the programs it makes find node's modules there; node's own fetch
# would make Emscripten's code take node for a browser.
export NODE_PATH=/usr/share/nodejs
node="env;NODE_PATH=$NODE_PATH;node;--no-experimental-fetch"

# Builds the core's tests and the level tool in build-portabilite/NAME with the options given,
# then runs the tests. Optimised as the native build, without its debug information, which
# would only lengthen these builds.
essayer() {
    cible="$dossier/$1"
    shift
    cmake -S . -B "$cible" -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" \
        -DBRIVANTO_AVEC_QT=OFF -DBRIVANTO_BENCHMARKS=OFF -DBRIVANTO_WERROR=ON \
        -DBRIVANTO_SOURCES_GTEST=/usr/src/googletest -DBRIVANTO_OUTIL_NATIF="$natif/bin/brivanto-niveaux" "$@"
    cmake --build "$cible" -j2 --target tests_core brivanto-niveaux
    ctest --test-dir "$cible" --output-on-failure --no-tests=error -j2
}
essayer navigateur -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$node"
essayer windows-x86_64 -DCMAKE_TOOLCHAIN_FILE="$racine/cmake/mingw-x86_64.cmake" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$wine"
essayer windows-i686 -DCMAKE_TOOLCHAIN_FILE="$racine/cmake/mingw-i686.cmake" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$wine"
