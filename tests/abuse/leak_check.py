"""A scripted game in the real window of a sanitizer build: clicks, moves, a few turns, Pause and
Continue, then Exit. The game must end with exit code 0 and no report from AddressSanitizer,
LeakSanitizer or UndefinedBehaviorSanitizer; the leaks suppressed as the toolkit's and the
system's own (tests/sanitizers/lsan.supp) are listed."""

import os
import re
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
import layout  # noqa: E402
from harness import GameTestCase  # noqa: E402

REPORT = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:")
SCROLLS = 2  # by the bottom level label; the clock adds at least one turn


def safe_column(game):
    """A column whose five cells and whose right neighbour's bottom cell are no "End", so that
    the script's turns and moves cannot end the game before its Exit; or None."""
    board = game.board()
    for c in range(layout.COLUMNS):
        if all(board[r][c] != "End" for r in range(layout.ROWS)) and \
                board[0][(c + 1) % layout.COLUMNS] != "End":
            return c
    return None


class LeakCheck(GameTestCase):
    def test_a_scripted_game_leaves_no_report(self):
        game = self.launch(suits=lambda g: safe_column(g) is not None)
        column = safe_column(game)
        game.click(layout.cell(0, column))  # chooses and scores; the clock starts
        game.key("Right")
        game.key("Left")
        game.click(layout.SCORE)
        for name in ("a", "space", "F5"):
            game.key(name)
        for _ in range(SCROLLS):
            game.click(layout.level(0))
        time.sleep(4)  # a turn of the clock
        game.click(layout.PAUSE)
        game.click(layout.CONTINUE)
        game.freeze()
        game.settle()
        self.assertGreaterEqual(int(game.levels()[0]), 1 + SCROLLS + 1)
        self.assertEnds(game, lambda: game.click(layout.EXIT))
        output = game.output()
        self.assertIsNone(REPORT.search(output), output)
        suppressed = output[output.find("Suppressions used:"):] if "Suppressions used:" in output else ""
        print(suppressed or "no leak suppressed")


if __name__ == "__main__":
    unittest.main(verbosity=2)
