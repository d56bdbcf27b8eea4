"""One game through its turns: the bottom level label advancing a row at once, a whole turn of
the clock with a pause in it, the level label again while playing, and Exit while the clock
runs. The cases run in order on the same game; a turn takes 3.7 s of real time."""

import time
import unittest

import layout
from game import highlighted_columns, segments_showing
from harness import GameTestCase


def plus_one(levels):
    return [str(int(level) + 1) for level in levels]


def moved_down(before, after):
    """Whether every row of after but the top one shows the row above it in before."""
    return after[:layout.ROWS - 1] == before[1:]


class Turns(GameTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.game = cls.launch()

    def bar(self):
        """The number of countdown segments drawn, which must be the leftmost ones."""
        showing = segments_showing(self.game.image())
        count = showing.count(True)
        self.assertEqual(showing, [True] * count + [False] * (7 - count), "segments go from the right")
        return count

    def watch_bar(self, until, what, seen, timeout=6):
        """Records each new number of segments drawn until the condition holds."""
        deadline = time.monotonic() + timeout
        while not until():
            count = self.bar()
            if not seen or seen[-1] != count:
                seen.append(count)
            self.assertLess(time.monotonic(), deadline, f"no {what} within {timeout} s")
            time.sleep(0.02)

    def test_1_the_bottom_level_label_advances_a_row_at_once(self):
        game = self.game
        captions = game.captions()
        game.click(layout.level(0))
        game.freeze()
        after = game.wait_until(lambda: (c := game.captions()) and
                                game.levels(c) == ["2", "3", "4", "5", "6"] and c, "levels raised")
        self.assertTrue(moved_down(game.board(captions), game.board(after)))
        self.assertEqual(after[layout.SCORE], "1001", "no column chosen: the code applied last, +1")
        self.assertEqual(game.title(), "100")

    def test_2_a_click_after_it_chooses_and_the_next_turn_scores(self):
        game = self.game
        board = game.board()
        column = next(c for c in range(layout.COLUMNS) if
                      all(board[r][c] != "End" for r in range(4)))
        levels = game.levels()
        bottom_level = game.caption_reader(layout.level(0))
        game.click(layout.cell(0, column))
        game.click(layout.CONTINUE)  # the click restarted the clock but left Pause pressed
        game.settle()
        self.assertEqual(game.score(), "1001", "the row advanced has been scored already")
        game.wait_until(lambda: highlighted_columns(game.image()) == [column], "the highlight")

        seen = []
        self.watch_bar(lambda: self.bar() == 4, "three segments gone", seen)
        game.click(layout.PAUSE)
        game.settle()
        held, captions = self.bar(), game.captions()
        time.sleep(1.2)  # more than two ticks of a running clock
        self.assertEqual((self.bar(), game.captions()), (held, captions), "paused: all stands")

        game.click(layout.CONTINUE)
        self.watch_bar(lambda: bottom_level() != levels[0], "turn's end", seen)
        game.click(layout.PAUSE)
        self.assertEqual(seen[-5:], [4, 3, 2, 1, 7], "the turn goes on where it stood")
        self.assertEqual(seen[:-1], sorted(set(seen[:-1]), reverse=True), "the bar only empties")

        after = game.captions()
        self.assertTrue(moved_down(board, game.board(after)))
        self.assertEqual(game.levels(after), plus_one(levels))
        self.assertEqual(after[layout.SCORE], layout.scored("1001", board[1][column]))
        self.assertEqual(game.title(), str(column))
        game.wait_until(lambda: highlighted_columns(game.image()) == [column], "the highlight")
        type(self).column = column

    def test_3_the_level_label_while_playing_scores_the_next_cell_at_once(self):
        game = self.game
        board, levels, score = game.board(), game.levels(), game.score()
        game.settle()
        game.click(layout.level(0))
        after = game.wait_until(lambda: (c := game.captions()) and game.levels(c) != levels and c,
                                "levels raised")
        self.assertEqual(game.levels(after), plus_one(levels))
        self.assertTrue(moved_down(board, game.board(after)))
        self.assertEqual(after[layout.SCORE], layout.scored(score, board[1][self.column]))
        self.assertEqual(game.title(), str(self.column))

    def test_4_exit_while_the_clock_runs_ends_the_game(self):
        self.assertEnds(self.game, lambda: self.game.click(layout.EXIT))


if __name__ == "__main__":
    unittest.main()
