#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no tests, no
# benchmarks) and starts it. Only errors are printed. Started once, the
# program starts again without building: ./build-release/rarizarez
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
mkdir -p build-release
log=build-release/build.log
if ! { cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release &&
       cmake --build build-release -j"$(nproc)" --target rarizarez; } >"$log" 2>&1; then
  grep -E -A3 "error|Error" "$log" || tail -n 40 "$log"
  echo "The build failed; the whole output is in $log" >&2
  exit 1
fi
exec ./build-release/rarizarez
