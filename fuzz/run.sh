#!/bin/sh
# Runs every fuzz target for RUNS inputs in all, spread over JOBS processes, from the seed stores in
# fuzz/corpus, and prints one [figures] line per target. Fails if any target finds a crash, a hang, a
# sanitizer report or a broken rule (the input is kept in BUILD/fuzz-findings).
#   fuzz/run.sh BUILD RUNS [JOBS]      e.g. fuzz/run.sh build/fuzz 20000      (full size: 1000000 12)
set -eu
build=$(cd "$1" && pwd)
runs=$2
jobs=${3:-1}
seeds=$(cd "$(dirname "$0")/corpus" && pwd)
findings=$build/fuzz-findings
mkdir -p "$findings"
status=0
for pair in shell_record_fuzz:shell_record episode_store_fuzz:episode_store command_fuzz:commands; do
    target=${pair%%:*}
    corpus=${pair##*:}
    work=$build/fuzz-corpus/$corpus
    logs=$build/fuzz-logs/$target
    rm -rf "$logs"
    mkdir -p "$work" "$logs"
    cp "$seeds/$corpus"/* "$work"/  # libFuzzer writes new inputs into its corpus folders: never into the seeds
    start=$(date +%s)
    options="-timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=$findings/$target-"
    if [ "$jobs" -gt 1 ]; then
        (cd "$logs" && "$build/bin/$target" $options -runs=$(( (runs + jobs - 1) / jobs )) -jobs="$jobs" \
            -workers="$jobs" "$work" > main.log 2>&1) || true
    else
        "$build/bin/$target" $options -runs="$runs" "$work" > "$logs/fuzz-0.log" 2>&1 || true
    fi
    seconds=$(( $(date +%s) - start ))
    executed=$(cat "$logs"/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' | awk '{s += $1} END {print s + 0}')
    found=$(ls "$findings" | grep -c "^$target-" || true)
    echo "[figures] fuzz $target: inputs=$executed jobs=$jobs corpus=$(ls "$work" | wc -l) findings=$found time=${seconds}s"
    if [ "$found" -gt 0 ] || grep -q -E 'ERROR: (AddressSanitizer|UndefinedBehaviorSanitizer|libFuzzer)|broken rule|runtime error' "$logs"/*.log; then
        grep -h -E -A3 'ERROR|broken rule|runtime error' "$logs"/*.log | head -20
        status=1
    fi
done
exit $status
