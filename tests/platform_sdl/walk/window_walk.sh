#!/usr/bin/env bash
# Plays a scripted walk in the real window under Xvfb and checks every picture the walk took.
# usage: window_walk.sh MIRLOX PNG_CHECK SCRIPT OUT_DIR
# The script's `shot` files are written relative to OUT_DIR; the window has its default size, 1100 by 800.
set -euo pipefail
mirlox=$(realpath "$1") check=$(realpath "$2") script=$(realpath "$3") out=$4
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
