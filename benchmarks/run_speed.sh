#!/usr/bin/env bash
# How long the everyday loop takes with nothing to build: the medians of several warm runs of
# `./run NAME` (into /dev/null, so the program starts directly; with --utf8 through the bridge)
# and of `./run --tour`; with Graphviz, of `./run --page NAME` and `./run --draw NAME` too, and of
# `./run --draw bst_menu` on a session of 300 insertions (300 pictures, rendered on every core).
# The first, untimed, runs build what the others need.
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

command -v dot > /dev/null || exit 0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
letters=({A..Z})
for ((i = 0; i < 300; i++)); do printf '1\n%s\n' "${letters[i * 7 % 26]}"; done > "$work/keys"
echo 5 >> "$work/keys"
"$run" --page "$name" "$work/page.html" 2> /dev/null
"$run" --draw bst_menu "$work/bst" < "$work/keys" > /dev/null 2>&1
page_quietly() { "$run" --page "$name" "$work/page.html" 2> /dev/null; }
draw_quietly() { "$run" --draw "$name" "$work/pictures" 2> /dev/null; }
draw_session() { "$run" --draw bst_menu "$work/bst" < "$work/keys" 2> /dev/null; }
measure "./run --page $name" page_quietly
measure "./run --draw $name" draw_quietly
measure "./run --draw bst_menu (300)" draw_session
