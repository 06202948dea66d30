"""The calculator as a native Wayland client, under Debian's weston on a headless output of
its own: fixed in size, ">>" reaching the function keys, the About window and the error
dialog as dialogs of the main window, "Выход" ending the program with status 0. The program
is driven through the accessibility tree and watched through its own Wayland protocol log
(WAYLAND_DEBUG), the only outside view a headless compositor offers without a seat."""

import os
import re
import subprocess

import accessible
from calculator import PROGRAM, TIMEOUT, TITLE
from desktop import SCREEN_HEIGHT, SCREEN_WIDTH, Desktop
from names import SPOKEN_NAMES
from session import RealWindowTest, main
from waiting import wait_for

APP_ID = "com.quorvane.vexorin"
ABOUT_TITLE = "О программе..."
CLIENT_WIDTH = 245


class WaylandDesktop(Desktop):
    """A headless weston in place of the X server and its window manager."""

    def _start_display(self):
        socket = "vexorin-wayland"
        log_path = os.path.join(self._home, "weston.log")
        with open(log_path, "w") as log:
            weston = self.spawn(
                ["weston", "--backend=headless-backend.so", "--use-pixman", "--debug", f"--socket={socket}",
                 f"--width={SCREEN_WIDTH}", f"--height={SCREEN_HEIGHT}", "--idle-time=0"],
                stdout=log, stderr=log,
            )
        try:
            wait_for(lambda: os.path.exists(os.path.join(self.env["XDG_RUNTIME_DIR"], socket)), 20,
                     "weston's socket")
        except AssertionError as failure:
            with open(log_path) as log:
                raise AssertionError(f"{failure}; weston {weston.poll()=} said: {log.read()}") from None
        self.env["WAYLAND_DISPLAY"] = socket


class Toplevels:
    """The program's windows as it announces them to the compositor: for each xdg_toplevel,
    its title, parent, its last minimum and maximum size, and the first minimum size it gave.
    libwayland writes an object as xdg_toplevel@16 up to 1.21 and as xdg_toplevel#16 after."""

    def __init__(self, log_path):
        self._log_path = log_path

    def read(self):
        with open(self._log_path, errors="replace") as log:
            text = log.read()
        toplevels = {}
        for toplevel, request, arguments in re.findall(r"-> xdg_toplevel[@#](\d+)\.(\w+)\((.*)\)", text):
            entry = toplevels.setdefault(toplevel, {"id": toplevel})
            if request == "set_title":
                entry["title"] = arguments.strip('"')
            elif request == "set_app_id":
                entry["app_id"] = arguments.strip('"')
            elif request == "set_parent":
                match = re.search(r"xdg_toplevel[@#](\d+)", arguments)
                entry["parent"] = match.group(1) if match else None
            elif request in ("set_min_size", "set_max_size"):
                entry[request[4:]] = tuple(int(n) for n in arguments.split(", "))
                if request == "set_min_size":
                    entry.setdefault("first_min_size", entry["min_size"])
        # An object number is reused once its window is gone: the last announcement counts.
        return list(toplevels.values())

    def titled(self, title):
        found = [t for t in self.read() if t.get("title") == title]
        return found[-1] if found else None


# A menu entry's action opens the modal window before it answers: pressed from a process of
# its own, which waits for that answer while the test goes on.
PRESS_AND_WAIT = """
import sys
sys.path.insert(0, sys.argv[1])
import accessible
window = accessible.AccessibleProgram(int(sys.argv[2])).window(sys.argv[3])
try:
    accessible.press(accessible.wait_find(window, sys.argv[4]))
except Exception:
    pass
"""


class WaylandTest(RealWindowTest):
    desktop_class = WaylandDesktop

    def start_calculator(self):
        log_path = os.path.join(self.desktop.env["HOME"], f"protocol-{self.id()}.log")
        env = dict(self.desktop.env, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("DISPLAY", None)  # nothing to fall back on: the window is Wayland's or none
        with open(log_path, "w") as log:
            process = self.desktop.spawn([PROGRAM], env=env, stdout=subprocess.DEVNULL, stderr=log)
        self.addCleanup(self.desktop.end, process)
        toplevels = Toplevels(log_path)
        main_window = wait_for(lambda: toplevels.titled(TITLE), TIMEOUT, "the main window on Wayland")
        tree = accessible.AccessibleProgram(process.pid).window(TITLE)
        return process, toplevels, main_window, tree

    def test_native_window_of_fixed_size_with_its_function_keys(self):
        process, toplevels, main_window, tree = self.start_calculator()
        self.assertEqual(main_window.get("app_id"), APP_ID)
        self.assertEqual(main_window["min_size"], main_window["max_size"])
        # The client's own width comes first. Qt draws its window frame on the client's side;
        # from 6.8 on it then adds that frame to the fixed size, where 6.4 leaves it out.
        self.assertEqual(main_window["first_min_size"][0], CLIENT_WIDTH)
        short_height = main_window["min_size"][1]

        accessible.press(accessible.wait_find(tree, "показать функции", accessible.KEY_ROLES))
        tall = wait_for(lambda: (t := toplevels.titled(TITLE))["min_size"][1] > short_height and t, TIMEOUT,
                        "the window to grow")
        self.assertEqual(tall["min_size"], tall["max_size"])
        accessible.wait_find(tree, SPOKEN_NAMES["sin"], accessible.KEY_ROLES)  # a function key within reach

    def test_dialogs_belong_to_the_main_window_and_exit_ends_it(self):
        process, toplevels, main_window, tree = self.start_calculator()

        self.desktop.spawn(["/usr/bin/python3", "-B", "-c", PRESS_AND_WAIT, os.path.dirname(os.path.abspath(__file__)),
                            str(process.pid), TITLE, "О программе"], env=dict(os.environ))
        about = wait_for(lambda: toplevels.titled(ABOUT_TITLE), TIMEOUT, "the About window on Wayland")
        self.assertEqual(about.get("parent"), main_window["id"])
        self.assertEqual(about["min_size"], about["max_size"])
        about_tree = accessible.AccessibleProgram(process.pid).window(ABOUT_TITLE)
        accessible.press(accessible.wait_find(about_tree, "ОК", accessible.KEY_ROLES))

        accessible.press(accessible.wait_find(tree, "обратная величина", accessible.KEY_ROLES))
        dialog = wait_for(lambda: [t for t in toplevels.read() if t.get("title") == TITLE and t is not None
                                   and t["id"] != main_window["id"]], TIMEOUT, "the error dialog on Wayland")[-1]
        self.assertEqual(dialog.get("parent"), main_window["id"])
        error_tree = wait_for(lambda: [w for w in accessible.AccessibleProgram(process.pid).node
                                       if w is not None and w.name == TITLE and w != tree], TIMEOUT,
                              "the error dialog in the accessibility tree")[0]
        accessible.press(accessible.wait_find(error_tree, "OK"))

        accessible.press(accessible.wait_find(tree, "Выход"))
        self.assertEqual(process.wait(timeout=TIMEOUT), 0)


if __name__ == "__main__":
    main()
