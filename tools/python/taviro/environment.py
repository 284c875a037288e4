"""A step-style environment in gymnasium's shape (`reset`, `step`), without needing gymnasium."""
from .answers import Observation
from .clocks import nth_clock
from .errors import RequestError
from .game import Game


class TaviroEnv:
    """One game day a step. An action is a list of requests (dicts as the protocol writes them,
    e.g. `{"request": "buy", "symbol": "HIL", "quantity": 100}`); `step` sends them, advances a
    day and observes, all in one exchange with serve. With `observe_options` (symbols or "Index")
    every observation carries their option series, as `Game.observe(options=...)` gives them.

    `step` answers `(observation, reward, terminated, truncated, info)`: the reward is the change
    of net worth over the step, `terminated` the game's own end, `truncated` the end of
    `days_limit`; `info` holds the `advance` (days and events) and the `refused` actions (each
    the `Refused` error of one). A request the protocol rejects as malformed raises `RequestError`.
    """

    def __init__(self, market, clock="09:30:00.00", tool=None, days_limit=None, observe_options=None):
        self.market = market
        self.clock = clock
        self.tool = tool
        self.days_limit = days_limit
        self.observe_options = observe_options
        self.game = None
        self._worth = None
        self._observe = {"request": "observe"}
        if observe_options:
            self._observe["options"] = list(observe_options)

    def reset(self, seed=None, options=None):
        """Starts a new game: at `options["clock"]`, else the seed-th clock after the first
        clock, else the first clock. Answers `(observation, info)`."""
        self.close()
        clock = (options or {}).get("clock") or (self.clock if seed is None else nth_clock(self.clock, seed))
        self.game = Game(market=self.market, clock=clock, tool=self.tool, days_limit=self.days_limit)
        observation = self._observation(self.game.request(**self._observe))
        return observation, {"clock": clock}

    def step(self, actions=()):
        if self.game is None:
            raise RuntimeError("reset() starts a game before the first step")
        if self.game.over:
            raise RuntimeError("the game is over: reset() starts a new one")
        actions = list(actions)
        answers = self.game.pipeline([*actions, {"request": "advance", "days": 1}, self._observe])
        *action_answers, advance, observed = answers
        for answer in (advance, observed, *action_answers):
            if isinstance(answer, RequestError):
                raise answer
        if isinstance(advance, Exception):
            raise advance
        if isinstance(observed, Exception):
            raise observed
        result = self.game.advanced(advance)
        worth = self._worth
        observation = self._observation(observed)
        terminated = result.game_over
        truncated = self.game.over and not terminated
        info = {"advance": result, "refused": [a for a in action_answers if isinstance(a, Exception)],
                "answers": action_answers}
        return observation, observation.net_worth - worth, terminated, truncated, info

    def _observation(self, answer):
        observation = Observation.from_json(answer)
        self._worth = observation.net_worth
        return observation

    def close(self):
        if self.game is not None:
            self.game.close()
            self.game = None
