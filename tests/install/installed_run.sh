#!/bin/sh
# Installs the build into a temporary prefix, moves the prefix elsewhere, and runs what it holds
# as a user would: every program's --help and --version, and lector headless from an empty
# folder without --book, which must read the installed demo book and show its first page as the
# build's own lector shows it, and keep the reader's files in the user's data folder when the
# demo folder is read-only; from a folder that holds a book, lector reads that one instead.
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

for file in bin/lector bin/cpzbuild bin/cpzdump bin/cpzinfo bin/cpzexport bin/modplay \
  share/lector/demo/15.cpz \
  share/lector/demo/MUS share/applications/lector.desktop share/doc/lector/README.md \
  share/doc/lector/authoring.md share/icons/hicolor/48x48/apps/lector.png \
  share/icons/hicolor/256x256/apps/lector.png share/man/man1/lector.1 share/man/man1/modplay.1 \
  share/man/man1/cpzexport.1; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done

for program in lector cpzbuild cpzdump cpzinfo cpzexport modplay; do
  "$prefix/bin/$program" --help >"$tmp/help" 2>&1 || fail "$program --help failed"
  grep -q "^usage: $program" "$tmp/help" || fail "$program --help: $(cat "$tmp/help")"
  answer=$("$prefix/bin/$program" --version 2>&1) || fail "$program --version failed"
  [ "$answer" = "$program $version" ] || fail "$program --version: $answer"
done

# A script with a second of the reader's time after each key.
paced() { sed 's/^key .*/&\nwait 1000/'; }

# The first page, reached from the title screen as a reader does (no sound in the sound menu
# that the title music opens, a key on the title screen, Home), with a snapshot and the state.
cat <<'SCRIPT' | paced >"$tmp/first_page.txt"
key Esc
key Enter
key Home
snap page.png
state page.json
SCRIPT
# Each run keeps the reader's own files in a data home of the test's.
export XDG_DATA_HOME="$tmp/data"
# run_script SCRIPT CODE FOLDER LECTOR [options]: lector in FOLDER under SCRIPT, ending with CODE
run_script() {
  script=$1 code=$2 folder=$3
  shift 3
  (cd "$folder" && "$@" --script "$script" --speed max >out.txt 2>err.txt)
  rc=$?
  [ "$rc" -eq "$code" ] || fail "$* in $folder: exit code $rc: $(cat "$folder/err.txt")"
}
run() { run_script "$tmp/first_page.txt" 3 "$@"; }
# The files of a folder with their checksums.
contents() { (cd "$1" && find . -type f -exec sha256sum {} + | sort); }

# A folder that holds a book of its own: lector reads that book, not the installed one.
mkdir "$tmp/own"
cp "$build_book/15.cpz" "$tmp/own/15.CPZ"
cp "$build_book/MUS" "$tmp/own/"
run "$tmp/own" "$prefix/bin/lector"
grep -q '"lastPage": 71,' "$tmp/own/page.json" || fail "lector did not read the book of the current folder"
[ "$(ls "$demo" | tr '\n' ' ')" = "15.cpz MUS " ] || fail "the installed demo folder changed: $(ls "$demo")"
rm -rf "$XDG_DATA_HOME"

# An empty folder: lector reads the installed demo book.
mkdir "$tmp/empty"
run "$tmp/empty" "$prefix/bin/lector"
grep -q '"currentPage": 1,' "$tmp/empty/page.json" || fail "not on page 1: $(cat "$tmp/empty/page.json")"
grep -q '"lastPage": 71,' "$tmp/empty/page.json" || fail "not the demo book"

# The installed demo folder is read-only for the users of a system-wide install: with no sound
# chosen, a bookmark on page 3, a note on page 1 and page 1 printed to a text file go to the user's data folder, and
# the next run reads them back; the demo folder is left as it was.
rm -rf "$XDG_DATA_HOME"
chmod -R a-w "$demo"
before=$(contents "$demo")
cat <<'SCRIPT' | paced >"$tmp/write.txt"
key Esc
key Enter
key Home
key F5
text Hola
key F5
key PgDn
key PgDn
key S
key F1
key D
key 1
key 1
key Enter
key 1
key 2
key Enter
text notas.txt
key Enter
key Esc
key Esc
SCRIPT
mkdir "$tmp/reading"
run_script "$tmp/write.txt" 0 "$tmp/reading" "$prefix/bin/lector"
cat <<'SCRIPT' | paced >"$tmp/read.txt"
key Esc
key Enter
key n
key Home
key F5
text mas
key F5
state end.json
key Esc
key Esc
SCRIPT
run_script "$tmp/read.txt" 0 "$tmp/reading" "$prefix/bin/lector"
chmod -R u+w "$demo"
[ "$(contents "$demo")" = "$before" ] || fail "the installed demo folder changed"
grep -q '"bookmarkPage": 3,' "$tmp/reading/end.json" || fail "the bookmark was not read back"
mine=$(ls -d "$XDG_DATA_HOME"/lector/15-*)
[ -d "$mine" ] || fail "no data folder under $XDG_DATA_HOME/lector"
for file in AJUSTES.DAT n15.idx n15-1.txt notas.txt; do
  [ -f "$mine/$file" ] || fail "not in the data folder: $file ($(ls "$mine"))"
done
head -c 9 "$mine/n15-1.txt" | grep -q '^Holamas' || fail "the note was not read back and added to"

# The same page as the build's lector shows it on the build's demo book, for a reader without
# files of their own.
rm -rf "$XDG_DATA_HOME"
mkdir "$tmp/reference"
cp "$build_book/15.cpz" "$build_book/MUS" "$tmp/reference/"
run "$tmp/reference" "$build_lector" --book "$tmp/reference"
cmp -s "$tmp/empty/page.png" "$tmp/reference/page.png" ||
  fail "the installed lector's first page differs from the build's"
exit 0
