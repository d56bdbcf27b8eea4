"""One game framed by a real window manager, openbox, which places, focuses, iconifies, restores
and closes the window; the test sets no focus itself. The cases run in order on the same game:
a column is chosen and moved, the window iconified and restored while paused and while the clock
runs, and the game closed from the frame."""

import os
import time
import unittest

import layout
from game import highlighted_columns, segments_showing
from harness import GameTestCase

CLICKED = 2
CHOSEN = CLICKED + 1  # after the right arrow
ENTRY = os.path.join(os.path.dirname(__file__), "..", "..", "data", "org.quandrela.Quandrela.desktop")
# The labels that hold what must outlast iconifying and restoring.
STATE_PLACES = {*(layout.cell(r, c) for r in range(layout.ROWS) for c in range(layout.COLUMNS)),
                *(layout.level(r) for r in range(layout.ROWS)), layout.SCORE}
CLOSE_BOX = 14  # pixels from the frame's right edge to the middle of openbox's close button


def safe_for_turns(game):
    """No "End" in the clicked cell, nor in the chosen column's cells that two turns bring down."""
    board = game.board()
    return board[0][CLICKED] != "End" and all(board[r][CHOSEN] != "End" for r in range(3))


def entry_key(name):
    with open(ENTRY) as entry:
        return next(line.split("=", 1)[1].strip() for line in entry if line.startswith(name + "="))


class WindowManager(GameTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.desktop.start_window_manager()
        cls.game = cls.launch(suits=safe_for_turns)

    def state(self):
        """What iconifying and restoring must leave as it was."""
        game = self.game
        captions = game.captions()
        return dict(board=game.board(captions), levels=game.levels(captions),
                    score=captions[layout.SCORE], title=game.title(),
                    highlight=highlighted_columns(game.image()))

    def iconify_and_restore(self):
        game, x = self.game, self.xserver
        x.iconify(game.window)
        game.wait_until(lambda: x.iconic(game.window) and not x.window_of(game.process.pid),
                        "the window iconified")
        x.restore(game.window)
        game.wait_until(lambda: not x.iconic(game.window) and x.window_of(game.process.pid),
                        "the window restored")
        # Qt learns where the frame put the window again a moment after it shows.
        game.wait_until(lambda: STATE_PLACES <= game.captions().keys(),
                        "the labels at their places on the accessibility bus")
        game.wait_until(lambda: game.image().pixel(*layout.inside_corner(layout.SCORE)) ==
                        layout.SCORE_ORANGE, "the window drawn again")

    def test_1_the_frame_is_at_the_designed_place_and_the_class_names_the_desktop_entry(self):
        game = self.game
        left, top, _, _ = game.geometry()
        frame_left, _, frame_top, _ = self.xserver.frame_extents(game.window)
        self.assertEqual((left - frame_left, top - frame_top), layout.WINDOW_PLACE)
        self.assertEqual(self.xserver.wm_class(game.window),
                         ("quandrela", "org.quandrela.Quandrela"))
        self.assertEqual(entry_key("StartupWMClass"), "org.quandrela.Quandrela")

    def test_2_a_key_reaches_the_window_that_the_window_manager_focused(self):
        game = self.game
        game.click(layout.cell(0, CLICKED))
        # The window manager sees a click first and passes it on; the key goes straight to the
        # window, so it waits for the click to show, as a player would.
        game.wait_until(lambda: game.title() == str(CLICKED), f"the title {CLICKED}")
        game.key("Right")
        game.wait_until(lambda: game.title() == str(CHOSEN), f"the title {CHOSEN}")
        game.wait_until(lambda: highlighted_columns(game.image()) == [CHOSEN], "the choice moved")

    def test_3_iconified_and_restored_while_paused_the_turn_goes_on_from_the_same_tick(self):
        game = self.game
        game.wait_until(lambda: 1 <= segments_showing(game.image()).count(False) <= 4,
                        "a turn under way")
        game.click(layout.PAUSE)
        time.sleep(0.6)  # longer than a tick: the clock has stopped
        before, image = self.state(), game.image()
        hidden = segments_showing(image).count(False)

        self.iconify_and_restore()
        game.wait_until(lambda: game.image() == image, "the window drawn as before")
        self.assertEqual(self.state(), before)

        game.click(layout.CONTINUE)
        showing = game.wait_until(
            lambda: (s := segments_showing(game.image())).count(False) != hidden and s,
            "the next tick")
        self.assertEqual(showing, [True] * (6 - hidden) + [False] * (hidden + 1),
                         "the next tick hides the next segment")
        self.assertEqual(self.state()["levels"], before["levels"])

    def test_4_iconified_and_restored_while_the_clock_runs_the_game_goes_on(self):
        game = self.game
        levels = self.state()["levels"]
        game.wait_until(lambda: game.levels() != levels, "a turn's scroll", timeout=10)
        before = self.state()

        self.iconify_and_restore()
        self.assertEqual(self.state(), before)

        game.wait_until(lambda: game.levels() != before["levels"], "the next scroll", timeout=10)
        after = self.state()
        self.assertEqual(after["levels"], [str(int(level) + 1) for level in before["levels"]])
        self.assertEqual(after["board"][:4], before["board"][1:], "the board slid down one row")
        self.assertEqual(after["score"], layout.scored(before["score"], after["board"][0][CHOSEN]))
        self.assertEqual((after["title"], after["highlight"]), (str(CHOSEN), [CHOSEN]))

    def test_5_the_frames_close_button_ends_the_game(self):
        game = self.game
        _, right, top, _ = self.xserver.frame_extents(game.window)
        width = game.geometry()[2]
        self.assertEnds(game, lambda: game.click_at(width + right - CLOSE_BOX, -top // 2))


if __name__ == "__main__":
    unittest.main()
