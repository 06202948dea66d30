"""What every real-window test module shares: one private desktop for the module, a
calculator started afresh for each test, and a run that can neither hang nor leave
anything behind."""

import os
import signal
import sys
import unittest
import warnings

from calculator import Calculator
from desktop import Desktop

# Far below ctest's own timeout, so that a stuck test still fails and tidies up.
BUDGET_SECONDS = 100


class RealWindowTest(unittest.TestCase):
    desktop_class = Desktop  # a module of its own may bring another desktop

    @classmethod
    def setUpClass(cls):
        cls.desktop = cls.desktop_class()
        cls.enterClassContext(cls.desktop)
        # The AT-SPI library of this process finds the desktop's buses through these.
        os.environ.update(cls.desktop.env)
        # Debian's pyatspi calls the library by names it has deprecated since.
        warnings.filterwarnings("ignore", category=DeprecationWarning, module=r"pyatspi\.")

    def start_calculator(self, **environment):
        return self.enterContext(Calculator(self.desktop, **environment))


def main(budget=BUDGET_SECONDS):
    def out_of_time(*_):
        raise TimeoutError(f"the real-window tests ran out of their {budget} s")

    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(budget)
    unittest.main(verbosity=2)
