#!/usr/bin/env python3
"""A trading bot that plays Taviro Market through the `taviro` package.

Every game month it buys the three cheapest stocks, every day it sells any
position that stands 10 % above its purchase price, and when the game ends
(after five game years) it prints its net worth against the composite index.
`play(game)` is the bot itself, so `python3 -m taviro.sweep` can play it many times.
"""
import argparse

import taviro


def buy_cheapest(game, observation, count, cash_share):
    """Buys the `count` cheapest stocks at their last close, each with a
    share of the available cash, in whole hundreds of shares."""
    listed = [c for c in observation.companies if not c.defunct and c.close > 0]
    for company in sorted(listed, key=lambda c: c.close)[:count]:
        quantity = int(observation.cash * cash_share / company.close / 100) * 100
        if quantity > 0:
            game.buy(company.symbol, quantity)


def sell_winners(game, observation, gain, on_sale):
    """Puts a sale order on every stock position whose market price stands
    `gain` above its purchase price, unless the bot already put one on it
    (`on_sale`, the ids it did)."""
    prices = {c.symbol: c.last_trade for c in observation.companies}
    on_sale &= {p.id for p in observation.positions}
    for position in observation.positions:
        if position.type == "Long Equity" and position.id not in on_sale and prices[position.symbol] >= position.price * gain:
            game.sell(position.id)
            on_sale.add(position.id)


def play(game):
    """Plays the game to its end."""
    month = None
    on_sale = set()
    while True:
        observation = game.advance(days=1, observe=True).observation
        if game.over:
            return
        this_month = observation.date[:7]
        if this_month != month:
            month = this_month
            buy_cheapest(game, observation, count=3, cash_share=0.25)
        sell_winners(game, observation, gain=1.10, on_sale=on_sale)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", help="the taviro-tool program (default: $TAVIRO_TOOL, PATH, build/tools)")
    parser.add_argument("--market", default="data/standard.cos", help="the company file to start from")
    parser.add_argument("--clock", default="09:30:00.00", help="the game's start clock, HH:MM:SS.CC")
    args = parser.parse_args()

    with taviro.Game(market=args.market, clock=args.clock, tool=args.tool) as game:
        start = game.observe()
        play(game)
        summary = game.final["summary"]
        index = game.final["day"]["index"]
    worth = summary["netWorth"]
    print(f"Game over on {summary['date'].strip()} after {summary['yearsPlayed']} game years.")
    print(f"Net worth:        $ {start.net_worth:,.2f} -> $ {worth:,.2f} ({(worth / start.net_worth - 1) * 100:+.1f} %)")
    print(f"Composite index:    {start.index:,.2f} ->   {index:,.2f} ({(index / start.index - 1) * 100:+.1f} %)")
    print(f"Capital gains:    $ {summary['capitalGains']:,.2f} from {summary['profitableTrades']} profitable "
          f"and {summary['losingTrades']} losing trades")


if __name__ == "__main__":
    main()
