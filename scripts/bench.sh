#!/usr/bin/env bash
# Builds the benchmarks in Release (build-release/), runs them and prints
# their tables: each benchmark's median wall time per case (what the player
# waits, file writes included); for the benchmarks over markets and records
# also the growth from the smallest case to the largest.
#
#   bash scripts/bench.sh [--vs COMMIT] [--repetitions N] [--windows] [FILTER]
#
#   --vs COMMIT       also build COMMIT with these benchmarks
#                     (scripts/baseline_build.sh) and run the two builds in
#                     turn, benchmark by benchmark, so that both meet the same
#                     machine load; the tables then show old, new and old/new
#   --repetitions N   repetitions of each case, of which the median is shown
#                     (default 3)
#   --windows         the window benchmarks (bench/ui, offscreen) instead of
#                     the engine's
#   FILTER            a regular expression on the benchmark names (default: all)
#   -h, --help        this text
set -euo pipefail
cd "$(dirname "$0")/.."
usage() { sed -n '2,/^set -euo/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//'; }
vs=""
repetitions=3
windows=0
filter="."
while [ $# -gt 0 ]; do
  case "$1" in
    -h | --help) usage; exit 0 ;;
    --vs) vs="${2:?--vs needs a commit}"; shift 2 ;;
    --repetitions) repetitions="${2:?--repetitions needs a number}"; shift 2 ;;
    --windows) windows=1; shift ;;
    -*) echo "bench.sh: unknown option $1" >&2; usage >&2; exit 2 ;;
    *) filter="$1"; shift ;;
  esac
done
case "$repetitions" in '' | *[!0-9]* | 0) echo "bench.sh: --repetitions takes a whole number above 0" >&2; exit 2 ;; esac

if [ "$windows" = 1 ]; then
  ui=ON target=taviro_ui_bench program=bench/ui/taviro_ui_bench
else
  ui=OFF target=taviro_bench program=bench/taviro_bench
fi
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIRO_BUILD_UI="$ui" >/dev/null
cmake --build build-release -j "${JOBS:-4}" --target "$target" >/dev/null
new="build-release/$program"
old=""
if [ -n "$vs" ]; then
  baseline_options=()
  if [ "$windows" = 1 ]; then baseline_options=(--windows); fi
  old="$(bash scripts/baseline_build.sh "$vs" "${baseline_options[@]}")/$program"
fi

results=$(mktemp)
trap 'rm -f "$results"' EXIT
# The median row of each case, as "build,name,real_time,unit".
run() {
  "$2" --benchmark_filter="$3" --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true --benchmark_format=csv |
    awk -F, -v build="$1" -v single="$((repetitions == 1))" '
      NR > 1 && ($1 ~ /_median"$/ || single) { gsub(/"/, "", $1); sub(/_median$/, "", $1); print build "," $1 "," $3 "," $5 }' \
      >>"$results"
}
cases=$("$new" --benchmark_list_tests=true --benchmark_filter="$filter")
families=$(cut -d/ -f1 <<<"$cases" | uniq)
for family in $families; do
  # The family's cases that the filter chose, by their whole names.
  chosen="^($(grep -E "^$family(/|\$)" <<<"$cases" | paste -sd'|'))\$"
  if [ -n "$old" ]; then run old "$old" "$chosen"; fi
  run new "$new" "$chosen"
done

awk -F, '
  {
    name = $2
    sub(/\/iterations:[0-9]+/, "", name)
    n = split(name, part, "/")
    builds[$1] = 1
    if (part[2] ~ /^companies:/) {
      # A case of a market size and a number of records: one cell of a grid.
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
    } else {
      # Any other benchmark: one line of its own.
      if (!(name in single)) { single[name] = 1; singles[++singleCount] = name }
      alone[$1, name] = $3
      aloneUnit[name] = $4
    }
  }
  # Four digits or more, never an exponent.
  function cell(v) {
    if (v == "") return sprintf("%10s", "")
    return sprintf(v >= 1000 ? "%10.0f" : v >= 100 ? "%10.1f" : v >= 10 ? "%10.2f" : "%10.3f", v)
  }
  function ratio(o, n) { return o != "" && n > 0 ? sprintf("%10.2f", o / n) : sprintf("%10s", "") }
  function row(label, build, family,   i, first, last, line) {
    line = sprintf("%-26s", label)
    for (i = 1; i <= columnCount; ++i) line = line cell(time[build, family, columns[i]])
    first = time[build, family, cases[family, 1]]
    last = time[build, family, cases[family, count[family]]]
    if (first > 0 && last != "") line = line sprintf("%9.1fx", last / first)
    print line
  }
  END {
    if (families > 0) {
      head1 = sprintf("%-26s", "companies/records")
      for (i = 1; i <= columnCount; ++i) head1 = head1 sprintf("%10s", columns[i])
      print head1 sprintf("%10s", "growth")
      for (f = 1; f <= families; ++f) {
        family = order[f]
        if ("old" in builds) {
          row(family " old (" unit[family] ")", "old", family)
          row(family " new (" unit[family] ")", "new", family)
          line = sprintf("%-26s", family " old/new")
          for (i = 1; i <= columnCount; ++i)
            line = line ratio(time["old", family, columns[i]], time["new", family, columns[i]])
          print line
        } else {
          row(family " (" unit[family] ")", "new", family)
        }
      }
    }
    if (singleCount > 0) {
      if (families > 0) print ""
      if ("old" in builds) printf "%-44s%10s%10s%10s\n", "benchmark", "old", "new", "old/new"
      else printf "%-44s%10s\n", "benchmark", "time"
      for (s = 1; s <= singleCount; ++s) {
        name = singles[s]
        label = sprintf("%-44s", name " (" aloneUnit[name] ")")
        if ("old" in builds) print label cell(alone["old", name]) cell(alone["new", name]) ratio(alone["old", name], alone["new", name])
        else print label cell(alone["new", name])
      }
    }
  }' "$results"
