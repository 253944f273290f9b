#!/bin/sh
# Runs one test program with a temporary folder of its own (TMPDIR and TEST_TMPDIR), so that
# tests running at once, or two checkouts testing at once, never share a file.
dir=$(mktemp -d "${TMPDIR:-/tmp}/lector-test.XXXXXX") || exit 1
TMPDIR=$dir TEST_TMPDIR=$dir "$@"
rc=$?
rm -rf "$dir"
exit $rc
