#!/usr/bin/env bash
# What the real program costs while it waits, plays music or comes back from a screen, for one
# or two builds side by side (before and after a change, in one run, on the same machine). Each
# program runs from a fresh folder of its own on a virtual X server of 1024 x 768 pixels, with
# SDL's dummy audio device, which plays: the mixer's threads run as on a sound card.
#
# Figures:
#   - processor time over 10 s on the setup dialog;
#   - threads at the title menu with music on;
#   - resident memory at the title before the tutorial and after a visit through its seven pages,
#     and the processor time of that visit;
#   - processor time over the 3 s after "2" on the title (the pause and dissolves into the game),
#     for each of ten games ended early with Esc, and the resident memory at the title after each;
#     of the processor times also the user-interface thread's share (the rest is the audio's);
#   - how often the sound font is opened over title -> tutorial -> title -> game -> result ->
#     title (a second run, under strace).
#
# Usage: measure-lean.sh PROGRAM [PROGRAM]   (each the built dravik executable, with its DOCEX,
#        DOCTEST and MEDIA folders beside it, e.g. measure-lean.sh old/Dravik/dravik build/Dravik/dravik)
set -euo pipefail

if (($# < 1 || $# > 2)); then
  echo "usage: $0 PROGRAM [PROGRAM]" >&2
  exit 2
fi
programs=()
for program in "$@"; do
  [[ -x "$program" ]] || { echo "no program at $program" >&2; exit 2; }
  programs+=("$(realpath "$program")")
done

if ! command -v strace >/dev/null; then
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends strace
fi

games=10
work=$(mktemp -d)
xvfb=""
dravik=""
cleanup() {
  if [[ -n "$dravik" ]]; then
    kill "$dravik" 2>/dev/null || true
    wait "$dravik" 2>/dev/null || true
  fi
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
export DISPLAY=":$(head -1 "$work/display")"
export SDL_AUDIODRIVER=dummy

ticks_per_second=$(getconf CLK_TCK)
# The processor time the program (every thread of it) has used so far, in milliseconds.
cpu_ms() { awk -v hz="$ticks_per_second" '{print int(($14 + $15) * 1000 / hz)}' "/proc/$dravik/stat"; }
# Of it, the user-interface thread's (the program's first thread).
ui_ms() { awk -v hz="$ticks_per_second" '{print int(($14 + $15) * 1000 / hz)}' "/proc/$dravik/task/$dravik/stat"; }
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$dravik/status"; }
threads() { awk '/^Threads:/ {print $2}' "/proc/$dravik/status"; }
window() { xwininfo -root -children | awk '/"Dravik":/ {print $1; exit}'; }
key() { xdotool key --delay 30 "$@"; }
median() { tr ' ' '\n' | sed '/^$/d' | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }

# A fresh program folder with a 15-second game and music and sounds on, and the program started
# in it (under the given command, if any) up to its setup dialog.
start_program() {
  local program=$1
  shift
  rm -rf "$work/Dravik"
  mkdir "$work/Dravik"
  cp -r "$(dirname "$program")/." "$work/Dravik/"
  rm -f "$work/Dravik/DRAVIK.INI"
  printf '[Common]\r\nGameTime=15\r\nBGM=ON\r\nSFX=ON\r\n' >"$work/Dravik/DRAVIK.INI"
  "$@" "$work/Dravik/$(basename "$program")" >"$work/program.log" 2>&1 &
  dravik=$!
  local start
  start=$(date +%s%3N)
  until [[ -n "$(window)" ]]; do
    sleep 0.05
    if (($(date +%s%3N) - start > 20000)); then
      echo "no window from $program" >&2
      exit 1
    fi
  done
  xdotool windowfocus "$(window)"
}

stop_program() {
  key 3 # the title's end choice
  wait "$dravik" || true
  dravik=""
}

declare -A figure
measure() {
  local n=$1 program=$2 before after ui_before
  start_program "$program"
  sleep 1
  before=$(cpu_ms)
  sleep 10
  figure[$n,dialog]=$(($(cpu_ms) - before))

  key space # a typed character closes the dialog: the title, its music
  sleep 2
  figure[$n,threads]=$(threads)
  figure[$n,rss_title]=$(rss_kb)

  key Return
  sleep 1
  before=$(cpu_ms)
  ui_before=$(ui_ms)
  for _ in $(seq 7); do # six page turns, then back to the title
    key space
    sleep 1
  done
  after=$(cpu_ms)
  figure[$n,tutorial_cpu]=$((after - before))
  figure[$n,tutorial_ui]=$(($(ui_ms) - ui_before))
  sleep 1
  figure[$n,rss_tutorial]=$(rss_kb)

  local starts=() ui_starts=() resident=()
  for ((game = 1; game <= games; game++)); do
    before=$(cpu_ms)
    ui_before=$(ui_ms)
    key 2
    sleep 3
    starts+=($(($(cpu_ms) - before)))
    ui_starts+=($(($(ui_ms) - ui_before)))
    sleep 4 # typing opens 4 s after the game shows, 2 s after "2"
    key Escape
    sleep 3
    key Return
    sleep 1
    resident+=("$(rss_kb)")
  done
  figure[$n,start_first]=${starts[0]}
  figure[$n,start_median]=$(median <<<"${starts[*]}")
  figure[$n,starts]="${starts[*]}"
  figure[$n,ui_start_median]=$(median <<<"${ui_starts[*]}")
  figure[$n,rss_games]="${resident[*]}"
  figure[$n,rss_after_games]=${resident[-1]}
  stop_program

  # The sound font's openings, every thread's, over one round of the screens with music.
  start_program "$program" strace -f -qq -e trace=openat -o "$work/strace.log"
  sleep 1
  key space
  sleep 2
  key Return
  sleep 1
  key Escape
  sleep 2
  key 2
  sleep 8
  key Escape
  sleep 3
  key Return
  sleep 2
  stop_program
  figure[$n,soundfont]=$(grep -E 'openat\(.*\.sf[23]"' "$work/strace.log" | grep -vc 'ENOENT' || true)
}

for i in "${!programs[@]}"; do
  echo "measuring ${programs[$i]} ..." >&2
  measure "$i" "${programs[$i]}"
done

row() {
  local label=$1 name=$2
  printf '| %-58s |' "$label"
  for i in "${!programs[@]}"; do
    printf ' %12s |' "${figure[$i,$name]}"
  done
  printf '\n'
}
printf '| %-58s |' "figure"
for i in "${!programs[@]}"; do
  printf ' %12s |' "program $((i + 1))"
done
printf '\n|%s|' "$(printf -- '-%.0s' $(seq 60))"
for _ in "${programs[@]}"; do
  printf '%s|' "$(printf -- '-%.0s' $(seq 14))"
done
printf '\n'
row "processor over 10 s on the setup dialog (ms)" dialog
row "threads at the title, music on" threads
row "processor over the 3 s after \"2\", first game (ms)" start_first
row "processor over the 3 s after \"2\", median of $games games (ms)" start_median
row "  of it the user-interface thread, median (ms)" ui_start_median
row "processor over the tutorial's six page turns and back (ms)" tutorial_cpu
row "  of it the user-interface thread (ms)" tutorial_ui
row "resident at the title before the tutorial (kB)" rss_title
row "resident at the title after the tutorial (kB)" rss_tutorial
row "resident at the title after $games games (kB)" rss_after_games
row "sound font opened, title-tutorial-title-game-result-title" soundfont
for i in "${!programs[@]}"; do
  echo
  echo "program $((i + 1)): ${programs[$i]}"
  echo "  processor over the 3 s after \"2\", each game (ms): ${figure[$i,starts]}"
  echo "  resident at the title after each game (kB): ${figure[$i,rss_games]}"
done
