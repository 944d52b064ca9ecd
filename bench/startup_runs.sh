#!/usr/bin/env bash
# Inner loop of run_startup.sh: runs the program and the bare Qt program
# alternately, RUNS pairs, on the display or platform it was started with,
# and appends "<milliseconds> <peak KB>" lines to program.txt and bare.txt
# in the output folder (line i of each is pair i).
#   startup_runs.sh <program> <bare program> <runs> <output folder>
set -euo pipefail
program="$1" bare="$2" runs="$3" out="$4"

measure() {
  local start end
  start=$(date +%s%N)
  /usr/bin/time -v -o "$out/time.txt" "$1" >/dev/null 2>&1
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $(awk -F': ' '/Maximum resident set size/ {print $2}' "$out/time.txt")"
}

# The first start writes the store and warms the caches; the runs measure later starts.
"$program" >/dev/null 2>&1
"$bare" >/dev/null 2>&1
: >"$out/program.txt"
: >"$out/bare.txt"
for _ in $(seq 1 "$runs"); do
  measure "$program" >>"$out/program.txt"
  measure "$bare" >>"$out/bare.txt"
done
