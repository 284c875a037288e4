import subprocess
import sys

import taviro
from taviro.bot_file import load_bot, play_bot


def test_the_bargain_bot_trades_until_the_day_limit(tool, market, bargain_bot_file):
    with open(bargain_bot_file) as f:
        bot = load_bot(f.read(), "bargain_bot.py")
    with taviro.Game(market=market, tool=tool, days_limit=60) as game:
        bot.play(game)
        assert game.reason == taviro.DAY_LIMIT_REASON
        seen = game.observe()
    assert seen.positions
    assert all(p.type == "Long Equity" for p in seen.positions)


def test_the_bargain_bot_plays_five_years(tool, market, bargain_bot_file):
    shown = subprocess.run([sys.executable, bargain_bot_file, "--tool", tool, "--market", market],
                           capture_output=True, text=True, check=True).stdout
    assert "after 5 game years" in shown and "Net worth:" in shown and "Composite index:" in shown


STEP_BOT = """
def act(observation):
    if observation.positions or observation.orders:
        return []
    return [{"request": "buy", "symbol": observation.companies[0].symbol, "quantity": 100}]
"""


def test_a_step_style_bot_plays_through_the_environment(tool, market):
    start, end, summary, reason = play_bot(load_bot(STEP_BOT, "step_bot.py"), market, "09:30:00.00", tool,
                                           days_limit=10)
    assert reason == taviro.DAY_LIMIT_REASON
    assert start.positions == [] and [p.symbol for p in end.positions] == [start.companies[0].symbol]
    assert summary["daysPlayed"] == end.days_played
