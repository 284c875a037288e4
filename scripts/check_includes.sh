#!/usr/bin/env bash
# Checks that every project include runs the one way src/README.md gives, and
# that no files include one another in a loop. Prints each offence and exits 1
# when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

engine="core market economy trading options bank"
# The tools' products (tools/README.md), and everything taviro-tool is made of.
tool_products="tools/json tools/headless tools/files tools/market_maker tools/play tools/serve"
tools="$tool_products tools"

# The folders a folder may include, itself among them.
allowed_for() {
  case "$1" in
    core) echo "core" ;;
    market | economy | trading | options | bank) echo "$engine" ;;
    game) echo "$engine game" ;;
    forms) echo "$engine game forms" ;;
    ui/frame) echo "$engine game forms ui/frame" ;;
    ui/trading | ui/options | ui/information | ui/research | ui/market) echo "$engine game forms ui/frame $1" ;;
    ui) echo "$engine game forms ui/frame ui/trading ui/options ui/information ui/research ui/market ui" ;;
    app) echo "$engine game forms ui/frame ui/trading ui/options ui/information ui/research ui/market ui" ;;
    tools/json) echo "tools/json" ;;
    tools/headless) echo "$engine game tools/headless" ;;
    tools/files) echo "$engine game tools/headless tools/json tools/files" ;;
    tools/market_maker) echo "$engine game tools/headless tools/market_maker" ;;
    tools/play) echo "$engine game tools/headless tools/market_maker tools/play" ;;
    tools/serve) echo "$engine game forms tools/headless tools/json tools/serve" ;;
    tools) echo "$engine game forms $tools" ;;
    bench) echo "$engine game forms $tools bench" ;;
    bench/ui) echo "$engine game forms $tools bench ui/frame ui/trading ui/options ui/information ui/research ui/market ui bench/ui" ;;
    fuzz) echo "$engine game forms $tools fuzz" ;;
    *) echo "" ;;
  esac
}

# The folder a source path belongs to: ui keeps its area, the tools their
# product, the window benchmarks their folder, the rest their top.
folder_of() {
  local path=$1
  path=${path#src/}
  case "$path" in
    ui/*/*) echo "${path%/*}" ;;
    tools/*/*) echo "${path%/*}" ;;
    bench/ui/*) echo "bench/ui" ;;
    *) echo "${path%%/*}" ;;
  esac
}

status=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

while IFS= read -r file; do
  from=$(folder_of "$file")
  allowed=" $(allowed_for "$from") "
  if [ "$allowed" = "  " ]; then
    echo "$file: its folder $from has no place in the include order"
    status=1
    continue
  fi
  while IFS= read -r included; do
    # An include without a folder names a file beside the includer.
    if [[ "$included" != */* ]]; then
      target="$(dirname "$file")/$included"
    elif [ -f "src/$included" ]; then
      target="src/$included"
    elif [ -f "tools/$included" ]; then
      target="tools/$included"
    elif [ -f "$included" ]; then
      target="$included"
    else
      target="$(dirname "$file")/$included"
    fi
    [ -f "$target" ] || continue
    to=$(folder_of "$target")
    if [[ "$allowed" != *" $to "* ]]; then
      echo "$file: includes $included, but $from may not include $to"
      status=1
    fi
    # A header and its source file are one unit for the loop check.
    from_unit=${file%.*}
    to_unit=${target%.*}
    [ "$from_unit" != "$to_unit" ] && echo "$from_unit $to_unit" >>"$edges"
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find src tools bench fuzz -name '*.h' -o -name '*.cpp' | sort)

loops=$(tsort <"$edges" 2>&1 >/dev/null || true)
if [ -n "$loops" ]; then
  echo "files that include one another in a loop:"
  echo "$loops" | sed 's/^tsort: -: input contains a loop:$/loop:/; s/^tsort: /  /'
  status=1
fi

[ "$status" -eq 0 ] && echo "includes run one way, without loops"
exit "$status"
