#!/usr/bin/env bash
# Builds every test once more with AddressSanitizer and UndefinedBehaviorSanitizer, in a build
# folder of its own (build-asan/), and runs them all but those that need the real audio device
# (label "audio"). Any finding ends its test with a failure, and the run fails.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

tools/setup.sh tests >/dev/null

sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
if [[ ! -f build-asan/CMakeCache.txt ]]; then
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVIK_WERROR=OFF \
    -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
fi
cmake --build build-asan -j"$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:strict_init_order=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

cd build-asan
# Display tests need an X server: without one the run gets a virtual one of its own.
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -n $((300 + RANDOM % 600)) -s "-screen 0 1280x1024x24" \
    ctest --output-on-failure -j"$(nproc)" -LE audio
fi
exec ctest --output-on-failure -j"$(nproc)" -LE audio
