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
