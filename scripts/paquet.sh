#!/bin/sh
# Builds the Debian package build/brivanto_<version>_<arch>.deb, then checks what it ships with
# the desktop's own validators: the menu entry, and the AppStream metadata with its icon.
set -e
cd "$(dirname "$0")/.."
sh scripts/dependances.sh
sh scripts/construire.sh
cd build
rm -f brivanto_*.deb
cpack -G DEB
paquet=$(ls brivanto_*.deb)
arbre=$(mktemp -d)
trap 'rm -rf "$arbre"' EXIT
dpkg-deb -x "$paquet" "$arbre"
desktop-file-validate "$arbre"/usr/share/applications/*.desktop
appstreamcli validate-tree --no-net "$arbre"
# The libraries found from the binaries, and the soundfont the tune plays through.
depend=$(dpkg-deb -f "$paquet" Depends)
for p in libqt6widgets6 libsdl2-mixer-2.0-0 timgm6mb-soundfont; do
    case "$depend" in
    *"$p"*) ;;
    *) echo "$paquet ne dépend pas de $p : $depend" >&2; exit 1 ;;
    esac
done
echo "Paquet prêt : build/$paquet"
