"""The game's page on the accessibility bus in Debian's Chromium and Firefox ESR, as a screen
reader finds it: the window by its title, every button by its caption and in its place, pressed
by its action, and the live region's words."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import layout  # noqa: E402
from desktop import Desktop  # noqa: E402


class OnTheBus(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop()
        cls.addClassCleanup(cls.desktop.close)
        cls.desktop.use_here()
        global Page, Site
        from browsers import Page, Site  # connects to the bus that the environment names
        cls.site = Site()
        cls.addClassCleanup(cls.site.close)

    def test_each_browser_shows_every_control_in_place_and_presses_it(self):
        for name in ("chromium", "firefox"):
            with self.subTest(browser=name):
                page = Page(self.desktop, name, f"{self.site.origin}/?seed=4321")
                self.addCleanup(page.close)
                buttons = page.buttons()
                self.assertEqual(set(buttons), layout.CLICKABLE)
                for place, (_, size) in buttons.items():
                    self.assertEqual(size, layout.SIZES[place], place)
                names = [page.caption(a).strip() for a in page.walk(page.window)]
                for caption in ("Close", "Quandrela", "Message:", "Level", "Pause", "Continue", "Exit"):
                    self.assertIn(caption, names)
                self.assertEqual([p for p in page.reading_order() if p in layout.SIZES or p == layout.GROUP_BOX],
                                 layout.READING_ORDER)

                column = 3
                caption = buttons[layout.cell(0, column)][0].get_name()
                page.press(layout.cell(0, column))
                page.wait_until(lambda: page.window.get_name() == str(column), "the column chosen")
                page.wait_until(lambda: page.heard().startswith(f"Column {column}, {caption}, score "),
                                "the words of the click")
                page.press(layout.PAUSE)
                page.wait_until(lambda: page.heard() == "Pause", "the words of a pause")
                page.close()

if __name__ == "__main__":
    unittest.main()
