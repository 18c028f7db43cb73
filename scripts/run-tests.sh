#!/usr/bin/env bash
# Builds Lumora and runs every test headless: Qt's offscreen platform for the
# window tests, Xvfb for the end-to-end tests (they start their own servers).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@"
