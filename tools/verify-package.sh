#!/usr/bin/env bash
# Installs the package into a fresh Debian 12 system made with mmdebstrap (Debian's archive only),
# starts Tablemark there headless, then removes the package and checks that nothing of it is left.
# usage: verify-package.sh <tablemark_*.deb>
set -euo pipefail

deb=$(realpath "$1")
name=$(basename "$deb")
mirror=${TABLEMARK_DEBIAN_MIRROR:-http://deb.debian.org/debian}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each step runs inside the new system; mmdebstrap mounts /proc, /sys and /dev for its hooks.
cat >"$work/check.sh" <<'CHECK'
set -eu
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "/tmp/$1" >/tmp/install.log 2>&1 || { cat /tmp/install.log; exit 1; }
echo "installed: $(dpkg-query -W -f='${Package} ${Version}' tablemark)"
test -x /usr/bin/tablemark
test -f /usr/share/applications/app.tablemark.desktop.desktop
test -f /usr/share/icons/hicolor/48x48/apps/app.tablemark.desktop.png
tablemark --version
# A start on a new data folder, headless, closed after a few seconds.
mkdir -p /tmp/data
TABLEMARK_DATA_DIR=/tmp/data QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp \
    timeout 60 tablemark --quit-after 4000 >/tmp/run.log 2>&1 || { cat /tmp/run.log; exit 1; }
grep -q "render" /tmp/run.log || { cat /tmp/run.log; exit 1; }
test -f /tmp/data/ui-state.sqlite
echo "started and closed headless"
apt-get remove --purge -y -qq tablemark >/tmp/remove.log 2>&1 || { cat /tmp/remove.log; exit 1; }
if dpkg -s tablemark >/dev/null 2>&1; then echo "the package is still known to dpkg"; exit 1; fi
for f in /usr/bin/tablemark /usr/share/applications/app.tablemark.desktop.desktop \
         /usr/share/metainfo/app.tablemark.desktop.metainfo.xml /usr/share/doc/tablemark; do
    if [ -e "$f" ]; then echo "left behind: $f"; exit 1; fi
done
echo "removed cleanly"
CHECK

mmdebstrap --variant=apt --quiet bookworm /dev/null "$mirror" \
    --customize-hook="copy-in $deb /tmp" \
    --customize-hook="copy-in $work/check.sh /tmp" \
    --customize-hook="chroot \"\$1\" sh /tmp/check.sh $name"
echo "verify: $name installs, starts and removes cleanly on Debian 12"
