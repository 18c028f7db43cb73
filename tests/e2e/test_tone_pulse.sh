#!/usr/bin/env bash
# The beep through a real sound server: a private PulseAudio whose only sink is
# a pipe, read back and measured. Checks pitch and length of one beep, beeps
# played back to back, a sound server that dies while beeps are played, and a
# machine without a sound server.
#
# Usage: test_tone_pulse.sh [LUMORA_BINARY]
# The probe and the analyser come from TONE_PROBE and TONE_ANALYSE, or are
# looked for in the build tree next to the binary given.
set -u

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

build_dir=""
if [[ $# -ge 1 ]]; then
    build_dir="$(cd "$(dirname "$1")/.." && pwd)"
fi
probe="${TONE_PROBE:-$build_dir/tests/tone_probe}"
analyse="${TONE_ANALYSE:-$build_dir/tests/tone_analyse}"
[[ -x "$probe" ]] || fail "tone probe not found at '$probe' (build the tone_probe target)"
[[ -x "$analyse" ]] || fail "tone analyser not found at '$analyse' (build the tone_analyse target)"
command -v pulseaudio >/dev/null ||
    fail "pulseaudio is not installed; this test needs it (Debian: apt-get install pulseaudio pulseaudio-utils)"
command -v pactl >/dev/null ||
    fail "pactl is not installed; this test needs it (Debian: apt-get install pulseaudio-utils)"

rate=48000
T="$(mktemp -d)"
server_pid=""
reader_pid=""
cleanup() {
    [[ -n "$reader_pid" ]] && kill "$reader_pid" 2>/dev/null
    [[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$T"
}
trap cleanup EXIT

# Everything the server and its clients keep lives in $T, so that the test
# runs as root on a fresh machine and never meets the user's own server.
export HOME="$T/home" XDG_RUNTIME_DIR="$T/run" XDG_CONFIG_HOME="$T/home/.config"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
echo "autospawn = no" >"$T/client.conf"
export PULSE_CLIENTCONFIG="$T/client.conf"
unset PULSE_SINK DBUS_SESSION_BUS_ADDRESS
export QT_LOGGING_RULES="${QT_LOGGING_RULES:-}"

mkfifo "$T/a.fifo"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    -L "module-native-protocol-unix socket=$T/pa.sock auth-anonymous=1" \
    -L "module-pipe-sink sink_name=cap file=$T/a.fifo format=s16le rate=$rate channels=1 use_system_clock_for_timing=yes" \
    >"$T/pa.log" 2>&1 &
server_pid=$!
export PULSE_SERVER="unix:$T/pa.sock"
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
done
pactl info >/dev/null 2>&1 || { cat "$T/pa.log" >&2; fail "the private PulseAudio server did not start"; }
# Qt plays to the server's default sink and ignores PULSE_SINK.
pactl set-default-sink cap || fail "cannot make the pipe sink the default"

# Plays beeps with the probe while the FIFO is read into a file.
# capture NAME SECONDS PROBE_ARGS...
capture() {
    local name=$1 seconds=$2
    shift 2
    timeout "$seconds" cat "$T/a.fifo" >"$T/$name.raw" &
    reader_pid=$!
    sleep 0.3
    timeout 30 "$probe" "$@" >"$T/$name.out" 2>"$T/$name.err"
    local status=$?
    wait "$reader_pid"
    reader_pid=""
    cat "$T/$name.out"
    [[ $status -eq 0 ]] || { cat "$T/$name.err" >&2; fail "$name: probe ended with status $status"; }
}

# Every beep took at least its 40 ms: Play() returns when the tone has ended.
check_beep_times() {
    local name=$1 count=$2
    local lines
    lines=$(grep -c '^play ' "$T/$name.out")
    [[ $lines -eq $count ]] || fail "$name: $lines beeps reported, $count expected"
    awk '/^play / && $3 < 40 { bad = 1 } END { exit bad }' "$T/$name.out" ||
        fail "$name: a beep returned before its 40 ms"
}

echo "== one beep"
capture one 3 1
grep -q '^device yes' "$T/one.out" || fail "one: the probe found no audio output"
check_beep_times one 1
"$analyse" "$T/one.raw" $rate 1 850 2 40 10 || fail "one: the captured tone is not 850 Hz for 40 ms"

echo "== three beeps back to back"
# Each beep must have ended before the next starts: three separate tones.
capture three 3 3 0
check_beep_times three 3
"$analyse" "$T/three.raw" $rate 3 850 2 40 10 || fail "three: not three separate tones of 850 Hz for 40 ms"

echo "== the server dies while beeps play"
timeout 60 "$probe" 30 50 >"$T/dies.out" 2>"$T/dies.err" &
probe_pid=$!
sleep 1
kill -KILL "$server_pid"
{ wait "$server_pid"; } 2>/dev/null
server_pid=""
wait "$probe_pid"
status=$?
[[ $status -eq 0 ]] || { cat "$T/dies.err" >&2; fail "dies: probe ended with status $status"; }
check_beep_times dies 30
echo "30 beeps, each at least 40 ms; $(wc -l <"$T/dies.err") line(s) of messages from Qt"

echo "== no sound server"
PULSE_SERVER="unix:$T/none.sock" timeout 30 "$probe" 5 0 >"$T/none.out" 2>"$T/none.err" ||
    fail "none: probe failed without a server"
cat "$T/none.out"
grep -q '^device no' "$T/none.out" || fail "none: an audio output was reported without a server"
check_beep_times none 5
# Nothing per beep: whatever is printed does not grow with the number of beeps.
err_lines=$(wc -l <"$T/none.err")
[[ $err_lines -le 2 ]] || { cat "$T/none.err" >&2; fail "none: $err_lines lines of messages for 5 silent beeps"; }

echo "PASS"
