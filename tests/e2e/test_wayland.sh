#!/usr/bin/env bash
# The trainer as a native Wayland client on Weston's headless backend, in the
# test's own runtime folder: it opens its window with the design caption and
# the menu entry's application id, draws the title screen, and ends with exit
# code 0 when the session asks it to (SIGTERM), having printed nothing.
source "$(dirname "$0")/lib.sh"
for tool in weston weston-screenshooter convert; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh --tests)"
done
unset DISPLAY
socket=wayland-lumora-test
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --socket="$socket" \
    --idle-time=0 --debug >"$T/weston.log" 2>&1 &
PIDS+=($!)
poll 30 test -S "$XDG_RUNTIME_DIR/$socket" || fail "weston did not start: $(tail -n 5 "$T/weston.log")"
export WAYLAND_DISPLAY="$socket"

# The client's side of the protocol goes to stderr with the program's own
# messages: lines that begin with a time stamp in brackets are the protocol,
# lines that begin with "lumora.state: " its state lines.
STATE_LOG="$T/stderr.log"
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client env "${PRELOAD[@]}" "$LUMORA" >"$T/lumora.log" 2>"$STATE_LOG" &
LUMORA_PID=$!
PIDS+=("$LUMORA_PID")
sent() { grep -aqF -- "$1" "$STATE_LOG"; }
own_messages() { grep -avE '^(\[ *[0-9.]+\] |lumora\.state: )' "$STATE_LOG" || true; }

version="$("$LUMORA" --version | awk '{print $2}')"
ready
expect mode=idle figure=0
sent "set_title(\"   Mervane.    Lumora v $version\")" || fail "no window with the design caption: $(own_messages | tail -n 5)"

# What the compositor shows: the day sky of the title screen and its blue title.
drawn() {
    rm -f "$T"/wayland-screenshot-*.png
    (cd "$T" && weston-screenshooter >/dev/null 2>&1) || return 1
    mv "$T"/wayland-screenshot-*.png "$T/wayland.png" 2>/dev/null || return 1
    TITLE="$(colour_share wayland 0 0 1280 1024 'rgb(0,0,255)')"
    # Sky: bright pixels clearly bluer than red; the desktop around is grey.
    # Every fourth pixel each way: -fx is slow, and the sky is large.
    SKY="$(convert "$T/wayland.png" -sample 25% -fx '(b > 0.6 && b > r + 0.15) ? 1 : 0' -format '%[fx:mean]' info:)"
    awk -v t="$TITLE" -v s="$SKY" 'BEGIN { exit !(t > 0.0005 && s > 0.05) }'
}
TITLE="" SKY=""
within drawn || fail "the title screen is not on the screen (title share $TITLE, sky share $SKY)"
echo "on the screen: title $TITLE, sky $SKY"
sent 'xdg_toplevel@' && sent '.set_app_id("io.github.lumora.Lumora")' || fail "the application id is not the menu entry's"

kill -0 "$LUMORA_PID" || fail "the trainer ended by itself"
kill -TERM "$LUMORA_PID"
status=0
timeout "$DEADLINE" tail --pid="$LUMORA_PID" -f /dev/null || fail "the trainer did not end within $DEADLINE s of SIGTERM"
wait "$LUMORA_PID" || status=$?
((status == 0)) || fail "exit code $status after SIGTERM"
[[ -z "$(own_messages)" && ! -s "$T/lumora.log" ]] || fail "the trainer printed: $(own_messages; cat "$T/lumora.log")"
echo "PASS"
