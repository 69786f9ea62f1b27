#!/usr/bin/env bash
# The lesson pages' live mode: page and site sizes, and the time from each Enter to the new
# output and picture, in headless Chromium (benchmarks/live_speed.mjs says more).
#
#   benchmarks/live_speed.sh [BUILD]     BUILD build/default unless given, with its live modules
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec node --experimental-websocket --no-warnings "$here/live_speed.mjs" "${1:-$here/../build/default}"
