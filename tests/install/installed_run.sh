#!/bin/sh
# Installs the build into a temporary prefix, moves the prefix elsewhere, and runs what it holds
# as a user would: every program's --help and --version, and lector headless from an empty
# folder without --book, which must read the installed demo book and show its first page as the
# build's own lector shows it; from a folder that holds a book, lector reads that one instead.
#
#   installed_run.sh BUILD_DIR BUILD_LECTOR BUILD_DEMO_BOOK VERSION
build=$1
build_lector=$2
build_book=$3
version=$4
tmp=$(mktemp -d "${TMPDIR:-/tmp}/lector-install.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() { echo "$*"; exit 1; }

cmake --install "$build" --prefix "$tmp/first" >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log"; fail "cmake --install failed"; }
mv "$tmp/first" "$tmp/moved"
prefix=$tmp/moved
demo=$prefix/share/lector/demo

for file in bin/lector bin/cpzbuild bin/cpzdump bin/cpzinfo bin/modplay share/lector/demo/15.cpz \
  share/lector/demo/MUS share/applications/lector.desktop share/doc/lector/README.md \
  share/doc/lector/authoring.md share/icons/hicolor/48x48/apps/lector.png \
  share/icons/hicolor/256x256/apps/lector.png share/man/man1/lector.1 share/man/man1/modplay.1; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done

for program in lector cpzbuild cpzdump cpzinfo modplay; do
  "$prefix/bin/$program" --help >"$tmp/help" 2>&1 || fail "$program --help failed"
  grep -q "^usage: $program" "$tmp/help" || fail "$program --help: $(cat "$tmp/help")"
  answer=$("$prefix/bin/$program" --version 2>&1) || fail "$program --version failed"
  [ "$answer" = "$program $version" ] || fail "$program --version: $answer"
done

# The first page, reached from the title screen as a reader does (no sound in the sound menu
# that the title music opens, a key on the title screen, Home), with a snapshot and the state.
cat >"$tmp/first_page.txt" <<'SCRIPT'
key Esc
wait 1000
key Enter
wait 1000
key Home
wait 1000
snap page.png
state page.json
SCRIPT
run() { # run FOLDER LECTOR [options]: lector in FOLDER under the script; exit code 3 expected
  folder=$1
  shift
  (cd "$folder" && "$@" --script "$tmp/first_page.txt" --speed max >out.txt 2>err.txt)
  rc=$?
  [ "$rc" -eq 3 ] || fail "$* in $folder: exit code $rc: $(cat "$folder/err.txt")"
}

# A folder that holds a book of its own: lector reads that book, not the installed one, and so
# the reader's files land there.
mkdir "$tmp/own"
cp "$build_book/15.cpz" "$tmp/own/15.CPZ"
cp "$build_book/MUS" "$tmp/own/"
run "$tmp/own" "$prefix/bin/lector"
[ -f "$tmp/own/n15.idx" ] || fail "lector did not read the book of the current folder"
[ "$(ls "$demo" | tr '\n' ' ')" = "15.cpz MUS " ] || fail "the installed demo folder changed: $(ls "$demo")"

# An empty folder: lector reads the installed demo book.
mkdir "$tmp/empty"
run "$tmp/empty" "$prefix/bin/lector"
grep -q '"currentPage": 1,' "$tmp/empty/page.json" || fail "not on page 1: $(cat "$tmp/empty/page.json")"
grep -q '"lastPage": 71,' "$tmp/empty/page.json" || fail "not the demo book"
# The installed demo folder is read-only for the users of a system-wide install; once the
# reader keeps its files in a per-user data folder, this run is to be repeated here with the
# demo folder made read-only, and must leave it untouched.

# The same page as the build's lector shows it on the build's demo book.
mkdir "$tmp/reference"
cp "$build_book/15.cpz" "$build_book/MUS" "$tmp/reference/"
run "$tmp/reference" "$build_lector" --book "$tmp/reference"
cmp -s "$tmp/empty/page.png" "$tmp/reference/page.png" ||
  fail "the installed lector's first page differs from the build's"
exit 0
