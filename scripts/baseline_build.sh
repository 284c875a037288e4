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
# A commit from before tools/ had a folder per product keeps them all at the
# top: each folder's name then leads back there, so that the benchmarks'
# includes ("serve/serve_session.h") find that commit's files.
players="$tree/tools/play"
if [ ! -d "$tree/tools/headless" ]; then
  players="$tree/tools"
  for folder in json headless files market_maker play serve; do
    [ -e "$tree/tools/$folder" ] || ln -s . "$tree/tools/$folder"
  done
fi
cp tools/play/scripted_player.h tools/play/scripted_player.cpp tools/play/recorded_games.h tools/play/recorded_games.cpp \
  "$players/"
cmake -S "$tree" -B "$tree/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIRO_BUILD_UI="$ui" >&2
cmake --build "$tree/build-release" -j "${JOBS:-4}" --target "${targets[@]}" >&2
echo "$tree/build-release"
