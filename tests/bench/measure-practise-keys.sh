#!/usr/bin/env bash
# Figures of the practice screen's key road: from a digit's KeyPress to the end of its drawing on
# the headless backend, then the same keys drawn and presented on the real display of a virtual X
# server of 1280 x 1024 pixels, which the white backdrop covers whole. Usage:
# measure-practise-keys.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
options='--benchmark_repetitions=7 --benchmark_report_aggregates_only=true'

echo "headless (drawing only):"
"$build/bench_PractiseKeyBench" $options 2>/dev/null | grep -E '_(median|min) '
echo "SDL under Xvfb (drawing and presenting):"
# A display number of its own, away from other virtual servers on the same computer.
xvfb-run -a -n $((300 + RANDOM % 600)) -s "-screen 0 1280x1024x24" \
  "$build/bench_PractiseKeyBench" --sdl $options 2>/dev/null | grep -E '_(median|min) '
