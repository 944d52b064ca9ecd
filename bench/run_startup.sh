#!/usr/bin/env bash
# Start-up time and peak memory of the program against a bare Qt program that
# shows one empty window, both as whole processes that leave at the first
# idle turn of their event loop. They run in pairs, alternately, RUNS pairs
# (default 31), on two platforms: an X server (Xvfb started with -noreset,
# so that no server reset between clients pads both times alike; skipped
# when xvfb-run is missing) and Qt's offscreen platform. For each platform
# the script prints the median of the per-pair ratios with its spread (the
# middle half and the extremes), both median times and the peak resident
# memory. The program runs on a store it has written once before (a second
# start), in a temporary folder.
#   RUNS=31 BUILD_DIR=build-release bash bench/run_startup.sh
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${RUNS:-31}"
build="${BUILD_DIR:-build-release}"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_startup bench_bare_qt >"$build/bench-build.log" 2>&1 ||
  { cat "$build/bench-build.log"; exit 1; }
program="$(pwd)/$build/bench/bench_startup"
bare="$(pwd)/$build/bench/bench_bare_qt"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

report() {
  local out="$1" label="$2"
  paste -d' ' "$out/program.txt" "$out/bare.txt" | awk -v n="$runs" -v label="$label" '
    function sorted(a, k,   i, j, t) { for (i = 2; i <= k; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t } }
    function q(a, k, p,   x, i) { x = 1 + (k - 1) * p; i = int(x); return (i >= k) ? a[k] : a[i] + (x - i) * (a[i + 1] - a[i]) }
    { r[NR] = $1 / $3; p[NR] = $1; b[NR] = $3; if ($2 > pk) pk = $2; if ($4 > bk) bk = $4 }
    END {
      sorted(r, NR); sorted(p, NR); sorted(b, NR)
      printf "== %s, %d pairs\n", label, n
      printf "ratio, median of pairs:  %.2f (target <= 1.5)\n", q(r, NR, 0.5)
      printf "ratio, middle half:      %.2f to %.2f; extremes %.2f to %.2f\n", q(r, NR, 0.25), q(r, NR, 0.75), r[1], r[NR]
      printf "program start median:    %.1f ms\n", q(p, NR, 0.5) / 1000
      printf "bare Qt start median:    %.1f ms\n", q(b, NR, 0.5) / 1000
      printf "program peak memory:     %.1f MB (target < 80 MB)\n", pk / 1024
      printf "bare Qt peak memory:     %.1f MB\n", bk / 1024
    }'
}

if command -v xvfb-run >/dev/null; then
  mkdir -p "$work/x"
  XDG_CONFIG_HOME="$work/x/config" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash bench/startup_runs.sh "$program" "$bare" "$runs" "$work/x"
  report "$work/x" "X server (Xvfb)"
fi
mkdir -p "$work/off"
XDG_CONFIG_HOME="$work/off/config" QT_QPA_PLATFORM=offscreen \
  bash bench/startup_runs.sh "$program" "$bare" "$runs" "$work/off"
report "$work/off" "offscreen platform"
