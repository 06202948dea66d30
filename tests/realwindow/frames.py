"""The window manager's frames as they come and move, from xev's record of the root window's
substructure: whether a window was mapped once at its final place or moved after."""

import re
import subprocess
import tempfile

from calculator import TIMEOUT
from waiting import wait_for

_EVENT = re.compile(
    r"(\w+Notify) event.*?\n\s+(?:event|parent) 0x[0-9a-f]+, window (0x[0-9a-f]+)(?:, \((-?\d+),(-?\d+)\))?"
)


class FrameRecord:
    """Use as a context manager around what maps the windows; xev ends with it."""

    def __init__(self, desktop):
        self._desktop = desktop
        self._record = None
        self._xev = None

    def __enter__(self):
        self._record = tempfile.TemporaryFile("w+")
        self._xev = self._desktop.spawn(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                                        stdout=self._record, stderr=subprocess.DEVNULL, text=True)
        # xev listens once it reports a window coming and going.
        marker = self._desktop.spawn(["xmessage", "-timeout", "1", "ready"], stderr=subprocess.DEVNULL)
        wait_for(lambda: "CreateNotify" in self._text(), TIMEOUT, "xev to listen")
        self._desktop.end(marker)
        return self

    def __exit__(self, *exc):
        self._desktop.end(self._xev)
        self._record.close()

    def _text(self):
        self._record.seek(0)
        return self._record.read()

    def places(self, window):
        """Where the frame of the window stood when it was mapped, and every place it went
        afterwards."""
        tree = self._desktop.run("xwininfo", "-tree", "-id", window)
        frame = int(re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1), 16)
        place, mapped, after = None, None, []
        for kind, event_window, x, y in _EVENT.findall(self._text()):
            if int(event_window, 16) != frame:
                continue
            if x:
                place = (int(x), int(y))
                if mapped is not None:
                    after.append(place)
            if kind == "MapNotify" and mapped is None:
                mapped = place
        return mapped, after
