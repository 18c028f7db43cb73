#!/usr/bin/env bash
# The real binary under Xvfb: it opens its window with the opening caption and
# the title screen, and a second start ends at once without disturbing it.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_lumora
wid="$(wait_window "Mervane")"
name="$(xdotool getwindowname "$wid")"
[[ "$name" == "$OPENING_CAPTION" ]] || fail "caption is '$name'"
ready
expect mode=idle figure=0
window_geometry "$wid"
# The picture area is the upper half of the client area, less a unit at each
# side; the title stands near its top left corner in blue with a white edge.
title_shown() {
    screenshot title
    SKY="$(pixel title $((WX + WW * 3 / 4)) $((WY + WH * 2 / 5)))"
    BLUE="$(colour_share title $((WX + WW / 20)) $((WY + WH / 30)) $((WW / 3)) $((WH / 6)) 'rgb(0,0,255)')"
    WHITE="$(colour_share title $((WX + WW / 20)) $((WY + WH / 30)) $((WW / 3)) $((WH / 6)) 'rgb(255,255,255)')"
    local r g b
    read -r r g b <<<"$SKY"
    ((b > 150 && b > r)) && awk -v s="$BLUE" -v w="$WHITE" 'BEGIN { exit !(s > 0.02 && w > 0.002) }'
}
within title_shown || fail "no title screen: the sky $SKY (day blue expected), the title's blue share $BLUE (> 0.02), its white edge's share $WHITE (> 0.002)"

# A second instance ends at once with exit code 0 and shows no window.
start=$(date +%s%N)
timeout $DEADLINE "$LUMORA" >"$T/second.log" 2>&1 && rc=0 || rc=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
((rc == 0)) || fail "second instance exit code $rc"
count="$(xdotool search --onlyvisible --name "Mervane" | wc -l)"
((count == 1)) || fail "$count windows after a second start"
kill -0 "$LUMORA_PID" || fail "the first instance did not survive"
echo "second instance ended after ${elapsed_ms} ms"

# A lock left behind by a killed instance does not block the next start.
kill -9 "$LUMORA_PID"
wait "$LUMORA_PID" 2>/dev/null || true
: >"$T/lumora.log"
start_lumora
wait_window "Mervane" >/dev/null
ready
echo "PASS"
