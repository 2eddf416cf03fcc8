#!/usr/bin/env bash
# Installs what is needed, builds the station with its tests and runs them all.
# --sanitize builds and runs them with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
dir="$top/build-test"
opts=(-DTOLLANIX_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
  dir="$top/build-sanitize"
  opts+=(-DTOLLANIX_SANITIZE=ON -DTOLLANIX_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=0
  export UBSAN_OPTIONS=print_stacktrace=1
fi
"$top/scripts/build.sh" "$dir" "${opts[@]}"
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --timeout 300
