#!/bin/sh
# Installs the Debian packages the game, its tools and its tests need, if any is missing, and
# those named as arguments (CI adds clang for its sanitizer and fuzz build). The last line:
# checking the desktop entry, the metadata and the manual page, and making the Debian package
# (dpkg-shlibdeps comes with build-essential; CPack also needs `file`).
set -e
PAQUETS="build-essential cmake pkg-config qt6-base-dev qt6-translations-l10n libgl-dev \
libsdl2-mixer-dev timgm6mb-soundfont qt6-base-private-dev xvfb xdotool libgtest-dev \
libbenchmark-dev desktop-file-utils appstream shared-mime-info groff-base file $*"
manquants=""
for p in $PAQUETS; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants="$manquants $p"
done
if [ -n "$manquants" ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends $manquants
fi
