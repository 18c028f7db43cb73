# A private X server for the end-to-end tests, the benchmarks and the
# screenshot script: source this file, then
#   start_private_xvfb FOLDER WIDTHxHEIGHTxDEPTH
# starts Xvfb on a display number of its own choosing (-displayfd), waits until
# it answers and exports DISPLAY. XVFB_PID is its process; the caller ends it.
# Returns 1, with a line on stderr, when Xvfb is missing or does not start.
start_private_xvfb() {
    local folder="$1" screen="$2"
    if ! command -v Xvfb >/dev/null; then
        echo "Xvfb is not installed (scripts/install-deps.sh --tests)" >&2
        return 1
    fi
    rm -f "$folder/display"
    exec 3>"$folder/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset >"$folder/xvfb.log" 2>&1 &
    XVFB_PID=$!
    exec 3>&-
    local _
    for _ in $(seq 100); do
        [[ -s "$folder/display" ]] && break
        sleep 0.1
    done
    if [[ ! -s "$folder/display" ]]; then
        echo "Xvfb did not start: $(tail -n 3 "$folder/xvfb.log" 2>/dev/null)" >&2
        return 1
    fi
    export DISPLAY=":$(head -n1 "$folder/display")"
}
