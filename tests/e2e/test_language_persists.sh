#!/usr/bin/env bash
# The language choice survives a restart of the real binary: Ctrl+R writes
# language=1 to Lumora.ini in $XDG_CONFIG_HOME and sets the language caption,
# a restarted program comes up with that caption, and after Ctrl+E and a
# restart the opening caption is back. Each run ends through Mode, Exit with
# exit code 0.
source "$(dirname "$0")/lib.sh"

ini="$XDG_CONFIG_HOME/Lumora.ini"

# quit: Mode, then Exit (the menu's last item, reached with Up), as a user
# would; the program must end with exit code 0.
quit() {
    window_geometry "$wid"
    xdotool mousemove $((WX + 12)) $((WY + 8)) click 1
    poll 30 popup_open || fail "the Mode menu did not open"
    xdotool key Up Return
    poll 30 ended || fail "Exit did not end the program"
    local rc=0
    wait "$LUMORA_PID" || rc=$?
    ((rc == 0)) || fail "Exit ended the program with code $rc"
}

# run_with LANGUAGE CAPTION: starts the program and expects it ready in
# LANGUAGE with CAPTION.
run_with() {
    start_lumora
    wid="$(wait_window "Mervane")"
    ready
    expect "language=$1"
    caption_is "$2" || fail "caption '$(xdotool getwindowname "$wid")', expected '$2'"
    xdotool windowfocus --sync "$wid"
}

start_xvfb
# Xvfb resets itself when its last client leaves, and a program started
# during the reset finds no display: a client that stays keeps it up.
xprop -root -spy >/dev/null 2>&1 &
PIDS+=($!)

# No settings file yet: English, and nothing is written at start.
run_with en "$OPENING_CAPTION"
[[ ! -e "$ini" ]] || fail "a settings file was created at start: $(cat "$ini")"

# Ctrl+R: Russian, stored at once.
step xdotool key ctrl+r
expect language=ru
settings_are $'[setting]\nlanguage=1' || fail "after Ctrl+R the settings file holds '$(cat "$ini" 2>&1)'"
caption_is "$LANGUAGE_CAPTION" || fail "Ctrl+R left the caption '$(xdotool getwindowname "$wid")'"
quit

# A new start applies the stored Russian as if it were picked, caption included.
run_with ru "$LANGUAGE_CAPTION"
settings_are $'[setting]\nlanguage=1' || fail "the restart changed the settings file to '$(cat "$ini")'"

# Back to English; the caption of a pick is the same in both languages.
step xdotool key ctrl+e
expect language=en
settings_are $'[setting]\nlanguage=0' || fail "after Ctrl+E the settings file holds '$(cat "$ini")'"
caption_is "$LANGUAGE_CAPTION" || fail "Ctrl+E left the caption '$(xdotool getwindowname "$wid")'"
quit

# A stored English is the design: no pick at start, the opening caption.
run_with en "$OPENING_CAPTION"
quit
echo "PASS"
