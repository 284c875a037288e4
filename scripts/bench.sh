#!/usr/bin/env bash
# Builds the engine benchmarks in Release (build-release/), runs them and
# prints one table: each benchmark's median wall time per case (what the
# player waits, file writes included) and its growth from the smallest case
# to the largest.
#
#   bash scripts/bench.sh [--vs COMMIT] [--repetitions N] [FILTER]
#
# --vs COMMIT also builds COMMIT with these benchmarks (scripts/baseline_build.sh)
# and runs the two builds in turn, benchmark by benchmark, so that both meet
# the same machine load; the table then shows old, new and old/new.
# FILTER is a regular expression on the benchmark names (default: all).
set -euo pipefail
cd "$(dirname "$0")/.."
vs=""
repetitions=3
filter="."
while [ $# -gt 0 ]; do
  case "$1" in
    --vs) vs="$2"; shift 2 ;;
    --repetitions) repetitions="$2"; shift 2 ;;
    *) filter="$1"; shift ;;
  esac
done

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIRO_BUILD_UI=OFF >/dev/null
cmake --build build-release -j "${JOBS:-4}" --target taviro_bench >/dev/null
new=build-release/bench/taviro_bench
old=""
if [ -n "$vs" ]; then old="$(bash scripts/baseline_build.sh "$vs")/bench/taviro_bench"; fi

results=$(mktemp)
trap 'rm -f "$results"' EXIT
# The median row of each case, as "build,name,real_time,unit".
run() {
  "$2" --benchmark_filter="$3" --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, -v build="$1" -v single="$((repetitions == 1))" '
      NR > 1 && ($1 ~ /_median"$/ || single) { gsub(/"/, "", $1); sub(/_median$/, "", $1); print build "," $1 "," $3 "," $5 }' \
      >>"$results"
}
families=$("$new" --benchmark_list_tests=true --benchmark_filter="$filter" | cut -d/ -f1 | uniq)
for family in $families; do
  if [ -n "$old" ]; then run old "$old" "^$family/"; fi
  run new "$new" "^$family/"
done

awk -F, '
  {
    split($2, part, "/")
    family = part[1]
    c = part[2]; sub(/companies:/, "", c)
    r = part[3]; sub(/records:/, "", r)
    if (r == "") r = 0  # a new game has no records yet
    key = c "/" r
    if (!(family in seen)) { seen[family] = 1; order[++families] = family }
    if (!((family, key) in caseSeen)) { caseSeen[family, key] = 1; cases[family, ++count[family]] = key }
    if (!(key in columnSeen)) { columnSeen[key] = 1; columns[++columnCount] = key }
    time[$1, family, key] = $3
    unit[family] = $4
    builds[$1] = 1
  }
  # Four digits or more, never an exponent.
  function cell(v) {
    if (v == "") return sprintf("%10s", "")
    return sprintf(v >= 1000 ? "%10.0f" : v >= 100 ? "%10.1f" : v >= 10 ? "%10.2f" : "%10.3f", v)
  }
  function row(label, build, family,   i, first, last, v, line) {
    line = sprintf("%-26s", label)
    for (i = 1; i <= columnCount; ++i) line = line cell(time[build, family, columns[i]])
    first = time[build, family, cases[family, 1]]
    last = time[build, family, cases[family, count[family]]]
    if (first > 0) line = line sprintf("%9.1fx", last / first)
    print line
  }
  END {
    head1 = sprintf("%-26s", "companies/records")
    for (i = 1; i <= columnCount; ++i) head1 = head1 sprintf("%10s", columns[i])
    print head1 sprintf("%10s", "growth")
    for (f = 1; f <= families; ++f) {
      family = order[f]
      if ("old" in builds) {
        row(family " old (" unit[family] ")", "old", family)
        row(family " new (" unit[family] ")", "new", family)
        line = sprintf("%-26s", family " old/new")
        for (i = 1; i <= columnCount; ++i) {
          o = time["old", family, columns[i]]; n = time["new", family, columns[i]]
          line = line (n > 0 ? sprintf("%10.2f", o / n) : sprintf("%10s", ""))
        }
        print line
      } else {
        row(family " (" unit[family] ")", "new", family)
      }
    }
  }' "$results"
