"""A screen reader on the test's desktop: Orca with speech-dispatcher and espeak-ng, whose
sound goes to libao's null driver, so that no sound card is needed. Orca's debug output
lists every utterance; the tests read what was spoken from it."""

import os
import re
import subprocess
import time

from calculator import TIMEOUT
from waiting import wait_for

# Orca takes a few seconds to start and to read the first window on a loaded machine.
START_TIMEOUT = 40
# The text, then the voice: one, or a list of them for a flat review line.
_UTTERANCE = re.compile(r" - SPEECH OUTPUT: '(.*)'\s*(\{.*\}|\[\{.*\}\])?$")


class ScreenReader:
    """Use as a context manager inside a Desktop; both processes end with it."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.debug_path = os.path.join(desktop.env["HOME"], "orca-debug.out")
        self._processes = []
        self._seen = 0

    def __enter__(self):
        home = self.desktop.env["HOME"]
        config = os.path.join(self.desktop.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "libao"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\n'
                       'DefaultLanguage "ru"\n')
        with open(os.path.join(home, ".libao"), "w") as libao:
            libao.write("default_driver=null\n")
        # Orca's --debug-file is written in blocks, seen only when Orca ends; its settings
        # can open the debug output line by line instead.
        preferences = os.path.join(home, "orca")
        os.makedirs(preferences, exist_ok=True)
        with open(os.path.join(preferences, "orca-customizations.py"), "w") as customizations:
            customizations.write("import orca.debug as debug\n"
                                 f"debug.debugFile = open({self.debug_path!r}, 'a', buffering=1, encoding='utf-8')\n"
                                 "debug.debugLevel = debug.LEVEL_ALL\n"
                                 "debug.eventDebugLevel = debug.LEVEL_OFF\n")
        # The desktop's home outlives this reader: what an earlier Orca said is not ours.
        if os.path.exists(self.debug_path):
            os.remove(self.debug_path)
        try:
            # In the foreground, so that it ends with the test; Orca finds it by its socket.
            self._spawn(["speech-dispatcher", "--run-single", "--timeout", "0"])
            self._spawn(["orca", "--user-prefs", preferences])
            wait_for(self._started, START_TIMEOUT, "Orca to start")
        except BaseException:
            self._stop()
            raise
        return self

    def __exit__(self, *exc):
        self._stop()

    def _spawn(self, args):
        self._processes.append(
            self.desktop.spawn(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))

    def _stop(self):
        while self._processes:
            self.desktop.end(self._processes.pop())
        # scripts/orca-check shows a person everything that was said.
        transcript = os.environ.get("VEXORIN_SPEECH_TRANSCRIPT")
        if transcript:
            with open(transcript, "a", encoding="utf-8") as out:
                out.writelines(f"  {said}\n" for said in self.utterances())

    def _lines(self):
        try:
            with open(self.debug_path, encoding="utf-8", errors="replace") as debug:
                return debug.read().splitlines()
        except FileNotFoundError:
            return []

    def _started(self):
        # Orca 43 says its start-up is complete; Orca 48 that it enters its event loop.
        return any("Startup complete" in line or "Starting Atspi main event loop" in line for line in self._lines())

    def utterances(self):
        """Everything spoken so far, each without the period Orca ends a phrase with."""
        spoken = []
        for line in self._lines():
            match = _UTTERANCE.search(line)
            if match:
                spoken.append(match.group(1).rstrip("."))
        return spoken

    def new_utterances(self):
        """What was spoken since the last call."""
        spoken = self.utterances()
        new, self._seen = spoken[self._seen:], len(spoken)
        return new

    def wait_said(self, condition, what, timeout=TIMEOUT):
        """Collects what is spoken until condition holds for it, then until Orca has been
        quiet a moment; returns all of it."""
        heard = []

        def said():
            heard.extend(self.new_utterances())
            return condition(heard)

        try:
            wait_for(said, timeout, what, 0.1)
        except AssertionError as failure:
            raise AssertionError(f"{failure}; Orca said {heard}") from None
        quiet_since = deadline = time.monotonic()
        while time.monotonic() - quiet_since < 1.0 and time.monotonic() - deadline < TIMEOUT:
            time.sleep(0.1)
            more = self.new_utterances()
            if more:
                heard.extend(more)
                quiet_since = time.monotonic()
        return heard
