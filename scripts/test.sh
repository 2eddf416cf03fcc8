#!/usr/bin/env bash
# Installs what is needed, builds the station with its tests and runs them all.
# --sanitize builds and runs them with AddressSanitizer and UndefinedBehaviorSanitizer;
# a leak left at exit fails the test that made it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir="$top/build-test"
opts=(-DTOLLANIX_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
  "$top/scripts/install-deps.sh" --sanitize
  dir="$top/build-sanitize"
  opts+=(-DTOLLANIX_SANITIZE=ON -DTOLLANIX_BENCH=OFF)
  export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
  export ASAN_OPTIONS=detect_leaks=1
  export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1
else
  "$top/scripts/install-deps.sh"
fi
"$top/scripts/build.sh" "$dir" "${opts[@]}"
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --timeout 300
