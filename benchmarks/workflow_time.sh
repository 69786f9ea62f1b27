#!/usr/bin/env bash
# How long a newcomer waits for the default workflow on a small machine: a clean clone of a
# revision into a temporary folder, then `cmake --workflow --preset default` on the given cores
# only (taskset), timed as a whole; then `ctest --preset default` once more on the same cores,
# timed alone, with its slowest tests. The machine's load (uptime) is printed before and after,
# since other work on it lengthens every figure.
#
#   benchmarks/workflow_time.sh [REVISION] [CORES] [SLOWEST]
#       REVISION HEAD, CORES 0,1 and SLOWEST 15 unless given
#
# Measured: 9 min 51 s for the workflow on two cores (13,14) of a 15-core machine that other
# builds kept at a load of 47 to 83 (revision b4c4942).
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
revision=${1:-HEAD}
cores=${2:-0,1}
slowest=${3:-15}

work=$(mktemp -d "${TMPDIR:-/tmp}/jaryo-workflow.XXXXXX")
trap 'rm -rf "$work"' EXIT
git -C "$repo" worktree list > /dev/null  # fails early outside a checkout
git clone -q --no-checkout "$repo" "$work/jaryo"
git -C "$work/jaryo" checkout -q --detach "$(git -C "$repo" rev-parse "$revision")"
cd "$work/jaryo"

# Prints the seconds `$@` takes on the given cores, its output kept in $work/LABEL.log.
timed() {
  local label=$1 start status=0
  shift
  start=$EPOCHREALTIME
  taskset -c "$cores" "$@" > "$work/$label.log" 2>&1 || status=$?
  awk -v start="$start" -v end="$EPOCHREALTIME" -v label="$label" -v status="$status" '
    BEGIN { s = end - start; printf "%-10s %6.1f s  (%d min %04.1f s)%s\n", label, s, int(s / 60), s - 60 * int(s / 60),
            status ? "  FAILED, exit status " status : "" }'
  [ "$status" -eq 0 ] || tail -n 30 "$work/$label.log"
}

echo "revision $(git rev-parse --short HEAD), cores $cores"
echo "load before: $(uptime)"
timed workflow cmake --workflow --preset default
timed ctest ctest --preset default
echo "load after:  $(uptime)"
grep -E 'tests passed|tests failed' "$work/ctest.log" || true
echo "slowest tests of the ctest run:"
sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) \.+ *(\*\*\*)?[A-Za-z ]+ +([0-9.]+) sec$/\3 \1/p' "$work/ctest.log" |
  sort -rn | head -n "$slowest" | awk '{ printf "  %7.2f s  %s\n", $1, $2 }'
