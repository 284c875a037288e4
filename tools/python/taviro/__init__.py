"""Play Taviro Market from Python through `taviro-tool serve`."""
from .answers import (EVENT_MEMBERS, Advance, Company, Day, Event, Loan, Observation, OptionTerms, PlacedOrder, Position,
                      SecondaryOrder, Series, WaitingOrder)
from .environment import TaviroEnv
from .errors import Refused, RequestError, ServeEnded, TaviroError
from .game import DAY_LIMIT_REASON, Game

__all__ = ["EVENT_MEMBERS", "Advance", "Company", "Day", "Event", "Game", "Loan", "Observation", "OptionTerms", "PlacedOrder",
           "Position", "Refused", "RequestError", "SecondaryOrder", "Series", "ServeEnded", "TaviroEnv",
           "TaviroError", "WaitingOrder", "DAY_LIMIT_REASON"]
