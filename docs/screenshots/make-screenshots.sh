#!/usr/bin/env bash
# Takes the README's screenshots of the real program under a private Xvfb:
# the title screen, a night figure in Preview, a day figure, an examination
# question after a wrong answer, and the Russian interface; then lumora-aspect's
# window at a known aspect (a power-driven vessel of 100 m seen from Green 30
# through the binoculars, lumora-aspect beside the trainer). Each PNG is the
# window alone, stripped and reduced to a palette to stay small.
# Usage: docs/screenshots/make-screenshots.sh [PATH_TO_LUMORA]   (default build/src/lumora)
# Needs Xvfb, xdotool and ImageMagick (scripts/install-deps.sh installs them).
set -euo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
LUMORA="$(realpath "${1:-$HERE/../../build/src/lumora}")"
[[ -x "$LUMORA" ]] || { echo "no program at $LUMORA: build it first" >&2; exit 1; }
for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

# A private display and configuration: the user's settings stay untouched.
T="$(mktemp -d)"
PIDS=()
cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$T"
}
trap cleanup EXIT
export HOME="$T/home" XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run" LC_ALL=C.UTF-8
mkdir -p "$HOME" "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
# English, sound off: nothing to hear while the pictures are taken.
printf '[setting]\r\nlanguage=0\r\nsoun=0\r\n' >"$XDG_CONFIG_HOME/Lumora.ini"

source "$HERE/../../scripts/xvfb.sh"
start_private_xvfb "$T" 1024x768x24 || exit 1
PIDS+=("$XVFB_PID")

"$LUMORA" >"$T/lumora.log" 2>&1 &
PIDS+=($!)
WID=""
for _ in $(seq 100); do
    WID="$(xdotool search --onlyvisible --name "Lumora" 2>/dev/null | head -n1 || true)"
    [[ -n "$WID" ]] && break
    sleep 0.1
done
[[ -n "$WID" ]] || { echo "the window did not appear: $(cat "$T/lumora.log")" >&2; exit 1; }
sleep 1.5

eval "$(xdotool getwindowgeometry --shell "$WID")"  # WIDTH HEIGHT of the window
MENU=$((HEIGHT - 494))                               # the client area is 751 x 494 under the menu bar

keys() { xdotool windowfocus --sync "$WID" 2>/dev/null || true; xdotool key --clearmodifiers "$@"; }
# click X Y: a click at client coordinates (x from the left, y below the menu bar).
click() {
    xdotool mousemove --window "$WID" "$1" $(($2 + MENU)) && sleep 0.2
    xdotool click 1
    sleep 0.2 && xdotool mousemove --window "$WID" 5 5
}
# The centre of label T(i): y = -5 - 8.8 i in the window's user scale.
label_y() { awk -v i="$1" 'BEGIN { printf "%d", (55 + 8.8 * i) * 4.94 }'; }
shot() {
    import -window "$WID" "$T/raw.png"
    convert "$T/raw.png" -strip +dither -colors 192 -define png:compression-level=9 "$HERE/$1.png"
    echo "$1.png: $(stat -c %s "$HERE/$1.png") bytes"
}

shot title

keys Next            # PageDown: Preview from figure 1
sleep 1
shot preview-night

keys Prior           # PageUp: before figure 1 comes 166, day shapes
sleep 1
shot day

# An examination question after a wrong answer: click the first candidate
# until a click is wrong. A right one moves on to the next question, which the
# status bar's second panel shows; after a wrong one the panel stays as it was.
panel() {
    import -window "$WID" "$T/panel.png"
    convert "$T/panel.png" -crop "640x14+100+$((HEIGHT - 16))" +repage -format '%#' info:
}
keys ctrl+t
sleep 1
wrong=""
for _ in $(seq 12); do
    before="$(panel)"
    click 375 "$(label_y 0)"
    sleep 1
    if [[ "$(panel)" == "$before" ]]; then
        wrong=yes
        break
    fi
done
[[ -n "$wrong" ]] || { echo "no wrong answer in twelve clicks" >&2; exit 1; }
shot exam-wrong

# The Russian interface, in Preview on the purse seiner of figure 137, reached
# by the jump: a click on the status bar asks for the number.
keys ctrl+p
sleep 1
keys ctrl+r
sleep 0.5
xdotool mousemove --window "$WID" 40 $((HEIGHT - 8)) click 1
DIALOG=""
for _ in $(seq 50); do
    DIALOG="$(xdotool search --onlyvisible --name "Lumora" 2>/dev/null | grep -v "^$WID\$" | head -n1 || true)"
    [[ -n "$DIALOG" ]] && break
    sleep 0.1
done
[[ -n "$DIALOG" ]] || { echo "the jump asked for no number" >&2; exit 1; }
xdotool windowfocus --sync "$DIALOG" 2>/dev/null || true
xdotool type --delay 50 137
xdotool key Return
sleep 1.5
shot russian

# lumora-aspect's window: its choices in its own section of the settings file.
printf '[aspect]\nkind=power\nlength=100\naspect=30\nrange=0.5\nbinoculars=1\n' >>"$XDG_CONFIG_HOME/Lumora.ini"
sed -i 's/^language=1/language=0/' "$XDG_CONFIG_HOME/Lumora.ini"
"$(dirname "$LUMORA")/lumora-aspect" >"$T/aspect.log" 2>&1 &
PIDS+=($!)
WID=""
for _ in $(seq 100); do
    WID="$(xdotool search --onlyvisible --name "Lumora Aspect" 2>/dev/null | head -n1 || true)"
    [[ -n "$WID" ]] && break
    sleep 0.1
done
[[ -n "$WID" ]] || { echo "lumora-aspect's window did not appear: $(cat "$T/aspect.log")" >&2; exit 1; }
xdotool windowsize --sync "$WID" 1000 600 2>/dev/null || true
sleep 1.5
shot aspect

du -ch "$HERE"/*.png | tail -n1
