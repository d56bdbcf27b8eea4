"""The game's page heard through Debian's screen reader, Orca, in Chromium and Firefox ESR: Orca
starts first and switches the accessibility bus on, as on a blind player's desktop; the player
types the page's address into the browser, clicks and presses the arrow keys for real, and what
Orca says is read from its log. Orca keeps the arrow keys for reading a page, unless the page's
application has the focus, which the game's window takes as it comes up."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import layout  # noqa: E402
from test_orca import OrcaTestCase  # noqa: E402
from xserver import XServer  # noqa: E402

# A board with one "End" in the row above the bottom one, and none at the bottom.
SEED = 1
TURN_TIMEOUT = 10  # seconds: a turn comes 3.7 s after the first click, then Orca says it
# Seconds for the ending page's button to be said: the page ends once the reader has taken in
# the last words, then the browser lays the ending page out and Orca reads it, on a busy machine.
ENDING_TIMEOUT = 15
# Fresh starts of each browser for the first click and arrow (QUANDRELA_ORCA_STARTS).
STARTS = int(os.environ.get("QUANDRELA_ORCA_STARTS", "10"))


class HeardThroughOrcaInTheBrowsers(OrcaTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        global Page, Site
        from browsers import Page, Site  # connects to the bus that Orca has switched on
        cls.site = Site()
        cls.addClassCleanup(cls.site.close)
        cls.xserver = XServer(cls.desktop.display)
        cls.addClassCleanup(cls.xserver.close)

    def test_a_game_is_heard_to_its_end_by_clicks_and_arrow_keys(self):
        for name in ("chromium", "firefox"):
            with self.subTest(browser=name):
                page = Page(self.desktop, name, f"{self.site.origin}/?seed={SEED}",
                            typed_by=self.xserver)
                self.addCleanup(page.close)
                # The player starts once Orca has stopped working on the loaded page, as a player
                # waits for a page to have loaded.
                self.orca.wait_until_settled()
                self.play_to_the_end(page)
                page.close()

    def test_the_first_click_brings_the_reader_to_the_game_at_every_fresh_start(self):
        # Each start a fresh profile with the game's address on the command line, whatever Orca
        # was doing as the page loaded: the first click's words, then the first arrow makes and
        # speaks a move. Chromium starts in kiosk mode every other time; Firefox ESR's kiosk mode
        # opens its own start page beside the game's on Debian 13, which then has the keys.
        for name in ("chromium", "firefox"):
            for start in range(STARTS):
                with self.subTest(browser=name, start=start):
                    page = Page(self.desktop, name, f"{self.site.origin}/?seed={SEED}",
                                kiosk=name == "chromium" and start % 2 == 1)
                    try:
                        self.orca.wait_until_settled()
                        self.hear_a_click_and_an_arrow(page)
                    finally:
                        page.close()  # a start that fails leaves no window for the next

    def test_a_click_is_heard_when_it_brings_the_keyboard_from_the_address_bar(self):
        # The click moves the focus into the page as it chooses the column: a reader told of the
        # move after the click's words would stop talking for it, and the words would be lost.
        for name in ("chromium", "firefox"):
            with self.subTest(browser=name):
                page = Page(self.desktop, name, f"{self.site.origin}/?seed={SEED}")
                try:
                    self.orca.wait_until_settled()
                    before = len(self.orca.said())
                    self.xserver.key("l", held=("Control_L",))
                    self.orca.wait_for(lambda said: len(said) > before + 1, "the address bar")
                    self.orca.wait_until_settled()
                    self.hear_a_click_and_an_arrow(page)
                finally:
                    page.close()

    def hear_a_click_and_an_arrow(self, page):
        """A first click on the bottom cell of column 3, then Right: the words of each."""
        captions = page.captions()
        row = [captions[layout.cell(0, c)] for c in range(layout.COLUMNS)]
        before = len(self.orca.said())
        page.click(layout.centre(layout.cell(0, 3)), self.xserver)
        self.orca.wait_for(lambda said: any(s.startswith(f"Column 3, {row[3]}")
                                            for s in said[before:]), "the words of the first click")
        before = len(self.orca.said())
        self.xserver.key("Right")
        self.orca.wait_for(lambda said: any(s.startswith(f"Column 4, {row[4]}")
                                            for s in said[before:]), "the words of the first arrow")

    def play_to_the_end(self, page):
        captions = page.captions()
        board = [[captions[layout.cell(r, c)] for c in range(layout.COLUMNS)] for r in range(2)]
        self.assertNotIn("End", board[0])
        end = board[1].index("End")
        # From three columns away: a click, a move towards the End, a turn, then two moves.
        way = 1 if end >= 3 else -1
        start, moved = end - 3 * way, end - 2 * way
        key = "Right" if way > 0 else "Left"
        self.assertTrue(0 <= start < layout.COLUMNS)

        # A right click first opens no menu of the browser's that the left click would only close.
        page.click(layout.centre(layout.cell(0, start)), self.xserver, button=3)
        before = len(self.orca.said())
        page.click(layout.centre(layout.cell(0, start)), self.xserver)
        self.orca.wait_for(lambda said: any(s.startswith(f"Column {start}, {board[0][start]}, score")
                                            for s in said[before:]), "the words of the first click")
        # The click leaves the game's window with the focus: Orca passes the keys on to it, in
        # focus mode whether or not the page came up in it.
        self.orca.wait_for(lambda said: [s for s in said if s in ("Focus mode", "Browse mode")][-1:]
                           == ["Focus mode"], "focus mode")
        before = len(self.orca.said())
        self.xserver.key(key)
        self.orca.wait_for(lambda said: any(s.startswith(f"Column {moved}, {board[0][moved]}, score")
                                            for s in said[before:]), "the words of a move")
        before = len(self.orca.said())
        self.orca.wait_for(lambda said: any(s.startswith(f"{board[1][moved]}, score")
                                            for s in said[before:]), "the words of a turn",
                           timeout=TURN_TIMEOUT)
        before = len(self.orca.said())
        self.xserver.key(key)
        self.xserver.key(key)
        said = self.orca.wait_for(lambda said: any(s.startswith("New game") for s in said[before:]),
                                  "the ending page's button", timeout=ENDING_TIMEOUT)[before:]
        ending = next(i for i, s in enumerate(said) if s.startswith("New game"))
        self.assertIn(f"Column {end}, End", said[:ending], said)


if __name__ == "__main__":
    unittest.main()
