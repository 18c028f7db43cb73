# Shared helpers of the end-to-end tests: a private Xvfb, a private
# configuration folder, the real binary, screenshots and pixel checks.
# Source it with the binary's path in $1.
set -euo pipefail

LUMORA="$1"
T="$(mktemp -d)"
export HOME="$T/home" XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_LOGGING_RULES="qt.qpa.*=false"
PIDS=()

cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$T"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

start_xvfb() {
    command -v Xvfb >/dev/null || fail "Xvfb is not installed (scripts/install-deps.sh --tests)"
    exec 3>"$T/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$T/xvfb.log" 2>&1 &
    PIDS+=($!)
    for _ in $(seq 100); do
        [[ -s "$T/display" ]] && break
        sleep 0.1
    done
    exec 3>&-
    [[ -s "$T/display" ]] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$T/display")"
}

# start_lumora: starts the binary in the background; LUMORA_PID is its pid.
start_lumora() {
    "$LUMORA" >"$T/lumora.log" 2>&1 &
    LUMORA_PID=$!
    PIDS+=("$LUMORA_PID")
}

# wait_window PATTERN: the id of the visible window whose name matches.
wait_window() {
    local id=""
    for _ in $(seq 100); do
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)"
        [[ -n "$id" ]] && break
        sleep 0.1
    done
    [[ -n "$id" ]] || fail "no window named '$1' (log: $(cat "$T/lumora.log"))"
    echo "$id"
}

# window_geometry WID: sets WX WY WW WH (the window's client area on the root).
window_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT
}

screenshot() { import -window root "$T/$1.png"; }

# pixel SHOT X Y: "r g b" of one pixel of a screenshot.
pixel() {
    convert "$T/$1.png" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}

# colour_share SHOT X Y W H COLOUR: the share (0..1) of the crop's pixels near COLOUR.
colour_share() {
    convert "$T/$1.png" -crop "${4}x${5}+${2}+${3}" +repage -fuzz 12% \
        -fill black +opaque "$6" -fill white -opaque "$6" -format "%[fx:mean]" info:
}

# key WID KEYS...: sends keys to the window.
key() {
    local wid="$1"
    shift
    xdotool key --window "$wid" "$@"
}
