import re

import pytest

import taviro


def test_a_new_game_observed_in_one_request(tool, market):
    with taviro.Game(market=market, tool=tool) as game:
        assert game.protocol_version >= 2
        seen = game.observe()
    assert re.fullmatch(r"\d{4}-\d\d-\d\d", seen.date)
    assert seen.cash == seen.net_worth == 10000
    assert seen.positions == [] and seen.orders == []
    assert seen.companies and all(c.symbol == c.symbol.strip() for c in seen.companies)
    assert seen.company(seen.companies[0].symbol.lower()) == seen.companies[0]
    assert seen.clock == "09:30:00.00" and seen.elapsed_ms >= 0
    assert seen.game_over is False and seen.options == {}


def test_options_observed_on_request(tool, market):
    with taviro.Game(market=market, tool=tool) as game:
        symbol = next(c.symbol for c in game.observe().companies if c.trades_options)
        seen = game.observe(options=["index", symbol.lower(), f" {symbol} ", "index"])
        listed = game.state("options")["series"]
        with pytest.raises(taviro.Refused) as raised:
            game.observe(options=[symbol, "NOPE"])
        assert raised.value.code == "unknown-symbol"
    # One list a name asked for, by the name as asked, its padding left out.
    assert list(seen.options) == ["index", symbol.lower(), symbol]
    assert seen.options[symbol.lower()] == seen.options[symbol]
    for name, underlying in (("index", "Index"), (symbol, symbol)):
        rows = [r for r in listed if r["symbol"].strip() == underlying]
        assert [(s.series, s.call, s.strike, s.last, s.volume, s.open_interest) for s in seen.options[name]] == [
            (r["series"], r["type"] == "Call", r["strike"], r["last"], r["volume"], r["openInterest"]) for r in rows]
        assert all(re.fullmatch(r"\d{4}-\d\d-\d\d", s.expiry) for s in seen.options[name])


def test_a_fill_is_an_event_and_the_events_account_for_every_cash_move(tool, market, events):
    with taviro.Game(market=market, tool=tool) as game:
        before = game.observe()
        cheapest = min((c for c in before.companies if c.close > 0), key=lambda c: c.close)
        order = game.buy(cheapest.symbol.lower(), 100)
        assert order.form["quantity"] == 100
        assert [(o.id, o.action) for o in game.observe().orders] == [(order.id, "buy")]
        moves = []
        for _ in range(40):
            moves += game.advance(days=1).events
        after = game.observe()
        game.sell(order.id, price=cheapest.close * 2)
        selling = game.observe()
    fills = [e for e in moves if e.kind == "fill" and e["id"] == order.id]
    assert fills and fills[0]["action"] == "buy" and fills[0]["quantity"] == 100
    assert fills[0].cash_change < 0
    assert round(before.cash + sum(e.cash_change for e in moves), 2) == round(after.cash, 2)
    held = [p for p in after.positions if p.id == order.id]
    assert held and held[0].symbol == cheapest.symbol and held[0].option is None and held[0].order is None
    assert held[0].market_price == after.company(cheapest.symbol).close
    assert held[0].market_value == held[0].quantity * held[0].market_price
    sale = next(p.order for p in selling.positions if p.id == order.id)
    assert (sale.action, sale.quantity, sale.price, sale.date) == ("sell", 100, cheapest.close * 2, selling.date)


@pytest.mark.parametrize("call, error, code", [
    (lambda g: g.buy("HIL", -5), taviro.RequestError, "bad-field"),
    (lambda g: g.request("buy", symbol="HIL", colour="red"), taviro.RequestError, "unknown-field"),
    (lambda g: g.request("dance"), taviro.RequestError, "unknown-request"),
    (lambda g: g.buy("NOPE", 100), taviro.Refused, "unknown-symbol"),
    (lambda g: g.sell(999), taviro.Refused, "unknown-id"),
    (lambda g: g.sell(1), taviro.Refused, "refused"),
])
def test_errors_carry_their_codes_and_change_nothing(tool, market, call, error, code):
    with taviro.Game(market=market, tool=tool) as game:
        game.buy("HIL", 100)
        before = game.observe()
        with pytest.raises(error) as raised:
            call(game)
        assert raised.value.code == code and raised.value.message
        assert game.observe() == before


def test_a_start_that_fails_says_why(tool, tmp_path):
    with pytest.raises(taviro.ServeEnded, match="status 1"):
        taviro.Game(market=tmp_path / "missing.cos", tool=tool)


def test_a_pipeline_answers_in_order_without_raising(tool, market):
    with taviro.Game(market=market, tool=tool) as game:
        answers = game.pipeline([{"request": "buy", "symbol": "NOPE"}, {"request": "version"},
                                 {"request": "observe"}])
    assert isinstance(answers[0], taviro.Refused) and answers[0].code == "unknown-symbol"
    assert answers[1]["protocolVersion"] == game.protocol_version
    assert answers[2]["cash"] == 10000


def test_the_day_limit_ends_the_game_for_the_bot(tool, market):
    with taviro.Game(market=market, tool=tool, days_limit=3) as game:
        assert len(game.advance(days=2).days) == 2
        assert len(game.advance(days=5).days) == 1
        assert game.over and game.reason == taviro.DAY_LIMIT_REASON
        assert game.advance(days=1).days == []
        assert game.days_played == 3


def test_the_same_clock_plays_the_same_game(tool, market):
    def played(clock):
        with taviro.Game(market=market, tool=tool, clock=clock) as game:
            observation = game.advance(days=10, observe=True).observation
            assert observation == game.observe()
            return observation
    assert played("10:00:00.00") == played("10:00:00.00")
    assert played("10:00:00.00") != played("10:00:00.01")


def _advance_until(game, kind, days=10):
    """The events of advances a day at a time until one of the kind came."""
    events = []
    for _ in range(days):
        events += game.advance(days=1).events
        if any(e.kind == kind for e in events):
            break
    return events


def test_shares_taken_up_and_delivered_and_an_order_lapsed_are_events_with_their_members(tool, market, events):
    with taviro.Game(market=market, tool=tool) as game:
        # A call exercised takes up its shares; a put exercised delivers them from the position.
        call = game.option_order("hil", 1, "buy", quantity=1).id
        game.advance(days=1)
        game.exercise(call)
        taken = _advance_until(game, "delivery")
        put = game.option_order("hil", 3, "buy", quantity=1).id
        game.advance(days=1)
        game.exercise(put)
        delivered = _advance_until(game, "delivery")
        lapsing = game.buy("HIL", 100, price=1, limit=1, time="Day")
        lapsed = _advance_until(game, "lapse")
    moved = taken + delivered + lapsed
    for event in moved:
        assert event.known and set(event.members) == set(taviro.EVENT_MEMBERS[event.kind]), event
    exercise, take_up = [e for e in taken if e.kind in ("exercise", "delivery")]
    assert exercise["id"] == call and exercise.option.call and exercise.cash_change == 0
    assert take_up["direction"] == "in" and take_up["quantity"] == 100 and take_up["price"] == exercise.option.strike
    assert take_up.cash_change == -(100 * take_up["price"] + take_up["commission"])
    delivery = next(e for e in delivered if e.kind == "delivery")
    assert delivery["direction"] == "out" and delivery["id"] == take_up["id"] and delivery["remaining"] == 0
    assert round(delivery.cash_change, 2) == round(100 * delivery["price"] - delivery["commission"], 2)
    lapse = next(e for e in lapsed if e.kind == "lapse")
    assert lapse["id"] == lapsing.id and lapse["reason"] == "day-ended" and lapse["side"] == "open"
    assert lapse.cash_change == 0 and lapse.option is None


def test_the_days_of_an_advance_have_their_iso_dates_beside_the_texts(tool, market):
    months = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()
    with taviro.Game(market=market, tool=tool) as game:
        days = game.advance(days=3).days
    assert len(days) == 3
    for day in days:
        _, month, number, year = day.date_text.replace(",", "").split()
        assert day.date == f"{int(year):04d}-{months.index(month) + 1:02d}-{int(number):02d}"


def test_every_event_of_a_year_has_the_members_the_package_lists_for_its_kind(tool, market, events):
    seen = set()
    with taviro.Game(market=market, tool=tool) as game:
        for week in range(52):
            game.request("buy", symbol="HIL", quantity=300, margin=4000, fill="Any part")
            game.option_order("index", 1 + week % 8, "sell" if week % 2 else "buy", quantity=2)
            for event in game.advance(days=5).events:
                seen.add(event.kind)
                assert event.known and set(event.members) == set(taviro.EVENT_MEMBERS[event.kind]), event
            for position in game.observe().positions:
                if position.option is None and position.id % 2:
                    game.sell(position.id)
    assert {"fill", "expiry", "income", "loan-repayment"} <= seen
