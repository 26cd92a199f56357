#!/bin/sh
# The wandering player's long run: tests/campaign/WanderingPlayerTest.cpp over every target, in
# parallel processes of the release test binary, each with seeds of its own.
#   tools/wander.sh [seeds per process] [processes] [seconds a run may last] [first seed]
# CUBILOOM_WANDER_ONLY (a part of the targets' names) keeps to some targets.
set -eu
per=${1:-10}
jobs=${2:-4}
secs=${3:-90}
first=${4:-1000}
bin=${BIN:-build/release/cubiloom_tests}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
start=$(date +%s)
i=0
while [ "$i" -lt "$jobs" ]; do
    CUBILOOM_WANDER_SEEDS=$per CUBILOOM_WANDER_FIRST=$((first + i * per)) CUBILOOM_WANDER_SECONDS=$secs \
        "$bin" --gtest_filter='WanderingPlayer.*' >"$dir/$i.log" 2>&1 &
    i=$((i + 1))
done
wait
status=0
for f in "$dir"/*.log; do
    grep -h "wandering player:" "$f" || { echo "no summary in $(basename "$f"): the process died"; status=1; }
    if grep -q "FAILED" "$f"; then
        status=1
        grep -h "seed [0-9]*:\\|Failure" "$f" || true
    fi
done
echo "$jobs processes, $((per * jobs)) seeds, $(($(date +%s) - start)) s of wall time"
exit $status
