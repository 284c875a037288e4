#!/usr/bin/env bash
# Runs clang-tidy (Debian's clang-tidy-14) with the checks of .clang-tidy over
# every project source that build/compile_commands.json compiles (engine,
# windows, tools, tests, benchmarks) and over the project's own headers they
# include; generated files (Qt's moc output) are left out. Prints each finding
# once and exits 1 when there is one.
#
#   bash scripts/lint.sh [FILE_REGEX]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
filter="${1:-.}"
jobs="${JOBS:-8}"
bash scripts/setup.sh
# The window tests include their moc files, which a build makes.
[ -f build/compile_commands.json ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$jobs" >/dev/null

own="^$root/(src|tools|tests|bench|fuzz)/"
files=$(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' build/compile_commands.json | grep -E "$own" | grep -E "$filter" | sort -u)
if [ -z "$files" ]; then
  echo "lint: no source matches '$filter'"
  exit 1
fi

report=$(mktemp)
trap 'rm -f "$report"' EXIT
echo "$files" | xargs -P "$jobs" -n 4 clang-tidy-14 -p build --quiet --header-filter="$own" >"$report" 2>/dev/null || true

# A finding in a header shows once for every file that includes it.
findings=$(grep -E '^[^ ].*: (warning|error): ' "$report" | sort -u || true)
if [ -n "$findings" ]; then
  echo "$findings"
  echo "lint: $(echo "$findings" | wc -l) finding(s); 'clang-tidy-14 -p build FILE' shows each in context"
  exit 1
fi
echo "lint: clean ($(echo "$files" | wc -l) files)"
