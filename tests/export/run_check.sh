#!/bin/sh
# Exports a book with cpzexport, as an EPUB and as HTML pages, into WORK and runs one checker on
# the result. A checker that is not installed skips the test (exit 77) with a message; the
# setup script (scripts/setup) installs them all.
#
#   run_check.sh links|epubcheck|vnu|axe CPZEXPORT BOOK WORK NODE_MODULES
set -e
kind=$1 cpzexport=$2 book=$3 work=$4 modules=$5
here=$(dirname "$0")
epubcheck=/usr/share/java/epubcheck.jar
chromium=/usr/bin/chromium

skip() { echo "skipped: $1 (scripts/setup installs it)"; exit 77; }
case $kind in
  epubcheck)
    command -v java >/dev/null || skip "no Java runtime"
    [ -f $epubcheck ] || skip "no epubcheck at $epubcheck" ;;
  vnu)
    command -v java >/dev/null || skip "no Java runtime"
    [ -f "$modules/vnu-jar/build/dist/vnu.jar" ] || skip "no vnu-jar in $modules" ;;
  axe)
    command -v node >/dev/null || skip "no node"
    [ -x $chromium ] || skip "no chromium at $chromium"
    [ -d "$modules/axe-core" ] && [ -d "$modules/playwright-core" ] ||
      skip "no axe-core or playwright-core in $modules" ;;
esac

rm -rf "$work"
mkdir -p "$work"
"$cpzexport" "$book" "$work/libro.epub"
"$cpzexport" "$book" --html "$work/html"

case $kind in
  links)
    /usr/bin/python3 "$here/check_links.py" "$work/html"
    /usr/bin/python3 "$here/check_links.py" "$work/libro.epub" ;;
  epubcheck)
    # Debian's epubcheck launcher does not start; its jar does.
    out=$(java -jar $epubcheck "$work/libro.epub" 2>&1) || { echo "$out"; exit 1; }
    echo "$out"
    echo "$out" | grep -q "No errors or warnings detected" ;;
  vnu)
    java -jar "$modules/vnu-jar/build/dist/vnu.jar" --skip-non-html --errors-only "$work/html" ;;
  axe)
    node "$here/validators/axe_check.js" "$modules" "$work/html" $chromium ;;
esac
