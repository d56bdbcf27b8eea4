"""The game built for Windows, under Wine: its window against the desktop's pictures of the same
board, a game played with real clicks and keys, and each way it ends, with its exit code."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import layout  # noqa: E402
from pictures import Picture, differences  # noqa: E402
from wine import Wine, WindowsGame  # noqa: E402

# The board of the desktop's pictures.
PICTURED_SEED = 4321
# The countdown runs in real time here, so its segments are left out of the pictures after play
# has begun.
COUNTDOWN = [(x, y, layout.SEGMENT_WIDTH, layout.SEGMENT_HEIGHT) for x, y in layout.SEGMENTS]
TURN = 3.7  # seconds


class OnWindows(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = Wine()
        cls.addClassCleanup(cls.wine.close)

    def game(self, seed=PICTURED_SEED):
        game = WindowsGame(self.wine, seed)
        self.addCleanup(game.close)
        return game

    def assertComesToLookLike(self, game, fixture, left_out=(), timeout=5):
        """The window looks like the desktop's picture once it has drawn what happened."""
        desktop = Picture.fixture(fixture)
        try:
            game.wait_until(lambda: not differences(Picture.of_image(game.image()), desktop,
                                                    left_out), fixture, timeout)
        except AssertionError:
            self.assertEqual(differences(Picture.of_image(game.image()), desktop, left_out), [],
                             fixture)

    def test_a_game_looks_as_on_the_desktop_from_start_to_pause(self):
        game = self.game()
        self.assertComesToLookLike(game, "window_at_start")
        game.click((185, 142))  # column 3, which scores at once
        self.assertComesToLookLike(game, "window_after_first_click", COUNTDOWN)
        game.key("Left")
        self.assertComesToLookLike(game, "window_after_move", COUNTDOWN)
        # The turn scrolls the board and scores the cell that lands in the chosen column.
        self.assertComesToLookLike(game, "window_after_turn", COUNTDOWN, timeout=2 * TURN)
        game.click(layout.centre(layout.PAUSE))
        self.assertComesToLookLike(game, "window_after_pause", COUNTDOWN)

    def test_keys_show_their_windows_codes_in_the_title(self):
        game = self.game()
        for key, code in (("a", "65"), ("F1", "112"), ("space", "32"), ("KP_Multiply", "106"),
                          ("F10", "121"), ("Up", "38")):
            game.key(key)
            game.wait_until(lambda: game.title() == code, f"{code} in the title for {key}")

    def test_each_ending_ends_the_program_with_exit_code_0(self):
        for name, end in (("Exit", lambda g: g.click(layout.centre(layout.EXIT))),
                          ("the close box", lambda g: self.wine.x.close_window(g.window)),
                          ("Alt+F4", lambda g: self.wine.x.key("F4", held=("Alt_L",)))):
            with self.subTest(ending=name):
                game = self.game()
                end(game)
                self.assertEqual(game.ended(), 0)

    def test_minimise_and_restore_run_nothing_again(self):
        game = self.game()
        shown = Picture.of_image(game.image())
        self.wine.x.iconify(game.window)
        game.wait_until(lambda: self.wine.x.iconic(game.window), "the window minimised")
        self.wine.x.restore(game.window)
        game.wait_until(lambda: not self.wine.x.iconic(game.window), "the window restored")
        game.wait_until(lambda: differences(Picture.of_image(game.image()), shown) == [],
                        "the same window again")
        self.assertEqual(game.title(), "Save_")


if __name__ == "__main__":
    unittest.main()
