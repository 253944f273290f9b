#!/bin/sh
# Validates the desktop entry, and checks that it starts lector in a window with its icon.
#
#   check_desktop_entry.sh FILE.desktop
command -v desktop-file-validate >/dev/null ||
  { echo "desktop-file-validate (desktop-file-utils) is not installed: skipped"; exit 77; }
desktop-file-validate "$1" || exit 1
grep -qx 'Exec=lector' "$1" || { echo "$1 does not start plain lector"; exit 1; }
grep -qx 'Terminal=false' "$1" || { echo "$1 asks for a terminal"; exit 1; }
grep -qx 'Icon=lector' "$1" || { echo "$1 names another icon"; exit 1; }
