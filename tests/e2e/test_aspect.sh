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
    timeout $((10 * ${LUMORA_TEST_SLOW:-1})) "$ASPECT" "$@" >"$T/out" 2>"$T/err" || CODE=$?
    OUT="$(cat "$T/out")" ERR="$(cat "$T/err")"
}

run --help
((CODE == 0)) && [[ "$OUT" == "Usage: lumora-aspect"* && -z "$ERR" ]] || fail "--help: $CODE, $OUT / $ERR"
for option in --kinds --view --aspect --length --breadth --range --eye --quiz --seed --questions --format --lang \
    --version; do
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

# An exercise as JSON: the seed, ten questions, each with its keys in order,
# numbers as numbers, answers that index their options, the aspect question an
# object or null; a steady bearing: her motion relative to own ship points from
# her at own ship.
run --quiz --seed 7 --format json
((CODE == 0)) && [[ -z "$ERR" ]] || fail "--quiz: $CODE, $ERR"
jq -e '.seed == 7 and (.questions | length) == 10 and ([keys_unsorted[]] == ["seed", "questions"])' "$T/out" \
    >/dev/null || fail "the quiz's JSON: $OUT"
jq -e 'all(.questions[];
        [keys_unsorted[]] == ["kind","length","bearing","aspect","range","own_speed","speed","lights","what",
                              "aspect_question","action"] and
        ([.length, .bearing, .aspect, .range, .own_speed, .speed] | all(type == "number")) and
        (.what.options | length) == 5 and .what.options[.what.answer] == .kind and
        (.aspect_question == null or ((.aspect_question.options | length) == 4 and
                                      (.aspect_question.options | all(type == "number")) and
                                      .aspect_question.answer >= 0 and .aspect_question.answer < 4)) and
        (.action.options | length) == 4 and
        (.action.options[.action.answer] | IN("overtaking-keep-clear", "head-on-alter-to-starboard",
            "crossing-give-way", "crossing-stand-on", "overtaken-stand-on", "keep-out-of-her-way",
            "avoid-impeding", "keep-clear-not-underway")))' "$T/out" >/dev/null ||
    fail "a question of the quiz is malformed: $OUT"
jq -e 'def rad: . * 3.141592653589793 / 180;
       all(.questions[];
           ((.bearing + 180 - .aspect) | rad) as $h |
           [.speed * ($h | sin), .speed * ($h | cos) - .own_speed] as $v |
           [-(.bearing | rad | sin), -(.bearing | rad | cos)] as $u |
           (($v[0] * $u[1] - $v[1] * $u[0]) | fabs) < 0.01 and ($v[0] * $u[0] + $v[1] * $u[1]) > 0)' \
    "$T/out" >/dev/null || fail "a quiz question is not on a collision course: $OUT"
jq -e '[.questions[] | select(.aspect_question == null)] | length > 0' "$T/out" >/dev/null ||
    fail "no question of seed 7 leaves out the aspect"
first="$OUT"
run --quiz --seed 7 --format json
[[ "$OUT" == "$first" ]] || fail "the same seed gave another quiz"
run --quiz --seed 8 --questions 100 --format json
jq -e '.seed == 8 and (.questions | length) == 100' "$T/out" >/dev/null || fail "--questions 100: $OUT"

# The exercise as text for a teacher: the questions, the key, the score; in
# Russian too.
run --quiz --seed 7
((CODE == 0)) && [[ "$OUT" == *"Question 10"* && "$OUT" == *$'\nKey\n'* && "$OUT" == *"Rule"* &&
    "$OUT" == *"Score by question kind"* ]] || fail "the quiz as text: $OUT / $ERR"
run --quiz --seed 7 --lang ru
((CODE == 0)) && [[ "$OUT" == *"Вопрос 10"* && "$OUT" == *"Ответы"* && "$OUT" == *"Правил"* ]] ||
    fail "the quiz in Russian: $OUT / $ERR"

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
expect_refusal "--questions: '0'" --quiz --questions 0
expect_refusal "--questions: '101'" --quiz --questions 101
expect_refusal "--seed: '-3'" --quiz --seed -3
expect_refusal "--seed: 'abc'" --quiz --seed abc
expect_refusal "--seed is for --quiz" --view power --aspect 10 --seed 3
echo "lumora-aspect: all checks passed"
