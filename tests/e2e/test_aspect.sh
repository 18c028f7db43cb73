#!/usr/bin/env bash
# lumora-aspect as a user runs it, without a display: --help, --version,
# --kinds, a view as JSON read back by jq and as text in both languages, and
# wrong input refused with exit code 2, one line on stderr and nothing on
# stdout. The program is $LUMORA_ASPECT, or lumora-aspect beside the trainer
# given in $1.
set -euo pipefail
ASPECT="${LUMORA_ASPECT:-$(dirname "$1")/lumora-aspect}"
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
export HOME="$T"
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v jq >/dev/null || fail "jq is not installed (scripts/install-deps.sh --tests)"

# run ARGS...: OUT, ERR and CODE of lumora-aspect with ARGS.
run() {
    CODE=0
    timeout 10 "$ASPECT" "$@" >"$T/out" 2>"$T/err" || CODE=$?
    OUT="$(cat "$T/out")" ERR="$(cat "$T/err")"
}

run --help
((CODE == 0)) && [[ "$OUT" == "Usage: lumora-aspect"* && -z "$ERR" ]] || fail "--help: $CODE, $OUT / $ERR"
for option in --kinds --view --aspect --length --breadth --range --eye --format --lang --version; do
    grep -q -- "$option" "$T/out" || fail "no $option in the help"
done
version_line="$(sed -n 's/^project(Lumora VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")"
run --version
[[ "$OUT" == "lumora-aspect $version_line" && -z "$ERR" ]] || fail "--version printed '$OUT' / $ERR"

# --kinds: twenty lines of ID, a tab, the English name.
run --kinds
((CODE == 0)) || fail "--kinds: exit code $CODE"
(($(wc -l <"$T/out") == 20)) || fail "--kinds printed $(wc -l <"$T/out") lines"
grep -qP '^power\tPower-driven vessel underway$' "$T/out" || fail "--kinds lacks power"
grep -qP '^aground\tVessel aground$' "$T/out" || fail "--kinds lacks aground"
! grep -qvP '^[a-z-]+\t[^\t]+$' "$T/out" || fail "a line of --kinds is not ID<TAB>name"

# A view as JSON: a 60 m power-driven vessel from her starboard beam shows her
# two masthead lights, the forward one lower and to the right, and her green
# sidelight; from ahead both sidelights, green on the left.
run --view power --length 60 --aspect 90 --format json
((CODE == 0)) && [[ -z "$ERR" ]] || fail "--view: $CODE, $ERR"
jq -e '.kind == "power" and .length == 60 and .aspect == 90 and .range == 0.5 and .eye == 15 and
       (.lights | length) == 3 and ([.lights[].colour] == ["white", "white", "green"]) and
       .lights[0].x < .lights[1].x and .lights[0].y > .lights[1].y and
       .seen == "two white masthead lights, green sidelight"' "$T/out" >/dev/null ||
    fail "the view from Green 90 is wrong: $OUT"
jq -e '[keys_unsorted[]] == ["kind","length","breadth","aspect","range","eye","lights","seen"] and
       ([.lights[] | keys_unsorted] | unique) == [["role","colour","flashing","x","y","intensity"]]' \
    "$T/out" >/dev/null || fail "the keys of the JSON: $OUT"
run --view power --length 60 --aspect 0 --format json
jq -e '[.lights[] | select(.role == "sidelight") | {colour, left: (.x < 0)}] ==
       [{"colour": "green", "left": true}, {"colour": "red", "left": false}]' "$T/out" >/dev/null ||
    fail "from ahead the green sidelight is not on the left: $OUT"
# Out of range: nothing is seen, and the JSON says so.
run --view sailing --length 10 --aspect 45 --range 20 --format json
jq -e '.lights == [] and .seen == "no lights"' "$T/out" >/dev/null || fail "a far sailing vessel: $OUT"

# Text in Russian.
run --view anchored --aspect 240 --lang ru
((CODE == 0)) && [[ "$OUT" == *"120° левого борта"* && "$OUT" == *"Судно на якоре"* ]] ||
    fail "the Russian text: $OUT / $ERR"

# Wrong input: exit code 2, one line on stderr naming it, nothing on stdout.
expect_refusal() {
    local named="$1"
    shift
    run "$@"
    ((CODE == 2)) || fail "'$*' gave exit code $CODE"
    [[ -z "$OUT" ]] || fail "'$*' printed on stdout: $OUT"
    (($(wc -l <"$T/err") == 1)) || fail "'$*' printed $(wc -l <"$T/err") lines on stderr: $ERR"
    [[ "$ERR" == *"$named"* ]] || fail "'$*' did not name '$named': $ERR"
}
expect_refusal "'ship'" --view ship --aspect 10
expect_refusal "--aspect: 'north'" --view power --aspect north
expect_refusal "--range: '-1'" --view power --aspect 10 --range -1
expect_refusal "--length: '500'" --view power --aspect 10 --length 500
expect_refusal "'colour'" --view power --aspect 10 --colour red
expect_refusal "--format: 'yaml'" --view power --aspect 10 --format yaml
echo "lumora-aspect: all checks passed"
