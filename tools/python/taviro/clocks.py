"""Start clocks: a game is decided by its start clock, so distinct clocks give distinct games."""

DAY = 24 * 60 * 60 * 100
# Prime to the hundredths of a day, so the n-th clocks stay distinct for a whole day's worth of games.
STEP = 6137


def hundredths(clock):
    """"HH:MM:SS.CC" as hundredths of a second after midnight."""
    try:
        hms, cc = clock.split(".")
        h, m, s = (int(part) for part in hms.split(":"))
        value = ((h * 60 + m) * 60 + s) * 100 + int(cc)
    except ValueError:
        raise ValueError(f"not a clock HH:MM:SS.CC: {clock!r}") from None
    if not (0 <= value < DAY and m < 60 and s < 60 and len(cc) == 2):
        raise ValueError(f"not a clock HH:MM:SS.CC: {clock!r}")
    return value


def clock_text(value):
    value %= DAY
    s, cc = divmod(value, 100)
    m, s = divmod(s, 60)
    h, m = divmod(m, 60)
    return f"{h:02}:{m:02}:{s:02}.{cc:02}"


def nth_clock(first, n):
    """The start clock of the n-th game of a series that starts at `first`."""
    return clock_text(hundredths(first) + n * STEP)
