#!/usr/bin/env bash
# Installs what is needed, builds the station with its tests and runs them all.
# --sanitize builds and runs them with AddressSanitizer and UndefinedBehaviorSanitizer;
# a leak left at exit fails the test that made it. The builds are the presets
# of CMakePresets.json: "test" in build-test, "sanitizer" in build-sanitize.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
preset=test
if [ "${1:-}" = "--sanitize" ]; then
  "$top/scripts/install-deps.sh" --sanitize
  preset=sanitizer
else
  "$top/scripts/install-deps.sh"
fi
cd "$top"
cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$(nproc)"
ctest --preset "$preset" --parallel "$(nproc)"
