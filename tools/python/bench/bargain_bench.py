"""Times the bargain bot's five-year game through the package against its floor, and the fixed
start-up of a game.

    /path/to/venv/bin/python tools/python/bench/bargain_bench.py --tool build-release/tools/taviro-tool

The floor is the same client code against a stub that answers each exchange with the answers
recorded from the real game (so decoding counts in both), plus the engine's time for that game:
serve fed the whole recorded request stream at once, as one process, without round trips.

Run it on one processor (`taskset -c 2 python ...`), as the floor is meant: spread over
processors, each round trip also waits for an idle processor to wake, which on a quiet machine
adds some 30-40 us per exchange to the package's time and none to the floor's.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

import taviro
from taviro.bot_file import load_bot
from taviro.serve_process import ServeProcess, serve_command


class Recording:
    """A connection that passes exchanges on and keeps them."""

    def __init__(self, inner):
        self.inner = inner
        self.exchanges = []

    def exchange(self, lines, count):
        answers = self.inner.exchange(lines, count)
        self.exchanges.append((lines, answers))
        return answers

    def close(self):
        self.inner.close()


class Replay:
    """A stub connection that answers each exchange with the recorded answers."""

    def __init__(self, exchanges):
        self.exchanges = iter(exchanges)

    def exchange(self, lines, count):
        recorded, answers = next(self.exchanges)
        if recorded != lines:
            raise RuntimeError("the replayed game parted from the recorded one")
        return answers

    def close(self):
        pass


def median_times(runs, repetitions):
    """The median time of each of `runs`, run in turn so that all meet the same machine load."""
    times = [[] for _ in runs]
    for _ in range(repetitions):
        for run, kept in zip(runs, times):
            started = time.perf_counter()
            run()
            kept.append(time.perf_counter() - started)
    return [statistics.median(kept) for kept in times]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", required=True)
    parser.add_argument("--market", default="data/standard.cos")
    parser.add_argument("--bot", default="tools/examples/bargain_bot.py")
    parser.add_argument("--clock", default="09:30:00.00")
    parser.add_argument("--repetitions", type=int, default=7)
    args = parser.parse_args()
    with open(args.bot) as f:
        bot = load_bot(f.read(), os.path.basename(args.bot))
    command = serve_command(args.tool, args.market, None, args.clock)

    recording = Recording(ServeProcess(command))
    with taviro.Game(connection=recording, clock=args.clock) as game:
        bot.play(game)
    exchanges = recording.exchanges
    requests = sum(len(lines.splitlines()) for lines, _ in exchanges)

    def through_package():
        with taviro.Game(market=args.market, clock=args.clock, tool=args.tool) as game:
            bot.play(game)

    def against_stub():
        with taviro.Game(connection=Replay(exchanges), clock=args.clock) as game:
            bot.play(game)

    with tempfile.TemporaryFile() as stream:
        stream.write(b"".join(lines for lines, _ in exchanges))

        def engine_alone():
            stream.seek(0)
            subprocess.run(command, stdin=stream, stdout=subprocess.DEVNULL, check=True)

        def start_alone():
            with taviro.Game(market=args.market, clock=args.clock, tool=args.tool):
                pass

        package, stub, engine = median_times([through_package, against_stub, engine_alone], args.repetitions)
        start, = median_times([start_alone], 5 * args.repetitions)
    floor = stub + engine
    print(f"requests in the game:          {requests} in {len(exchanges)} exchanges")
    print(f"through the package:           {package * 1000:8.1f} ms")
    print(f"client against the stub:       {stub * 1000:8.1f} ms")
    print(f"serve fed the stream at once:  {engine * 1000:8.1f} ms")
    print(f"floor (stub + engine):         {floor * 1000:8.1f} ms")
    print(f"package / floor:               {package / floor:8.2f}")
    print(f"start-up of a game (open, version, close): {start * 1000:.1f} ms")


if __name__ == "__main__":
    sys.exit(main())
