#!/usr/bin/env bash
# Checks that every C++ source and header is laid out as .clang-format says.
# Prints each file that is not and how to mend it; exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then
  echo "check_format: clang-format is missing; bash scripts/setup.sh installs it"
  exit 1
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t files < <(find src tools tests bench fuzz -name '*.cpp' -o -name '*.h' | sort)
fi

# One run over every file; each offence names its file.
if ! findings=$("$format" --dry-run --Werror "${files[@]}" 2>&1); then
  echo "$findings" | grep -o '^[^:]*:[0-9]*:[0-9]*: error' | cut -d: -f1 | sort -u | sed 's/^/check_format: not formatted: /'
  echo "check_format: '$format -i FILE' formats a file"
  exit 1
fi
echo "check_format: ${#files[@]} files formatted"
