# Shared helpers of the end-to-end tests: a private Xvfb, a private
# configuration folder, the real binary, its state lines, screenshots and
# pixel checks. Source it with the binary's path in $1.
#
# How a script drives the program: it sends one input, then waits for the
# state line (the logging category lumora.state, see base/StateLog.h) of the
# step that input starts, and checks what the line says; only then does it
# look at the screen, which the program has painted before it wrote the
# line. Nothing is ever sent twice, and no input is sent on a guess of time.
# A wait that runs out fails at once with its evidence (fail, below).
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
unset QT_QPA_PLATFORM WAYLAND_DISPLAY LUMORA_EXAM_SEED
export QT_LOGGING_RULES="qt.qpa.*=false;lumora.state.info=true"

# SLOW stretches every deadline: LUMORA_TEST_SLOW is 3 in the sanitizer
# build, whose programs run two to three times slower; a script under
# valgrind sets it to 10. DEADLINE is the one deadline of any wait: generous,
# since it is reached only when something has gone wrong.
SLOW="${LUMORA_TEST_SLOW:-1}"
DEADLINE=$((30 * SLOW))
# Where a failure leaves its evidence (the build folder's e2e-evidence/<test>
# under CTest); a new run starts without the last run's.
EVIDENCE="${LUMORA_EVIDENCE_DIR:-}"
[[ -z "$EVIDENCE" ]] || rm -rf "$EVIDENCE"
PIDS=()

cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$T"
}
trap cleanup EXIT

# fail MESSAGE: ends the test, keeping its evidence: the screenshots, a
# screenshot of the moment, the program's output and state lines, and the
# servers' logs, copied where EVIDENCE says (a new folder otherwise), their
# paths and the last state lines printed with the message.
fail() {
    echo "FAIL: $*" >&2
    keep_evidence >&2 || true
    exit 1
}
keep_evidence() {
    local dir="$EVIDENCE"
    if [[ -z "$dir" ]]; then
        dir="$(mktemp -d "${TMPDIR:-/tmp}/lumora-evidence.XXXXXX")"
    fi
    mkdir -p "$dir"
    if [[ -n "${DISPLAY:-}" ]]; then
        timeout 10 import -window root "$dir/at-failure.png" 2>/dev/null || true
    fi
    cp "$T"/*.png "$T"/*.log "$dir"/ 2>/dev/null || true
    echo "evidence kept in $dir:"
    find "$dir" -type f | sort | sed 's/^/  /'
    if [[ -s "$T/lumora.log" ]]; then
        echo "the last state lines:"
        state_lines | tail -n 5 | sed 's/^/  /'
        echo "the program's other output (the last lines):"
        grep -av '^lumora\.state: ' "$T/lumora.log" | tail -n 15 | sed 's/^/  /'
    fi
}

# shellcheck source=../../scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"
start_xvfb() {
    start_private_xvfb "$T" 1280x1024x24 || fail "no private X server"
    PIDS+=("$XVFB_PID")
}

# PRELOAD: what `env` is given before a program the scripts start, so that
# LUMORA_PRELOAD's libraries are preloaded into it (the sanitizer build: every
# library kept loaded for the leak report) and into nothing else. `env` runs
# the program in its own process: $! is the program's pid.
PRELOAD=()
[[ -z "${LUMORA_PRELOAD:-}" ]] || PRELOAD=("LD_PRELOAD=$LUMORA_PRELOAD${LD_PRELOAD:+:$LD_PRELOAD}")

# start_lumora: starts the binary in the background; LUMORA_PID is its pid.
start_lumora() {
    env "${PRELOAD[@]}" "$LUMORA" >"$T/lumora.log" 2>&1 &
    LUMORA_PID=$!
    PIDS+=("$LUMORA_PID")
}

# wait_window PATTERN: the id of the visible window whose name matches.
wait_window() {
    local id="" until=$((SECONDS + DEADLINE))
    while :; do
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)"
        [[ -n "$id" ]] && break
        alive && ((SECONDS < until)) || fail "no window named '$1' within $DEADLINE s"
        sleep 0.1
    done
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

# poll SECONDS COMMAND...: waits until COMMAND succeeds, for a state of the
# X server or of a file (a window shown, a dialog gone, a settings file
# written); false after SECONDS (times SLOW).
poll() {
    local until=$((SECONDS + $1 * SLOW))
    shift
    until "$@"; do
        ((SECONDS < until)) || return 1
        sleep 0.1
    done
}

# state_lines: the program's state lines so far, without their category,
# from its standard error (STATE_LOG: its own file, if a script keeps one).
state_lines() { sed -n 's/^lumora\.state: //p' "${STATE_LOG:-$T/lumora.log}" 2>/dev/null; }
# field LINE KEY: the value of KEY in a state line.
field() { tr ' ' '\n' <<<"$1" | sed -n "s/^$2=//p"; }
# steps_now: the steps the program has run, by its last state line (0 before the first).
steps_now() {
    local n
    n="$(field "$(state_lines | tail -n 1)" steps)"
    echo "${n:-0}"
}
alive() { [[ -z "${LUMORA_PID:-}" ]] || kill -0 "$LUMORA_PID" 2>/dev/null; }

# wait_line AFTER [UNLESS...]: waits for the first state line of a step after
# step AFTER; STATE is the last line of that step. With UNLESS, a command,
# the wait also ends, STATE empty, once the command succeeds (a dialog that
# the step opens before it ends). False after the deadline, or when the
# program has ended.
wait_line() {
    local want=$(($1 + 1)) until=$((SECONDS + DEADLINE))
    shift
    while :; do
        STATE="$(state_lines | awk -v n="$want" '{ for (i = 1; i <= NF; i++) if ($i ~ /^steps=/ && substr($i, 7) + 0 >= n) { print; next } }' | tail -n 1)"
        [[ -n "$STATE" ]] && return 0
        if (($# > 0)) && "$@"; then
            return 0
        fi
        alive && ((SECONDS < until)) || return 1
        sleep 0.05
    done
}

# ready: waits for the program's first state line: its window is up, drawn,
# and waits for input. STATE is that line.
ready() {
    wait_line 0 || fail "no state line from the program within $DEADLINE s: it never became ready"
}

# step COMMAND...: sends one input with COMMAND, then waits for the state
# line of the step it starts; STATE is that line. Fails when none comes.
step() {
    local before
    before="$(steps_now)"
    "$@"
    wait_line "$before" || fail "no step after '$*' within $DEADLINE s (the state before: $(state_lines | tail -n 1))"
}

# expect KEY=VALUE...: the state line in STATE says each of them.
expect() {
    local pair
    for pair in "$@"; do
        [[ " $STATE " == *" $pair "* ]] || fail "expected $pair; the state is: $STATE"
    done
}

# within COMMAND...: a check of the screen made once the state line says the
# picture is final: it holds at once, or within the deadline while the X
# server catches up with what the program has drawn.
within() { poll 30 "$@"; }

# mean_rgb SHOT X Y: "r g b" averaged over the 3 x 3 pixels around (X, Y).
mean_rgb() {
    convert "$T/$1.png" -crop "3x3+$(($2 - 1))+$(($3 - 1))" +repage -scale '1x1!' \
        -format "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]" info:
}
# colour_at SHOT UX UY CONDITION: the colour around a user point meets an awk
# condition on r, g and b.
colour_at() {
    local rgb
    rgb="$(mean_rgb "$1" "$(ux "$2")" "$(uy "$3")")"
    awk -v c="$rgb" "BEGIN { split(c, v, \" \"); r = v[1]; g = v[2]; b = v[3]; exit !($4) }"
}
# seiner SHOT: a purse seiner is shown, its yellow lamp lit at one of its two spots.
seiner() { colour_at "$1" 0 29 "r > 180 && g > 180 && b < 100" || colour_at "$1" 0 26 "r > 180 && g > 180 && b < 100"; }
# panel1_box, panel2_box: the first status panel (the figure) and the second
# (mode and question) as crop geometries; signature SHOT BOX: a hash of a
# crop's pixels.
panel1_box() { echo "$((WW * 10 / 100))x$((WY + WH - $(uy -46) - 6))+$((WX + 3))+$(($(uy -46) + 3))"; }
panel2_box() { echo "$((WW * 80 / 100))x$((WY + WH - $(uy -46) - 6))+$(ux -36)+$(($(uy -46) + 3))"; }
signature() { convert "$T/$1.png" -crop "$2" +repage -format "%#" info:; }
# click_label I: a click in the middle of the trainer's label T(I), the five
# labels 8.8 units high each from -1 down.
click_label() {
    xdotool mousemove $(($(ux -49) + WW / 5)) "$(uy "$(awk -v i="$1" 'BEGIN { print -5 - 8.8 * i }')")" click 1
}
# above A B: the number A is greater than B.
above() { awk -v s="$1" -v t="$2" 'BEGIN { exit !(s > t) }'; }

# The trainer's window, $wid: a menu of it is open (a window named after the
# program beside it; searching for the name by pattern does not find menus),
# its caption, the settings file's lines (blank lines left out), its end.
popup_open() {
    local w
    for w in $(xdotool search --onlyvisible --name '.*' 2>/dev/null); do
        [[ "$w" != "$wid" && "$(xdotool getwindowname "$w" 2>/dev/null)" == "Lumora" ]] && return 0
    done
    return 1
}
caption_is() { [[ "$(xdotool getwindowname "$wid" 2>/dev/null)" == "$1" ]]; }
settings_are() {
    local ini="$XDG_CONFIG_HOME/Lumora.ini"
    [[ -f "$ini" && "$(grep -v '^[[:space:]]*$' "$ini")" == "$1" ]]
}
ended() { ! kill -0 "$LUMORA_PID" 2>/dev/null; }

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
