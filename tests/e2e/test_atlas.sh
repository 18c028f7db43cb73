#!/usr/bin/env bash
# lumora-atlas as a user runs it: the PDF it writes (pages, texts, a light of
# the right colour at the right place on the printed page) and its refusals
# with exit code 2. The program is $LUMORA_ATLAS, or lumora-atlas beside the
# trainer given in $1.
set -euo pipefail
ATLAS="${LUMORA_ATLAS:-$(dirname "$1")/lumora-atlas}"
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
cd "$T"
export HOME="$T" XDG_RUNTIME_DIR="$T/run"
mkdir -m 700 "$T/run"
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY  # it must manage without a display

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in pdfinfo pdftoppm pdftotext convert; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh --tests)"
done
pages() { pdfinfo "$1" | awk '/^Pages:/ { print $2 }'; }
# text PDF FIRST LAST: the words of those pages on one line (descriptions wrap).
text() { pdftotext -f "$2" -l "$3" "$1" - | tr -s ' \n' '  '; }

# expect_refusal CODE TEXT ARGS...: the atlas exits with CODE and says TEXT.
expect_refusal() {
    local code="$1" text="$2"
    shift 2
    local rc=0
    "$ATLAS" "$@" >"$T/out" 2>"$T/err" || rc=$?
    ((rc == code)) || fail "'$*' gave exit code $rc, not $code ($(cat "$T/err"))"
    grep -qF -- "$text" "$T/err" || fail "'$*' did not say '$text': $(cat "$T/err")"
}

# --help.
"$ATLAS" --help >help.txt
grep -q -- "--figures" help.txt || fail "no --figures in the help"

# The default atlas: every figure, in English, into lumora-atlas.pdf.
"$ATLAS" >/dev/null
[[ "$(pages lumora-atlas.pdf)" == 29 ]] || fail "the full atlas has $(pages lumora-atlas.pdf) pages, not 29"
pdfinfo lumora-atlas.pdf | grep -q "A4" || fail "the pages are not A4"

# Figures 1 to 20 and 155 in both languages: the title page and four pages.
"$ATLAS" --lang both --figures 1-20,155 --output both.pdf >/dev/null
[[ "$(pages both.pdf)" == 5 ]] || fail "1-20,155 gave $(pages both.pdf) pages, not 5"
text both.pdf 2 2 >page2.txt
for words in "Fig. 1 / Рис. 1" "A power-driven vessel underway. Bow view." \
    "Судно с механическим двигателем на ходу. Вид с носа."; do
    grep -qF "$words" page2.txt || fail "page 2 lacks '$words'"
done
tr -d ' ' <page2.txt | grep -qF "2/5" || fail "page 2 is not numbered 2 / 5"
text both.pdf 5 5 >page5.txt
grep -qF "Fig. 155" page5.txt || fail "the last page lacks figure 155"

# Russian only; a flashing lamp is marked.
"$ATLAS" --lang ru --figures 137 -o ru.pdf >/dev/null
text ru.pdf 1 2 >ru.txt
grep -qF "Рис. 137" ru.txt || fail "no 'Рис. 137' in the Russian atlas"
grep -qF "проблесковый" ru.txt || fail "the flashing lamps of 137 are not marked"
! grep -qF "Fig." ru.txt || fail "English text in the Russian atlas"

# The printed picture of figure 1, the top left figure of page 2. Its picture
# spans 85 mm from 15 mm from the left edge and 28.53 mm from 22 mm from the
# top, for x -49..49 and y 50..0 of the trainer's scale: the red side light
# (5, 19) lies at 61.84 mm, 39.69 mm; the green one (-5, 19) at 53.16 mm.
dpi=150
pdftoppm -r "$dpi" -f 2 -l 2 -png both.pdf page
page_png="$(ls page*.png | head -n1)"
# colour_near PNG X_MM Y_MM: the most saturated pixel colour within 0.6 mm.
colour_near() {
    local x=$(awk -v mm="$2" -v d="$dpi" 'BEGIN { printf "%d", mm / 25.4 * d - 3 }')
    local y=$(awk -v mm="$3" -v d="$dpi" 'BEGIN { printf "%d", mm / 25.4 * d - 3 }')
    convert "$1" -crop "7x7+$x+$y" +repage -depth 8 txt:- |
        sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
        awk '{ s = ($1 > $2 ? $1 : $2); s = (s > $3 ? s : $3); m = ($1 < $2 ? $1 : $2); m = (m < $3 ? m : $3);
               if (s - m >= best) { best = s - m; c = $1 " " $2 " " $3 } } END { print c }'
}
read -r r g b <<<"$(colour_near "$page_png" 61.84 39.69)"
((r > 200 && g < 80 && b < 80)) || fail "no red side light of figure 1 at its place: $r $g $b"
read -r r g b <<<"$(colour_near "$page_png" 53.16 39.69)"
((g > 200 && r < 80 && b < 80)) || fail "no green side light of figure 1 at its place: $r $g $b"
# Between them lies only the night sea.
read -r r g b <<<"$(colour_near "$page_png" 57.5 39.69)"
((r < 80 && g < 80 && b < 120)) || fail "something at the middle of figure 1: $r $g $b"

# Refusals: exit code 2 and a message; an existing file stays as it was.
expect_refusal 2 "--figures" --figures 1-
expect_refusal 2 "--figures" --figures 20-1
expect_refusal 2 "no figure 167" --figures 1,167
expect_refusal 2 "no figure 0" --figures 0-3
expect_refusal 2 "--lang" --lang fr
before="$(sha256sum both.pdf)"
expect_refusal 2 "use --force" --figures 3 --output both.pdf
[[ "$(sha256sum both.pdf)" == "$before" ]] || fail "an existing output was changed without --force"
"$ATLAS" --figures 3 --output both.pdf --force >/dev/null
[[ "$(pages both.pdf)" == 2 ]] || fail "--force did not replace the output"
expect_refusal 1 "cannot write" --figures 3 --output "$T/no/such/folder/atlas.pdf"
echo "PASS"
