#!/usr/bin/env bash
# Figures of the real display on a virtual X server: the time from process start to the first
# window shown, the memory in use with the Chinese font loaded, the processor time used while
# waiting idle for 10 seconds, the cost of presenting a one-character change on a full-screen
# window, and the cost of drawing text. Usage: measure-display.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
runs=5

# A display number of its own, away from other virtual servers on the same computer.
xvfb-run -a -n $((300 + RANDOM % 600)) -s "-screen 0 1280x1024x24" bash -s "$build" "$runs" <<'SCRIPT'
set -euo pipefail
build=$1
runs=$2
# Once unmeasured, so that the font caches and the program are read from disk as on a second start.
"$build/bench_DisplayDemo" >/dev/null
times=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%6N)
  shown=$("$build/bench_DisplayDemo" | awk '/first-window-shown-us/ {print $2}')
  times+=($(( (shown - start) / 1000 )))
done
echo "time from process start to the first window shown (ms, $runs runs): ${times[*]}"
"$build/bench_DisplayDemo" --idle-seconds 10 | sed -n 's/^resident-memory */resident memory with the Chinese font loaded:/p; s/^idle-cpu-seconds/processor time while idle (s):/p'
SCRIPT
# Presenting a change of one character once the white backdrop covers the whole screen.
for size in 1280x1024 1920x1080; do
  xvfb-run -a -n $((300 + RANDOM % 600)) -s "-screen 0 ${size}x24" "$build/bench_DisplayDemo" --presents 400 | grep '^present-'
done
"$build/bench_TextBench" --benchmark_filter='DrawArticleLine$|FirstArticleLine' 2>/dev/null | grep -E "^(DrawArticleLine|FirstArticleLine)"
