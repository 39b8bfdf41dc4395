#!/usr/bin/env bash
# Plays a scripted walk in the real window under Xvfb and checks every picture the walk took.
# usage: window_walk.sh MIRLOX PNG_CHECK SCRIPT OUT_DIR [EXPECTED]
# The script's `shot` files are written relative to OUT_DIR; the window has its default size, 1100 by 800.
# EXPECTED, when given, lists one piece of text a line that the walk's `state` lines must show, in that order.
# Exits 77 (skipped) when xvfb-run is not installed.
set -euo pipefail
command -v xvfb-run > /dev/null || { echo "xvfb-run is not installed: the walk is skipped"; exit 77; }
mirlox=$(realpath "$1") check=$(realpath "$2") script=$(realpath "$3") out=$4
expected=${5:+$(realpath "$5")}
# A bare SDL window on X leaks a little inside the X libraries SDL loads and unloads itself, where LeakSanitizer
# cannot name them; the game's own leaks are checked by the tests and the headless walkthroughs.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
rm -rf "$out"
mkdir -p "$out/data"
cd "$out"
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$mirlox" --script "$script" --data-dir "$out/data" > walk.log 2>&1 || { cat walk.log; exit 1; }
shopt -s nullglob
shots=(*.png)
if [ ${#shots[@]} -eq 0 ]; then
    echo "the walk took no pictures"
    cat walk.log
    exit 1
fi
"$check" 1100 800 "${shots[@]}"
if [ -n "$expected" ]; then
    grep '^state ' walk.log > states.log || true
    line=0
    while IFS= read -r want; do
        [ -z "$want" ] && continue
        found=$(tail -n +$((line + 1)) states.log | grep -nF -m1 -- "$want" | cut -d: -f1 || true)
        if [ -z "$found" ]; then
            echo "no state after line $line shows: $want"
            cat walk.log
            exit 1
        fi
        line=$((line + found))
    done < "$expected"
    echo "the states show all $(grep -c . "$expected") expected steps in order"
fi
