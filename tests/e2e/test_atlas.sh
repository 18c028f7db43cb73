#!/usr/bin/env bash
# lumora-atlas as a user runs it: the PDF it writes (pages, texts, a light of
# the right colour at the right place on the printed page), examination papers
# and the text edition, and its refusals with exit code 2 that write nothing. The program is $LUMORA_ATLAS, or lumora-atlas beside the
# trainer given in $1.
source "$(dirname "$0")/atlas_lib.sh"
need pdfinfo pdftoppm pdftotext convert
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

# --help and --version.
"$ATLAS" --help >help.txt
for option in --lang --figures --exam --seed --variants --format --style --output --force --help --version; do
    grep -q -- "$option" help.txt || fail "no $option in the help"
done
[[ "$("$ATLAS" --version)" =~ ^lumora-atlas\ [0-9]+\.[0-9]+ ]] || fail "--version printed '$("$ATLAS" --version)'"

# The default atlas: every figure, in English, into lumora-atlas.pdf: the
# title, the contents, 28 pages of figures and the index, as the program says.
said="$("$ATLAS")"
n="$(pages lumora-atlas.pdf)"
[[ "$said" == "lumora-atlas.pdf: 166 figures on $n pages" ]] || fail "the atlas said '$said' of $n pages"
((n > 30)) || fail "the full atlas has only $n pages"
pdfinfo lumora-atlas.pdf | grep -q "A4" || fail "the pages are not A4"
text lumora-atlas.pdf 2 2 | grep -qF "Rule 24 — Towing and pushing" || fail "no rules in the contents"
text lumora-atlas.pdf 31 "$n" >index.txt
grep -qF "Index" index.txt || fail "no index after the figures"
grep -qF "white lights only both sidelights: 1 (3), 4 (3)" index.txt || fail "figure 1 is not in the index with its page"
grep -qF "three green lights in a triangle" index.txt || fail "no mine-clearance signal in the index"
((n - 30 <= 2)) || fail "the index takes $((n - 30)) pages"

# Figures 1 to 20 and 155 in both languages, pictured as the trainer shows
# them: the title page, the contents, four pages of figures, the index.
"$ATLAS" --lang both --style night --figures 1-20,155 --output both.pdf >/dev/null
n="$(pages both.pdf)"
text both.pdf 3 3 >page3.txt
for words in "Fig. 1 / Рис. 1" "A power-driven vessel underway. Bow view." "Rule 23(a)" "Правило 23(a)" \
    "Судно с механическим двигателем на ходу. Вид с носа."; do
    grep -qF "$words" page3.txt || fail "page 3 lacks '$words'"
done
tr -d ' ' <page3.txt | grep -qF "3/$n" || fail "page 3 is not numbered 3 / $n"
text both.pdf 6 6 | grep -qF "Fig. 155" || fail "page 6 lacks figure 155"
# The descriptions are printed with their spelling mended.
text both.pdf 3 6 >figures.txt
grep -qF "A power-driven vessel of less than 50 metres in length tows another vessel." figures.txt ||
    fail "figure 13 is not printed with its spelling mended"
! grep -qF "less then" figures.txt || fail "'less then' in print"
text both.pdf 7 "$n" | grep -qF "Указатель" || fail "no Russian index"

# Russian only; a flashing lamp is marked.
"$ATLAS" --lang ru --figures 137 -o ru.pdf >/dev/null
text ru.pdf 1 3 >ru.txt
grep -qF "Рис. 137" ru.txt || fail "no 'Рис. 137' in the Russian atlas"
grep -qF "проблесковый" ru.txt || fail "the flashing lamps of 137 are not marked"
! grep -qF "Fig." ru.txt || fail "English text in the Russian atlas"

# Figure 112 shows a pilot vessel's pilot lights alone, and says so under its picture.
"$ATLAS" --lang both --figures 112 -o pilot.pdf >/dev/null
# The columns break lines anywhere, "Rule 29(a)" and "(ii)" too: compared without blanks.
text pilot.pdf 3 3 | tr -d ' \n' >pilot.txt
for words in "pilot lights alone" "Rule 29(a)(ii)" "лоцманские огни" "Правило 29(a)(ii)"; do
    grep -qF "${words// /}" pilot.txt || fail "no note '$words' under figure 112"
done

# The printed picture of figure 1, the top left figure of page 3. Its picture
# spans 85 mm from 15 mm from the left edge and 28.53 mm from 22 mm from the
# top, for x -49..49 and y 50..0 of the trainer's scale: the red side light
# (5, 19) lies at 61.84 mm, 39.69 mm; the green one (-5, 19) at 53.16 mm.
dpi=150
pdftoppm -r "$dpi" -f 3 -l 3 -png both.pdf page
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

# The same paper in both styles, printed in grey: the paper style is white
# paper (the night style a dark sky), and its pictures letter every lamp.
"$ATLAS" --exam --seed 9 -o paper.pdf >/dev/null
"$ATLAS" --exam --seed 9 --style night -o night.pdf >/dev/null
pdftoppm -gray -r 50 -f 1 -l 1 -png paper.pdf grey-paper
pdftoppm -gray -r 50 -f 1 -l 1 -png night.pdf grey-night
mean() { convert "$1" -format '%[fx:int(255*mean)]' info:; }
paper_grey="$(mean grey-paper*.png)"
night_grey="$(mean grey-night*.png)"
((paper_grey > 235)) || fail "the paper style's first page is not white paper (mean grey $paper_grey)"
((night_grey < paper_grey - 15)) || fail "the night style's page is as light as the paper's ($night_grey)"
text paper.pdf 1 1 | grep -qF "Lamps: W white, R red, G green, Y yellow" || fail "no legend of the lamps' letters"
text paper.pdf 1 1 | grep -qE "(^| )[WRGY]( |$)" || fail "no lamp letters in the paper's pictures"
text night.pdf 1 1 | grep -qF "Lamps: W white" && fail "a legend of letters under night pictures"
"$ATLAS" --exam --seed 9 --lang ru -o paper-ru.pdf >/dev/null
text paper-ru.pdf 1 1 | grep -qF "Огни: Б белый, Кр красный, Зл зелёный, Ж жёлтый" || fail "no Russian legend"
text paper-ru.pdf 1 1 | grep -qE "(^| )(Б|Кр|Зл|Ж)( |$)" || fail "no Russian lamp letters in the pictures"
# One type size for every answer: on a page without the header, the words
# right of the pictures (103 mm, 292 points, from the page's left edge) are all
# of one height, in both languages.
"$ATLAS" --exam --seed 9 --lang both -o both-exam.pdf >/dev/null
sizes="$(pdftotext -bbox -f 2 -l 2 both-exam.pdf - |
    awk -F'"' '/<word/ && $2 > 292 && $4 < 800 { printf "%.1f\n", $8 - $4 }' | sort -u)"
[[ -n "$sizes" && "$(wc -l <<<"$sizes")" -eq 1 ]] || fail "the answers come in more than one size: $sizes"

# Examination papers. The same seed gives the same text byte for byte; each
# paper has 25 questions and a key of 25 lines.
"$ATLAS" --exam --seed 31 --variants 3 --format text -o a.txt >/dev/null
"$ATLAS" --exam --seed 31 --variants 3 --format text -o b.txt >/dev/null
cmp -s a.txt b.txt || fail "the same seed gave two different texts"
(($(grep -c '^Question [0-9]*$' a.txt) == 75)) || fail "three papers do not have 75 questions"
(($(grep -c '^Key$' a.txt) == 3)) || fail "three papers do not have three keys"
(($(grep -cE '^[0-9]+\. [A-E] — Figure [0-9]+$' a.txt) == 75)) || fail "the keys do not have 75 lines"
[[ "$(grep -A25 '^Key$' a.txt | sort | uniq -d | grep -c .)" -lt 25 ]] || fail "the three keys are the same"
"$ATLAS" --exam --seed 32 --format text -o c.txt >/dev/null
! cmp -s <(sed -n '/^Question 1$/,$p' a.txt | head -200) <(sed -n '/^Question 1$/,$p' c.txt | head -200) ||
    fail "seeds 31 and 32 gave the same paper"
"$ATLAS" --exam --lang ru --seed 31 --format text -o ru-exam.txt >/dev/null
for line in '^Вопрос 25$' '^Ключ$' '^1\. [A-E] — Рисунок [0-9]+$'; do
    grep -qE "$line" ru-exam.txt || fail "the Russian paper has no line like $line"
done
said="$("$ATLAS" --exam --variants 2 -o exam.pdf)"
[[ "$said" =~ seed\ ([0-9]+) ]] || fail "no seed chosen and printed: '$said'"
seed="${BASH_REMATCH[1]}"
n="$(pages exam.pdf)"
text exam.pdf 1 1 | grep -qF "Name:" || fail "no name line on the first page"
text exam.pdf 1 1 | grep -qF "variant 1 of 2" || fail "no variant in the footer"
# The first paper ends on the last page whose footer names its variant (the
# papers of a random seed need not have as many pages as each other).
first_end=0
for ((page = 1; page <= n; page++)); do
    text exam.pdf "$page" "$page" | grep -qF "variant 1 of 2" && first_end=$page
done
((first_end > 1 && first_end < n)) || fail "the first of two papers ends on page $first_end of $n"
text exam.pdf "$first_end" "$first_end" | grep -qF "Key" || fail "the first key is not on its last page"
text exam.pdf "$first_end" "$first_end" | grep -q "Question" && fail "a question on the key's page"
text exam.pdf "$n" "$n" | grep -qF "Seed $seed, variant 2 of 2" || fail "the last footer lacks the chosen seed $seed"

# Refusals: exit code 2 and a one-line message, nothing written.
for bad in "--exam --variants 0" "--exam --variants 101" "--exam --seed 12x" "--exam --seed -3" \
    "--exam --figures 1-5" "--format docx" "--exam --format rtf" "--style grey" "--exam --style"; do
    # shellcheck disable=SC2086
    expect_refusal 2 "lumora-atlas:" $bad --output refused.out
    (($(wc -l <"$T/err") == 1)) || fail "'$bad' said more than one line: $(cat "$T/err")"
    [[ ! -e refused.out ]] || fail "'$bad' wrote a file"
done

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
text both.pdf 3 3 >forced.txt
grep -qF "Fig. 3" forced.txt || fail "--force did not replace the output"
! grep -qF "Рис." forced.txt || fail "--force left the Russian atlas in place"
expect_refusal 1 "cannot write" --figures 3 --output "$T/no/such/folder/atlas.pdf"
# An output that is a folder, even with --force: exit 1 and nothing left behind.
mkdir folder
before="$(ls -A)"
expect_refusal 1 "cannot write" --exam --format text --force --output folder
[[ "$(ls -A)" == "$before" && -z "$(ls -A folder)" ]] || fail "a failed write left a file behind"
# A folder that cannot be written (not for root): exit 1 and nothing left behind.
if ((EUID != 0)); then
    mkdir locked && chmod 555 locked
    expect_refusal 1 "cannot write" --exam --format text --output locked/exam.txt
    [[ -z "$(ls -A locked)" ]] || fail "a partial file was left in a folder that cannot be written"
fi
echo "PASS"
