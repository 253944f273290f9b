#!/bin/sh
# Takes the README's screenshots again with scripts/screenshots and compares them byte for byte
# with the ones kept in docs/. When they differ, `make screenshots` writes the new ones.
#
#   check_screenshots.sh SOURCE_DIR LECTOR BOOK
dir=$(mktemp -d "${TMPDIR:-/tmp}/lector-shots.XXXXXX") || exit 1
trap 'rm -rf "$dir"' EXIT
"$1/scripts/screenshots" "$2" "$3" "$dir" || exit 1
status=0
for shot in title.png page.png; do
  cmp -s "$dir/$shot" "$1/docs/$shot" ||
    { echo "docs/$shot is not what scripts/screenshots takes now (make screenshots)"; status=1; }
done
exit $status
