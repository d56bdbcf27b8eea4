"""One game as a screen reader meets it: the tree of its window, the press action of the
clickable labels doing what a click does, and the announcements of changed captions. The cases
run in order on the same game."""

import unittest

import layout
from game import highlighted_columns
from harness import GameTestCase


def playable_column(game):
    """A column whose bottom cell keeps the game going and leaves a score above 0, so that the
    cell brought down next, anything but an "End", changes it; and whose next cell but one is no
    "End" either, for a busy machine on which a turn comes before the clock is paused."""
    board = game.board()
    return next((c for c in range(layout.COLUMNS)
                 if board[0][c] not in ("End", "Z") and "End" not in (board[1][c], board[2][c])),
                None)


class ScreenReaderView(GameTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # A toolkit sends only the events that some reader listens for, and it learns of a new
        # listener a moment later; listening from before the game starts leaves no such moment.
        cls.reader.listen()
        cls.game = cls.launch(suits=lambda g: playable_column(g) is not None)
        cls.column = playable_column(cls.game)

    def press(self, place):
        self.reader.press(self.game.accessible_at(place))

    def test_1_the_window_is_a_frame_and_only_the_clickable_labels_are_buttons(self):
        from screenreader import Role
        game = self.game
        window = self.reader.window(game.app)
        self.assertEqual((window.get_role(), window.get_name()), (Role.FRAME, game.title()))
        labels = game.labels()
        accessibles = self.reader.accessibles(game.app)
        buttons = set()
        for accessible, label in zip(accessibles, labels):
            if not label.showing:
                continue
            with self.subTest(place=label.place, caption=label.caption):
                actions = self.reader.action_names(accessible)
                if label.role == Role.PUSH_BUTTON:
                    self.assertEqual(actions, ["Press"])
                    buttons.add(label.place)
                elif label.role == Role.PROGRESS_BAR:
                    # Qt's bridge gives every value an increase and a decrease; they change
                    # nothing here.
                    self.assertEqual(label.place, layout.COUNTDOWN)
                    self.assertNotIn("Press", actions)
                else:
                    self.assertIn(label.role, (Role.LABEL, Role.PANEL))
                    self.assertEqual(actions, [])
        self.assertEqual(buttons, layout.CLICKABLE)

    def test_1_the_countdown_is_one_meter_worth_the_segments_left(self):
        from screenreader import Role
        countdown = self.game.accessible_at(layout.COUNTDOWN)
        self.assertEqual((countdown.get_role(), countdown.get_name()), (Role.PROGRESS_BAR, "Countdown"))
        self.assertEqual((countdown.get_current_value(), countdown.get_maximum_value()), (7.0, 7.0))

    def test_1_the_window_is_read_as_a_player_reads_it(self):
        shown = [label.place for label in self.game.labels() if label.showing]
        self.assertEqual(shown, layout.READING_ORDER)

    def test_2_pressing_a_bottom_cell_plays_it(self):
        game, column = self.game, self.column
        bottom = game.board()[0]
        self.press(layout.cell(0, column))
        self.press(layout.CONTINUE)
        self.press(layout.PAUSE)
        game.wait_until(lambda: game.title() == str(column), f"the title {column}")
        # The bus tells each caption's change in an event of its own, which may come a moment later.
        score = layout.scored("1000", bottom[column])
        game.wait_until(lambda: game.score() == score, f"the score {score}")
        game.wait_until(lambda: highlighted_columns(game.image()) == [column], "the highlight")

    def test_3_changed_captions_are_announced(self):
        from screenreader import Role
        game, reader = self.game, self.reader
        reader.announcements.clear()
        game.key("a")
        reader.hear(lambda heard: any(a.role == Role.FRAME and a.name == "65" for a in heard),
                    "the new title")
        before, origin = game.captions(), game.geometry()[:2]
        self.press(layout.level(0))
        after = game.wait_until(lambda: (c := game.captions()) != before and c, "a new row")
        # A countdown segment that a tick hid shows again with the new row, its caption as it was.
        changed = {place: caption for place, caption in after.items()
                   if before.get(place, caption) != caption}
        self.assertIn(layout.SCORE, changed)
        self.assertIn(layout.level(0), changed)

        def all_heard(heard):
            told = {(a.left - origin[0], a.top - origin[1]): a.name for a in heard}
            return all(told.get(place) == caption for place, caption in changed.items())
        # Some fifty captions change, each told in an event of its own: a busy machine takes a while.
        reader.hear(all_heard, "every changed caption", timeout=15)

    def test_4_pressing_the_score_label_and_exit_do_what_clicks_do(self):
        game = self.game
        game.settle()
        self.press(layout.SCORE)
        game.wait_until(lambda: game.title() == str(self.column), "the chosen column")
        self.assertEnds(game, lambda: self.press(layout.EXIT))


if __name__ == "__main__":
    unittest.main()
