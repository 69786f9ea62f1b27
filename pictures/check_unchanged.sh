#!/usr/bin/env bash
# Checks that the programs' own builds (bin/NAME) are what they were at a git revision: the
# drawing hooks must leave them alone. Builds the programs of REVISION (default: main) and of
# the working tree, each in the same place and with the same flags, and compares every
# bin/NAME byte for byte; a program that differs is run under callgrind in both builds (each
# wait answered, the keyboard programs given one line) and its instruction counts are shown.
#
#   pictures/check_unchanged.sh [REVISION]
#
# Status 0 when every program is the same, 1 when one differs, 2 when a build fails.
# Needs git, cmake and a compiler; valgrind for the counts.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
revision="${1:-main}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8

# Builds the sources in $work/src into $work/build and keeps its bin/ as $work/$1.
build_as() {
  if ! { cmake -S "$work/src" -B "$work/build" -DBUILD_TESTING=OFF -DJARYO_DRAWINGS=OFF \
           -DCMAKE_BUILD_TYPE=Release && cmake --build "$work/build" -j "$jobs"; } > "$work/$1.log" 2>&1; then
    cat "$work/$1.log" >&2
    exit 2
  fi
  mv "$work/build/bin" "$work/$1"
  rm -rf "$work/build"
}

mkdir "$work/src"
git -C "$root" archive "$revision" | tar -x -C "$work/src"
build_as before
rm -rf "$work/src" && mkdir "$work/src"
# The working tree as it is, tracked and new files alike (what git does not ignore).
(cd "$root" && git ls-files -z --cached --others --exclude-standard | xargs -0 tar -c) | tar -x -C "$work/src"
build_as after

status=0
same=0
for program in "$work/before"/*; do
  name=$(basename "$program")
  [ -f "$program" ] || continue
  if cmp -s "$program" "$work/after/$name"; then
    same=$((same + 1))
    continue
  fi
  status=1
  echo "$name differs"
  if command -v valgrind > /dev/null; then
    for side in before after; do
      # The same path for both runs, so that the loader's work is the same.
      cp "$work/$side/$name" "$work/program"
      count=$(printf 'x\n%.0s' {1..64} | valgrind --tool=callgrind --callgrind-out-file=/dev/null \
                "$work/program" 2>&1 > /dev/null | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
      echo "  $side: $count instructions"
    done
  fi
done
echo "$same programs are byte for byte the same as at $revision"
exit $status
