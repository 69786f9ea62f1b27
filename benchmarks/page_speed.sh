#!/usr/bin/env bash
# How long the lesson pages take with nothing to build, against their goals on a machine of
# about 15 cores: a warm `./run --page NAME` within 1 s, a warm `./run --page --all DIR` (every
# page and the index) within 4 s. Prints the median, the fastest and the slowest of RUNS runs
# of each, and whether the median meets its goal; the first, untimed, runs build what the
# others need. A benchmark to run by hand, not a test: its figures depend on the machine.
#
#   benchmarks/page_speed.sh [RUNS] [NAME]     RUNS 7 and NAME list_edit unless given
set -euo pipefail
run="$(cd "$(dirname "$0")/.." && pwd)/run"
runs=${1:-7}
name=${2:-list_edit}
command -v dot > /dev/null || { echo "page_speed.sh: the pages need Graphviz (dot)" >&2; exit 2; }
site=$(mktemp -d)
trap 'rm -rf "$site"' EXIT

# Runs `$@` $runs times (input closed, output thrown away) and prints its figures against
# the goal $2 in seconds.
measure() {
  local label=$1 goal=$2 i start
  shift 2
  for ((i = 0; i < runs; i++)); do
    start=$EPOCHREALTIME
    "$@" < /dev/null > /dev/null 2>&1
    awk -v start="$start" -v end="$EPOCHREALTIME" 'BEGIN { printf "%.3f\n", end - start }'
  done | sort -n | awk -v label="$label" -v goal="$goal" -v runs="$runs" '
    { time[NR] = $1 }
    END {
      median = (NR % 2) ? time[(NR + 1) / 2] : (time[NR / 2] + time[NR / 2 + 1]) / 2
      printf "%-32s median %.3f s of %d runs (fastest %.3f, slowest %.3f), goal %.1f s: %s\n",
        label, median, runs, time[1], time[NR], goal, median <= goal ? "met" : "MISSED"
    }'
}

"$run" --page "$name" "$site/$name.html" < /dev/null > /dev/null 2>&1
"$run" --page --all "$site" < /dev/null > /dev/null 2>&1
echo "$(nproc 2> /dev/null || echo ?) cores; the site is $(du -sh "$site" | cut -f1) in $(find "$site" -name '*.html' | wc -l) files"
measure "./run --page $name" 1 "$run" --page "$name" "$site/$name.html"
measure "./run --page --all DIR" 4 "$run" --page --all "$site"
