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
# Valgrind's report is printed when it finds something; every deadline of the
# script is then ten times as long.
source "$(dirname "$0")/lib.sh"

if [[ "${LUMORA_VALGRIND:-0}" == 1 ]]; then
    command -v valgrind >/dev/null || fail "valgrind is not installed"
    SLOW=10 DEADLINE=$((30 * SLOW))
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

white_at() { colour_at "$1" "$2" "$3" "r > 200 && g > 200 && b > 200"; }
red_at() { colour_at "$1" "$2" "$3" "r > 180 && g < 90 && b < 90"; }
green_at() { colour_at "$1" "$2" "$3" "g > 180 && r < 90 && b < 90"; }
night_at() { colour_at "$1" "$2" "$3" "r + g + b < 250"; }

# A window of the program other than the main one, by its exact title.
dialog() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true; }
dialog_open() { [[ -n "$(dialog "$1")" ]]; }
# open_menu: clicks the menu bar's first title (Mode) and waits for its menu.
open_menu() {
    xdotool mousemove $((WX + 12)) $((WY + 8)) click 1
    poll 30 popup_open || fail "the Mode menu did not open"
}
# answer_dialog TITLE KEYS...: focuses the dialog, types into it and waits
# until it has closed.
answer_dialog() {
    local title="$1" box
    shift
    poll 30 dialog_open "$title" || fail "no window '$title'"
    box="$(dialog "$title")"
    xdotool windowfocus --sync "$box"
    "$@"
    poll 30 window_gone "$box" || fail "the window '$title' stays open"
    xdotool windowfocus --sync "$wid"
}
# enter TEXT: types TEXT and Return into the focused window.
enter() {
    xdotool type --delay 50 "$1"
    xdotool key Return
}
window_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

start_xvfb
# Xvfb resets itself when its last client leaves; a client that stays keeps
# the server as it is for the whole session.
xprop -root -spy >/dev/null 2>&1 &
PIDS+=($!)
# Seed 1: an examination without a purse seiner.
LUMORA_EXAM_SEED=1 start_lumora
wid="$(wait_window "Mervane")"
window_geometry "$wid"
xdotool windowfocus --sync "$wid"
ready
expect mode=idle figure=0
title_ready() { screenshot start && client_area start && colour_at start 30 5 "b > 150 && b > r"; }
within title_ready || fail "no title screen"

# --- The jump through the status bar, then browsing with PageDown ----------------
# jump TEXT: clicks the status bar and enters TEXT in the jump box.
jump() {
    xdotool mousemove "$(ux 0)" $((WY + WH - 5)) click 1
    answer_dialog '^Lumora$' enter "$1"
}
step jump 45
expect mode=preview figure=45
figure45() { screenshot fig45 && night_at fig45 -20 40 && [[ "$(signature fig45 "$(panel1_box)")" != "$(signature start "$(panel1_box)")" ]]; }
within figure45 || fail "the jump to 45 showed no night figure"
# PageDown to figure 50, each step seen in the state and the first status panel.
last="$(signature fig45 "$(panel1_box)")"
for n in 46 47 48 49 50; do
    step xdotool key Next
    expect mode=preview figure=$n
    stepped() { screenshot step && [[ "$(signature step "$(panel1_box)")" != "$last" ]]; }
    within stepped || fail "PageDown to figure $n left the status bar as it was"
    last="$(signature step "$(panel1_box)")"
done
# Figure 50, a towing vessel of more than 200 m seen from starboard.
figure50() {
    screenshot fig50 && white_at fig50 8 37 && white_at fig50 10 30 && red_at fig50 10 32 &&
        red_at fig50 10 28 && green_at fig50 15 20 && green_at fig50 -30 19 && night_at fig50 -20 40
}
within figure50 || fail "PageDown from figure 45 did not show figure 50"

figure1() {
    screenshot fig1 && white_at fig1 0 38 && white_at fig1 0 32 && red_at fig1 5 19 && green_at fig1 -5 19
}
step jump 1
expect mode=preview figure=1
within figure1 || fail "the jump to 1 did not show figure 1"
# A refused number: the range message, and the figure stays.
refused_jump() {
    jump abc
    answer_dialog '^Lumora$' xdotool key Return
}
step refused_jump
expect mode=preview figure=1
figure1 || fail "a refused jump changed the figure"

# --- Help: from the Mode menu Left wraps round to Help, its first item active ---
# A menu pick is a step too: its state line comes once the box has closed.
about() { open_menu && xdotool key Left Return && answer_dialog "^ Lumora v${LUMORA_VERSION//./\\.}\$" xdotool key Return; }
step about
expect mode=preview figure=1
licence() { open_menu && xdotool key Left Down Return && answer_dialog '^ Licence agreement\.$' xdotool key Return; }
step licence
expect mode=preview figure=1

# --- An examination to its result box --------------------------------------------
# Each question: the first label is clicked; a right answer moves on, a wrong
# one keeps the question, marks the click red and the right answer blue, and
# the blue one is clicked next. The last right answer opens the result box,
# with no state line until it is closed.
step xdotool key ctrl+t
expect mode=examination question=1 phase=asking right=0 marks=.....
exam_started() { screenshot exam && [[ "$(signature exam "$(panel2_box)")" != "$(signature fig1 "$(panel2_box)")" ]]; }
within exam_started || fail "the examination's status is not in the status bar"
# The five labels as one crop, top to bottom, 8.8 units each.
labels_box() { echo "$(($(ux 49) - $(ux -49)))x$(($(uy -45) - $(uy -1)))+$(ux -49)+$(uy -1)"; }
red_marked() { colour_share exam "$(ux -49)" "$(uy -1)" "$(($(ux 49) - $(ux -49)))" "$(($(uy -45) - $(uy -1)))" red; }
blue_marked() { colour_share exam "$(ux -49)" "$(uy -1)" "$(($(ux 49) - $(ux -49)))" "$(($(uy -45) - $(uy -1)))" blue; }
marks_shown() { screenshot exam && above "$(red_marked)" 0.0005 && above "$(blue_marked)" 0.0005; }
# click_answer I: clicks T(I) and waits for its step's line (STATE), or for
# the result box that the last question's right answer opens instead (STATE
# empty). CLICK_BEFORE is the step before the click.
result_box_open() { dialog_open '^ Lumora$'; }
click_answer() {
    CLICK_BEFORE="$(steps_now)"
    click_label "$1"
    wait_line "$CLICK_BEFORE" result_box_open ||
        fail "no step and no result box after a click on T($1) in question $question"
}
question=1 right=0 wrong=0 clicks=0
while :; do
    click_answer 0
    clicks=$((clicks + 1))
    if [[ -z "$STATE" ]]; then
        ((question == 25)) || fail "a result box after question $question"
        right=$((right + 1))
        break
    fi
    if [[ "$(field "$STATE" phase)" == wrong ]]; then
        expect question=$question right=$right
        marks="$(field "$STATE" marks)"
        blue="$(awk -v m="$marks" 'BEGIN { print index(m, "B") - 1 }')"
        [[ "$marks" == R* ]] && ((blue > 0)) || fail "a wrong click on T(0) marked '$marks'"
        within marks_shown || fail "a wrong click's marks are not on the screen (red $(red_marked), blue $(blue_marked))"
        wrong=$((wrong + 1))
        click_answer "$blue"
        clicks=$((clicks + 1))
        if [[ -z "$STATE" ]]; then
            ((question == 25)) || fail "a result box after question $question"
            break
        fi
    else
        right=$((right + 1))
    fi
    question=$((question + 1))
    expect question=$question phase=asking right=$right marks=.....
done
((right + wrong == 25)) || fail "$right right and $wrong wrong answers in 25 questions"
echo "result box after $clicks clicks, $wrong wrong"
answer_dialog '^ Lumora$' xdotool key Return
# The title screen again, with the status bar of the start.
wait_line "$CLICK_BEFORE" || fail "no state line once the result box was closed"
expect mode=idle figure=0 question=0 phase=idle
back_to_title() {
    screenshot after && colour_at after 30 5 "b > 150 && b > r" &&
        [[ "$(signature after "$(panel1_box)")" == "$(signature start "$(panel1_box)")" ]] &&
        [[ "$(signature after "$(panel2_box)")" == "$(signature start "$(panel2_box)")" ]]
}
within back_to_title || fail "the result box did not lead back to the title screen"

# --- Language and sound, there and back ---------------------------------------------
step xdotool key ctrl+r
expect language=ru
settings_are $'[setting]\nlanguage=1' || fail "Ctrl+R stored '$(cat "$T/config/Lumora.ini" 2>&1)'"
caption_is "$LANGUAGE_CAPTION" || fail "Ctrl+R: caption '$(xdotool getwindowname "$wid")'"
russian() { screenshot ru && [[ "$(signature ru "$(panel2_box)")" != "$(signature start "$(panel2_box)")" ]]; }
within russian || fail "the status bar did not change language"
step xdotool key ctrl+e
expect language=en
settings_are $'[setting]\nlanguage=0' || fail "Ctrl+E stored '$(cat "$T/config/Lumora.ini")'"
within back_to_title || fail "Ctrl+E did not bring back the English status bar"
step xdotool key ctrl+f
expect sound=off
settings_are $'[setting]\nlanguage=0\nsoun=0' || fail "Ctrl+F stored '$(cat "$T/config/Lumora.ini")'"
step xdotool key ctrl+n
expect sound=on
settings_are $'[setting]\nlanguage=0\nsoun=1' || fail "Ctrl+N stored '$(cat "$T/config/Lumora.ini")'"

# --- Mode, Exit -------------------------------------------------------------------
open_menu
xdotool key Up Return
poll 30 ended || fail "Exit did not end the program"
rc=0
wait "$LUMORA_PID" || rc=$?
if [[ -s "$T/valgrind.log" ]] && ((rc != 0)); then
    cat "$T/valgrind.log" >&2
fi
((rc == 0)) || fail "the session ended with exit code $rc"
settings_are $'[setting]\nlanguage=0\nsoun=1' || fail "the settings file changed at the end"
echo "PASS"
