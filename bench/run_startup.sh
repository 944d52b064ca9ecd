#!/usr/bin/env bash
# Start-up time and peak memory of the program against a bare Qt program that
# shows one empty window, both as whole processes that quit at the first idle
# turn of their event loop. They run alternately, RUNS times each (default
# 21), on two platforms: an X server (Xvfb, skipped when xvfb-run is
# missing) and Qt's offscreen platform. For each the script prints both
# medians, their ratio and the peak resident memory. The program runs on a
# store it has written once before (a second start), in a temporary folder.
#   RUNS=31 BUILD_DIR=build-release bash bench/run_startup.sh
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${RUNS:-21}"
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

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
report() {
  local out="$1" label="$2" p b pk bk
  p=$(cut -d' ' -f1 "$out/program.txt" | median)
  b=$(cut -d' ' -f1 "$out/bare.txt" | median)
  pk=$(cut -d' ' -f2 "$out/program.txt" | sort -n | tail -1)
  bk=$(cut -d' ' -f2 "$out/bare.txt" | sort -n | tail -1)
  awk -v p="$p" -v b="$b" -v pk="$pk" -v bk="$bk" -v n="$runs" -v label="$label" 'BEGIN {
    printf "== %s, %d runs each\n", label, n
    printf "program start median:  %.1f ms\n", p
    printf "bare Qt start median:  %.1f ms\n", b
    printf "ratio:                 %.2f (target <= 1.5)\n", p / b
    printf "program peak memory:   %.1f MB (target < 80 MB)\n", pk / 1024
    printf "bare Qt peak memory:   %.1f MB\n", bk / 1024
  }'
}

if command -v xvfb-run >/dev/null; then
  mkdir -p "$work/x"
  XDG_CONFIG_HOME="$work/x/config" QT_QPA_PLATFORM=xcb \
    xvfb-run -a bash bench/startup_runs.sh "$program" "$bare" "$runs" "$work/x"
  report "$work/x" "X server (Xvfb)"
fi
mkdir -p "$work/off"
XDG_CONFIG_HOME="$work/off/config" QT_QPA_PLATFORM=offscreen \
  bash bench/startup_runs.sh "$program" "$bare" "$runs" "$work/off"
report "$work/off" "offscreen platform"
