#!/usr/bin/env bash
# The operator's guides: every image they show is in docs/images, every image there is shown,
# and the README links both guides.
set -euo pipefail
root=${1:?usage: check-guide.sh <source dir>}
cd "$root"
status=0
shown=$(grep -ho 'images/[A-Za-z0-9._-]*\.png' docs/guide.ru.md docs/guide.en.md | sort -u)
for image in $shown; do
    [ -f "docs/$image" ] || { echo "docs/$image is missing"; status=1; }
done
for image in docs/images/*.png; do
    grep -qx "images/$(basename "$image")" <<<"$shown" || { echo "$image is not shown in a guide"; status=1; }
done
for guide in docs/guide.ru.md docs/guide.en.md; do
    grep -q "($guide)" README.md || { echo "README.md does not link $guide"; status=1; }
done
exit $status
