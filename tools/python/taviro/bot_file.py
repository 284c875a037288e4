"""A bot file: Python source defining `play(game)` (drives a `taviro.Game` to its end) or
`act(observation)` (answers the requests of one step of `TaviroEnv`)."""
import types

from .environment import TaviroEnv
from .game import Game


def load_bot(source, name):
    """The module made from a bot file's `source`; `name` names it in tracebacks."""
    module = types.ModuleType(name)
    module.__file__ = name
    exec(compile(source, name, "exec"), module.__dict__)
    if not (callable(getattr(module, "play", None)) or callable(getattr(module, "act", None))):
        raise ValueError(f"{name} defines neither play(game) nor act(observation)")
    return module


def play_bot(bot, market, clock, tool=None, days_limit=None):
    """Plays one game with `bot`; answers the game's start and end observations, its summary view
    and why it ended."""
    if callable(getattr(bot, "play", None)):
        with Game(market=market, clock=clock, tool=tool, days_limit=days_limit) as game:
            start = game.observe()
            bot.play(game)
            return start, game.observe(), game.state("summary"), game.reason or "bot stopped"
    env = TaviroEnv(market, clock=clock, tool=tool, days_limit=days_limit)
    try:
        start, _ = env.reset()
        observation, done = start, False
        while not done:
            observation, _, terminated, truncated, _ = env.step(bot.act(observation))
            done = terminated or truncated
        return start, observation, env.game.state("summary"), env.game.reason
    finally:
        env.close()
