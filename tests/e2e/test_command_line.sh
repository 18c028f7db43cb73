#!/usr/bin/env bash
# The real binary's command line: --help and --version without a display,
# an unknown option refused in one line with exit code 2, and neither option
# disturbing the single-instance rule while an instance runs.
source "$(dirname "$0")/lib.sh"
unset DISPLAY

# run ARGS...: OUT, ERR and CODE of the trainer with ARGS.
run() {
    CODE=0
    timeout "$DEADLINE" "$LUMORA" "$@" >"$T/out" 2>"$T/err" || CODE=$?
    OUT="$(cat "$T/out")" ERR="$(cat "$T/err")"
}

run --help
((CODE == 0)) || fail "--help: exit code $CODE ($ERR)"
[[ "$OUT" == "Usage: lumora "* && "$OUT" == *--version* && -z "$ERR" ]] || fail "--help printed: $OUT / $ERR"
run --version
((CODE == 0)) && [[ "$OUT" =~ ^lumora\ [0-9]+(\.[0-9]+)+$ && -z "$ERR" ]] || fail "--version: $CODE, $OUT / $ERR"
version="$OUT"
run --no-such-option
((CODE == 2)) || fail "an unknown option: exit code $CODE"
[[ -z "$OUT" && "$(wc -l <"$T/err")" == 1 && "$ERR" == *"'--no-such-option'"*"--help"* ]] ||
    fail "an unknown option printed: $OUT / $ERR"

# With an instance running (offscreen), --version still answers and the
# instance is left alone; a plain second start still ends at once.
QT_QPA_PLATFORM=offscreen start_lumora
poll 10 test -e "$XDG_RUNTIME_DIR/lumora.lock" || fail "the first instance took no lock: $(cat "$T/lumora.log")"
run --version
[[ "$CODE" == 0 && "$OUT" == "$version" ]] || fail "--version beside a running instance: $CODE, $OUT / $ERR"
QT_QPA_PLATFORM=offscreen run
((CODE == 0)) || fail "a second start: exit code $CODE"
kill -0 "$LUMORA_PID" || fail "the first instance did not survive"
[[ -e "$XDG_RUNTIME_DIR/lumora.lock" ]] || fail "the running instance's lock is gone"
echo "PASS"
