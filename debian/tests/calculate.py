"""Starts the installed calculator, presses 1 2 + 3 = through the accessibility tree as a screen
reader does, reads "15" back from the display there, and closes the program through its menu."""

import os
import subprocess
import sys
import time

import pyatspi

TIMEOUT = 30  # seconds for anything the program should do at once, on a loaded machine
TITLE = "QV Vexorin 3.0"


def wait_for(condition, what):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    sys.exit(f"FAIL: timed out after {TIMEOUT} s waiting for {what}")


def descendants(root):
    for child in root:
        if child is not None:
            yield child
            yield from descendants(child)


def find(root, name=None, role=None):
    for accessible in descendants(root):
        if (name is None or accessible.name == name) and (role is None or accessible.getRole() == role):
            return accessible
    return None


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names or not action.doAction(names.index("Press")):
        sys.exit(f"FAIL: {accessible.name!r} could not be pressed (actions: {names})")


def program_window(pid):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == pid:
            for window in application:
                if window is not None and window.name == TITLE:
                    return window
    return None


def main():
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen(["vexorin"], env=environment)
    try:
        window = wait_for(lambda: program_window(program.pid), "the calculator's window on the accessibility bus")
        display = wait_for(lambda: find(window, role=pyatspi.ROLE_TEXT), "the display")
        # Each key by the name a screen reader speaks.
        for name in ("1", "2", "плюс", "3", "равно"):
            press(wait_for(lambda: find(window, name, pyatspi.ROLE_PUSH_BUTTON), f"the key {name!r}"))
        wait_for(lambda: display.queryText().getText(0, -1).strip() == "15", 'the display to read "15"')
        press(wait_for(lambda: find(window, "Выход"), "the menu entry Выход"))
        status = program.wait(timeout=TIMEOUT)
        if status != 0:
            sys.exit(f"FAIL: the program ended with status {status}")
        print("PASS: 1 2 + 3 = reads 15; the program closed with status 0")
    finally:
        if program.poll() is None:
            program.kill()


if __name__ == "__main__":
    main()
