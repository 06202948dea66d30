"""What a blind user hears: Orca reads the calculator on the test's desktop. Each key that
changes what the window shows is followed by speech of the change, whichever control has
the keyboard focus, and nothing is said twice; Orca's own flat review reaches and clicks
the menu's About entry, and the About window reads as a dialog with each figure once."""

from calculator import TITLE
from names import ANNOUNCED
from screen_reader import START_TIMEOUT, ScreenReader
from session import RealWindowTest, main

FAULT = "'' is not a valid floating point value"
MEMORY = "Доступная физическая память: "
LOAD = "Загрузка памяти: "

# How Orca names a push button's role: "push button" up to Orca 43, "button" from Orca 48 on.
BUTTON = (" push button", " button")
OK_KEY = tuple("ОК" + role for role in BUTTON)

# Orca's flat review on the keypad: the first line of the window (the menu bar), its next
# word ("О программе"); then a left click on it.
FLAT_REVIEW_TO_ABOUT = ["KP_Home", "KP_Right"]
FLAT_REVIEW_CLICK = "KP_Divide"


class ScreenReaderTest(RealWindowTest):
    def setUp(self):
        # An Orca of its own for each test: one that read an earlier calculator may take a
        # new window's alert for one it has seen.
        self.reader = self.enterContext(ScreenReader(self.desktop))
        self.calculator = self.start_calculator()
        self.reader.wait_said(lambda heard: any(TITLE in said for said in heard), "Orca to read the window",
                              START_TIMEOUT)

    def test_every_change_a_key_makes_is_spoken_once(self):
        for key, spoken in ANNOUNCED:
            with self.subTest(key=key):
                self.calculator.click(key)
                heard = self.reader.wait_said(lambda heard: spoken in heard, f"{spoken!r} after {key!r}")
                # Besides the change, at most the button that the click gave the focus: no
                # character at the display's caret, no "blank", nothing twice.
                self.assertEqual([said for said in heard if not said.endswith(BUTTON)], [spoken])
                self.assertEqual(len(heard), len(set(heard)), f"said twice after {key!r}: {heard}")

    def test_a_failing_key_is_heard_as_its_error_and_nothing_else(self):
        self.calculator.click("1/x")
        heard = self.reader.wait_said(lambda heard: FAULT in heard, "the error dialog to be read")
        self.assertFalse([said for said in heard if said.startswith("дисплей") or said.startswith("память")],
                         heard)
        self.assertEqual(len(heard), len(set(heard)), f"said twice: {heard}")
        self.calculator.press("Return")
        self.reader.wait_said(lambda heard: any(TITLE in said for said in heard), "the main window again")

    def test_flat_review_opens_the_about_window_read_as_a_dialog_with_each_figure_once(self):
        for key in FLAT_REVIEW_TO_ABOUT:
            self.calculator.press(key)
            self.reader.wait_said(lambda heard: heard, f"Orca to answer {key}")
        self.calculator.press(FLAT_REVIEW_CLICK)
        heard = self.reader.wait_said(lambda heard: any(key in heard for key in OK_KEY), "the About window's ОК key")
        # Orca reads the dialog as it opens unless it takes the click's own event first; when
        # it reads it, each figure is read once, the total before the load.
        for dialog in [said for said in heard if " dialog" in said]:
            self.assertTrue(dialog.startswith("О программе... dialog"), dialog)
            self.assertEqual((dialog.count(MEMORY), dialog.count(LOAD)), (1, 1), dialog)
            self.assertLess(dialog.index(MEMORY), dialog.index(LOAD))
        self.calculator.press("Return")


if __name__ == "__main__":
    # Each test starts Orca, which takes seconds.
    main(budget=200)
