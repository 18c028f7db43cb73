#!/usr/bin/env bash
# The beep through a real sound server: a private PulseAudio whose only sink is
# a pipe, read back and measured. Checks pitch and length of one beep, beeps
# played back to back, a sound server that dies while beeps are played, one
# that stops answering and then dies while a beep waits for it, one that is
# restarted between beeps, and a machine without a sound server.
#
# The probe reports its progress line by line (tests/tools/tone_probe.cpp);
# the script waits on those lines, never on a guess of time. A probe that
# does not end is reported with its progress lines and the stacks of its
# threads, so that a failure says where it is stuck.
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
# The one deadline of any wait: generous, since it is reached only when
# something has gone wrong; stretched in the slower sanitizer build.
DEADLINE=$((30 * ${LUMORA_TEST_SLOW:-1}))
T="$(mktemp -d)"
server_pid=""
reader_pid=""
probe_pid=""
cleanup() {
    exec 3>&- 2>/dev/null
    [[ -n "$probe_pid" ]] && kill -KILL "$probe_pid" 2>/dev/null
    [[ -n "$reader_pid" ]] && kill "$reader_pid" 2>/dev/null
    # KILL: the server may have been stopped (SIGSTOP), and a stopped
    # process does not act on SIGTERM.
    [[ -n "$server_pid" ]] && kill -KILL "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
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
export PULSE_SERVER="unix:$T/pa.sock"
mkfifo "$T/a.fifo"

# Whether process $1 still runs (a process that has ended but is not yet
# waited for is no longer running).
running() {
    local state=""
    [[ -r "/proc/$1/stat" ]] && read -r _ _ state _ <"/proc/$1/stat" 2>/dev/null && [[ "$state" != Z ]]
}

# Starts the private server (anew on the same socket and pipe after the last
# one was killed) and waits until it answers.
start_server() {
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
        -L "module-native-protocol-unix socket=$T/pa.sock auth-anonymous=1" \
        -L "module-pipe-sink sink_name=cap file=$T/a.fifo format=s16le rate=$rate channels=1 use_system_clock_for_timing=yes" \
        >>"$T/pa.log" 2>&1 3>&- &
    server_pid=$!
    local end=$((SECONDS + DEADLINE))
    until pactl info >/dev/null 2>&1; do
        if ! running "$server_pid" || ((SECONDS >= end)); then
            cat "$T/pa.log" >&2
            fail "the private PulseAudio server did not start"
        fi
        sleep 0.1
    done
    # The beep plays on the server's default sink.
    pactl set-default-sink cap || fail "cannot make the pipe sink the default"
}

kill_server() {
    kill -KILL "$server_pid"
    { wait "$server_pid"; } 2>/dev/null
    server_pid=""
}

# start_probe NAME PROBE_ARGS...: the probe in the background, its progress
# lines in $T/NAME.out; its input is $probe_input (none unless set).
start_probe() {
    local name=$1
    shift
    : >"$T/$name.out"
    "$probe" "$@" <"${probe_input:-/dev/null}" >"$T/$name.out" 2>"$T/$name.err" &
    probe_pid=$!
}

# Where the probe is, for a failure: its progress lines, its messages and the
# stacks of its threads.
stuck_report() {
    local name=$1
    echo "the probe's progress lines (the last 10):"
    tail -n 10 "$T/$name.out" | sed 's/^/  /'
    echo "its messages (the last 10):"
    tail -n 10 "$T/$name.err" | sed 's/^/  /'
    local stacks=""
    if command -v gdb >/dev/null; then
        stacks="$(timeout 120 gdb -p "$probe_pid" -batch -ex 'thread apply all bt' 2>&1)"
    fi
    if grep -q '^#' <<<"$stacks"; then
        echo "where its threads are:"
        grep -E '^(Thread|#)' <<<"$stacks" | sed 's/^/  /'
    else
        echo "(no stacks from gdb${stacks:+: $(tail -n 1 <<<"$stacks")}); what its threads wait in:"
        for task in /proc/"$probe_pid"/task/*; do
            echo "  $(cat "$task/comm" 2>/dev/null): $(cat "$task/wchan" 2>/dev/null)"
        done
    fi
}

# stuck NAME WHAT: the probe has not got on by the deadline; says where it is
# and ends the test.
stuck() {
    local name=$1 what=$2
    {
        echo "FAIL: $name: $what within $DEADLINE s; the probe is stuck"
        stuck_report "$name"
    } >&2
    exit 1
}

# wait_line NAME LINE: waits until the probe has reported a line starting
# with LINE.
wait_line() {
    local name=$1 line=$2 end=$((SECONDS + DEADLINE))
    until grep -q "^$line" "$T/$name.out"; do
        if ! running "$probe_pid"; then
            # It may have reported the line just before it ended.
            grep -q "^$line" "$T/$name.out" && return
            cat "$T/$name.out" "$T/$name.err" >&2
            fail "$name: the probe ended without reporting '$line'"
        fi
        ((SECONDS < end)) || stuck "$name" "no '$line'"
        sleep 0.05
    done
}

# wait_probe NAME: waits for the probe to end and checks that it ended well.
wait_probe() {
    local name=$1 end=$((SECONDS + DEADLINE))
    while running "$probe_pid"; do
        ((SECONDS < end)) || stuck "$name" "the probe did not end"
        sleep 0.1
    done
    wait "$probe_pid"
    local status=$?
    probe_pid=""
    [[ $status -eq 0 ]] || {
        cat "$T/$name.out" "$T/$name.err" >&2
        fail "$name: probe ended with status $status"
    }
}

# Reads the pipe into $T/NAME.raw until stop_reading; returns once the
# reader has the pipe open, from when on whatever the sink writes reaches
# the file.
start_reading() {
    local name=$1 end=$((SECONDS + DEADLINE))
    cat <"$T/a.fifo" >"$T/$name.raw" 3>&- &
    reader_pid=$!
    until [[ "$(readlink "/proc/$reader_pid/fd/0" 2>/dev/null)" == "$T/a.fifo" ]]; do
        if ! running "$reader_pid" || ((SECONDS >= end)); then
            fail "$name: the reader did not open the pipe"
        fi
        sleep 0.05
    done
}

# Stops the reader once everything the sink wrote until now is in the file.
# The sink keeps writing (silence when nothing plays, 96 kB/s) and the pipe
# holds at most 64 KiB: once the file has grown by twice that, whatever the
# pipe held now has been read.
stop_reading() {
    local name=$1 end=$((SECONDS + DEADLINE))
    local wanted=$(($(stat -c %s "$T/$name.raw") + 2 * 65536))
    until (($(stat -c %s "$T/$name.raw") >= wanted)); do
        ((SECONDS < end)) || fail "$name: the sink stopped writing into the pipe"
        sleep 0.05
    done
    kill "$reader_pid"
    wait "$reader_pid" 2>/dev/null
    reader_pid=""
}

# Plays beeps with the probe while the pipe is read into a file.
# capture NAME PROBE_ARGS...
capture() {
    local name=$1
    shift
    start_reading "$name"
    start_probe "$name" "$@"
    wait_probe "$name"
    stop_reading "$name"
    cat "$T/$name.out"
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

start_server

echo "== one beep"
capture one 1
grep -q '^device yes' "$T/one.out" || fail "one: the probe found no audio output"
check_beep_times one 1
"$analyse" "$T/one.raw" $rate 1 850 2 40 10 || fail "one: the captured tone is not 850 Hz for 40 ms"

echo "== three beeps back to back"
# Each beep must have ended before the next starts: three separate tones.
capture three 3 0
check_beep_times three 3
"$analyse" "$T/three.raw" $rate 3 850 2 40 10 || fail "three: not three separate tones of 850 Hz for 40 ms"

echo "== the server dies while beeps play"
start_probe dies 30 50
wait_line dies "play 3 "
kill_server
wait_probe dies
check_beep_times dies 30
echo "30 beeps, each at least 40 ms; $(wc -l <"$T/dies.err") line(s) of messages"

echo "== the server stops answering, then dies, while a beep waits for it"
# A stopped server leaves the beep's stream unanswered: the beeps go on,
# each ended by the player's own limit. Killed then, the server never
# answers that stream; a player that waited for the answer would wait for
# good.
start_server
start_probe stall 30 50
wait_line stall "play 3 "
kill -STOP "$server_pid"
wait_line stall "play 5 "
kill_server
wait_probe stall
check_beep_times stall 30
echo "30 beeps, each at least 40 ms"

echo "== the server is restarted between beeps"
# One beep for each line the probe reads from the pipe on descriptor 3,
# which the processes started from here on must not hold open (3>&-): the
# probe ends when the script closes it. After the server died, beeps find no
# output; the first beep after it is back is heard.
start_server
mkfifo "$T/beeps.fifo"
probe_input="$T/beeps.fifo" start_probe restart -
exec 3>"$T/beeps.fifo"
echo >&3
wait_line restart "play 1 "
grep -q '^play 1 .* tone$' "$T/restart.out" || fail "restart: the first beep found no output"
kill_server
beeps=1
until grep -q "^play $beeps .* no-output$" "$T/restart.out"; do
    ((beeps < 50)) || fail "restart: 50 beeps after the server died, each still found an output"
    beeps=$((beeps + 1))
    echo >&3
    wait_line restart "play $beeps "
done
start_server
start_reading restart
beeps=$((beeps + 1))
echo >&3
wait_line restart "play $beeps "
exec 3>&-
wait_probe restart
stop_reading restart
cat "$T/restart.out"
grep -q "^play $beeps .* tone$" "$T/restart.out" || fail "restart: the beep after the restart found no output"
"$analyse" "$T/restart.raw" $rate 1 850 2 40 10 || fail "restart: the beep after the restart was not heard"
kill_server

echo "== no sound server"
export PULSE_SERVER="unix:$T/none.sock"
start_probe none 5 0
wait_probe none
cat "$T/none.out"
grep -q '^device no' "$T/none.out" || fail "none: an audio output was reported without a server"
check_beep_times none 5
# Nothing per beep: whatever is printed does not grow with the number of beeps.
err_lines=$(wc -l <"$T/none.err")
[[ $err_lines -le 2 ]] || {
    cat "$T/none.err" >&2
    fail "none: $err_lines lines of messages for 5 silent beeps"
}

echo "PASS"
