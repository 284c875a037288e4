#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it, with the shipped
# markets ready for File > New game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)" --target taviro-market
exec build/src/taviro-market
