#!/usr/bin/env bash
# Where lumora-atlas writes: "-o -" is standard output (text and PDF), a named
# pipe or a device is opened and written through and stays what it is, with
# or without --force; a write that fails exits 1, leaves a device untouched
# and leaves no partial regular file. The cases that could harm a device run
# in a mount namespace of the test's own, on a device node bound over a file
# of the test's folder, never on the machine's /dev. The program is
# $LUMORA_ATLAS, or lumora-atlas beside the trainer given in $1.
source "$(dirname "$0")/atlas_lib.sh"
need pdfinfo
device() { stat -c '%F %t,%T' "$1"; }

# -o -: the same bytes as into a file, text and PDF, atlas and papers; what
# was written is reported on standard error; no file named "-".
"$ATLAS" --format text --figures 1-20 -o expected.txt >/dev/null
"$ATLAS" --format text --figures 1-20 -o - >stdout.txt 2>report.txt
cmp -s expected.txt stdout.txt || fail "-o - did not write the text edition to standard output"
grep -qF "standard output: 20 figures" report.txt || fail "no report on standard error: $(cat report.txt)"
"$ATLAS" --figures 1-20 -o expected.pdf >/dev/null
"$ATLAS" --figures 1-20 -o - >stdout.pdf 2>/dev/null
[[ "$(head -c 5 stdout.pdf)" == "%PDF-" ]] || fail "-o - did not write a PDF to standard output"
[[ "$(pages stdout.pdf)" == "$(pages expected.pdf)" ]] || fail "the PDF on standard output has other pages"
"$ATLAS" --exam --seed 5 --format text -o exam.txt >/dev/null
"$ATLAS" --exam --seed 5 --format text -o - 2>/dev/null | cmp -s exam.txt - || fail "-o - papers differ"
[[ ! -e ./- ]] || fail "a file named '-' was written"
# /dev/stdout names standard output too, and the report stays off it.
"$ATLAS" --format text --figures 1-20 -o /dev/stdout >via-dev-stdout.txt 2>/dev/null
cmp -s expected.txt via-dev-stdout.txt || fail "-o /dev/stdout did not give the text edition alone"

# A named pipe, with and without --force: the reader at the other end gets the
# document, and the pipe stays a pipe.
mkfifo pipe
for force in "" --force; do
    # The reader gives up after a while: a program that replaced the pipe would
    # leave it waiting for a writer for ever.
    timeout $((60 * ${LUMORA_TEST_SLOW:-1})) cat pipe >read.txt &
    reader=$!
    timeout $((60 * ${LUMORA_TEST_SLOW:-1})) "$ATLAS" --format text --figures 1-20 -o pipe $force >/dev/null 2>report.txt ||
        fail "writing into the pipe ($force) failed: $(cat report.txt)"
    wait "$reader" || fail "the reader of the pipe got nothing ($force)"
    [[ -p pipe ]] || fail "the named pipe was replaced ($force)"
    cmp -s expected.txt read.txt || fail "the reader of the pipe got something else ($force)"
done

# /dev/null, with and without --force: written through, exit 0, still the
# null device. (Writing into it harms nothing.)
before="$(device /dev/null)"
for force in "" --force; do
    "$ATLAS" --figures 1-6 -o /dev/null $force >/dev/null 2>report.txt || fail "-o /dev/null $force: $(cat report.txt)"
    "$ATLAS" --exam --format text -o /dev/null $force 2>/dev/null || fail "papers into /dev/null $force failed"
done
[[ "$(device /dev/null)" == "$before" ]] || fail "/dev/null changed: $(device /dev/null)"

# The write errors, in a mount namespace of this test's own: /dev/full bound
# over a file here (a write fails with "no space left"), and a small tmpfs
# that the atlas does not fit.
if ! unshare -rm true 2>/dev/null; then
    echo "SKIP: no mount namespace (unshare -rm) for the write errors of /dev/full and a full disk" >&2
    exit 77
fi
mkdir small
unshare -rm bash -s "$ATLAS" <<'NAMESPACE' || fail "the write errors failed (above)"
set -euo pipefail
ATLAS="$1"
fail() { echo "FAIL: $*" >&2; exit 1; }
device() { stat -c '%F %t,%T' "$1"; }
touch full
mount --bind /dev/full full
mount -t tmpfs -o size=64k tmpfs small
want="$(device /dev/full)"
[[ "$(device full)" == "$want" ]] || fail "the stand-in is not /dev/full: $(device full)"
listing="$(ls -A)"
for args in "--format text" "--figures 1-12" "--exam --seed 3"; do
    rc=0
    # shellcheck disable=SC2086
    "$ATLAS" $args --force -o full >/dev/null 2>err.txt || rc=$?
    ((rc == 1)) || fail "'$args' into /dev/full gave exit code $rc"
    grep -qF "cannot write full: No space left on device" err.txt || fail "'$args' said: $(cat err.txt)"
    [[ "$(device full)" == "$want" ]] || fail "'$args' replaced the device: $(device full)"
    rm err.txt
    [[ "$(ls -A)" == "$listing" ]] || fail "'$args' left files beside the device: $(ls -A)"
done
# A regular file on a disk that fills up: exit 1, the old file as it was and nothing beside it.
echo "the old atlas" >small/atlas.pdf
rc=0
"$ATLAS" --force -o small/atlas.pdf >/dev/null 2>err.txt || rc=$?
((rc == 1)) || fail "the atlas on a full disk gave exit code $rc"
grep -qF "cannot write small/atlas.pdf" err.txt || fail "the full disk said: $(cat err.txt)"
[[ "$(cat small/atlas.pdf)" == "the old atlas" ]] || fail "the old file was changed"
[[ "$(ls -A small)" == "atlas.pdf" ]] || fail "a partial file was left: $(ls -A small)"
NAMESPACE
[[ "$(device /dev/full)" == "character special file 1,7" ]] || fail "the machine's /dev/full changed"
echo "PASS"
