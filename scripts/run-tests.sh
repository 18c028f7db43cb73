#!/usr/bin/env bash
# Builds Lumora and runs every test headless: Qt's offscreen platform for the
# window tests, Xvfb for the end-to-end tests (they start their own servers).
# Then two more passes prove that the program survives bad input:
#   2. the whole suite again, end-to-end tests included, in a build with
#      AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, where any
#      report fails the run;
#   3. scripts/run-fuzz.sh: libFuzzer on the settings file reader, the stored
#      setting numbers and the jump box's figure number.
# Arguments go to ctest in both test passes (for instance -R PATTERN).
# Environment: BUILD_DIR (default build), ASAN_BUILD_DIR (default build-asan),
# LUMORA_SKIP_ASAN=1 and LUMORA_SKIP_FUZZ=1 skip passes 2 and 3, FUZZ_SECONDS
# (default 20) is the time of each fuzz target.
#
# Time: the first pass builds everything with the default compiler (the
# programs, the tests, the header checks and the benchmarks, which only
# bench/run-benchmarks.sh runs); the sanitizer pass builds only what its tests
# run (the target test_programs), with Clang where it is installed.
# Both use Ninja when it is installed; the fuzz targets run at the same time.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
# One job more than the cores: the compiler waits on the disk now and then,
# and the end-to-end tests mostly wait on real time, so a third job keeps both
# cores busy (the two longest tests start first and would hold both slots).
jobs="$(($(nproc) + 1))"

# configure DIR ARGS...: configures a build folder, with Ninja for a new one
# when it is installed (a folder keeps the generator it was made with).
configure() {
    local dir="$1"
    shift
    local generator=()
    if [[ ! -f "$dir/CMakeCache.txt" ]] && command -v ninja >/dev/null; then
        generator=(-G Ninja)
    fi
    cmake "${generator[@]}" -S . -B "$dir" "$@" >/dev/null
}

# The wall time of each pass, printed at the end, also when a pass fails.
pass_times=()
pass_name=""
started=$SECONDS
begin_pass() {
    pass_name="$1"
    started=$SECONDS
}
end_pass() {
    pass_times+=("$pass_name: $((SECONDS - started)) s")
    pass_name=""
}
print_times() {
    local status=$?
    if [[ -n "$pass_name" ]]; then
        pass_times+=("$pass_name: $((SECONDS - started)) s (failed)")
    fi
    if ((${#pass_times[@]} > 0)); then
        echo "== wall time of each pass"
        printf '   %s\n' "${pass_times[@]}"
    fi
    exit "$status"
}
trap print_times EXIT

# --- 1. The normal build and every test ---------------------------------------
begin_pass "build and tests"
build="${BUILD_DIR:-build}"
configure "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs" "$@"
end_pass

# --- 2. The same suite under the sanitizers -----------------------------------
if [[ "${LUMORA_SKIP_ASAN:-0}" != 1 ]]; then
    begin_pass "sanitizer build and tests"
    asan_build="${ASAN_BUILD_DIR:-build-asan}"
    echo "== sanitizer build in $asan_build"
    # Clang for this pass, where it is installed (install-deps.sh --tests
    # installs it for the fuzzers): it builds the sanitized suite in about
    # two thirds of GCC's time, and the code is built by both compilers.
    compiler=()
    if [[ ! -f "$asan_build/CMakeCache.txt" ]] && command -v clang++ >/dev/null; then
        compiler=(-DCMAKE_CXX_COMPILER=clang++)
    fi
    configure "$asan_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_SANITIZE=ON "${compiler[@]}"
    cmake --build "$asan_build" -j"$jobs" --target test_programs

    # Every report of every process, test programs and the programs they start
    # (the trainer under the end-to-end scripts, helper tools), goes to a file
    # here; one file is enough to fail the pass, even from a process whose
    # exit nobody looks at.
    reports="$root/$asan_build/sanitizer-reports"
    rm -rf "$reports"
    mkdir -p "$reports"
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:log_path=$reports/asan"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
    # Leaks in system libraries (fontconfig, Qt's plugins, PulseAudio, D-Bus,
    # X11) that are not the program's are suppressed there, by library.
    export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"

    if (($# == 0)); then
        e2e_count="$(ctest --test-dir "$asan_build" -N -L e2e | sed -n 's/^Total Tests: //p')"
        if [[ -z "$e2e_count" || "$e2e_count" == 0 ]]; then
            echo "FAIL: no end-to-end tests in the sanitizer build" >&2
            exit 1
        fi
    fi
    status=0
    ctest --test-dir "$asan_build" --output-on-failure -j"$jobs" "$@" || status=$?
    found=("$reports"/*)
    if [[ -e "${found[0]}" ]]; then
        echo "== sanitizer reports (${#found[@]} files in $reports)"
        for report in "${found[@]}"; do
            echo "--- $(basename "$report")"
            head -n 120 "$report"
        done
        status=1
    fi
    unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
    if ((status != 0)); then
        echo "FAIL: the sanitizer pass failed" >&2
        exit "$status"
    fi
    end_pass
    echo "sanitizer pass: no reports"
fi

# --- 3. Fuzzing -----------------------------------------------------------------
if [[ "${LUMORA_SKIP_FUZZ:-0}" != 1 ]]; then
    begin_pass "fuzz build and runs"
    scripts/run-fuzz.sh
    end_pass
fi
