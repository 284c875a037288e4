#!/usr/bin/env bash
# Records the games that tests/tools/recorded_games_test.cpp compares with,
# played by the engine of COMMIT (default: where this branch left main, so
# that the recordings show the game before the branch's changes).
#
#   bash scripts/record_games.sh [COMMIT]
set -euo pipefail
cd "$(dirname "$0")/.."
commit=$(git rev-parse --verify "${1:-$(git merge-base HEAD main)}^{commit}")
build=$(bash scripts/baseline_build.sh "$commit")
mkdir -p tests/tools/recordings
"$build/bench/taviro_record_games" tests/tools/recordings
echo "$commit" > tests/tools/recordings/recorded-from.txt
echo "recorded from $commit"
