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
# Time: every pass is kept, and the work is ordered so that both cores stay
# busy. The first pass builds what its tests run (the target test_programs)
# and starts them; the rest of that build (header checks, benchmarks, which
# only bench/run-benchmarks.sh runs) runs beside the tests at a lower nice
# level, on the time the end-to-end tests spend waiting on their servers and
# on the program, and takes most of the cores only when the tests leave them;
# what is left of it when the tests end goes on at the normal priority. The sanitizer
# build runs the same way beside the package test, and the fuzz targets'
# build beside the sanitizer pass's tests. A build that fails fails the run,
# with its log. The sanitizer pass builds with Clang where it is installed; all
# use Ninja when it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
# One job more than the cores: the compiler waits on the disk now and then,
# and the end-to-end tests mostly wait on real time, so a third job keeps both
# cores busy.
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

# The wall time of each step, printed at the end, also when a step fails.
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

# A build beside the tests: a subshell at a lower nice level (a smaller share
# of the cores while the tests want them, never none: the idle scheduling
# class would get nothing at all while any other process runs, and on a busy
# machine such a build never ends) in a process group of its own, so that it
# can be stopped with everything it started.
background_pid=""
background_log=""
background_work=()
# start_background LOG FUNCTION...: runs FUNCTION beside what follows, its
# output into LOG.
start_background() {
    background_log="$1"
    shift
    background_work=("$@")
    set -m
    (
        renice -n 10 -p "$BASHPID" >/dev/null 2>&1 || true
        "$@"
    ) >"$background_log" 2>&1 &
    background_pid=$!
    set +m
}
# finish_background: the rest of the build beside the tests, at the normal
# priority now that nothing else of the run wants the cores (a nice level
# cannot be lowered again by an ordinary user): a build still running is
# interrupted (make and ninja remove what they were writing) and carried on
# here, from where it stood. A build that fails prints the end of its log and
# fails the run.
finish_background() {
    local status=0
    if kill -0 "$background_pid" 2>/dev/null; then
        kill -INT -- "-$background_pid" 2>/dev/null || true
        wait "$background_pid" 2>/dev/null || true
        echo "== carried on at the normal priority" >>"$background_log"
        "${background_work[@]}" >>"$background_log" 2>&1 || status=$?
    else
        wait "$background_pid" || status=$?
    fi
    background_pid=""
    if ((status != 0)); then
        tail -n 60 "$background_log" >&2
        echo "FAIL: the build beside the tests failed (whole log: $background_log)" >&2
        exit "$status"
    fi
}

on_exit() {
    local status=$?
    if [[ -n "$background_pid" ]]; then
        kill -- "-$background_pid" 2>/dev/null || true
        wait "$background_pid" 2>/dev/null || true
    fi
    if [[ -n "$pass_name" ]]; then
        pass_times+=("$pass_name: $((SECONDS - started)) s (failed)")
    fi
    if ((${#pass_times[@]} > 0)); then
        echo "== wall time of each step ($SECONDS s in all)"
        printf '   %s\n' "${pass_times[@]}"
    fi
    exit "$status"
}
trap on_exit EXIT

build="${BUILD_DIR:-build}"
asan_build="${ASAN_BUILD_DIR:-build-asan}"
run_asan=1
[[ "${LUMORA_SKIP_ASAN:-0}" != 1 ]] || run_asan=0
run_fuzz=1
[[ "${LUMORA_SKIP_FUZZ:-0}" != 1 ]] || run_fuzz=0

# The rest of the first build: beside the first pass's tests.
rest_of_the_first_build() {
    echo "== the rest of the build in $build: header checks, benchmarks"
    cmake --build "$build" -j"$jobs"
}
# The sanitizer build: beside the package test, then alone.
sanitizer_build() {
    echo "== sanitizer build in $asan_build"
    # Clang for this pass, where it is installed (install-deps.sh --tests
    # installs it for the fuzzers): it builds the sanitized suite in about
    # two thirds of GCC's time, and the code is built by both compilers.
    local compiler=()
    if [[ ! -f "$asan_build/CMakeCache.txt" ]] && command -v clang++ >/dev/null; then
        compiler=(-DCMAKE_CXX_COMPILER=clang++)
    fi
    configure "$asan_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_SANITIZE=ON "${compiler[@]}"
    cmake --build "$asan_build" -j"$jobs" --target test_programs
}

# --- 1. The normal build and every test ---------------------------------------
begin_pass "build of the programs and tests"
configure "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$jobs" --target test_programs
end_pass

begin_pass "tests (the rest of the build beside them)"
start_background "$build/build-beside-the-tests.log" rest_of_the_first_build
ctest --test-dir "$build" --output-on-failure -j"$jobs" -LE packaging "$@"
end_pass
begin_pass "the rest of the build, after the tests"
finish_background
end_pass
# The package test packs the whole build, so it runs once the build is
# whole (in a Make build folder CPack would otherwise build the rest itself,
# beside the build above).
begin_pass "package test (the sanitizer build beside it)"
if ((run_asan)); then
    start_background "$build/sanitizer-build.log" sanitizer_build
fi
ctest --test-dir "$build" --output-on-failure -L packaging "$@"
end_pass
if ((run_asan)); then
    begin_pass "the sanitizer build, after the package test"
    finish_background
    end_pass
fi

# --- 2. The same suite under the sanitizers -----------------------------------
if ((run_asan)); then
    begin_pass "sanitizer tests"
    if ((run_fuzz)); then
        start_background "$asan_build/fuzz-build.log" env FUZZ_BUILD_ONLY=1 scripts/run-fuzz.sh
    fi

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
if ((run_fuzz)); then
    begin_pass "fuzzing"
    if [[ -n "$background_pid" ]]; then
        finish_background
    fi
    scripts/run-fuzz.sh
    end_pass
fi
