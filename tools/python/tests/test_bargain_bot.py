import subprocess
import sys

import taviro
from taviro.bot_file import load_bot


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
