#!/usr/bin/env bash
# Makes the README's screenshots from the real program: runs the end-to-end session on a
# virtual X server of its own, keeping its screenshots, and crops the title menu, the practice
# screen (a wrong digit's hint showing) and the game into docs/screenshots/.
# Usage: tools/screenshots.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
DRAVIK_SCREENSHOTS="$shots" "$build/test_display" \
  --gtest_filter='UserSession.FromTheDialogThroughTutorialPracticeAndAGameToTheEnd' >/dev/null
mkdir -p docs/screenshots
session="$shots/UserSession.FromTheDialogThroughTutorialPracticeAndAGameToTheEnd"
# The 800 x 598 screens stand centred on the 1024 x 768 screen.
for pair in title:title practice-hint:practice game:game result:result; do
  convert "$session-${pair%%:*}.png" -crop 800x598+112+85 +repage -strip -colors 256 \
    "PNG8:docs/screenshots/${pair##*:}.png"
done
convert "$session-setup-dialog.png" -crop 480x320+272+224 +repage -strip -colors 256 \
  "PNG8:docs/screenshots/setup.png"
ls -l docs/screenshots
