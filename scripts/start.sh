#!/usr/bin/env bash
# Installs what is needed, builds the station and starts it. Without a display
# it runs under Xvfb, so the schedule still runs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" "$top/build" -DTOLLANIX_TESTS=OFF -DTOLLANIX_BENCH=OFF
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$top/build/src/Tollanix"
fi
exec "$top/build/src/Tollanix"
