#!/usr/bin/env bash
# Sets up (packages, configure, build) and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
exec build/Dravik/dravik "$@"
