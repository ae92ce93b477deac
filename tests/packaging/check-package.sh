#!/usr/bin/env bash
# Builds the Debian package from the build tree into a temporary folder, checks that it holds
# the program's files, and runs lintian over it: an error fails.
set -euo pipefail
build=${1:?usage: check-package.sh <build dir>}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 \
    || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/tablemark_*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for file in ./usr/bin/tablemark \
            ./usr/share/applications/app.tablemark.desktop.desktop \
            ./usr/share/metainfo/app.tablemark.desktop.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/app.tablemark.desktop.svg \
            ./usr/share/icons/hicolor/48x48/apps/app.tablemark.desktop.png \
            ./usr/share/icons/hicolor/256x256/apps/app.tablemark.desktop.png \
            ./usr/share/man/man1/tablemark.1.gz \
            ./usr/share/doc/tablemark/copyright; do
    grep -qx "$file" <<<"$contents" || { echo "the package lacks $file"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in espeak-ng qml6-module-qtquick-controls fonts-inter libqt6quick6 libxlsxwriter4; do
    grep -q "$package" <<<"$depends" || { echo "the package does not depend on $package"; exit 1; }
done
lintian --fail-on error "$deb"
echo "$(basename "$deb"): lintian finds no error"
