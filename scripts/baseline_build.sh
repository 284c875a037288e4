#!/usr/bin/env bash
# Builds another commit of this repository in Release with this tree's
# benchmarks, scripted player and recorded games laid over it, so that the
# same measurements run on that commit's engine. Prints the build folder.
# --windows builds the window benchmarks as well (the game's windows with it).
#
#   bash scripts/baseline_build.sh COMMIT [--windows]
set -euo pipefail
cd "$(dirname "$0")/.."
commit=$(git rev-parse --verify "${1:?usage: baseline_build.sh COMMIT [--windows]}^{commit}")
ui=OFF targets=(taviro_bench taviro_record_games)
if [ "${2:-}" = --windows ]; then ui=ON targets=(taviro_ui_bench); fi
tree="${TMPDIR:-/tmp}/taviro-baseline-${commit:0:12}"
if [ ! -f "$tree/CMakeLists.txt" ]; then
  mkdir -p "$tree"
  git archive "$commit" | tar -x -C "$tree"
fi
rm -rf "$tree/bench"
cp -r bench "$tree/bench"
cp tools/scripted_player.h tools/scripted_player.cpp tools/recorded_games.h tools/recorded_games.cpp "$tree/tools/"
cmake -S "$tree" -B "$tree/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIRO_BUILD_UI="$ui" >&2
cmake --build "$tree/build-release" -j "${JOBS:-4}" --target "${targets[@]}" >&2
echo "$tree/build-release"
