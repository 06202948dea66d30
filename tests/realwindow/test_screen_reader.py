"""What a blind user hears: Orca reads the calculator on the test's desktop. Each key that
changes what the window shows is followed by speech of the change, whichever control has
the keyboard focus, and nothing is said twice."""

from calculator import TITLE
from names import ANNOUNCED
from screen_reader import START_TIMEOUT, ScreenReader
from session import RealWindowTest, main

FAULT = "'' is not a valid floating point value"


class ScreenReaderTest(RealWindowTest):
    def setUp(self):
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
                self.assertEqual([said for said in heard if not said.endswith(" push button")], [spoken])
                self.assertEqual(len(heard), len(set(heard)), f"said twice after {key!r}: {heard}")

    def test_a_failing_key_is_heard_as_its_error_and_nothing_else(self):
        self.calculator.click("1/x")
        heard = self.reader.wait_said(lambda heard: FAULT in heard, "the error dialog to be read")
        self.assertFalse([said for said in heard if said.startswith("дисплей") or said.startswith("память")],
                         heard)
        self.assertEqual(len(heard), len(set(heard)), f"said twice: {heard}")
        self.calculator.press("Return")
        self.reader.wait_said(lambda heard: any(TITLE in said for said in heard), "the main window again")


if __name__ == "__main__":
    main()
