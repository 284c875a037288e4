import csv

import pytest

from taviro import sweep
from taviro.clocks import clock_text, hundredths, nth_clock


def test_a_sweep_on_two_workers_writes_every_game_and_sums_them_up(tool, market, bargain_bot_file, tmp_path,
                                                                   capsys):
    out = tmp_path / "games.csv"
    status = sweep.main([bargain_bot_file, "--market", market, "--games", "4", "--days", "25",
                         "--workers", "2", "--tool", tool, "--out", str(out)])
    assert status == 0
    with open(out) as f:
        rows = list(csv.DictReader(f))
    assert list(rows[0]) == sweep.COLUMNS
    assert [r["clock"] for r in rows] == [nth_clock("09:30:00.00", n) for n in range(4)]
    assert {r["bot"] for r in rows} == {"bargain_bot.py"} and {r["market"] for r in rows} == {"standard.cos"}
    assert {r["game_over_reason"] for r in rows} == {"day limit"}
    assert len({r["final_net_worth"] for r in rows}) > 1
    shown = capsys.readouterr()
    assert "4 games played" in shown.out and "beat the index in" in shown.out
    assert "4/4 games" in shown.err


def test_a_failing_bot_fails_its_games_not_the_sweep(tool, market, tmp_path):
    bot = tmp_path / "broken.py"
    bot.write_text("def play(game):\n    game.advance(days=1)\n    raise ValueError('no idea')\n")
    out = tmp_path / "games.csv"
    status = sweep.main([str(bot), "--market", market, "--games", "2", "--workers", "2", "--tool", tool,
                         "--out", str(out)])
    assert status == 1
    with open(out) as f:
        assert {r["game_over_reason"] for r in csv.DictReader(f)} == {"error: ValueError: no idea"}


def test_the_summary_compares_each_game_with_its_index():
    rows = [{"final_net_worth": w, "return": r, "index_change": i}
            for w, r, i in ((11000, 0.10, 0.05), (9000, -0.10, 0.02), (12000, 0.20, 0.25))]
    rows.append({"final_net_worth": None, "return": None, "index_change": None})
    lines = sweep.summary_lines(rows)
    assert lines[0] == "3 games played, 1 failed"
    assert lines[2].split()[3:6] == ["10,666.67", "11,000.00", "1,527.53"]
    assert lines[-1] == "beat the index in 1 of 3 games (33.3%)"


@pytest.mark.parametrize("clock", ["9:30", "24:00:00.00", "09:60:00.00", "09:30:00.5"])
def test_a_bad_clock_is_refused(clock):
    with pytest.raises(ValueError):
        hundredths(clock)


def test_clocks_step_round_the_day():
    assert clock_text(hundredths("23:59:59.99") + 1) == "00:00:00.00"
    assert len({nth_clock("00:00:00.00", n) for n in range(5000)}) == 5000
