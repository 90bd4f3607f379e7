#!/bin/sh
# Builds the Debian package build-paquet/brivanto_<version>_<arch>.deb, then checks what it
# ships with the desktop's own validators: the menu entry, and the AppStream metadata with its
# icon. The package's own build folder holds the game, its tool and their data only: no test and
# no benchmark is built (scripts/tester.sh builds and runs those).
set -e
cd "$(dirname "$0")/.."
sh scripts/dependances.sh --sans-tests
cmake -S . -B build-paquet -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DBRIVANTO_BENCHMARKS=OFF
cmake --build build-paquet -j2
cd build-paquet
rm -f brivanto_*.deb
cpack -G DEB
paquet=$(ls brivanto_*.deb)
arbre=$(mktemp -d)
trap 'rm -rf "$arbre"' EXIT
dpkg-deb -x "$paquet" "$arbre"
desktop-file-validate "$arbre"/usr/share/applications/*.desktop
appstreamcli validate-tree --no-net "$arbre"
# The libraries found from the binaries (FluidSynth renders the tune), and the soundfont the tune
# plays through.
depend=$(dpkg-deb -f "$paquet" Depends)
for p in libqt6widgets6 libsdl2-mixer-2.0-0 libfluidsynth3 timgm6mb-soundfont; do
    case "$depend" in
    *"$p"*) ;;
    *) echo "$paquet ne dépend pas de $p : $depend" >&2; exit 1 ;;
    esac
done
echo "Paquet prêt : build-paquet/$paquet"
