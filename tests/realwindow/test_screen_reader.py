"""What a blind user hears: Orca reads the calculator on the test's desktop. Each key that
changes what the window shows is followed by speech of the change, whichever control has
the keyboard focus, and nothing is said twice; Orca's own flat review reaches and clicks
the menu's About entry, the About window reads as a dialog with each figure once, and flat
review reads every line of it.

Nothing here waits on time: Orca speaks the program's events in the order they came, so a
step's speech is complete once Orca has said what the next step makes it say."""

from calculator import TITLE
from names import ANNOUNCED, DISPLAY
from screen_reader import START_TIMEOUT, ScreenReader
from session import RealWindowTest, main

FAULT = "'' is not a valid floating point value"
MEMORY = "Доступная физическая память: "
LOAD = "Загрузка памяти: "
# The last thing Orca says as it reads the main window: the display, which has the focus.
FOCUSED_DISPLAY = f"{DISPLAY} text"
# A key after the announced ones whose speech closes the record: "C" on the display's "15".
CLOSING_STEP = ("C", "дисплей пуст")

MOUSE_PRESS = "mouse:button:1p"

# How Orca names a push button's role: "push button" up to Orca 43, "button" from Orca 48 on.
BUTTON = (" push button", " button")


def as_button(name):
    """What Orca says of a push button of that name, as each release says it."""
    return tuple(name + role for role in BUTTON)


OK_KEY = as_button("ОК")

# Orca's flat review on the keypad: the first line of the window (the menu bar), its next
# word ("О программе"); then a left click on it.
FLAT_REVIEW_TO_ABOUT = ["KP_Home", "KP_Right"]
FLAT_REVIEW_CLICK = "KP_Divide"
FLAT_REVIEW_NEXT_LINE = "KP_Prior"
FLAT_REVIEW_PREVIOUS_LINE = "KP_Home"
# Every line of the About window, the banner at the top first, the figures by their captions.
BANNER = "QV Vexorin, научный калькулятор"
ABOUT_LINES = [BANNER, "© 2003–2005", "Quorvane", "Quorvane® Vexorin", "значок программы",
               "Версия 3.0 (22.03.2005)", "Автор: команда Quorvane", "© Quorvane, 2003–2005. Все права защищены",
               MEMORY, LOAD]


def mentions(heard, spoken):
    """How often the change was said: on its own, or as the name of the button that took the
    focus with the click that renamed it."""
    return sum(said == spoken or said in as_button(spoken) for said in heard)


class ScreenReaderTest(RealWindowTest):
    def setUp(self):
        # An Orca of its own for each test: one that read an earlier calculator may take a
        # new window's alert for one it has seen.
        self.reader = self.enterContext(ScreenReader(self.desktop))
        self.calculator = self.start_calculator()
        self.reader.wait_said(lambda heard: FOCUSED_DISPLAY in heard, "Orca to read the window", START_TIMEOUT)

    def click(self, key):
        """A click as a person makes it: the button goes up once Orca has handled its going down
        (Orca takes a control that has the focus as the press comes for the one it knew of)."""
        before = self.reader.handled(MOUSE_PRESS)
        self.calculator.hold_down(key)
        self.reader.wait_handled(MOUSE_PRESS, before)
        self.calculator.release()

    def flat_review(self, key, last):
        """What flat review reads line by line with the key until it reads the last text."""
        lines = []
        for _ in ABOUT_LINES:
            self.calculator.press(key)
            lines += self.reader.wait_said(lambda heard: heard, f"Orca to answer {key}")
            if any(last in line for line in lines):
                return lines
        raise AssertionError(f"flat review did not reach {last!r}: {lines}")

    def test_every_change_a_key_makes_is_spoken_once(self):
        steps = ANNOUNCED + [CLOSING_STEP]
        record = []
        for key, spoken in steps:
            self.click(key)
            record.append(self.reader.wait_said(lambda heard: mentions(heard, spoken), f"{spoken!r} after {key!r}"))
        # A step's late speech would come before the next step's change: each part of the record
        # holds the change once and, besides it, at most the button that the click gave the
        # focus: no character at the display's caret, no "blank", nothing twice.
        for (key, spoken), heard in zip(steps, record):
            with self.subTest(key=key):
                self.assertEqual(mentions(heard, spoken), 1, heard)
                self.assertEqual([said for said in heard if said != spoken and not said.endswith(BUTTON)],
                                 [], heard)
                self.assertEqual(len(heard), len(set(heard)), f"said twice after {key!r}: {heard}")

    def test_a_failing_key_is_heard_as_its_error_and_nothing_else(self):
        self.calculator.click("1/x")
        heard = self.reader.wait_said(lambda heard: any(key in heard for key in as_button("OK")),
                                      "the error dialog's key")
        if not any(FAULT in said for said in heard):
            # Orca reads the dialog as it opens unless it takes its key's focus first; the user
            # then reads the message with flat review, on the line above the key.
            self.calculator.press(FLAT_REVIEW_PREVIOUS_LINE)
            heard += self.reader.wait_said(lambda heard: any(FAULT in said for said in heard),
                                           "the error dialog to be read")
        self.assertFalse([said for said in heard if said.startswith(DISPLAY) or said.startswith("память")], heard)
        self.assertEqual(len(heard), len(set(heard)), f"said twice: {heard}")
        self.calculator.press("Return")
        heard = self.reader.wait_said(lambda heard: FOCUSED_DISPLAY in heard, "the main window again")
        self.assertFalse([said for said in heard if said == CLOSING_STEP[1] or said.startswith("память")], heard)

    def test_flat_review_opens_the_about_window_read_as_a_dialog_with_each_figure_once(self):
        for key in FLAT_REVIEW_TO_ABOUT:
            self.calculator.press(key)
            self.reader.wait_said(lambda heard: heard, f"Orca to answer {key}")
        self.calculator.press(FLAT_REVIEW_CLICK)
        heard = self.reader.wait_said(lambda heard: any(key in heard for key in OK_KEY), "the About window's ОК key")
        # Orca reads the dialog as it opens unless it takes the click's own event first; when
        # it reads it, each figure is read once, the total before the load. (Of a dialog's
        # texts Orca reads only those of three words or more.)
        for dialog in [said for said in heard if " dialog" in said]:
            self.assertTrue(dialog.startswith("О программе... dialog"), dialog)
            self.assertEqual((dialog.count(MEMORY), dialog.count(LOAD)), (1, 1), dialog)
            self.assertLess(dialog.index(MEMORY), dialog.index(LOAD))

        # Flat review, from the line of the focused key up to the banner and from there down to
        # the last line, the memory load's, reads every line.
        lines = self.flat_review(FLAT_REVIEW_PREVIOUS_LINE, BANNER)
        lines += self.flat_review(FLAT_REVIEW_NEXT_LINE, LOAD)
        for text in ABOUT_LINES:
            self.assertTrue(any(text in line for line in lines), f"{text!r} not read: {lines}")
        self.calculator.press("Return")


if __name__ == "__main__":
    # Each test starts Orca, which takes seconds.
    main(budget=200)
