#!/usr/bin/env bash
# Copies the screenshots the operator's guides show from a folder written by the screenshot tool
# into docs/images/: an image "images/<name>.png" of a guide is "<name>-1280.png" there. Fails
# when a guide names an image the tool did not make.
set -euo pipefail
shots=${1:?usage: update-guide-images.sh <screenshots folder>}
cd "$(dirname "$0")/.."
mkdir -p docs/images
status=0
for name in $(grep -ho 'images/[A-Za-z0-9._-]*\.png' docs/guide.*.md | sort -u | sed 's|images/||; s|\.png$||'); do
    if [ -f "$shots/$name-1280.png" ]; then
        cp "$shots/$name-1280.png" "docs/images/$name.png"
    else
        echo "the screenshots have no $name-1280.png for the guide" >&2
        status=1
    fi
done
exit $status
