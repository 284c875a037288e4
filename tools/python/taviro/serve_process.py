"""taviro-tool serve as a child process: request lines out, answer lines back."""
import os
import shutil
import subprocess
import tempfile

from .errors import ServeEnded


def find_tool(tool=None):
    """The taviro-tool program: `tool`, else $TAVIRO_TOOL, else taviro-tool on PATH,
    else build/tools/taviro-tool under the current folder."""
    for candidate in (tool, os.environ.get("TAVIRO_TOOL"), shutil.which("taviro-tool"),
                      os.path.join("build", "tools", "taviro-tool")):
        if candidate and os.access(candidate, os.X_OK):
            return os.path.abspath(candidate)
    raise FileNotFoundError("taviro-tool not found: give its path (--tool), set TAVIRO_TOOL or put it on PATH")


def serve_command(tool, market=None, saved=None, clock="09:30:00.00"):
    if (market is None) == (saved is None):
        raise ValueError("give exactly one of a company file (market) or a saved game (saved)")
    start = ["--company-file", os.fspath(market)] if saved is None else [os.fspath(saved)]
    return [find_tool(tool), "serve", *start, "--clock", clock]


class ServeProcess:
    """One serve process. `exchange` writes request lines at once and reads their answers."""

    def __init__(self, command):
        self._stderr = tempfile.TemporaryFile()
        self._process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         stderr=self._stderr)
        self._in = self._process.stdin
        self._out = self._process.stdout
        self._readline = self._out.readline

    def exchange(self, lines, count):
        """Sends `lines` (bytes holding `count` request lines) and answers the `count` answer lines."""
        try:
            self._in.write(lines)
            self._in.flush()
        except BrokenPipeError:
            self._ended()
        readline = self._readline
        answers = [readline() for _ in range(count)]
        if not answers[-1].endswith(b"\n"):
            self._ended()
        return answers

    def _ended(self):
        status = self._process.wait()
        self._stderr.seek(0)
        reason = self._stderr.read().decode("utf-8", "replace").strip()
        raise ServeEnded(f"taviro-tool serve ended (status {status}) without an answer"
                         + (f": {reason}" if reason else ""))

    def close(self):
        """Ends the process: closes its input (serve ends at the end of its input) and waits."""
        if self._process.poll() is None:
            try:
                self._in.close()
            except BrokenPipeError:
                pass
            try:
                self._process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()
        self._out.close()
        self._stderr.close()
