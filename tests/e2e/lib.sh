# Shared helpers of the end-to-end tests: a private Xvfb, a private
# configuration folder, the real binary, screenshots and pixel checks.
# Source it with the binary's path in $1.
set -euo pipefail

LUMORA="$1"
# The window captions, with the version read from its one place, the
# project() line of the top-level CMakeLists.txt.
LUMORA_VERSION="$(sed -n 's/^project(Lumora VERSION \([0-9.]*\).*/\1/p' "$(dirname "${BASH_SOURCE[0]}")/../../CMakeLists.txt")"
readonly OPENING_CAPTION="   Mervane.    Lumora v $LUMORA_VERSION"
readonly LANGUAGE_CAPTION="  Mervane.  Lumora v$LUMORA_VERSION"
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

# shellcheck source=../../scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"
start_xvfb() {
    start_private_xvfb "$T" 1280x1024x24 || fail "no private X server"
    PIDS+=("$XVFB_PID")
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

# SLOW stretches every poll (a script under valgrind sets it to 10).
SLOW="${SLOW:-1}"

# poll SECONDS COMMAND...: runs COMMAND until it succeeds; false after SECONDS
# (times SLOW).
poll() {
    local until=$((SECONDS + $1 * SLOW))
    shift
    until "$@"; do
        ((SECONDS < until)) || return 1
        sleep 0.15
    done
}

# retry CHECK ACTION...: does ACTION until CHECK holds, as a user would try
# again whose key or click came while a step was waiting and was dropped:
# first after 5 s, then every 2 s, 15 times in all.
retry() {
    local check="$1" wait=5
    shift
    for _ in $(seq 15); do
        "$@"
        poll "$wait" "$check" && return 0
        wait=2
    done
    return 1
}

# client_area SHOT: CT and CH, the top and the height of the client area on
# the screen: the first row below the menu bar's single colour. False while
# the window shows nothing yet. Needs WX WY WW WH (window_geometry).
client_area() {
    CT="$(convert "$T/$1.png" -crop "1x80+$((WX + WW / 2))+$WY" +repage txt:- |
        awk 'NR == 2 { bar = $2 } NR > 2 && $2 != bar { split($1, p, /[,:]/); print p[2]; exit }')"
    [[ -n "$CT" ]] || return 1  # nothing drawn yet
    CT=$((WY + CT))
    CH=$((WY + WH - CT))
}

# ux X, uy Y: the screen position of a point of the user scale, which runs
# from -50 to 50 across the client area and from 50 to -50 down it.
ux() { awk -v u="$1" -v x="$WX" -v w="$WW" 'BEGIN { printf "%d", x + (u + 50) * w / 100 }'; }
uy() { awk -v u="$1" -v t="$CT" -v h="$CH" 'BEGIN { printf "%d", t + (50 - u) * h / 100 }'; }
