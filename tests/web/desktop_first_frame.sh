#!/usr/bin/env bash
# The desktop's figure beside the page's: the window game under Xvfb started with a script that only quits,
# so the run is its start-up, its first frame and its exit. Prints the median of five runs in milliseconds.
#   tests/web/desktop_first_frame.sh build/default/bin/mirlox
set -euo pipefail
game="$(realpath "$1")"
work="$(mktemp -d)"
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb; rm -rf "$work"' EXIT
sleep 1
echo quit >"$work/quit.play"
times=()
for i in 1 2 3 4 5; do
    rm -rf "$work/data"
    start=$(date +%s%N)
    DISPLAY="$display" SDL_AUDIODRIVER=dummy "$game" --script "$work/quit.play" --data-dir "$work/data" >/dev/null
    times+=($(( ($(date +%s%N) - start) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "desktop: start, first frame and exit ${sorted[2]} ms (median of 5 first starts; ${times[*]})"
