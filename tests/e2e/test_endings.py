"""The ways a game ends, one fresh game each: Exit before play has begun, and an "End" cell
reached by a click or by a move. (Exit while the clock runs or is paused, and closing from the
frame, end the games of the other files.)"""

import unittest

import layout
from game import highlighted_columns
from harness import GameTestCase


def lowest_end(game):
    """(row, column) of the lowest "End" on the board, or None."""
    board = game.board()
    return next(((r, c) for r in range(layout.ROWS) for c in range(layout.COLUMNS)
                 if board[r][c] == "End"), None)


class Endings(GameTestCase):
    def bring_down(self, game):
        """Advances rows with the bottom level label until an "End" reaches the bottom row, and
        returns its column. No column is chosen yet, so each row scores only the code applied
        last."""
        row, column = lowest_end(game)
        for _ in range(row):
            game.click(layout.level(0))
            game.freeze()
        game.wait_until(lambda: game.board()[0][column] == "End", "the End at the bottom")
        return column

    def test_exit_before_play_has_begun(self):
        game = self.launch()
        self.assertEnds(game, lambda: game.click(layout.EXIT))

    def test_end_reached_by_a_click(self):
        # The first click scores; after a row has been advanced a click only chooses.
        game = self.launch(suits=lambda g: "End" in g.board()[0], attempts=25)
        column = game.board()[0].index("End")
        self.assertEnds(game, lambda: game.click(layout.cell(0, column)))

    def test_end_reached_by_a_move(self):
        game = self.launch(suits=lowest_end)
        column = self.bring_down(game)
        bottom = game.board()[0]
        start, key = next((n, k) for n, k in (((column + 1) % 8, "Left"), ((column - 1) % 8, "Right"))
                          if bottom[n] != "End")
        game.click(layout.cell(0, start))
        game.freeze()
        game.settle()
        game.wait_until(lambda: highlighted_columns(game.image()) == [start], "the column chosen")
        self.assertEnds(game, lambda: game.key(key))


if __name__ == "__main__":
    unittest.main()
