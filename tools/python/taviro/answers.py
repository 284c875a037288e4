"""Typed answers of serve: what `observe`, `advance` and the order requests give back."""
from dataclasses import dataclass, field
from typing import Optional


@dataclass(frozen=True)
class OptionTerms:
    series: int
    call: bool
    strike: float
    expiry: str
    index: bool
    shares: int

    @classmethod
    def from_json(cls, j):
        if j is None:
            return None
        return cls(j["series"], j["call"], j["strike"], j["expiry"], j["index"], j["shares"])


@dataclass(frozen=True)
class SecondaryOrder:
    """The order a position carries: `action` "sell", "close-out", "exercise" or "assignment"."""
    action: str
    quantity: int
    price: float
    limit: float
    fill: str
    time: str
    date: Optional[str]

    @classmethod
    def from_json(cls, j):
        if j is None:
            return None
        return cls(j["action"], j["quantity"], j["price"], j["limit"], j["fill"], j["time"], j["date"])


@dataclass(frozen=True)
class Position:
    id: int
    symbol: str
    type: str
    quantity: int
    price: float
    date: Optional[str]
    commission: float
    market_price: float
    market_value: float
    margin: float
    loan: float
    option: Optional[OptionTerms]
    order: Optional[SecondaryOrder]

    @classmethod
    def from_json(cls, j):
        return cls(j["id"], j["symbol"], j["type"], j["quantity"], j["price"], j["date"], j["commission"],
                   j["marketPrice"], j["marketValue"], j["margin"], j["loan"],
                   OptionTerms.from_json(j["option"]), SecondaryOrder.from_json(j["order"]))


@dataclass(frozen=True)
class WaitingOrder:
    """An opening order not filled yet: `action` "buy" or "write"."""
    id: int
    symbol: str
    type: str
    action: str
    quantity: int
    price: float
    limit: float
    margin: float
    fill: str
    time: str
    date: Optional[str]
    option: Optional[OptionTerms]

    @classmethod
    def from_json(cls, j):
        return cls(j["id"], j["symbol"], j["type"], j["action"], j["quantity"], j["price"], j["limit"],
                   j["margin"], j["fill"], j["time"], j["date"], OptionTerms.from_json(j["option"]))


@dataclass(frozen=True)
class Company:
    symbol: str
    last_trade: float
    close: float
    high: float
    low: float
    volume: int
    trades_options: bool
    defunct: bool

    @classmethod
    def from_json(cls, j):
        return cls(j["symbol"], j["lastTrade"], j["close"], j["high"], j["low"], j["volume"],
                   j["tradesOptions"], j["defunct"])


@dataclass(frozen=True)
class Loan:
    """The bank loan as booked."""
    principal: float
    interest: float
    rate: float
    total: float
    arrears: float
    credit_rating: str
    loan_date: Optional[str]

    @classmethod
    def from_json(cls, j):
        return cls(j["principal"], j["interest"], j["rate"], j["total"], j["arrears"], j["creditRating"],
                   j["loanDate"])


@dataclass(frozen=True)
class Series:
    series: int
    call: bool
    strike: float
    expiry: str
    last: float
    volume: int
    open_interest: int

    @classmethod
    def from_json(cls, j):
        return cls(j["series"], j["call"], j["strike"], j["expiry"], j["last"], j["volume"], j["openInterest"])


@dataclass(frozen=True)
class Observation:
    """One look at the game: everything a step-style bot reads. `options` holds the series of the
    underlyings asked for, by the names they were asked by (empty when none were asked for).
    `elapsed_ms`, the real time since serve started, is the one member that does not follow from
    the game: two observations of the same game compare equal whatever it is."""
    date: str
    date_text: str
    clock: str
    elapsed_ms: int = field(compare=False)
    days_played: int
    cash: float
    net_worth: float
    market_value: float
    broker_loan: float
    bank_loan: float
    capital_gains: float
    index: float
    average: float
    loan: Loan
    positions: list
    orders: list
    companies: list
    options: dict
    game_over: bool

    @classmethod
    def from_json(cls, j):
        return cls(j["date"], j["dateText"], j["clock"], j["elapsedMs"], j["daysPlayed"], j["cash"],
                   j["netWorth"], j["marketValue"], j["brokerLoan"], j["bankLoan"], j["capitalGains"],
                   j["index"], j["average"], Loan.from_json(j["loan"]),
                   [Position.from_json(p) for p in j["positions"]],
                   [WaitingOrder.from_json(o) for o in j["orders"]],
                   [Company.from_json(c) for c in j["companies"]],
                   {k: [Series.from_json(s) for s in v] for k, v in j.get("options", {}).items()},
                   j["gameOver"])

    def company(self, symbol):
        """The company of `symbol`, matched without regard to case, or None."""
        wanted = symbol.strip().upper()
        return next((c for c in self.companies if c.symbol.upper() == wanted), None)


_TRADE_MEMBERS = ("id", "symbol", "type", "option", "side", "action", "quantity", "price", "commission", "gain",
                  "partial", "remaining", "note")

# Each kind's own members, beside those every event has (kind, date, cash, cash change). A kind
# that is not here is one a later serve added: a bot ignores it, or reads its members as they came.
EVENT_MEMBERS = {
    "fill": _TRADE_MEMBERS,
    "exercise": _TRADE_MEMBERS,
    "assignment": _TRADE_MEMBERS,
    "cover-sale": _TRADE_MEMBERS,
    "cover-purchase": _TRADE_MEMBERS,
    # Shares taken up ("in", a new position) or delivered ("out", sold from a position) at the strike
    # by an equity option's exercise or assignment; the event before it is that settlement.
    "delivery": ("id", "symbol", "type", "option", "direction", "quantity", "price", "commission", "gain",
                 "remaining", "note"),
    # An order dropped unfilled; `reason` is "day-ended", "too-old", "expired" or "not-held".
    "lapse": ("id", "symbol", "type", "option", "side", "action", "quantity", "price", "reason"),
    "expiry": ("id", "symbol", "type", "option", "quantity", "gain"),
    "margin-call": ("id", "symbol", "type", "option", "quantity", "amount", "soldOut"),
    "loan-repayment": ("amount", "principal", "interest", "arrears", "creditRating"),
    "rating": ("from", "to"),
    "income": ("gross", "expenses", "tax"),
    "capital-gains-tax": ("amount",),
    "game-over": ("reason",),
}


@dataclass(frozen=True)
class Event:
    """Something that happened during an advance: `kind` is serve's `event`, `members` its own
    members by their protocol names (e.g. `members["quantity"]`), and `option` the contract's
    terms where the event is about an option record. `cash_change` is the event's own movement of
    the available cash."""
    kind: str
    date: str
    date_text: str
    cash: float
    cash_change: float
    members: dict = field(default_factory=dict)
    option: Optional[OptionTerms] = None

    @classmethod
    def from_json(cls, j):
        members = dict(j)
        return cls(members.pop("event"), members.pop("date"), members.pop("dateText"), members.pop("cash"),
                   members.pop("cashChange"), members, OptionTerms.from_json(members.get("option")))

    @property
    def known(self):
        """Whether the kind is one this package knows (a later serve may add kinds)."""
        return self.kind in EVENT_MEMBERS

    def __getitem__(self, name):
        return self.members[name]

    def get(self, name, default=None):
        return self.members.get(name, default)


@dataclass(frozen=True)
class Day:
    """A game day that started during an advance."""
    date: str
    date_text: str
    index: float
    average: float
    cash: float

    @classmethod
    def from_json(cls, j):
        return cls(j.get("dateIso"), j["date"], j["index"], j["average"], j["cash"])


@dataclass(frozen=True)
class Advance:
    """What an advance played: its days and events in order, and the game's end where it came."""
    days: list
    events: list
    messages: list
    questions: list
    mails: list
    commentary: list
    game_over: bool
    final: Optional[dict]
    observation: Optional[Observation] = None

    @classmethod
    def from_json(cls, j, observation=None):
        return cls([Day.from_json(d) for d in j["days"]], [Event.from_json(e) for e in j.get("events", ())],
                   j["messages"], j["questions"], j["mails"], j["commentary"], j["gameOver"], j.get("final"),
                   observation)

    def of_kind(self, kind):
        return [e for e in self.events if e.kind == kind]

    @property
    def reason(self):
        """The game-over message, when the game ended."""
        over = self.of_kind("game-over")
        return over[-1]["reason"] if over else None


@dataclass(frozen=True)
class PlacedOrder:
    """An order recorded by `buy`, `sell`, `option-order`, `close-out` or `exercise`."""
    id: int
    form: dict

    @classmethod
    def from_json(cls, j):
        return cls(j["id"], j["form"])
