#!/usr/bin/env bash
# The real binary under Xvfb: it opens its window with the opening caption and
# the title screen, and a second start ends at once without disturbing it.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_lumora
wid="$(wait_window "Mervane")"
name="$(xdotool getwindowname "$wid")"
[[ "$name" == "$OPENING_CAPTION" ]] || fail "caption is '$name'"
sleep 1
window_geometry "$wid"
screenshot title
# The picture area is the upper half of the client area, less a unit at each
# side; the title stands near its top left corner in blue with a white edge.
px=$((WX + WW / 10)) py=$((WY + WH / 5))
sky="$(pixel title $((WX + WW * 3 / 4)) $((WY + WH * 2 / 5)))"
read -r r g b <<<"$sky"
((b > 150 && b > r)) || fail "no day sky in the picture area: $sky"
blue="$(colour_share title $((WX + WW / 20)) $((WY + WH / 30)) $((WW / 3)) $((WH / 6)) 'rgb(0,0,255)')"
awk -v s="$blue" 'BEGIN { exit !(s > 0.02) }' || fail "no blue title text (share $blue)"
white="$(colour_share title $((WX + WW / 20)) $((WY + WH / 30)) $((WW / 3)) $((WH / 6)) 'rgb(255,255,255)')"
awk -v s="$white" 'BEGIN { exit !(s > 0.002) }' || fail "no white edge of the title (share $white)"

# A second instance ends at once with exit code 0 and shows no window.
start=$(date +%s%N)
timeout 10 "$LUMORA" >"$T/second.log" 2>&1 && rc=0 || rc=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
((rc == 0)) || fail "second instance exit code $rc"
count="$(xdotool search --onlyvisible --name "Mervane" | wc -l)"
((count == 1)) || fail "$count windows after a second start"
kill -0 "$LUMORA_PID" || fail "the first instance did not survive"
echo "second instance ended after ${elapsed_ms} ms"

# A lock left behind by a killed instance does not block the next start.
kill -9 "$LUMORA_PID"
wait "$LUMORA_PID" 2>/dev/null || true
start_lumora
wait_window "Mervane" >/dev/null
echo "PASS"
