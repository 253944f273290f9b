#!/bin/sh
# Runs one test program with a temporary folder of its own (TMPDIR and TEST_TMPDIR), so that
# tests running at once, or two checkouts testing at once, never share a file; the user's data
# folder (XDG_DATA_HOME) lies in it too, so that no test writes into the real one.
dir=$(mktemp -d "${TMPDIR:-/tmp}/lector-test.XXXXXX") || exit 1
TMPDIR=$dir TEST_TMPDIR=$dir XDG_DATA_HOME=$dir/data "$@"
rc=$?
rm -rf "$dir"
exit $rc
