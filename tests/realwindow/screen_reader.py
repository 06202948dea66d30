"""A screen reader on the test's desktop: Orca with speech-dispatcher and espeak-ng, whose
sound goes to libao's null driver, so that no sound card is needed. Orca's debug output
lists every utterance; the tests read what was spoken from it."""

import os
import re
import subprocess

from calculator import TIMEOUT
from waiting import wait_for

# Orca takes a few seconds to start and to read the first window on a loaded machine.
START_TIMEOUT = 40
# The text, then the voice: one, or a list of them for a flat review line, which Orca 51 may
# break over lines.
_UTTERANCE = re.compile(r" - SPEECH OUTPUT: '(.*)'\s*(\{'|\[\{'|$)")


def _orca_running():
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True).returncode == 0


def _orca_reads_a_preferences_folder():
    return "--user-prefs" in subprocess.run(["orca", "--help"], capture_output=True, text=True).stdout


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
        orca = ["orca", "--debug-file", self.debug_path]
        if _orca_reads_a_preferences_folder():
            # Up to Orca 48 the --debug-file is written in blocks, seen only when Orca ends; code
            # in its preferences folder can open the debug output line by line instead. (Orca 51
            # takes no preferences folder, and writes that file line by line.)
            preferences = os.path.join(home, "orca")
            os.makedirs(preferences, exist_ok=True)
            with open(os.path.join(preferences, "orca-customizations.py"), "w") as customizations:
                customizations.write(
                    "import orca.debug as debug\n"
                    f"debug.debugFile = open({self.debug_path!r}, 'a', buffering=1, encoding='utf-8')\n"
                    "debug.debugLevel = debug.LEVEL_ALL\n"
                    "debug.eventDebugLevel = debug.LEVEL_OFF\n")
            orca = ["orca", "--user-prefs", preferences]
        # The desktop's home outlives this reader: what an earlier Orca said is not ours.
        if os.path.exists(self.debug_path):
            os.remove(self.debug_path)
        # Orca runs once per user: it ends at once where another runs (a test of another
        # build, say), so wait for that one to end.
        wait_for(lambda: not _orca_running(), START_TIMEOUT, "another Orca of this user to end")
        try:
            # In the foreground, so that it ends with the test; Orca finds it by its socket.
            self._spawn(["speech-dispatcher", "--run-single", "--timeout", "0"])
            self._spawn(orca)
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
        if self._processes[-1].poll() is not None:
            raise AssertionError(f"Orca ended as it started ({self._processes[-1].returncode})")
        # Orca 43 says its start-up is complete; Orca 48 that it enters its event loop.
        return any("Startup complete" in line or "Starting Atspi main event loop" in line for line in self._lines())

    def handled(self, event_type):
        """How many events of the type (such as "mouse:button:1p") Orca has handled so far."""
        # Orca 43 closes an event's record with "PROCESS OBJECT EVENT mouse:button:1p", Orca 48
        # with "FINISHED PRIORITY-4 OBJECT EVENT MOUSE:BUTTON:1P", Orca 51 with "FINISHED NORMAL
        # -PRIORITY OBJECT EVENT MOUSE:BUTTON:1P".
        done = re.compile(rf"\^{{5}} (PROCESS|FINISHED .+) OBJECT EVENT {re.escape(event_type)} \^{{5}}",
                          re.IGNORECASE)
        return sum(bool(done.fullmatch(line.strip())) for line in self._lines())

    def wait_handled(self, event_type, before):
        """Waits until Orca has handled an event of the type after the first before ones."""
        wait_for(lambda: self.handled(event_type) > before, TIMEOUT, f"Orca to handle {event_type}", 0.1)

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
        """Collects what is spoken until condition holds for it; returns all of it. Orca
        speaks the events of the program in the order they came: once it has said what
        the last of them makes it say, it has said all that came before. A caller that
        wants all a step makes Orca say waits for what the next step makes it say."""
        heard = []

        def said():
            heard.extend(self.new_utterances())
            return condition(heard)

        try:
            wait_for(said, timeout, what, 0.1)
        except AssertionError as failure:
            raise AssertionError(f"{failure}; Orca said {heard}") from None
        return heard
