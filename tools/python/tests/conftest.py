import os
import pathlib

import pytest

CHECKOUT = pathlib.Path(__file__).resolve().parents[3]


@pytest.fixture(scope="session")
def tool():
    """taviro-tool: $TAVIRO_TOOL (the test command sets it to the built one), else the build folder's."""
    path = os.environ.get("TAVIRO_TOOL") or str(CHECKOUT / "build" / "tools" / "taviro-tool")
    if not os.access(path, os.X_OK):
        pytest.fail(f"no taviro-tool at {path}: build it or set TAVIRO_TOOL")
    return path


@pytest.fixture(scope="session")
def market():
    return str(CHECKOUT / "data" / "standard.cos")


@pytest.fixture(scope="session")
def bargain_bot_file():
    return str(CHECKOUT / "tools" / "examples" / "bargain_bot.py")


@pytest.fixture(scope="session")
def events(tool, market):
    """Skips a test of the advance's events with a taviro-tool whose advance answers none."""
    import taviro
    with taviro.Game(market=market, tool=tool) as game:
        if "events" not in game.request("advance", days=1):
            pytest.skip("this taviro-tool answers advance without events")
