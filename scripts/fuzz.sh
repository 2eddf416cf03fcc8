#!/usr/bin/env bash
# fuzz.sh [seconds]: builds the fuzz targets (tests/fuzz) with clang and
# libFuzzer, then runs every target for that many seconds (30 unless given),
# all at once, each from its corpus in tests/fuzz/corpus/<target>. Prints each
# run's executions; fails when a target crashes or finds a read-back loss.
# New inputs go to build-fuzz/corpus/<target>, a failing one to
# build-fuzz/crashes/<target>; add a small one to the corpus in tests/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
dir="$top/build-fuzz"
"$top/scripts/install-deps.sh" --fuzz
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DTOLLANIX_FUZZ=ON -DTOLLANIX_TESTS=OFF -DTOLLANIX_BENCH=OFF >/dev/null
cmake --build "$dir" --target fuzz_targets --parallel "$(nproc)"

export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
# The targets write a file for each input: in memory, where a flush costs nothing.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
names=()
pids=()
for target in "$dir"/tests/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=${target##*/fuzz_}
  mkdir -p "$dir/corpus/$name" "$dir/crashes/$name" "$top/tests/fuzz/corpus/$name"
  # Leaks are the sanitizer suite's to find: the file cache keeps what it read, and a leak
  # check after every such input would take most of the run.
  "$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=20 -detect_leaks=0 \
    -artifact_prefix="$dir/crashes/$name/" "$dir/corpus/$name" "$top/tests/fuzz/corpus/$name" \
    >"$dir/$name.log" 2>&1 &
  names+=("$name")
  pids+=($!)
done
failed=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'Done [0-9]* runs' "$dir/$name.log" | tail -1 | cut -d' ' -f2)
    echo "fuzz $name: ${runs:-?} executions in ${seconds} s, no failure"
  else
    failed=1
    echo "fuzz $name: FAILED (log: $dir/$name.log, input in $dir/crashes/$name/)"
    grep -E 'fuzz check failed|ERROR: |SUMMARY' "$dir/$name.log" | head -5 || true
  fi
done
exit "$failed"
