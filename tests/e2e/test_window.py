"""One game: the window as it opens, resizing it, clicks on every kind of place, and closing it
from its frame. The cases run in order on the same game."""

import unittest

import layout
from game import cell_look, distance, highlighted_columns, segments_showing
from harness import GameTestCase

# Places with no click handler, in window coordinates.
IDLE_PLACES = [
    ("the Level heading", layout.centre(layout.LEVEL_HEADING)),
    ("the title label", layout.centre(layout.TITLE_LABEL)),
    *((f"the level label of row {r}", layout.centre(layout.level(r))) for r in range(1, 5)),
    *((f"a cell of row {r}", layout.centre(layout.cell(r, (2 * r + 1) % 8))) for r in range(1, 5)),
    ("the pixel row that row 1 shares with the bottom row", (layout.cell(0, 3)[0] + 10, 134)),
    ("a countdown segment", (layout.SEGMENTS[3][0] + layout.SEGMENT_WIDTH // 2,
                             layout.SEGMENTS[3][1] + layout.SEGMENT_HEIGHT // 2)),
    ("the band of Message:", (30, 30)),
    ("the band behind the countdown bar", (30, 160)),
    ("the band behind the buttons", (30, 190)),
    ("the group box", (14, 100)),
    ("the window outside the group box", (360, 120)),
]


def has_overlap_to_click(game):
    bottom = game.board()[0]
    return any(bottom[c + 1] != "End" for c in range(layout.COLUMNS - 1))


class Window(GameTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.game = cls.launch(suits=has_overlap_to_click)

    def test_1_opens_with_a_dealt_board_and_nothing_chosen(self):
        game = self.game
        self.assertEqual(game.title(), "Save_")
        self.assertEqual(self.reader.window_name(game.app), "Save_")
        self.assertEqual(game.geometry(), (*layout.WINDOW_PLACE, layout.CLIENT_WIDTH,
                                           layout.CLIENT_HEIGHT))

        labels = game.labels()
        showing = {(l.left, l.top): (l.width, l.height) for l in labels if l.showing}
        self.assertEqual(showing, {**layout.SIZES, (10, 8): (313, 227)})
        hidden = [l for l in labels if not l.showing]
        self.assertEqual(len(hidden), 1, "only the template label is hidden")

        # A reader hears a caption's words; a blank one names nothing.
        captions = game.captions()
        self.assertEqual(captions[(10, 8)], "Quandrela")
        self.assertEqual(captions[layout.LEVEL_HEADING], "Level")
        self.assertEqual(game.levels(captions), ["1", "2", "3", "4", "5"])
        self.assertEqual(captions[layout.SCORE], "1000")
        self.assertEqual(captions[layout.TITLE_LABEL], "Morvistane")
        self.assertEqual([captions[p] for p in (layout.PAUSE, layout.CONTINUE, layout.EXIT)],
                         ["Pause", "Continue", "Exit"])
        self.assertEqual([captions[p] for p in ((18, 24), (18, 150), (18, 172), layout.COUNTDOWN)],
                         ["Message:", "", "", "Countdown"])

        image = game.image()
        for r, row in enumerate(game.board(captions)):
            for c, caption in enumerate(row):
                with self.subTest(row=r, column=c, caption=caption):
                    self.assertIn(caption, layout.LOOKS, "a caption that no dealt code shows")
                    background, text = cell_look(image, layout.cell(r, c))
                    self.assertEqual(background, layout.LOOKS[caption][0])
                    self.assertLess(distance(text, layout.LOOKS[caption][1]), 32)

        self.assertEqual(segments_showing(image), [True] * 7)
        bar = [image.pixel(x, 158) for x in range(50, 50 + 7 * 32)]
        self.assertEqual(bar, [layout.RED_SEGMENT] * 32 + [layout.SALMON_SEGMENT] * 6 * 32,
                         "one unbroken bar, red then salmon")
        self.assertEqual(set(image.pixels(*layout.TEMPLATE, 7, 17)), {layout.WHITE},
                         "the template label is not drawn")
        self.assertNotIn(layout.HIGHLIGHT, set(image.pixels(0, 0, image.width, image.height)))

    def test_2_resizing_moves_nothing(self):
        game = self.game
        labels, image = game.labels(), game.image()
        for width, height in ((600, 480), (200, 120), (layout.CLIENT_WIDTH, layout.CLIENT_HEIGHT)):
            with self.subTest(size=(width, height)):
                self.xserver.resize(game.window, width, height)
                game.wait_until(lambda: game.geometry()[2:] == (width, height), "the new size")
                game.settle()
                self.assertEqual(game.labels(), labels)
                shown = game.image()
                w, h = min(width, image.width), min(height, image.height)
                self.assertEqual(shown.pixels(0, 0, w, h), image.pixels(0, 0, w, h))
        self.assertEqual(game.image(), image)

    def test_3_clicks_without_a_handler_change_nothing(self):
        game = self.game
        captions, image = game.captions(), game.image()
        for what, (x, y) in IDLE_PLACES:
            game.click_at(x, y)
        game.settle()
        self.assertEqual(game.captions(), captions)
        self.assertEqual(game.image(), image, "the window looks as before")

    def test_4_first_click_on_two_overlapping_cells_goes_to_the_one_on_top(self):
        game = self.game
        board = game.board()
        column = next(c + 1 for c in range(layout.COLUMNS - 1) if board[0][c + 1] != "End")
        x = layout.cell(0, column)[0]  # also the last pixels but one of the cell to its left
        game.click_at(x, 142)
        game.freeze()
        game.wait_until(lambda: game.title() == str(column), f"the title {column}")
        self.assertEqual(game.score(), layout.scored("1000", board[0][column]))
        image = game.wait_until(lambda: highlighted_columns(game.image()) == [column] and
                                game.image(), f"column {column} highlighted")
        self.assertEqual(image.pixel(x + 1, 149), layout.HIGHLIGHT,
                         "the overlapping pixels show the cell on top")
        captions = game.captions()
        self.assertEqual(game.board(captions), board)
        self.assertEqual(game.levels(captions), ["1", "2", "3", "4", "5"])

    def test_5_second_clicks_change_nothing(self):
        game = self.game
        chosen = highlighted_columns(game.image())[0]
        other = (chosen + 3) % layout.COLUMNS
        captions, image = game.captions(), game.image()
        game.settle()
        game.click(layout.cell(0, other))
        game.click(layout.cell(0, chosen))
        game.freeze()
        game.click(layout.SCORE)
        game.wait_until(lambda: game.title() == str(chosen), "the chosen column in the title")
        game.settle()
        self.assertEqual(game.captions(), captions)
        self.assertEqual(game.image(), image)

    def test_6_closing_from_the_frame_ends_the_game(self):
        self.assertEnds(self.game, lambda: self.xserver.close_window(self.game.window))


if __name__ == "__main__":
    unittest.main()
