#!/usr/bin/env bash
# lumora-aspect's window as a user runs it under Xvfb: it opens in the
# language and at the aspect the settings file holds, the arrow keys turn her
# (her green sidelight gives way to her red one in the picture), a screenshot
# at a known aspect, and Ctrl+Q, and then a session's end (SIGTERM), close it
# keeping her aspect and the trainer's lines byte for byte. The checks look
# at the screen and the file (no AT-SPI: the window's texts and names are
# checked by tests/aspectwindow). The program is $LUMORA_ASPECT, or
# lumora-aspect beside the trainer given in $1.
ASPECT="${LUMORA_ASPECT:-$(dirname "$1")/lumora-aspect}"
source "$(dirname "$0")/lib.sh" "$ASPECT"
command -v xdotool >/dev/null || fail "xdotool is not installed (scripts/install-deps.sh --tests)"
start_xvfb

# The trainer's lines, Russian picked, and the aspect program's own section:
# a power-driven vessel of 60 m on the observer's starboard beam at 0.3 NM.
ini="$XDG_CONFIG_HOME/Lumora.ini"
printf '; the trainer'"'"'s\r\n[setting]\r\nlanguage=1\r\nsoun=0\r\n' >"$T/trainer.ini"
cat "$T/trainer.ini" - >"$ini" <<'END'
[aspect]
kind=power
length=60
aspect=90
range=0.3
END

start_lumora
wid="$(wait_window 'Lumora Aspect: огни с любого ракурса')"
window_geometry "$wid"
ready
expect kind=power length=60 aspect=90 range=0.3 language=ru exercise=idle

# The sea view fills the left of the window; its lamps lie about the horizon.
view_w=$((WW / 2))
shares() {
    screenshot "$1"
    GREEN="$(colour_share "$1" "$WX" "$WY" "$view_w" "$WH" '#00ff00')"
    RED="$(colour_share "$1" "$WX" "$WY" "$view_w" "$WH" '#ff0000')"
}
nonzero() { awk -v s="$1" 'BEGIN { exit !(s > 0) }'; }

green_only() { shares starboard && nonzero "$GREEN" && ! nonzero "$RED"; }
within green_only || fail "from her starboard beam: green share $GREEN (> 0 expected), red share $RED (0 expected)"
# The screenshot at a known aspect (Green 90), kept where $ASPECT_SCREENSHOT says.
[[ -z "${ASPECT_SCREENSHOT:-}" ]] || convert "$T/starboard.png" -crop "${WW}x${WH}+${WX}+${WY}" +repage "$ASPECT_SCREENSHOT"

# Eighteen turns of 10 degrees to port, sent at once as a user's held key
# would: the observer on her port beam (270) once all are taken.
key "$wid" $(printf 'shift+Left %.0s' $(seq 18))
on_port_beam() { [[ "$(field "$(state_lines | tail -n 1)" aspect)" == 270 ]]; }
poll 30 on_port_beam || fail "eighteen turns of 10 degrees to port did not bring her aspect to 270: $(state_lines | tail -n 1)"
red_only() { shares port && nonzero "$RED" && ! nonzero "$GREEN"; }
within red_only || fail "from her port beam: red share $RED (> 0 expected), green share $GREEN (0 expected)"

# Ctrl+Q closes the window; the choices go into [aspect], the trainer's lines
# stay byte for byte.
# The window may be gone before the keys' release reaches it: xdotool then
# fails on a window that no longer exists, and the poll below tells.
key "$wid" ctrl+q 2>/dev/null || true
poll 30 bash -c "! kill -0 $LUMORA_PID 2>/dev/null" || fail "Ctrl+Q did not close the window"
cmp -s -n "$(stat -c %s "$T/trainer.ini")" "$T/trainer.ini" "$ini" || fail "the trainer's lines changed: $(cat -A "$ini")"
grep -q '^aspect=270$' "$ini" || fail "the aspect was not kept: $(cat "$ini")"
grep -q '^kind=power$' "$ini" || fail "the kind was not kept: $(cat "$ini")"

# A session's end (SIGTERM) closes the window as Ctrl+Q does: exit code 0,
# and the choices kept.
start_lumora
wid="$(wait_window 'Lumora Aspect: огни с любого ракурса')"
ready
expect aspect=270
key "$wid" $(printf 'shift+Right %.0s' $(seq 9))
ahead() { [[ "$(field "$(state_lines | tail -n 1)" aspect)" == 0 ]]; }
poll 30 ahead || fail "nine turns of 10 degrees to starboard did not bring her aspect to 0: $(state_lines | tail -n 1)"
kill -TERM "$LUMORA_PID"
status=0
timeout "$DEADLINE" tail --pid="$LUMORA_PID" -f /dev/null || fail "lumora-aspect did not end within $DEADLINE s of SIGTERM"
wait "$LUMORA_PID" || status=$?
((status == 0)) || fail "exit code $status after SIGTERM"
grep -q '^aspect=0$' "$ini" || fail "SIGTERM lost the aspect: $(cat "$ini")"
cmp -s -n "$(stat -c %s "$T/trainer.ini")" "$T/trainer.ini" "$ini" || fail "the trainer's lines changed: $(cat -A "$ini")"
echo PASS
