#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs each for FUZZ_SECONDS (default 20),
# all at once, from its seed corpus in fuzz/corpus/<target>/. The corpus is
# copied to a temporary folder first, so a run never writes into the repository. Fails when
# a target finds a crash, a leak, a hang or a broken check, and says where the
# input that did it was saved.
#
# Environment: FUZZ_SECONDS, FUZZ_BUILD_DIR (default build-fuzz),
# FUZZ_TARGETS (default: all four), FUZZ_ARTIFACTS (where failing inputs are
# kept; default $FUZZ_BUILD_DIR/artifacts), FUZZ_BUILD_ONLY=1 (build the
# targets and stop: scripts/run-tests.sh builds them beside other work).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
seconds="${FUZZ_SECONDS:-20}"
build="${FUZZ_BUILD_DIR:-build-fuzz}"
targets=(${FUZZ_TARGETS:-fuzz_ini fuzz_setting_number fuzz_figure_number fuzz_aspect_numbers})
artifacts="${FUZZ_ARTIFACTS:-$root/$build/artifacts}"

generator=()
if [[ ! -f "$build/CMakeCache.txt" ]] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
fi
CC=clang CXX=clang++ cmake "${generator[@]}" -S . -B "$build" -DLUMORA_FUZZ=ON -DBUILD_TESTING=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"
if [[ "${FUZZ_BUILD_ONLY:-0}" == 1 ]]; then
    exit 0
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# All targets run at the same time (each is one process on one core), so the
# pass takes FUZZ_SECONDS however many targets there are.
declare -A pids
for target in "${targets[@]}"; do
    corpus="$work/$target/corpus"
    mkdir -p "$corpus" "$work/$target/tmp" "$artifacts/$target"
    cp -R "fuzz/corpus/$target/." "$corpus/"
    echo "== $target: ${seconds} s from $(find "$corpus" -type f | wc -l) seed inputs"
    # -timeout: one input taking 10 s is a hang; -rss_limit_mb: 2 GiB is a
    # leak or a runaway allocation on a 2-core, 24 GiB machine shared by the
    # build. Leaks are reported (libFuzzer turns on LeakSanitizer itself).
    TMPDIR="$work/$target/tmp" ASAN_OPTIONS="${FUZZ_ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:allocator_may_return_null=1}" \
        UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
        "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts/$target/" "$corpus" >"$work/$target/log" 2>&1 &
    pids[$target]=$!
done

failed=()
for target in "${targets[@]}"; do
    log="$work/$target/log"
    status=0
    wait "${pids[$target]}" || status=$?
    echo "== $target"
    grep -E '^(#[0-9]+ +DONE|Done [0-9]+ runs|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
    if ((status != 0)); then
        failed+=("$target")
        tail -n 80 "$log"
        echo "FAIL: $target found a problem (exit code $status)."
        saved="$(grep -oE "(Test unit written to|written to) [^ ]+" "$log" | awk '{print $NF}' | tail -n1 || true)"
        if [[ -n "$saved" && -f "$saved" ]]; then
            echo "The input that did it is saved at: $saved"
            echo "Reproduce it with: $build/fuzz/$target $saved"
            echo "Once fixed, add it to fuzz/corpus/$target/ as a regression case."
            if (($(stat -c %s "$saved") <= 4096)); then
                echo "The input as base64 (for a machine that is gone):"
                base64 "$saved"
            fi
        else
            echo "No input was saved; the log above says why the run ended."
        fi
    fi
done

if ((${#failed[@]} > 0)); then
    echo "fuzzing failed: ${failed[*]}"
    exit 1
fi
echo "fuzzing: ${#targets[@]} targets ran ${seconds} s each without a finding"
