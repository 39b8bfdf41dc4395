#!/usr/bin/env bash
# Plays every tests/walkthroughs/*.play with the headless game built for node and checks its output and
# saves against the same expected files as the desktop build's.
#   tests/web/walkthroughs.sh build/web/headless/mirlox SCRATCH_FOLDER
set -uo pipefail
game="$(realpath "$1")"
scratch="$(realpath -m "$2")"
here="$(cd "$(dirname "$0")/../walkthroughs" && pwd)"
mkdir -p "$scratch"
ls "$here"/*.play | xargs -P 6 -I{} sh -c '
    name=$(basename "{}" .play)
    if cmake -DMIRLOX="$1" -DPLAY="{}" -DWORK="$2/$name" -P "$3/run_walkthrough.cmake" >"$2/$name.log" 2>&1
    then echo "passed: walkthrough $name"; else echo "FAILED: walkthrough $name"; cat "$2/$name.log"; fi
' _ "$game" "$scratch" "$here" | tee "$scratch/summary"
passed=$(grep -c '^passed:' "$scratch/summary")
failed=$(grep -c '^FAILED:' "$scratch/summary")
echo "walkthroughs under node: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
