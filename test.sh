#!/usr/bin/env bash
# Installs what the program and its tests need, builds everything and runs every test. Exits
# non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh tests
cd build
# Display tests need an X server: without one, the whole run gets a virtual one, looked for
# from a random display number so that it does not meet another session's server.
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -n $((300 + RANDOM % 600)) -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$(nproc)"
fi
exec ctest --output-on-failure -j"$(nproc)"
