#!/usr/bin/env bash
# A whole session on the real binary under Xvfb, as a user would have it, kept
# short: start, jump to figure 45 through the status bar and browse on to 50
# with PageDown, jump to 1 (and try a number that is refused), read the About
# and Licence boxes, sit an examination until the result box and close it,
# switch the language and the sound there and back, and leave through Mode,
# Exit, which must end the program with exit code 0. In the sanitizer build
# this is the memory check of a real session: any report ends the program with
# another code. Long runs of events are the window tests' and the soak's, on a
# clock of their own; here real time is spent only on what needs the real
# program: its X window, dialogs, tones and settings file.
#
# LUMORA_VALGRIND=1 runs the program under valgrind's memcheck instead:
#   valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite
# with suppressions (written below) for what system libraries keep or do on
# their own: errors whose innermost frame lies in a system library (such as
# the vector reads of Qt's string code) and leaks allocated directly by one.
# Valgrind's report is printed when it finds something; every wait of the
# script is then ten times as long.
source "$(dirname "$0")/lib.sh"

SLOW=1
if [[ "${LUMORA_VALGRIND:-0}" == 1 ]]; then
    command -v valgrind >/dev/null || fail "valgrind is not installed"
    SLOW=10
    real_binary="$LUMORA"
    cat >"$T/system.supp" <<'EOF'
{
   error-inside-a-system-library
   Memcheck:Cond
   obj:/usr/lib/x86_64-linux-gnu/*
}
{
   error-inside-a-system-library-lib
   Memcheck:Cond
   obj:/lib/x86_64-linux-gnu/*
}
{
   value-inside-a-system-library
   Memcheck:Value8
   obj:/usr/lib/x86_64-linux-gnu/*
}
{
   value-inside-a-system-library-lib
   Memcheck:Value8
   obj:/lib/x86_64-linux-gnu/*
}
{
   vector-reads-inside-a-system-library-16
   Memcheck:Addr16
   obj:/usr/lib/x86_64-linux-gnu/*
}
{
   vector-reads-inside-a-system-library-32
   Memcheck:Addr32
   obj:/usr/lib/x86_64-linux-gnu/*
}
{
   x-requests-with-padding
   Memcheck:Param
   writev(vector[...])
   ...
   obj:*/libxcb.so*
}
{
   sound-server-messages
   Memcheck:Param
   sendmsg(msg.msg_iov[0])
   ...
   obj:*/libpulse*.so*
}
{
   malloc-by-a-system-library
   Memcheck:Leak
   match-leak-kinds: definite
   fun:malloc
   obj:*/lib/x86_64-linux-gnu/*
}
{
   calloc-by-a-system-library
   Memcheck:Leak
   match-leak-kinds: definite
   fun:calloc
   obj:*/lib/x86_64-linux-gnu/*
}
{
   realloc-by-a-system-library
   Memcheck:Leak
   match-leak-kinds: definite
   fun:realloc
   obj:*/lib/x86_64-linux-gnu/*
}
{
   new-by-a-system-library
   Memcheck:Leak
   match-leak-kinds: definite
   fun:_Znwm
   obj:*/lib/x86_64-linux-gnu/*
}
{
   fontconfig-and-friends
   Memcheck:Leak
   match-leak-kinds: definite
   ...
   obj:*/libfontconfig.so*
}
{
   dynamic-loader
   Memcheck:Leak
   match-leak-kinds: definite
   ...
   fun:_dl_init
}
EOF
    cat >"$T/lumora-valgrind" <<EOF
#!/bin/sh
exec valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \\
    --show-leak-kinds=definite --num-callers=40 --child-silent-after-fork=yes \\
    --suppressions="$T/system.supp" --log-file="$T/valgrind.log" "$real_binary" "\$@"
EOF
    chmod +x "$T/lumora-valgrind"
    LUMORA="$T/lumora-valgrind"
fi

# colour_at SHOT UX UY CONDITION: the mean colour of the 3 x 3 pixels around
# a user point meets an awk condition on r, g and b.
colour_at() {
    local rgb
    rgb="$(convert "$T/$1.png" -crop "3x3+$(($(ux "$2") - 1))+$(($(uy "$3") - 1))" +repage -scale '1x1!' \
        -format "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]" info:)"
    awk -v c="$rgb" "BEGIN { split(c, v, \" \"); r = v[1]; g = v[2]; b = v[3]; exit !($4) }"
}
white_at() { colour_at "$1" "$2" "$3" "r > 200 && g > 200 && b > 200"; }
red_at() { colour_at "$1" "$2" "$3" "r > 180 && g < 90 && b < 90"; }
green_at() { colour_at "$1" "$2" "$3" "g > 180 && r < 90 && b < 90"; }
night_at() { colour_at "$1" "$2" "$3" "r + g + b < 250"; }
seiner() { colour_at "$1" 0 29 "r > 180 && g > 180 && b < 100" || colour_at "$1" 0 26 "r > 180 && g > 180 && b < 100"; }

# The status panels as crop geometries, and a hash of a crop's pixels.
panel1_box() { echo "$((WW * 10 / 100))x$((WY + WH - $(uy -46) - 6))+$((WX + 3))+$(($(uy -46) + 3))"; }
panel2_box() { echo "$((WW * 80 / 100))x$((WY + WH - $(uy -46) - 6))+$(ux -36)+$(($(uy -46) + 3))"; }
signature() { convert "$T/$1.png" -crop "$2" +repage -format "%#" info:; }

# A window of the program other than the main one, by its exact title.
dialog() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true; }
dialog_open() { [[ -n "$(dialog "$1")" ]]; }
dialog_closed() { [[ -z "$(dialog "$1")" ]]; }
# A menu: a window named after the program beside the main window (searching
# for the name by pattern does not find menus).
popup_open() {
    local w
    for w in $(xdotool search --onlyvisible --name '.*' 2>/dev/null); do
        [[ "$w" != "$wid" && "$(xdotool getwindowname "$w" 2>/dev/null)" == "Lumora" ]] && return 0
    done
    return 1
}
# open_menu: clicks the menu bar's first title (Mode) until its menu is open.
open_menu() {
    for _ in 1 2 3 4 5; do
        xdotool mousemove $((WX + 12)) $((WY + 8)) click 1
        poll 5 popup_open && return 0
        xdotool key Escape
    done
    fail "the Mode menu did not open"
}
# answer_dialog TITLE KEYS...: focuses the dialog, types into it and waits
# until it has closed.
answer_dialog() {
    local title="$1" box
    shift
    poll 20 dialog_open "$title" || fail "no window '$title'"
    box="$(dialog "$title")"
    xdotool windowfocus --sync "$box"
    "$@"
    poll 20 window_gone "$box" || fail "the window '$title' stays open"
    xdotool windowfocus --sync "$wid"
}
# enter TEXT: types TEXT and Return into the focused window.
enter() {
    xdotool type --delay 50 "$1"
    xdotool key Return
}
window_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
settings_are() { [[ -f "$T/config/Lumora.ini" && "$(grep -v '^[[:space:]]*$' "$T/config/Lumora.ini")" == "$1" ]]; }
caption_is() { [[ "$(xdotool getwindowname "$wid" 2>/dev/null)" == "$1" ]]; }
ended() { ! kill -0 "$LUMORA_PID" 2>/dev/null; }

start_xvfb
# Xvfb resets itself when its last client leaves; a client that stays keeps
# the server as it is for the whole session.
xprop -root -spy >/dev/null 2>&1 &
PIDS+=($!)
start_lumora
window_up() { xdotool search --onlyvisible --name "Mervane" >/dev/null 2>&1; }
poll 20 window_up || fail "no window (log: $(cat "$T/lumora.log"))"
wid="$(wait_window "Mervane")"
window_geometry "$wid"
xdotool windowfocus --sync "$wid"
title_ready() { screenshot start && client_area start && colour_at start 30 5 "b > 150 && b > r"; }
poll 30 title_ready || fail "no title screen"

# --- The jump through the status bar, then browsing with PageDown ----------------
# jump TEXT: clicks the status bar and enters TEXT in the jump box.
jump() {
    xdotool mousemove "$(ux 0)" $((WY + WH - 5)) click 1
    answer_dialog '^Lumora$' enter "$1"
}
figure45() { screenshot fig45 && night_at fig45 -20 40 && [[ "$(signature fig45 "$(panel1_box)")" != "$(signature start "$(panel1_box)")" ]]; }
jump 45
poll 20 figure45 || fail "the jump to 45 showed no night figure"
# PageDown to figure 50, each step seen in the first status panel.
last="$(signature fig45 "$(panel1_box)")"
for n in $(seq 5); do
    stepped() { screenshot step && [[ "$(signature step "$(panel1_box)")" != "$last" ]]; }
    retry stepped xdotool key Next || fail "PageDown number $n showed nothing new"
    last="$(signature step "$(panel1_box)")"
done
# Figure 50, a towing vessel of more than 200 m seen from starboard.
figure50() {
    screenshot fig50 && white_at fig50 8 37 && white_at fig50 10 30 && red_at fig50 10 32 &&
        red_at fig50 10 28 && green_at fig50 15 20 && green_at fig50 -30 19 && night_at fig50 -20 40
}
poll 10 figure50 || fail "PageDown from figure 45 did not show figure 50"

figure1() {
    screenshot fig1 && white_at fig1 0 38 && white_at fig1 0 32 && red_at fig1 5 19 && green_at fig1 -5 19
}
jump 1
poll 20 figure1 || fail "the jump to 1 did not show figure 1"
# A refused number: the range message, and the figure stays.
jump abc
answer_dialog '^Lumora$' xdotool key Return
figure1 || fail "a refused jump changed the figure"

# --- Help: from the Mode menu Left wraps round to Help, its first item active ---
open_menu
xdotool key Left Return
answer_dialog "^ Lumora v${LUMORA_VERSION//./\\.}\$" xdotool key Return
open_menu
xdotool key Left Down Return
answer_dialog '^ Licence agreement\.$' xdotool key Return

# --- An examination to its result box --------------------------------------------
# Clicks the first label; a right answer moves on (the second panel changes),
# a wrong one keeps the question, marks the click red and the right answer
# blue, and the blue one is clicked next.
exam_started() { screenshot exam && [[ "$(signature exam "$(panel2_box)")" != "$(signature fig1 "$(panel2_box)")" ]]; }
retry exam_started xdotool key ctrl+t || fail "Ctrl+T started no examination"
panel="$(signature exam "$(panel2_box)")"
# label_y I: the screen row of the middle of label T(I).
label_y() { uy "$(awk -v i="$1" 'BEGIN { print -5 - 8.8 * i }')"; }
# The five labels as one crop, top to bottom, 8.8 units each.
labels_box() { echo "$(($(ux 49) - $(ux -49)))x$(($(uy -45) - $(uy -1)))+$(ux -49)+$(uy -1)"; }
# blue_label SHOT: the label with the most blue text.
blue_label() {
    convert "$T/$1.png" -crop "$(labels_box)" +repage -fuzz 15% -fill "#ff00fe" -opaque blue -fuzz 0 \
        -fill black +opaque "#ff00fe" -fill white -opaque "#ff00fe" -scale '1x5!' -depth 16 txt:- |
        awk -F'[(,]' 'NR > 1 && $3 + 0 > best { best = $3 + 0; row = NR - 2 } END { if (best > 0) print row }'
}
red_marked() { colour_share exam "$(ux -49)" "$(uy -1)" "$(($(ux 49) - $(ux -49)))" "$(($(uy -45) - $(uy -1)))" red; }
# answered: the question moved on (panel 2 shows the question number), or a
# result box is open; marked: a wrong click's marks stand.
answered() { dialog_open '^ Lumora$' || { screenshot exam && [[ "$(signature exam "$(panel2_box)")" != "$panel" ]]; }; }
marked() { [[ -n "$(blue_label exam)" ]] && awk -v s="$(red_marked)" 'BEGIN { exit !(s > 0.0005) }'; }
answered_or_marked() { answered || marked; }
label=0 idle_clicks=0 clicks=0 wrong=0
while dialog_closed '^ Lumora$'; do
    ((clicks < 200)) || fail "no result box after $clicks clicks"
    xdotool mousemove $(($(ux -49) + WW / 5)) "$(label_y "$label")" click 1
    clicks=$((clicks + 1))
    # The first click may be wrong; the click on the blue label must answer.
    outcome=answered_or_marked
    ((label == 0)) || outcome=answered
    if ! poll 3 "$outcome"; then
        # Also on a purse seiner: clicks during its tick's wait run after it.
        idle_clicks=$((idle_clicks + 1))
        ((idle_clicks < 20)) || fail "20 clicks did not answer a question"
        continue
    fi
    dialog_closed '^ Lumora$' || break
    if [[ "$(signature exam "$(panel2_box)")" != "$panel" ]]; then
        panel="$(signature exam "$(panel2_box)")" idle_clicks=0 label=0
        continue
    fi
    # A wrong answer: red where it was clicked, the right one in blue.
    ((label == 0)) || fail "the blue label $label was not the right answer"
    label="$(blue_label exam)" wrong=$((wrong + 1))
    ((label != 0)) || fail "the clicked label turned blue"
done
echo "result box after $clicks clicks, $wrong wrong"
answer_dialog '^ Lumora$' xdotool key Return
# The title screen again, with the status bar of the start.
back_to_title() {
    screenshot after && colour_at after 30 5 "b > 150 && b > r" &&
        [[ "$(signature after "$(panel1_box)")" == "$(signature start "$(panel1_box)")" ]] &&
        [[ "$(signature after "$(panel2_box)")" == "$(signature start "$(panel2_box)")" ]]
}
poll 20 back_to_title || fail "the result box did not lead back to the title screen"

# --- Language and sound, there and back ---------------------------------------------
xdotool key ctrl+r
poll 20 settings_are $'[setting]\nlanguage=1' || fail "Ctrl+R stored '$(cat "$T/config/Lumora.ini" 2>&1)'"
poll 20 caption_is "$LANGUAGE_CAPTION" || fail "Ctrl+R: caption '$(xdotool getwindowname "$wid")'"
russian() { screenshot ru && [[ "$(signature ru "$(panel2_box)")" != "$(signature start "$(panel2_box)")" ]]; }
poll 20 russian || fail "the status bar did not change language"
xdotool key ctrl+e
poll 20 settings_are $'[setting]\nlanguage=0' || fail "Ctrl+E stored '$(cat "$T/config/Lumora.ini")'"
poll 20 back_to_title || fail "Ctrl+E did not bring back the English status bar"
xdotool key ctrl+f
poll 20 settings_are $'[setting]\nlanguage=0\nsoun=0' || fail "Ctrl+F stored '$(cat "$T/config/Lumora.ini")'"
xdotool key ctrl+n
poll 20 settings_are $'[setting]\nlanguage=0\nsoun=1' || fail "Ctrl+N stored '$(cat "$T/config/Lumora.ini")'"

# --- Mode, Exit -------------------------------------------------------------------
open_menu
xdotool key Up Return
poll 60 ended || fail "Exit did not end the program"
rc=0
wait "$LUMORA_PID" || rc=$?
if [[ -s "$T/valgrind.log" ]] && ((rc != 0)); then
    cat "$T/valgrind.log" >&2
fi
((rc == 0)) || fail "the session ended with exit code $rc (log: $(cat "$T/lumora.log"))"
settings_are $'[setting]\nlanguage=0\nsoun=1' || fail "the settings file changed at the end"
echo "PASS"
