"""The errors serve answers, as exceptions carrying serve's error code."""

# Codes for a request the client got wrong: a fault in the bot's code.
REQUEST_CODES = frozenset({"not-json", "not-object", "too-long", "unknown-request", "unknown-field",
                           "missing-field", "bad-field"})


class TaviroError(Exception):
    """An `"ok": false` answer: `code` is serve's stable code, `message` the game's text."""

    def __init__(self, code, message, request=None):
        super().__init__(f"{code}: {message}")
        self.code = code
        self.message = message
        self.request = request


class RequestError(TaviroError):
    """The request itself was wrong (unknown request or field, a value out of range, ...)."""


class Refused(TaviroError):
    """The game refused a well-formed request (its own message, an unknown symbol or id,
    a failed save, a request after game over)."""


class ServeEnded(Exception):
    """taviro-tool ended without answering: its start failed or it stopped."""


def error_from_answer(answer, request=None):
    code = answer.get("code", "refused")
    kind = RequestError if code in REQUEST_CODES else Refused
    return kind(code, answer.get("error", ""), request)
