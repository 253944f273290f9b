#!/bin/sh
# Formats every man page in MAN_DIR with groff's warnings all on, and through man -l, and fails
# on any warning or error.
#
#   check_man_pages.sh MAN_DIR
command -v groff >/dev/null || { echo "groff is not installed: skipped"; exit 77; }
command -v man >/dev/null || { echo "man is not installed: skipped"; exit 77; }
status=0
count=0
for page in "$1"/*.1; do
  count=$((count + 1))
  warnings=$(groff -ww -mandoc -z "$page" 2>&1)
  if [ $? -ne 0 ] || [ -n "$warnings" ]; then
    echo "groff: $page:"; echo "$warnings"; status=1
  fi
  warnings=$(MANWIDTH=80 man -l -P cat "$page" 2>&1 >/dev/null)
  if [ $? -ne 0 ] || [ -n "$warnings" ]; then
    echo "man -l: $page:"; echo "$warnings"; status=1
  fi
done
[ "$count" -eq 6 ] || { echo "expected the 6 man pages in $1, found $count"; status=1; }
exit $status
