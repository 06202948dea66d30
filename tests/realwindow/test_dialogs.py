"""The About window and the error dialog: modal to the whole program, which takes no input
until they close, and dialogs that belong to the main window."""

import re

import accessible
from calculator import TIMEOUT, TITLE
from desktop import SCREEN_HEIGHT, SCREEN_WIDTH
from frames import FrameRecord
from session import RealWindowTest, main
from waiting import wait_for

ABOUT_TITLE = "О программе..."


class AboutWindowTest(RealWindowTest):
    def test_about_window_is_modal_and_gives_the_main_window_back(self):
        calculator = self.start_calculator()
        main_window = accessible.AccessibleProgram(calculator.process.pid).window(TITLE)
        exit_entry = accessible.centre(accessible.wait_find(main_window, "Выход"))
        about_entry = accessible.centre(accessible.wait_find(main_window, "О программе"))

        calculator.click_at(*about_entry)
        [about] = wait_for(calculator.other_windows, TIMEOUT, "the About window")
        self.assertEqual(calculator.title(about), ABOUT_TITLE)
        wait_for(lambda: calculator.active_window() == about, TIMEOUT, "the About window to become active")
        self.assertIn("_NET_WM_STATE_MODAL", calculator.desktop.run("xprop", "-id", about, "_NET_WM_STATE"))

        # Nothing of the main window answers meanwhile: a key, typing, the menu.
        calculator.click("1")
        calculator.type("2")
        calculator.click_at(*about_entry)
        calculator.click_at(*exit_entry)
        self.assertTrue(calculator.running())
        self.assertEqual(calculator.other_windows(), [about])

        wait_for(lambda: calculator.active_window() == about, TIMEOUT, "the About window to stay active")
        calculator.press("alt+F4")
        wait_for(lambda: not calculator.other_windows(), TIMEOUT, "the About window to close")
        wait_for(lambda: calculator.active_window() == calculator.window, TIMEOUT, "the main window to be active")
        # The display has the focus again and holds only what is typed now.
        calculator.type("3")
        calculator.wait_display("3")
        self.assertTrue(calculator.running())

    def transient_for(self, calculator, window):
        text = calculator.desktop.run("xprop", "-id", window, "WM_TRANSIENT_FOR")
        match = re.search(r"0x[0-9a-f]+", text)
        return int(match.group(0), 16) if match else None

    def stacked_above_the_main_window(self, calculator, window):
        text = calculator.desktop.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        order = [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", text)]  # bottom first
        return order.index(int(window)) > order.index(int(calculator.window))

    def assert_dialog_of_the_main_window(self, calculator, dialog):
        self.assertEqual(self.transient_for(calculator, dialog), int(calculator.window))
        window_type = calculator.desktop.run("xprop", "-id", dialog, "_NET_WM_WINDOW_TYPE")
        self.assertRegex(window_type, r"= _NET_WM_WINDOW_TYPE_DIALOG")
        allowed = calculator.allowed_actions(dialog)
        for action in ("MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE"):
            self.assertNotIn(f"_NET_WM_ACTION_{action}", allowed)
        # A click on the blocked main window leaves the dialog above it.
        calculator.click("1")
        wait_for(lambda: self.stacked_above_the_main_window(calculator, dialog), TIMEOUT,
                 "the dialog to stay above the main window")

    def test_about_window_belongs_to_the_main_window(self):
        calculator = self.start_calculator()
        main_window = accessible.AccessibleProgram(calculator.process.pid).window(TITLE)
        with FrameRecord(self.desktop) as frames:
            calculator.click_at(*accessible.centre(accessible.wait_find(main_window, "О программе")))
            [about] = wait_for(calculator.other_windows, TIMEOUT, "the About window")
            wait_for(lambda: calculator.active_window() == about, TIMEOUT, "the About window to become active")
            mapped, after = frames.places(about)
        # Mapped once, centred on the screen.
        outer = calculator.outer_geometry(about)
        centred = ((SCREEN_WIDTH - outer.width) // 2, (SCREEN_HEIGHT - outer.height) // 2)
        self.assertEqual(mapped, centred)
        self.assertEqual(set(after) - {centred}, set())
        self.assert_dialog_of_the_main_window(calculator, about)

        # Minimised, it takes the main window with it: never a blocked window left alone.
        calculator.desktop.run("xdotool", "windowminimize", about)
        wait_for(lambda: not calculator.windows(), TIMEOUT, "both windows to be minimised")
        calculator.desktop.run("xdotool", "windowactivate", calculator.window)
        wait_for(lambda: calculator.active_window() == about, TIMEOUT, "the About window to come back active")
        self.assertTrue(self.stacked_above_the_main_window(calculator, about))

        # The keypad's Enter on "ОК" closes it, as Return does.
        calculator.press("KP_Enter")
        wait_for(lambda: not calculator.other_windows(), TIMEOUT, "the About window to close")

    def test_error_dialog_belongs_to_the_main_window(self):
        calculator = self.start_calculator()
        calculator.click("1/x")  # the empty display is not a number
        [dialog] = wait_for(calculator.other_windows, TIMEOUT, "the error dialog")
        self.assertEqual(calculator.title(dialog), TITLE)
        self.assert_dialog_of_the_main_window(calculator, dialog)
        wait_for(lambda: calculator.active_window() == dialog, TIMEOUT, "the error dialog to be active")
        calculator.press("KP_Enter")
        wait_for(lambda: not calculator.other_windows(), TIMEOUT, "the error dialog to close")
        self.assertTrue(calculator.running())


if __name__ == "__main__":
    main()
