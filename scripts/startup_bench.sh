#!/usr/bin/env bash
# Times the game's start-up against an empty Qt Widgets MDI program (the
# floor, bench/startup), both built in Release (build-release/): each run
# starts the program and ends it once its first window is painted. The two
# run in turn so that both meet the same machine load; prints each one's
# median wall time and peak memory and the game's ratios to the floor.
#
#   bash scripts/startup_bench.sh [--runs N]
#
# Runs on the display in DISPLAY (e.g. an Xvfb server), or offscreen
# when DISPLAY is unset.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=21
while [ $# -gt 0 ]; do
  case "$1" in
    -h | --help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    --runs) runs="${2:?--runs needs a number}"; shift 2 ;;
    *) echo "startup_bench.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIRO_BUILD_UI=ON >/dev/null
cmake --build build-release -j "${JOBS:-4}" \
  --target taviro-market taviro-tones taviro_empty_mdi taviro_quit_at_first_paint >/dev/null

python3 - "$runs" build-release/src/taviro-market build-release/bench/startup/taviro_empty_mdi \
  build-release/bench/startup/libtaviro_quit_at_first_paint.so <<'PY'
import os, statistics, subprocess, sys, time

runs, game, floor, quit_library = int(sys.argv[1]), sys.argv[2], sys.argv[3], os.path.abspath(sys.argv[4])
env = dict(os.environ, LD_PRELOAD=quit_library)

def run(program):
    """Wall seconds to the first painted window, and peak memory in MB."""
    start = time.perf_counter()
    child = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{program} ended with status {os.waitstatus_to_exitcode(status)}")
    return wall, usage.ru_maxrss / 1024

run(game), run(floor)  # warm the file cache
figures = {game: [], floor: []}
for _ in range(runs):
    for program in (game, floor):
        figures[program].append(run(program))
ratios = [g[0] / f[0] for g, f in zip(figures[game], figures[floor])]
print(f"{'':28}{'start-up ms':>12}{'peak MB':>10}")
for label, program in (("game", game), ("empty MDI program", floor)):
    walls = [w for w, _ in figures[program]]
    memory = [m for _, m in figures[program]]
    print(f"{label:28}{statistics.median(walls) * 1000:12.1f}{statistics.median(memory):10.1f}")
game_memory = statistics.median(m for _, m in figures[game])
floor_memory = statistics.median(m for _, m in figures[floor])
print(f"{'game / empty (run by run)':28}{statistics.median(ratios):11.2f}x{game_memory / floor_memory:9.2f}x")
PY
