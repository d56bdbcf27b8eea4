"""One game played with the keyboard: an arrow key before any click, a click after it, moves
with wrap-around both ways, other keys that only show their code, and Exit while paused. The
cases run in order on the same game; after each step the clock is stopped, so nothing scrolls."""

import time
import unittest

import layout
from game import cell_look, highlighted_columns, segments_showing
from harness import GameTestCase

# The columns that the moves land on, each scored when reached.
LANDED = (0, 4, 3, 2, 1, 7, 1)
CLICKED = 5


def moves_avoid_end(game):
    bottom = game.board()[0]
    return all(bottom[c] != "End" for c in LANDED)


class Keys(GameTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.game = cls.launch(suits=moves_avoid_end)
        cls.bottom = cls.game.board()[0]

    def assertMovedTo(self, column, score, left):
        game = self.game
        game.wait_until(lambda: game.title() == str(column), f"the title {column}")
        self.assertEqual(game.score(), score)
        image = game.wait_until(lambda: highlighted_columns(game.image()) == [column] and
                                game.image(), f"column {column} highlighted alone")
        self.assertEqual(cell_look(image, layout.cell(0, left))[0],
                         layout.LOOKS[self.bottom[left]][0], "the cell left shows its own colour")

    def test_1_an_arrow_before_any_click_plays_the_first_column_unmarked(self):
        game = self.game
        captions = game.captions()
        game.key("Right")
        game.wait_until(lambda: game.title() == "0", "the title 0")
        self.assertEqual(game.score(), layout.scored("1000", self.bottom[0]))
        game.freeze()
        game.settle()
        self.assertEqual(highlighted_columns(game.image()), [])
        self.assertEqual(game.board(), game.board(captions))

    def test_2_a_click_then_chooses_its_column_without_scoring(self):
        game = self.game
        score = game.score()
        game.click(layout.cell(0, CLICKED))
        game.freeze()
        game.click(layout.SCORE)
        game.wait_until(lambda: game.title() == str(CLICKED), "the chosen column in the title")
        self.assertEqual(game.score(), score)
        game.wait_until(lambda: highlighted_columns(game.image()) == [CLICKED], "the highlight")

    def test_3_left_moves_and_wraps_from_the_first_column_to_the_last(self):
        game = self.game
        column, score = CLICKED, game.score()
        selected = self.reader.watch("object:state-changed:selected")
        for expected in (4, 3, 2, 1, 0, 7):
            with self.subTest(to=expected):
                game.key("Left")
                game.freeze()
                score = layout.scored(score, self.bottom[expected])
                self.assertMovedTo(expected, score, left=column)
                column = expected
        # A magnifier follows the choice: the cell chosen is selected, the one left is not.
        self.reader.take_in_events()
        chosen = [name for _, name, on in selected if on]
        self.assertEqual(chosen[-1], self.bottom[7], "the last column's cell chosen last")
        self.assertGreaterEqual(len(chosen), 6)

    def test_4_right_wraps_from_the_last_column_to_the_first_and_shift_changes_nothing(self):
        game = self.game
        score = game.score()
        for held, expected, left in (((), 0, 7), (("Shift_L",), 1, 0)):
            with self.subTest(held=held):
                game.key("Right", held)
                game.freeze()
                score = layout.scored(score, self.bottom[expected])
                self.assertMovedTo(expected, score, left=left)

    def test_5_other_keys_only_put_their_code_in_the_title(self):
        game = self.game
        captions, image = game.captions(), game.image()
        for key, code in (("space", 32), ("a", 65), ("Return", 13), ("F1", 112), ("Shift_L", 16)):
            with self.subTest(key=key):
                game.key(key)
                game.wait_until(lambda: game.title() == str(code), f"the title {code}")
        self.assertEqual(game.captions(), captions)
        self.assertEqual(game.image(), image)

    def focused(self):
        """The name of the object with the keyboard's focus, as a screen reader finds it."""
        from screenreader import Atspi
        names = [a.get_name() for a in self.reader.accessibles(self.game.app)
                 if a.get_state_set().contains(Atspi.StateType.FOCUSED)]
        return names[0] if names else None

    def tab_to(self, name, held=()):
        game = self.game
        for _ in range(14):
            game.key("Tab", held)
            game.settle()
            if self.focused() == name:
                return
        raise AssertionError(f"no Tab reached {name}")

    def runs(self):
        """Whether the countdown moves over a second and a half."""
        game = self.game
        before = segments_showing(game.image())
        time.sleep(1.5)
        return segments_showing(game.image()) != before

    def test_6_the_keyboard_alone_reaches_and_presses_continue_pause_and_exit(self):
        game = self.game
        focused = self.reader.watch("object:state-changed:focused")
        self.tab_to("Continue")
        self.reader.take_in_events()
        self.assertEqual([name for _, name, on in focused if on][-1], "Continue",
                         "a magnifier follows the focus")
        left, top = layout.CONTINUE
        self.assertEqual([game.image().pixel(left + dx, top + 8) for dx in (1, 2)],
                         [layout.WHITE, layout.BLACK], "the focused button wears its ring")
        game.key("space")
        self.assertTrue(self.runs(), "Continue pressed with Space")
        self.tab_to("Pause", ("Shift_L",))
        game.key("Return")
        game.settle()
        self.assertFalse(self.runs(), "Pause pressed with Enter")
        self.tab_to("Exit")
        self.assertEnds(game, lambda: game.key("space"))


if __name__ == "__main__":
    unittest.main()
