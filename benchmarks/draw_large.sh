#!/usr/bin/env bash
# How long `./run --draw word_dictionary` takes for a large dictionary: a session that inserts
# WORDS random words (the same words every time), prints the dictionary, searches for one word
# and quits. The goal is 30 seconds for 30,000 words; each picture draws the first nodes of the
# tree and says below itself how many it left out, which this script prints. The first, untimed,
# run builds what the timed one needs.
#
#   benchmarks/draw_large.sh [WORDS]     WORDS 30000 unless given
#
# On the 15-core build machine, under a load of about 65 (other builds running): 1.5 to 1.6 s
# in three runs, 73 MB at most in one process, 2 pictures, each "노드 29,984개 중 처음 500개만
# 그렸습니다" (16 of the random words come twice). Before pictures had a limit, dot alone took
# 372 s for one picture of 30,000 words.
set -euo pipefail
run="$(cd "$(dirname "$0")/.." && pwd)/run"
words=${1:-30000}
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The session: insert word N with the meaning "뜻 N", print, search for the first word, quit.
awk -v words="$words" 'BEGIN {
  srand(25)
  for (i = 1; i <= words; i++) {
    word = ""
    length_of_word = 4 + int(rand() * 7)
    for (j = 0; j < length_of_word; j++) word = word substr("abcdefghijklmnopqrstuvwxyz", 1 + int(rand() * 26), 1)
    if (i == 1) first = word
    printf "2\n%s\n뜻 %d\n", word, i
  }
  printf "1\n4\n%s\n5\n\n", first
}' > "$work/session"

"$run" --draw word_dictionary "$work/warm" < /dev/null > /dev/null 2>&1 || true

start=$EPOCHREALTIME
status=0
if [ -x /usr/bin/time ]; then
  /usr/bin/time -f '%M' -o "$work/memory" "$run" --draw word_dictionary "$work/pictures" \
    < "$work/session" > /dev/null 2> "$work/messages" || status=$?
else
  "$run" --draw word_dictionary "$work/pictures" < "$work/session" > /dev/null 2> "$work/messages" || status=$?
fi
end=$EPOCHREALTIME

pictures=("$work/pictures"/word_dictionary-*.svg)
[ -e "${pictures[0]}" ] || pictures=()
awk -v start="$start" -v end="$end" -v words="$words" -v status="$status" -v count="${#pictures[@]}" 'BEGIN {
  printf "./run --draw word_dictionary, %d words: %.1f s (goal 30 s), status %d, %d pictures\n", words, end - start, status, count
}'
[ ! -f "$work/memory" ] || echo "largest resident size of one process: $(($(tail -n 1 "$work/memory") / 1024)) MB"
for picture in "${pictures[@]}"; do
  note=$(grep -o '[^>]*개만 그렸습니다' "$picture" || echo "nothing left out")
  echo "$(basename "$picture"): $note"
done
[ "$status" = 0 ] || { echo "messages:"; cat "$work/messages"; }
