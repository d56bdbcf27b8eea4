"""The game's page heard through Debian's screen reader, Orca, in Firefox ESR: Orca starts first
and switches the accessibility bus on, as on a blind player's desktop; what it says is read from
its log."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import layout  # noqa: E402
from test_orca import OrcaTestCase  # noqa: E402


class HeardThroughOrcaInFirefox(OrcaTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        global Page, Site
        from browsers import Page, Site  # connects to the bus that Orca has switched on
        cls.site = Site()
        cls.addClassCleanup(cls.site.close)

    def test_a_click_and_a_pause_are_heard(self):
        page = Page(self.desktop, "firefox", f"{self.site.origin}/?seed=4321")
        self.addCleanup(page.close)
        column = 3
        caption = page.buttons()[layout.cell(0, column)][0].get_name()
        before = len(self.orca.said())
        page.press(layout.cell(0, column))
        self.orca.wait_for(lambda said: any(s.startswith(f"Column {column}, {caption}, score")
                                            for s in said[before:]), "the words of the click")
        before = len(self.orca.said())
        page.press(layout.PAUSE)
        self.orca.wait_for(lambda said: "Pause" in said[before:], "the words of a pause")


if __name__ == "__main__":
    unittest.main()
