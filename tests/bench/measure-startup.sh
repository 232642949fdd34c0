#!/usr/bin/env bash
# Start-up figures of the real program on a virtual X server of its own: the time from process
# start to the setup dialog's first pixels on the screen, the resident memory with the dialog up,
# and the processor time used while it waits idle for 10 seconds.
# Usage: measure-startup.sh [build dir] [runs]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
runs=${2:-10}
cmake --build "$build" --target dravik bench_StartupFigures >/dev/null

# A program folder of its own, so that no settings file of another run is read.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$build/Dravik/dravik" "$folder/"
cp -r "$build/Dravik/DOCEX" "$build/Dravik/DOCTEST" "$build/Dravik/MEDIA" "$folder/"

xvfb-run -a -n $((300 + RANDOM % 600)) -s "-screen 0 1024x768x24 -br" \
  "$build/bench_StartupFigures" "$folder/dravik" --runs "$runs" --idle-seconds 10
