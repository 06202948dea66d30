"""The main window as the window manager shows it: centred at first, fixed in size, 440 and
265 pixels tall with its frame after ">>" and "<<"."""

import os
import re

from calculator import LAYOUT, TIMEOUT, Geometry
from desktop import SCREEN_HEIGHT, SCREEN_WIDTH
from frames import FrameRecord
from session import RealWindowTest, main
from waiting import wait_for

TALL = 440
SHORT = 265

class WindowTest(RealWindowTest):
    def wait_outer_height(self, calculator, height):
        return wait_for(
            lambda: calculator.outer_geometry().height == height and calculator.outer_geometry(),
            TIMEOUT,
            f"an outer height of {height}",
        )

    def test_centred_on_the_desktop_at_first_show(self):
        calculator = self.start_calculator()
        outer = calculator.outer_geometry()
        centred = Geometry((SCREEN_WIDTH - outer.width) // 2, (SCREEN_HEIGHT - outer.height) // 2, outer.width,
                           outer.height)
        self.assertEqual(outer, centred)

    def test_mapped_once_at_its_centred_place(self):
        with FrameRecord(self.desktop) as frames:
            calculator = self.start_calculator()
            mapped, after = frames.places(calculator.window)
        outer = calculator.outer_geometry()
        centred = ((SCREEN_WIDTH - outer.width) // 2, (SCREEN_HEIGHT - outer.height) // 2)
        self.assertEqual(mapped, centred)
        self.assertEqual(set(after) - {centred}, set())

    def test_fixed_size_without_a_working_maximise_button(self):
        calculator = self.start_calculator()
        client = calculator.client_geometry()
        hints = calculator.size_hints()
        self.assertEqual(hints["minimum"], (client.width, client.height))
        self.assertEqual(hints["maximum"], (client.width, client.height))
        allowed = calculator.allowed_actions()
        for action in ("RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"):
            self.assertNotIn(f"_NET_WM_ACTION_{action}", allowed)

        before = calculator.outer_geometry()
        calculator.click_title_bar_button("maximise")
        calculator.desktop.run("xdotool", "windowsize", calculator.window, "600", "500")
        # ">>" comes after both in the window manager's queue: once it has acted, so have they.
        calculator.click(">>")
        after = self.wait_outer_height(calculator, TALL)
        self.assertEqual((after.left, after.top, after.width), (before.left, before.top, before.width))

    def test_outer_heights_after_the_function_panel_key(self):
        calculator = self.start_calculator()
        start = calculator.outer_geometry()
        calculator.click(">>")
        self.wait_outer_height(calculator, TALL)
        calculator.click("<<")
        short = self.wait_outer_height(calculator, SHORT)
        # The window grows and shrinks at its lower edge.
        self.assertEqual((short.left, short.top, short.width), (start.left, start.top, start.width))
        client = calculator.client_geometry()
        self.assertEqual(calculator.size_hints()["maximum"], (client.width, client.height))
        # The key keeps the focus: Space and Return switch the window as clicks do.
        calculator.press("space")
        self.wait_outer_height(calculator, TALL)
        calculator.press("Return")
        self.wait_outer_height(calculator, SHORT)

    def test_window_class_names_the_desktop_entry(self):
        # Docks group the window under its launcher by the entry's StartupWMClass.
        with open(os.environ["VEXORIN_DESKTOP_ENTRY"], encoding="utf-8") as entry:
            startup_class = re.search(r"^StartupWMClass=(.*)$", entry.read(), re.MULTILINE)
        self.assertIsNotNone(startup_class)
        calculator = self.start_calculator()
        text = calculator.desktop.run("xprop", "-id", calculator.window, "WM_CLASS")
        self.assertEqual(re.findall(r'"([^"]*)"', text)[1], startup_class.group(1))

    def screenshot_of_the_tall_window(self, path, **environment):
        """The README's picture: 1, 2, "+", 3, "=" with the function panel shown."""
        calculator = self.start_calculator(**environment)
        calculator.click(">>")
        self.wait_outer_height(calculator, TALL)
        calculator.click_display()
        for caption in ("1", "2", "+", "3", "="):
            calculator.click(caption)
        # The program takes its input in order: the copy shows the display after the last click.
        calculator.shown_display()
        calculator.screenshot(path)
        self.assertGreater(os.path.getsize(path), 0)
        return calculator

    def test_screenshot_of_the_tall_window(self):
        self.screenshot_of_the_tall_window(os.environ["VEXORIN_SCREENSHOT"])

    def test_dark_theme_reads_and_its_screenshot(self):
        # GNOME's dark theme through Qt's GTK platform theme: the layout's navy and black
        # captions and the memory panel's fixed white stay readable.
        calculator = self.screenshot_of_the_tall_window(os.environ["VEXORIN_SCREENSHOT_DARK"],
                                                        QT_QPA_PLATFORMTHEME="gtk3", GTK_THEME="Adwaita:dark")

        client = calculator.client_geometry()

        def lightness(left, top, width, height, statistic):
            """Of the screen's grey levels in a rectangle of the client area."""
            crop = f"{width}x{height}+{client.left + left}+{client.top + calculator.menu_bar_height + top}"
            return float(calculator.desktop.run("import", "-window", "root", "-crop", crop, "-colorspace", "Gray",
                                                "-format", f"%[fx:{statistic}]", "info:"))

        self.assertLess(lightness(0, 0, LAYOUT.client_width, 3, "mean"), 0.4, "the theme is not dark")
        for name in ("SpeedButton17", "SpeedButton11", "SpeedButton25", "Panel1"):  # "+", "1", "sin", memory
            control = LAYOUT.control(name)
            inside = (control.left + 2, control.top + 2, control.width - 4, control.height - 4)
            ratio = contrast(lightness(*inside, "minima"), lightness(*inside, "maxima"))
            self.assertGreaterEqual(ratio, 4.5, name)

def contrast(darker, lighter):
    """The contrast ratio of two grey levels of the screen (0 to 1, as the screen encodes them)."""
    def luminance(level):
        return level / 12.92 if level <= 0.04045 else ((level + 0.055) / 1.055) ** 2.4
    return (luminance(lighter) + 0.05) / (luminance(darker) + 0.05)


if __name__ == "__main__":
    main()
