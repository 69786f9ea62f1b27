#!/usr/bin/env bash
# How long the everyday loop takes with nothing to build: the medians of several warm runs of
# `./run NAME` (into /dev/null, so the program starts directly; with --utf8 through the bridge)
# and of `./run --tour`. The first, untimed, runs build what the others need.
#
#   benchmarks/run_speed.sh [RUNS] [NAME]     RUNS 11 and NAME list_edit unless given
set -euo pipefail
run="$(cd "$(dirname "$0")/.." && pwd)/run"
runs=${1:-11}
name=${2:-list_edit}

# Prints the seconds `$@` takes, its input closed and its output thrown away.
seconds() {
  local start=$EPOCHREALTIME
  "$@" < /dev/null > /dev/null
  awk -v start="$start" -v end="$EPOCHREALTIME" 'BEGIN { printf "%.3f\n", end - start }'
}

# Runs `$@` $runs times and prints the median, the fastest and the slowest.
measure() {
  local label=$1 i
  shift
  for ((i = 0; i < runs; i++)); do seconds "$@"; done | sort -n | awk -v label="$label" -v runs="$runs" '
    { time[NR] = $1 }
    END {
      median = (NR % 2) ? time[(NR + 1) / 2] : (time[NR / 2] + time[NR / 2 + 1]) / 2
      printf "%-28s median %.3f s of %d runs (fastest %.3f, slowest %.3f)\n", label, median, runs, time[1], time[NR]
    }'
}

"$run" "$name" < /dev/null > /dev/null
"$run" --tour > /dev/null
measure "./run $name" "$run" "$name"
measure "./run --utf8 $name" "$run" --utf8 "$name"
measure "./run --tour" "$run" --tour
