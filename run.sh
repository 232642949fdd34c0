#!/usr/bin/env bash
# Installs what the program needs, builds it (quietly) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh program
exec build/Dravik/dravik "$@"
