#!/usr/bin/env bash
# Installs the Debian 12 packages the station needs to build, run and test
# (the acceptance tests run a sound server of their own to hear the station,
# and show it alone a wall clock near an hour through libfaketime).
# --bench adds what the benchmarks need besides: mpv's command-line player,
# which the task-start benchmark times beside the station, and espeak-ng's
# and sox's, which the speech benchmark times beside the speech console.
# --sanitize adds llvm-symbolizer, so the sanitizers' reports name functions.
# --fuzz adds clang and libFuzzer, which scripts/fuzz.sh builds the fuzz targets with.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev
  libmpv-dev libasound2-dev libespeak-ng-dev espeak-ng-data libopencc-dev libswresample-dev
  libx11-dev libxext-dev libxss-dev
  xvfb xauth
  python3 ffmpeg imagemagick x11-utils xdotool openbox
  pulseaudio pulseaudio-utils faketime
  fonts-wqy-microhei
  qt6-translations-l10n
)
if [ "${1:-}" = "--bench" ]; then
  packages+=(mpv espeak-ng sox)
fi
if [ "${1:-}" = "--sanitize" ]; then
  packages+=(llvm-14)
fi
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang-14 libfuzzer-14-dev llvm-14)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
