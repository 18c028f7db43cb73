#!/usr/bin/env bash
# The real binary under Xvfb, driven by real keys and clicks: PageDown shows
# figure 1 (its four lights where the user scale puts them, its description,
# the status bar), Ctrl+T starts an examination, a wrong click marks the
# clicked answer red and the right one blue, and a click on the blue one
# moves on to the next question. The examination is drawn from a seed whose
# first question is a purse seiner, whose flashing lamps keep a tick waiting
# nearly all the time: the clicks that come during those waits must still
# answer, each exactly once.
source "$(dirname "$0")/lib.sh"

# label_box I: the inside of label T(I) as a crop geometry; labels_box: all five.
label_box() {
    local top x1 x2 y1 y2
    top="$(awk -v i="$1" 'BEGIN { print -1 - 8.8 * i }')"
    x1="$(ux -49)" x2="$(ux 49)" y1="$(uy "$top")" y2="$(uy "$(awk -v t="$top" 'BEGIN { print t - 8 }')")"
    echo "$((x2 - x1 - 8))x$((y2 - y1 - 8))+$((x1 + 4))+$((y1 + 4))"
}
labels_box() {
    local x1 x2 y1 y2
    x1="$(ux -49)" x2="$(ux 49)" y1="$(uy -1)" y2="$(uy -44.2)"
    echo "$((x2 - x1 - 8))x$((y2 - y1 - 8))+$((x1 + 4))+$((y1 + 4))"
}
# share SHOT BOX COLOUR: the share of a crop's pixels near COLOUR.
share() {
    convert "$T/$1.png" -crop "$2" +repage -fuzz 15% -fill "#ff00fe" -opaque "$3" -fuzz 0 \
        -fill black +opaque "#ff00fe" -fill white -opaque "#ff00fe" -format "%[fx:mean]" info:
}

start_xvfb
# Seed 2: question 1 is a purse seiner, and its right answer is not the top one.
LUMORA_EXAM_SEED=2 start_lumora
wid="$(wait_window "Mervane")"
window_geometry "$wid"
xdotool windowfocus --sync "$wid"
ready
expect mode=idle figure=0
title_ready() { screenshot title && client_area title && colour_at title 30 5 "b > 150 && b > r"; }
within title_ready || fail "no title screen"

# --- PageDown: figure 1 ------------------------------------------------------
# Figure 1, a power-driven vessel seen from ahead: two white masthead lights
# above each other, the red sidelight to the right of the bow, the green one
# to its left, over the night sea.
step xdotool key Next
expect mode=preview figure=1
figure1_shown() {
    screenshot fig1 && colour_at fig1 -30 35 "r + g + b < 250" && colour_at fig1 0 38 "r > 200 && g > 200 && b > 200"
}
within figure1_shown || fail "PageDown did not show the first light of figure 1: $(mean_rgb fig1 "$(ux 0)" "$(uy 38)")"
colour_at fig1 0 32 "r > 200 && g > 200 && b > 200" || fail "no lower masthead light"
colour_at fig1 5 19 "r > 180 && g < 90 && b < 90" || fail "no red sidelight: $(mean_rgb fig1 "$(ux 5)" "$(uy 19)")"
colour_at fig1 -5 19 "g > 180 && r < 90 && b < 90" || fail "no green sidelight: $(mean_rgb fig1 "$(ux -5)" "$(uy 19)")"
colour_at fig1 20 10 "r + g + b < 250" || fail "no night sea"
name="$(xdotool getwindowname "$wid")"
[[ "$name" == "$OPENING_CAPTION" ]] || fail "PageDown changed the caption to '$name'"
# The description in T(0), black on white; T(1) to T(4) stay empty.
text="$(share fig1 "$(label_box 0)" black)"
above "$text" 0.01 || fail "no description under the picture (share of black $text)"
for i in 1 2 3 4; do
    s="$(share fig1 "$(label_box "$i")" black)"
    above 0.001 "$s" || fail "T($i) is not empty in Preview (share of black $s)"
done
# Both status panels were rewritten: the figure number and the mode.
[[ "$(signature title "$(panel1_box)")" != "$(signature fig1 "$(panel1_box)")" ]] || fail "panel 1 unchanged"
[[ "$(signature title "$(panel2_box)")" != "$(signature fig1 "$(panel2_box)")" ]] || fail "panel 2 unchanged"
above "$(share fig1 "$(panel2_box)" black)" 0.01 || fail "no text in the status bar"

# --- Ctrl+T: an examination ------------------------------------------------
step xdotool key ctrl+t
expect mode=examination question=1 phase=asking right=0 marks=.....
figure="$(field "$STATE" figure)"
((figure >= 136 && figure <= 140)) || fail "seed 2 no longer asks a purse seiner first (figure $figure): choose another seed"
# Five descriptions, the last label filled too; the seiner's yellow lamp lit.
question_shown() { screenshot q && above "$(share q "$(label_box 4)" black)" 0.01 && seiner q; }
within question_shown || fail "question 1 is not on the screen"
[[ "$(signature fig1 "$(panel2_box)")" != "$(signature q "$(panel2_box)")" ]] || fail "no examination status"

# The top answer is wrong: it turns red and the right one blue, and the
# question stays.
step click_label 0
expect question=1 phase=wrong right=0
marks="$(field "$STATE" marks)"
[[ "$marks" == R* ]] || fail "the wrong click on T(0) marked '$marks'"
blue_index="$(awk -v m="$marks" 'BEGIN { print index(m, "B") - 1 }')"
((blue_index > 0)) || fail "a wrong click showed no right answer: marks '$marks'"
marks_shown() {
    screenshot marked &&
        above "$(share marked "$(label_box 0)" red)" 0.002 &&
        above "$(share marked "$(label_box "$blue_index")" blue)" 0.002
}
within marks_shown || fail "a wrong click's marks are not on the screen (red in T(0) $(share marked "$(label_box 0)" red), blue in T($blue_index) $(share marked "$(label_box "$blue_index")" blue))"

# The blue one answers: question 2, its answers in black again.
step click_label "$blue_index"
expect question=2 phase=asking right=0 marks=.....
next_shown() {
    screenshot next && above "$(share next "$(label_box 4)" black)" 0.01 &&
        above 0.0005 "$(share next "$(labels_box)" red)"
}
within next_shown || fail "question 2 is not on the screen, or red marks stayed (share $(share next "$(labels_box)" red))"
alive || fail "the program ended"
echo "PASS"
