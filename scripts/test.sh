#!/usr/bin/env bash
# Builds everything and runs every test (engine, tools and windows).
# Arguments go to CMake's configure step (e.g. -DTAVIRO_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh "$@"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600
