#!/usr/bin/env bash
# Shared set-up of ./run.sh and ./test.sh, on Debian 12: installs the packages that are missing,
# then configures and builds in build/. Quick once everything is in place.
#   tools/setup.sh program   what the program needs, and the program alone (./run.sh)
#   tools/setup.sh tests     that, the tests' tools too, and every target (./test.sh)
# It says one line when it installs and one when it builds, nothing when all is in place; what
# apt-get, CMake and the compiler say goes to build/setup.log and is shown only when they fail.
set -euo pipefail
cd "$(dirname "$0")/.."

what=${1:-program}
if [[ "$what" != program && "$what" != tests ]]; then
  echo "usage: tools/setup.sh [program|tests]" >&2
  exit 2
fi

# The program: the compiler, the libraries' headers, the fonts it draws in (AR PL Mingti2L Big5
# is the default font and the one with a Chinese name; AR PL UMing lends the Big5 characters it
# lacks, Droid Sans Fallback the two that UMing lacks; Liberation stands in for Arial and Times
# New Roman) and the General MIDI sound font that the music plays through.
packages=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev libfontconfig-dev libfreetype-dev
  fonts-arphic-bsmi00lp fonts-arphic-uming fonts-droid-fallback fonts-liberation
  timgm6mb-soundfont
)
# The tests: GoogleTest and Google Benchmark, the virtual X server and the tools that drive and
# look at the real program, the fonts the text tests name, and clang with libFuzzer for fuzzing.
if [[ "$what" == tests ]]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth x11-utils xdotool imagemagick python3
    fonts-dejavu
    clang libclang-rt-14-dev
  )
fi

mkdir -p build
log=build/setup.log
: >"$log"

# Shows what the failed step said (less the build's progress lines), then ends with its status.
fail() {
  local status=$1
  echo "tools/setup.sh: $2 failed (the whole output is in $log):" >&2
  grep -v -E '^\[ *[0-9]+%\] ' "$log" | tail -n 100 >&2
  exit "$status"
}

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing ${missing[*]}"
  as_root=()
  if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "tools/setup.sh: installing needs root or sudo" >&2; exit 1; }
    as_root=(sudo)
  fi
  # sudo asks for a password on the terminal, which the log does not take.
  "${as_root[@]}" apt-get update -qq >>"$log" 2>&1 || fail $? "apt-get update"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >>"$log" 2>&1 || fail $? "apt-get install"
fi

# The build's own output goes to the log; the one line is said before the first step that does
# any work, so a build that finds everything up to date stays silent.
announce="Building Dravik in build/"
[[ "$what" == tests ]] && announce="Building Dravik and its tests in build/"
announced=0
up_to_date='^\[ *[0-9]+%\] Built target '
shopt -s lastpipe
quietly() {
  local line
  "$@" 2>&1 | while IFS= read -r line || [[ -n "$line" ]]; do
    printf '%s\n' "$line" >>"$log"
    if ((!announced)) && [[ ! "$line" =~ $up_to_date ]]; then
      echo "$announce"
      announced=1
    fi
  done
  return "${PIPESTATUS[0]}"
}

# run.sh configures a new folder for the program alone, and leaves the tests in a folder that
# has them; test.sh configures them in where run.sh left them out.
settings=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [[ "$what" == tests ]]; then
  settings+=(-DDRAVIK_TESTS=ON)
elif [[ ! -f build/CMakeCache.txt ]]; then
  settings+=(-DDRAVIK_TESTS=OFF)
fi
configure=0
if [[ ! -f build/CMakeCache.txt || ! ( -f build/Makefile || -f build/build.ninja ) ]]; then
  configure=1
elif [[ "$what" == tests ]] && grep -q '^DRAVIK_TESTS:BOOL=OFF$' build/CMakeCache.txt; then
  configure=1
fi
if ((configure)); then
  quietly cmake -S . -B build "${settings[@]}" || fail $? "configuring"
fi

target=()
[[ "$what" == program ]] && target=(--target dravik)
quietly cmake --build build -j"$(nproc)" "${target[@]}" || fail $? "building"
