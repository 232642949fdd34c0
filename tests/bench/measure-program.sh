#!/usr/bin/env bash
# Figures of the real program on a virtual X server of 1024 x 768 pixels, from a fresh program
# folder: the time from process start to the setup dialog shown, then on every screen the
# processor time used while the user does nothing for a while and the resident memory, and the
# resident memory after each of a row of games ended early with Esc.
# Usage: measure-program.sh [build dir] [idle seconds per screen] [games]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
idle=${2:-10}
games=${3:-10}

work=$(mktemp -d)
xvfb=""
dravik=""
cleanup() {
  [[ -n "$dravik" ]] && kill "$dravik" 2>/dev/null && wait "$dravik" 2>/dev/null || true
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cp -r "$build/Dravik" "$work/Dravik"
rm -f "$work/Dravik/DRAVIK.INI"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
export DISPLAY=":$(head -1 "$work/display")"

ticks_per_second=$(getconf CLK_TCK)
# The processor time the program has used so far, in milliseconds.
cpu_ms() { awk -v hz="$ticks_per_second" '{print int(($14 + $15) * 1000 / hz)}' "/proc/$dravik/stat"; }
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$dravik/status"; }
window() { xwininfo -root -children | awk '/"Dravik":/ {print $1; exit}'; }
key() { xdotool key --delay 30 "$@"; }

# Idle on a screen: processor time over the idle seconds, and the memory then.
measure_idle() {
  local name=$1 before after
  sleep 1
  before=$(cpu_ms)
  sleep "$idle"
  after=$(cpu_ms)
  printf '%-34s processor %5d ms in %d s idle, resident %6d kB\n' "$name" $((after - before)) "$idle" "$(rss_kb)"
}

start=$(date +%s%3N)
"$work/Dravik/dravik" >"$work/program.log" 2>&1 &
dravik=$!
until [[ -n "$(window)" ]]; do
  sleep 0.02
  if (( $(date +%s%3N) - start > 20000 )); then
    echo "no window" >&2
    exit 1
  fi
done
echo "time from process start to the setup dialog's window: $(( $(date +%s%3N) - start )) ms"
xdotool windowfocus "$(window)"

measure_idle "setup dialog"
# The game length stepped down to 15 seconds.
xdotool mousemove 649 349 click --repeat 40 --delay 40 1
key space
sleep 1
measure_idle "title menu (music on)"
key Return
sleep 1
measure_idle "tutorial, first page"
key Escape
sleep 1
key 1
sleep 1
measure_idle "practice, cursor flashing"
key KP_1
measure_idle "practice, hint blinking"
key Escape
sleep 1
key 2
sleep 5
before=$(cpu_ms)
sleep 17
printf '%-34s processor %5d ms in 17 s, resident %6d kB\n' "game running" $(( $(cpu_ms) - before )) "$(rss_kb)"
sleep 3
measure_idle "result screen"
key Return
sleep 1

# Games ended early: "2", typing open after about four seconds, Esc, the result, a key back.
rss_row=()
for ((game = 1; game <= games; game++)); do
  key 2
  sleep 5
  key Escape
  sleep 3
  key Return
  sleep 1
  rss_row+=("$(rss_kb)")
done
echo "resident memory (kB) at the title after each of $games games ended early: ${rss_row[*]}"
key 3
wait "$dravik" && status=0 || status=$?
dravik=""
echo "exit status after the title's end choice: $status"
