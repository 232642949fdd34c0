#!/usr/bin/env bash
# Shared set-up of ./run.sh and ./test.sh: installs the Debian 12 packages that are missing,
# then configures and builds in build/. Quick once everything is in place.
set -euo pipefail
cd "$(dirname "$0")/.."

# xfonts-base: the X server's fonts, which the message boxes are drawn in.
packages=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev libfontconfig-dev libfreetype-dev
  xvfb xauth x11-utils xfonts-base xdotool imagemagick
  fonts-arphic-uming fonts-arphic-bsmi00lp fonts-droid-fallback fonts-liberation fonts-dejavu
  timgm6mb-soundfont
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [[ ! -f build/CMakeCache.txt ]]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j"$(nproc)"
