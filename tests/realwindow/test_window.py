"""The main window as the window manager shows it: centred at first, fixed in size, 440 and
265 pixels tall with its frame after ">>" and "<<"."""

import os
import re
import shutil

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
        self.assertLess(self.top_lightness(calculator), 0.4, "the theme is not dark")
        self.wait_texts_read(calculator)

    def test_theme_switched_while_it_runs(self):
        # qt6ct's setting, as its configuration tool writes it: the platform theme sees the file
        # change and gives the running program the new palette.
        settings = os.path.join(self.desktop.env["XDG_CONFIG_HOME"], "qt6ct")
        os.makedirs(settings, exist_ok=True)
        self.addCleanup(shutil.rmtree, settings)

        def choose(colours):
            with open(os.path.join(settings, "qt6ct.conf.new"), "w", encoding="utf-8") as conf:
                conf.write(f"[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/{colours}.conf\n"
                           "custom_palette=true\nstyle=Fusion\n")
            os.replace(os.path.join(settings, "qt6ct.conf.new"), os.path.join(settings, "qt6ct.conf"))

        choose("darker")
        calculator = self.start_calculator(QT_QPA_PLATFORMTHEME="qt6ct")
        calculator.click(">>")
        self.wait_outer_height(calculator, TALL)
        calculator.click_display()
        calculator.type("5")
        calculator.click("->M")  # memory holds a value: the panel turns sky blue
        for colours, dark in (("darker", True), ("airy", False), ("darker", True)):
            with self.subTest(colours=colours):
                choose(colours)
                wait_for(lambda: (self.top_lightness(calculator) < 0.4) == dark, TIMEOUT, f"the {colours} palette")
                self.wait_texts_read(calculator)
                red, _, blue = self.panel_colour(calculator)
                self.assertLess(red, 0.8, "the memory panel lost its sky blue")
                self.assertGreater(blue, 0.85, "the memory panel lost its sky blue")

    def measure(self, calculator, left, top, width, height, *conversion):
        """A statistic of the screen in a rectangle of the client area, after the conversion."""
        client = calculator.client_geometry()
        crop = f"{width}x{height}+{client.left + left}+{client.top + calculator.menu_bar_height + top}"
        return calculator.desktop.run("import", "-window", "root", "-crop", crop, *conversion, "info:")

    def lightness(self, calculator, left, top, width, height, statistic):
        """Of the grey levels in a rectangle of the client area."""
        return float(self.measure(calculator, left, top, width, height, "-colorspace", "Gray", "-format",
                                  f"%[fx:{statistic}]"))

    def top_lightness(self, calculator):
        return self.lightness(calculator, 0, 0, LAYOUT.client_width, 3, "mean")

    def unreadable(self, calculator):
        """Of "+", "1", "sin" and the memory panel, those whose text reads below 4.5:1, with
        their contrast."""
        ratios = {}
        for name in ("SpeedButton17", "SpeedButton11", "SpeedButton25", "Panel1"):
            control = LAYOUT.control(name)
            inside = (control.left + 2, control.top + 2, control.width - 4, control.height - 4)
            ratios[name] = contrast(self.lightness(calculator, *inside, "minima"),
                                    self.lightness(calculator, *inside, "maxima"))
        return {name: ratio for name, ratio in ratios.items() if ratio < 4.5}

    def wait_texts_read(self, calculator):
        # The palette reaches the controls first, their layout colours a moment later.
        try:
            wait_for(lambda: not self.unreadable(calculator), TIMEOUT, "every text to read")
        except AssertionError as failure:
            raise AssertionError(f"{failure}: {self.unreadable(calculator)}") from None

    def panel_colour(self, calculator):
        """The lightest red, green and blue of the memory panel: its fill, around its caption."""
        panel = LAYOUT.control("Panel1")
        inside = (panel.left + 2, panel.top + 2, panel.width - 4, panel.height - 4)
        text = self.measure(calculator, *inside, "-format", "%[fx:maxima.r],%[fx:maxima.g],%[fx:maxima.b]")
        return tuple(float(part) for part in text.split(","))

def contrast(darker, lighter):
    """The contrast ratio of two grey levels of the screen (0 to 1, as the screen encodes them)."""
    def luminance(level):
        return level / 12.92 if level <= 0.04045 else ((level + 0.055) / 1.055) ** 2.4
    return (luminance(lighter) + 0.05) / (luminance(darker) + 0.05)


if __name__ == "__main__":
    main()
