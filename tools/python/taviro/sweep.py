"""Plays a bot many times, in parallel on Dask's distributed scheduler, and sums the games up.

    python3 -m taviro.sweep BOT.py --market data/standard.cos --games 200

The bot file defines `play(game)` or `act(observation)` (see `taviro.bot_file`). Its source and the
company file travel with each task, so workers of an existing cluster (`--scheduler
tcp://HOST:8786`) need only the taviro package and taviro-tool (`--tool` as the workers find it).
"""
import argparse
import csv
import os
import statistics
import sys
import tempfile
import time

from .bot_file import load_bot, play_bot
from .clocks import hundredths, nth_clock
from .serve_process import find_tool

COLUMNS = ["bot", "market", "clock", "final_net_worth", "index_change", "trades", "game_over_reason"]


def play_one(bot_name, bot_source, market_name, market_bytes, clock, tool, days_limit):
    """One game on a worker: answers its CSV row (a dict of COLUMNS, plus `return`)."""
    row = {"bot": bot_name, "market": market_name, "clock": clock}
    with tempfile.TemporaryDirectory(prefix="taviro-sweep-") as folder:
        market = os.path.join(folder, market_name)
        with open(market, "wb") as f:
            f.write(market_bytes)
        try:
            start, end, summary, reason = play_bot(load_bot(bot_source, bot_name), market, clock, tool,
                                                   days_limit)
        except Exception as error:  # a failing bot fails its game, not the sweep
            return {**row, "final_net_worth": None, "index_change": None, "trades": None, "return": None,
                    "game_over_reason": f"error: {type(error).__name__}: {error}"}
    return {**row, "final_net_worth": end.net_worth, "index_change": end.index / start.index - 1,
            "trades": summary["profitableTrades"] + summary["breakEvenTrades"] + summary["losingTrades"],
            "return": end.net_worth / start.net_worth - 1, "game_over_reason": reason}


def progress_bar(done, total, started, out):
    width = 40
    filled = width * done // total
    elapsed = time.monotonic() - started
    out.write(f"\r[{'#' * filled}{'.' * (width - filled)}] {done}/{total} games, {elapsed:.1f} s")
    if done == total:
        out.write("\n")
    out.flush()


def run_games(client, bot_file, market_file, clocks, tool, days_limit, out=None):
    """Plays a game at each of `clocks` and answers their rows in that order, drawing a progress bar
    on `out`. The bot's source and the company file's bytes go to the workers once."""
    from distributed import as_completed
    out = out or sys.stderr
    with open(bot_file) as f:
        bot_source = f.read()
    bot_name = os.path.basename(bot_file)
    load_bot(bot_source, bot_name)  # a bot that does not load stops here, before any game
    with open(market_file, "rb") as f:
        market = client.scatter(f.read(), broadcast=True)
    futures = [client.submit(play_one, bot_name, bot_source, os.path.basename(market_file), market, clock, tool,
                             days_limit, pure=False) for clock in clocks]
    started = time.monotonic()
    progress_bar(0, len(futures), started, out)
    for done, _ in enumerate(as_completed(futures), start=1):
        progress_bar(done, len(futures), started, out)
    return client.gather(futures)


def summary_lines(rows):
    """The summary table of the finished games, as text lines."""
    played = [r for r in rows if r["final_net_worth"] is not None]
    lines = [f"{len(played)} games played" + (f", {len(rows) - len(played)} failed" if len(played) < len(rows) else "")]
    if not played:
        return lines
    lines.append(f"{'':18}{'mean':>14}{'median':>14}{'spread (sd)':>14}{'min':>14}{'max':>14}")
    for caption, values, shown in (("final net worth", [r["final_net_worth"] for r in played], "{:,.2f}"),
                                   ("return %", [r["return"] * 100 for r in played], "{:+.2f}"),
                                   ("index change %", [r["index_change"] * 100 for r in played], "{:+.2f}")):
        spread = statistics.stdev(values) if len(values) > 1 else 0.0
        figures = (statistics.mean(values), statistics.median(values), spread, min(values), max(values))
        lines.append(f"{caption:18}" + "".join(f"{shown.format(v):>14}" for v in figures))
    beating = sum(r["return"] > r["index_change"] for r in played)
    lines.append(f"beat the index in {beating} of {len(played)} games ({beating / len(played):.1%})")
    return lines


def write_csv(rows, path):
    with open(path, "w", newline="") as f:
        writer = csv.DictWriter(f, fieldnames=COLUMNS, extrasaction="ignore")
        writer.writeheader()
        writer.writerows(rows)


def parse_arguments(argv):
    parser = argparse.ArgumentParser(prog="python3 -m taviro.sweep", description=__doc__.splitlines()[0])
    parser.add_argument("bot", help="the bot file: Python source defining play(game) or act(observation)")
    parser.add_argument("--market", required=True, help="the company file every game starts from")
    parser.add_argument("--games", type=int, default=200, help="how many games (default 200)")
    parser.add_argument("--clock", default="09:30:00.00",
                        help="the first game's start clock; each further game starts at another clock")
    parser.add_argument("--days", type=int, help="end each game after this many game days")
    parser.add_argument("--scheduler", help="the address of an existing Dask scheduler, e.g. tcp://HOST:8786")
    parser.add_argument("--workers", type=int, help="workers of the local cluster (default: the processors)")
    parser.add_argument("--tool", help="taviro-tool as the workers find it (default: $TAVIRO_TOOL, PATH, "
                                       "build/tools)")
    parser.add_argument("--out", default="sweep.csv", help="the CSV file of the games (default sweep.csv)")
    args = parser.parse_args(argv)
    if args.games < 1:
        parser.error("--games must be 1 or more")
    if args.days is not None and args.days < 1:
        parser.error("--days must be 1 or more")
    try:
        hundredths(args.clock)
    except ValueError as error:
        parser.error(str(error))
    return args


def main(argv=None):
    args = parse_arguments(argv)
    from distributed import Client, LocalCluster
    tool = args.tool if args.scheduler else find_tool(args.tool)
    clocks = [nth_clock(args.clock, n) for n in range(args.games)]
    if args.scheduler:
        with Client(args.scheduler) as client:
            rows = run_games(client, args.bot, args.market, clocks, tool, args.days)
    else:
        workers = args.workers or os.cpu_count()
        with LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                          dashboard_address=None) as cluster, Client(cluster) as client:
            rows = run_games(client, args.bot, args.market, clocks, tool, args.days)
    write_csv(rows, args.out)
    print("\n".join(summary_lines(rows)))
    print(f"games written to {args.out}")
    return 0 if all(r["final_net_worth"] is not None for r in rows) else 1


if __name__ == "__main__":
    sys.exit(main())
