"""`Game`: one game of Taviro Market served by `taviro-tool serve`."""
import json

from .answers import Advance, Observation, PlacedOrder
from .errors import ServeEnded, error_from_answer
from .serve_process import ServeProcess, serve_command

PROTOCOL_VERSION = 2
DAY_LIMIT_REASON = "day limit"

_encode = json.JSONEncoder(separators=(",", ":")).encode
_decode = json.loads


def _fields(**given):
    """The request fields given, under their protocol names (Python's `id_` is `id`)."""
    return {name.rstrip("_"): value for name, value in given.items() if value is not None}


class Game:
    """A game started from a company file (`market`) or a saved game (`saved`) at a start clock.

    Use it as a context manager, or call `close()`. Every method sends one request and raises a
    `TaviroError` (with serve's `code`) when the answer is an error. `days_limit`, when given,
    ends the game for the bot after that many game days: `over` turns true, with the reason
    "day limit".
    """

    def __init__(self, market=None, saved=None, clock="09:30:00.00", tool=None, days_limit=None,
                 connection=None):
        self.clock = clock
        self.days_limit = days_limit
        self.days_played = 0
        self.over = False
        self.reason = None
        self.final = None
        self._connection = connection or ServeProcess(serve_command(tool, market, saved, clock))
        try:
            answer = self.request("version")
        except BaseException:
            self._connection.close()
            raise
        self.protocol_version = answer["protocolVersion"]
        if self.protocol_version < PROTOCOL_VERSION:
            self.close()
            raise ServeEnded(f"taviro-tool speaks protocol {self.protocol_version}, this package needs "
                             f"{PROTOCOL_VERSION} or later")

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        if self._connection is not None:
            self._connection.close()
            self._connection = None

    # Raw requests.

    def request(self, request, **fields):
        """Sends one request (fields under their protocol names) and answers its decoded answer."""
        body = {"request": request, **fields}
        answer = _decode(self._connection.exchange((_encode(body) + "\n").encode(), 1)[0])
        if not answer["ok"]:
            raise error_from_answer(answer, body)
        return answer

    def pipeline(self, requests):
        """Sends several requests (dicts with "request") in one write and answers their answers in
        order: a decoded answer, or the `TaviroError` of an error answer (not raised)."""
        if not requests:
            return []
        lines = "".join(_encode(r) + "\n" for r in requests).encode()
        answers = [_decode(line) for line in self._connection.exchange(lines, len(requests))]
        return [a if a["ok"] else error_from_answer(a, r) for a, r in zip(answers, requests)]

    # Reading the game.

    def observe(self, options=None):
        """Everything a bot reads in one request; `options` lists symbols (or "Index") whose
        option series to add."""
        return Observation.from_json(self.request("observe", **_fields(options=options)))

    def state(self, what, symbol=None):
        """A window's view (`state` request) as its decoded JSON."""
        return self.request("state", **_fields(what=what, symbol=symbol))

    def version(self):
        return self.request("version")["protocolVersion"]

    # Time.

    def advance(self, days=None, seconds=None, answer=None, observe=False):
        """Plays on by `days` game days or `seconds` of the virtual clock; answers what happened.
        With a day limit, an advance by days stops at the limit. `observe` also observes the game
        after it, in the same exchange with serve: the answer's `observation`."""
        if self.over:
            return Advance([], [], [], [], [], [], True, self.final, self.observe() if observe else None)
        if days is not None and self.days_limit is not None:
            days = min(days, self.days_limit - self.days_played)
        request = {"request": "advance", **_fields(days=days, seconds=seconds, answer=answer)}
        if not observe:
            return self.advanced(self.request(**request))
        advanced, observed = self.pipeline([request, {"request": "observe"}])
        for answer in (advanced, observed):
            if isinstance(answer, Exception):
                raise answer
        return self.advanced(advanced, Observation.from_json(observed))

    def advanced(self, answer, observation=None):
        """Takes the answer of an advance (sent by `advance` or in a pipeline) into the game's
        count of days and end, and answers it typed."""
        result = Advance.from_json(answer, observation)
        self.days_played += len(result.days)
        if result.game_over:
            self.over, self.reason, self.final = True, result.reason, result.final
        elif self.days_limit is not None and self.days_played >= self.days_limit:
            self.over, self.reason = True, DAY_LIMIT_REASON
        return result

    # Orders.

    def buy(self, symbol, quantity=None, price=None, margin=None, limit=None, fill=None, time=None):
        return PlacedOrder.from_json(self.request("buy", **_fields(
            symbol=symbol, quantity=quantity, price=price, margin=margin, limit=limit, fill=fill, time=time)))

    def sell(self, id_, quantity=None, price=None, limit=None, fill=None, time=None):
        return PlacedOrder.from_json(self.request("sell", **_fields(
            id=id_, quantity=quantity, price=price, limit=limit, fill=fill, time=time)))

    def cancel(self, id_):
        """Withdraws a waiting order (answering the game's question Yes); true when withdrawn."""
        return self.request("cancel", id=id_, answer="yes")["cancelled"]

    def option_order(self, symbol, series, action, quantity=None, premium=None, limit=None, fill=None,
                     time=None):
        return PlacedOrder.from_json(self.request("option-order", **_fields(
            symbol=symbol, series=series, action=action, quantity=quantity, premium=premium, limit=limit,
            fill=fill, time=time)))

    def close_out(self, id_, quantity=None, premium=None):
        return PlacedOrder.from_json(self.request("close-out", **_fields(id=id_, quantity=quantity,
                                                                         premium=premium)))

    def exercise(self, id_, quantity=None):
        return PlacedOrder.from_json(self.request("exercise", **_fields(id=id_, quantity=quantity)))

    # Bank and files.

    def borrow(self, amount, take_most=False):
        """Borrows `amount`; `take_most` answers Yes to the bank's offer of the most that is left."""
        return self.request("borrow", **_fields(amount=amount, answer="yes" if take_most else None))

    def payback(self, amount):
        return self.request("payback", amount=amount)

    def save(self, file):
        return self.request("save", file=str(file))["file"]
