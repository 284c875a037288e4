#!/usr/bin/env python3
"""A trading bot that plays Taviro Market through `taviro-tool serve`.

Every game month it buys the three cheapest stocks, every day it sells any
position that stands 10 % above its purchase price, and when the game ends
(after five game years) it prints its net worth against the composite index.
Standard library only; see tools/PROTOCOL.md for the requests it sends.
"""
import argparse
import json
import subprocess
import sys


class Game:
    """One game served by taviro-tool: a request goes out as a line of JSON,
    its answer comes back as one."""

    def __init__(self, command):
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, encoding="utf-8", bufsize=1)

    def ask(self, request, **fields):
        self.process.stdin.write(json.dumps({"request": request, **fields}, separators=(",", ":")) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            sys.exit("taviro-tool ended without an answer to " + request)
        return json.loads(line)

    def close(self):
        self.ask("quit")
        self.process.wait()


def buy_cheapest(game, count, cash_share):
    """Buys the `count` cheapest stocks at their last close, each with a
    share of the available cash, in whole hundreds of shares."""
    companies = game.ask("state", what="companies")["companies"]
    cash = game.ask("state", what="summary")["availCash"]
    listed = [c for c in companies if not c["defunct"] and c["close"] > 0]
    for company in sorted(listed, key=lambda c: c["close"])[:count]:
        quantity = int(cash * cash_share / company["close"] / 100) * 100
        if quantity > 0:
            game.ask("buy", symbol=company["symbol"], quantity=quantity)


def sell_winners(game, gain):
    """Puts a sale order on every stock position whose market price stands
    `gain` above its purchase price, unless one is already on it."""
    account = game.ask("state", what="account")
    on_sale = {row["id"] for row in account["unfilled"] if row["order"] == "Secondary"}
    for row in account["portfolio"]:
        if row["type"] == "Long Equity" and row["id"] not in on_sale and row["marketPrice"] >= row["price"] * gain:
            game.ask("sell", id=row["id"])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", default="build/tools/taviro-tool", help="the taviro-tool program")
    parser.add_argument("--market", default="data/standard.cos", help="the company file to start from")
    parser.add_argument("--clock", default="09:30:00.00", help="the game's start clock, HH:MM:SS.CC")
    args = parser.parse_args()

    game = Game([args.tool, "serve", "--company-file", args.market, "--clock", args.clock])
    start_worth = game.ask("state", what="summary")["netWorth"]
    start_index = game.ask("state", what="index")["index"]["days"][0]
    month = None
    while True:
        advanced = game.ask("advance", days=1)
        if advanced["gameOver"]:
            final = advanced["final"]
            break
        today = advanced["days"][-1]["date"]
        this_month = today.split()[1]
        if this_month != month:
            month = this_month
            buy_cheapest(game, count=3, cash_share=0.25)
        sell_winners(game, gain=1.10)
    game.close()

    summary = final["summary"]
    worth = summary["netWorth"]
    index = final["day"]["index"]
    print(f"Game over on {summary['date'].strip()} after {summary['yearsPlayed']} game years.")
    print(f"Net worth:        $ {start_worth:,.2f} -> $ {worth:,.2f} ({(worth / start_worth - 1) * 100:+.1f} %)")
    print(f"Composite index:    {start_index:,.2f} ->   {index:,.2f} ({(index / start_index - 1) * 100:+.1f} %)")
    print(f"Capital gains:    $ {summary['capitalGains']:,.2f} from {summary['profitableTrades']} profitable "
          f"and {summary['losingTrades']} losing trades")


if __name__ == "__main__":
    main()
