#!/usr/bin/env bash
# Tries the README's two commands as a new user would, on a freshly installed
# Debian 12 that has nothing but git and sudo: debootstrap makes a minimal
# root from this machine's own apt mirror, the committed HEAD is cloned into
# it, and the commands run there in a chroot (with /proc, /sys and /dev) as an
# ordinary user with sudo. A package that the install script forgets shows up
# here as a failure. Takes ten to twenty minutes; not part of the test suite.
#
# The first command ends by starting the trainer: it runs on Qt's offscreen
# platform (there is no display in the chroot), and counts as passed once the
# trainer has been running for a few seconds, after which it is ended.
#
# Usage: scripts/check-fresh-machine.sh        (as root, or through sudo)
# Environment: MIRROR (default: this machine's Debian mirror), KEEP_ROOT=1
# keeps the root for a look afterwards (its mounts are still undone);
# LUMORA_SKIP_ASAN, LUMORA_SKIP_FUZZ and FUZZ_SECONDS are handed to the
# test command (scripts/run-tests.sh).
set -euo pipefail
if ((EUID != 0)); then
    exec sudo --preserve-env=MIRROR,KEEP_ROOT,LUMORA_SKIP_ASAN,LUMORA_SKIP_FUZZ,FUZZ_SECONDS "$0" "$@"
fi
repo="$(cd "$(dirname "$0")/.." && pwd)"
commit="$(git -C "$repo" rev-parse HEAD)"
if [[ -n "$(git -C "$repo" status --porcelain --untracked-files=no)" ]]; then
    echo "note: uncommitted changes are not tried; this tries the committed HEAD $commit"
fi
started=$SECONDS
say() { printf '== [%4d s] %s\n' $((SECONDS - started)) "$*"; }
fail() {
    say "FAIL: $*"
    exit 1
}

# --- This machine's mirror -----------------------------------------------------
mirror="${MIRROR:-}"
if [[ -z "$mirror" ]]; then
    mirror="$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
        awk '/^URIs:/ { uri = $2 } /^Suites:/ && / bookworm( |$)/ { print uri; exit }')"
fi
if [[ -z "$mirror" ]]; then
    mirror="$(sed -n 's/^deb \+\(\[[^]]*\] \+\)\?\([^ ]*\) \+bookworm .*/\2/p' /etc/apt/sources.list 2>/dev/null | head -n1)"
fi
mirror="${mirror:-http://deb.debian.org/debian}"
if ! command -v debootstrap >/dev/null; then
    say "installing debootstrap"
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq debootstrap >/dev/null
fi

# --- The root and its clean-up ------------------------------------------------
root="$(mktemp -d /var/tmp/lumora-fresh.XXXXXX)"
chmod 755 "$root"
# The two commands' whole output stays here after the root is gone.
logs="$root.logs"
mkdir -p "$logs"
mounts=()
user_pid=""
cleanup() {
    local status=$?
    set +e
    # Whatever still runs inside the root (the trainer, a test's server).
    [[ -n "$user_pid" ]] && kill -- "-$user_pid" 2>/dev/null
    for proc in /proc/[0-9]*; do
        [[ "$(readlink "$proc/root" 2>/dev/null)" == "$root" ]] && kill -KILL "${proc#/proc/}" 2>/dev/null
    done
    sleep 0.5
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}"
    done
    if grep -q " $root/" /proc/mounts; then
        echo "left mounted under $root:" >&2
        grep " $root/" /proc/mounts >&2
    elif [[ "${KEEP_ROOT:-0}" == 1 ]]; then
        echo "the root is kept in $root"
    else
        rm -rf --one-file-system "$root"
    fi
    say "finished with status $status"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

say "debootstrap bookworm (minbase, git and sudo) from $mirror into $root"
debootstrap --variant=minbase --include=git,sudo bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    fail "debootstrap: $(tail -n 5 "$root.debootstrap.log")"
rm -f "$root.debootstrap.log"

# apt inside uses the same sources and settings of the archive as this machine.
if compgen -G "/etc/apt/sources.list.d/*.sources" >/dev/null; then
    rm -f "$root/etc/apt/sources.list"
    cp /etc/apt/sources.list.d/*.sources "$root/etc/apt/sources.list.d/"
fi
for conf in /etc/apt/apt.conf.d/*; do
    grep -q "^Acquire::" "$conf" 2>/dev/null && cp "$conf" "$root/etc/apt/apt.conf.d/"
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
echo lumora-fresh >"$root/etc/hostname"
printf '127.0.0.1 localhost\n127.0.1.1 lumora-fresh\n' >"$root/etc/hosts"

mount_in() {
    mkdir -p "$root$2"
    mount "${@:3}" "$1" "$root$2"
    mounts+=("$root$2")
}
mount_in proc /proc -t proc
mount_in sysfs /sys -t sysfs
mount_in /dev /dev --bind
mount_in /dev/pts /dev/pts --bind
mount_in shm /dev/shm -t tmpfs -o mode=1777

# A new user, as after an installation: a home, sudo without a password.
chroot "$root" useradd --create-home --shell /bin/bash learner
echo "learner ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/learner"
chmod 440 "$root/etc/sudoers.d/learner"
git clone --quiet --no-checkout "$repo" "$root/home/learner/lumora"
git -C "$root/home/learner/lumora" checkout --quiet --detach "$commit"
chroot "$root" chown -R learner:learner /home/learner/lumora
say "cloned $commit"

# The README's first two shell blocks, each one line.
mapfile -t commands < <(awk '/^```sh$/ { inside = 1; next } /^```$/ { inside = 0 } inside' "$repo/README.md" | head -n2)
((${#commands[@]} == 2)) || fail "the README does not begin with two shell commands"

# as_learner COMMAND: runs COMMAND in the clone as the user, in its own
# process group; user_pid is its pid.
as_learner() {
    setsid chroot --userspec=learner:learner "$root" /usr/bin/env -i HOME=/home/learner USER=learner \
        LOGNAME=learner SHELL=/bin/bash LANG=C.UTF-8 TERM=dumb QT_QPA_PLATFORM=offscreen \
        PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/sbin:/usr/sbin:/sbin \
        ${LUMORA_SKIP_ASAN:+LUMORA_SKIP_ASAN=$LUMORA_SKIP_ASAN} \
        ${LUMORA_SKIP_FUZZ:+LUMORA_SKIP_FUZZ=$LUMORA_SKIP_FUZZ} ${FUZZ_SECONDS:+FUZZ_SECONDS=$FUZZ_SECONDS} \
        bash -c "cd ~/lumora && $1" &
    user_pid=$!
}

# trainer_pid: the pid of a trainer running inside the root, if any.
trainer_pid() {
    local proc
    for proc in /proc/[0-9]*; do
        if [[ "$(cat "$proc/comm" 2>/dev/null)" == lumora &&
            "$(readlink "$proc/root" 2>/dev/null)" == "$root" ]]; then
            echo "${proc#/proc/}"
            return 0
        fi
    done
    return 1
}

log1="$logs/command1.log"
say "command 1: ${commands[0]}"
begin=$SECONDS
as_learner "${commands[0]}" >"$log1" 2>&1
pid=""
while kill -0 "$user_pid" 2>/dev/null; do
    pid="$(trainer_pid)" && break
    sleep 1
done
[[ -n "$pid" ]] || {
    wait "$user_pid" || true
    tail -n 30 "$log1"
    fail "command 1 ended without starting the trainer (whole output in $log1)"
}
ready=$((SECONDS - begin))
sleep 5
kill -0 "$pid" 2>/dev/null || {
    tail -n 30 "$log1"
    fail "the trainer ended on its own within 5 s"
}
kill -- "-$user_pid"
wait "$user_pid" || true
user_pid=""
say "command 1 passed: the trainer was running $ready s after the command began"

log2="$logs/command2.log"
say "command 2: ${commands[1]}"
begin=$SECONDS
status=0
as_learner "${commands[1]}" >"$log2" 2>&1
wait "$user_pid" || status=$?
user_pid=""
tail -n 25 "$log2"
echo "--- the test summaries and the time of each pass (whole output in $log2)"
grep -E "tests passed|tests failed|^   .*: [0-9]+ s" "$log2" || true
((status == 0)) || fail "command 2 ended with status $status after $((SECONDS - begin)) s"
say "command 2 passed in $((SECONDS - begin)) s"
say "PASS: both README commands work on a fresh Debian 12"
