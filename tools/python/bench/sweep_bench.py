"""Times a sweep of the bargain bot on one worker and on N workers of a local cluster.

    /path/to/venv/bin/python tools/python/bench/sweep_bench.py --tool build-release/tools/taviro-tool --workers 8
"""
import argparse
import os
import sys
import time

from distributed import Client, LocalCluster

from taviro import sweep
from taviro.clocks import nth_clock


def timed_sweep(workers, args, clocks):
    """The seconds the games take on `workers` workers, from the first submission to the last
    result (the cluster's own start excluded)."""
    with LocalCluster(n_workers=workers, threads_per_worker=1, processes=True, dashboard_address=None) as cluster, \
            Client(cluster) as client, open(os.devnull, "w") as quiet:
        started = time.perf_counter()
        rows = sweep.run_games(client, args.bot, args.market, clocks, args.tool, None, out=quiet)
        elapsed = time.perf_counter() - started
    failed = [r for r in rows if r["final_net_worth"] is None]
    if failed:
        sys.exit(f"{len(failed)} games failed: {failed[0]['game_over_reason']}")
    return elapsed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", required=True)
    parser.add_argument("--market", default="data/standard.cos")
    parser.add_argument("--bot", default="tools/examples/bargain_bot.py")
    parser.add_argument("--games", type=int, default=200)
    parser.add_argument("--workers", type=int, default=8)
    args = parser.parse_args()
    args.tool = os.path.abspath(args.tool)
    clocks = [nth_clock("09:30:00.00", n) for n in range(args.games)]
    one = timed_sweep(1, args, clocks)
    many = timed_sweep(args.workers, args, clocks)
    print(f"{args.games} games on 1 worker:  {one:7.1f} s")
    print(f"{args.games} games on {args.workers} workers: {many:7.1f} s")
    print(f"speed-up {one / many:.2f} = {one / many / args.workers:.2f} x N")


if __name__ == "__main__":
    sys.exit(main())
