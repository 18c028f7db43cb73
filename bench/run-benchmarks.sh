#!/usr/bin/env bash
# Builds the benchmarks and prints every figure as one table, each beside its
# peer measured in the same run. The window benchmarks run under a private Xvfb.
# Usage: bench/run-benchmarks.sh [seconds per CPU measurement, default 10]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_app bench_startup bench_session bench_drawing bench_atlas bench_aspect bench_aspect_window bench_soak >/dev/null

# A session's runtime folder is a tmpfs (/run/user/UID), where the single-
# instance lock's flush to disk costs nothing: /dev/shm stands in for it.
T="$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)"
export XDG_RUNTIME_DIR="$T/run" XDG_CONFIG_HOME="$T/config" QT_LOGGING_RULES="qt.qpa.*=false;qt.multimedia.*=false"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" && chmod 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$T"' EXIT
source scripts/xvfb.sh
start_private_xvfb "$T" 1920x1080x24
trap 'kill $XVFB_PID 2>/dev/null; rm -rf "$T"' EXIT
unset QT_QPA_PLATFORM

echo "| measure | Lumora | peer | note |"
echo "|---|---|---|---|"
"$build/bench/bench_startup" "$build/bench/bench_app" 61
"$build/bench/bench_session" "$seconds" 2>/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/bench_drawing" --table 2>/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/bench_atlas" 2>/dev/null
"$build/bench/bench_aspect"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_aspect_window" 2>/dev/null
"$build/bench/bench_soak" --table
