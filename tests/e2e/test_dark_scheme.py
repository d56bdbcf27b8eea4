"""The game on a desktop with a dark colour scheme: Qt's gtk3 platform theme with GTK's Adwaita
dark. The window's backgrounds are fixed light colours, so every caption drawn in the window
text colour must stay readable on them: WCAG's 4.5 : 1 for text, measured on the pixels."""

import unittest

import layout
from game import caption_contrast, cell_inside
from harness import GameTestCase

DARK_DESKTOP = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}
MARKS = ("T", "P", "B")  # the cells whose text is the window text colour
READABLE = 4.5


def shows_every_mark(game):
    board = game.board()
    return all(any(mark in row for row in board) for mark in MARKS)


def inside(place):
    """The box (left, top, width, height) of a label's caption line, inside its border."""
    width, height = layout.SIZES[place]
    return place[0] + 1, place[1] + 1, width - 2, min(height - 2, 13)


class DarkScheme(GameTestCase):
    def test_every_caption_in_the_window_text_colour_is_readable(self):
        game = self.launch(suits=shows_every_mark, attempts=15, environment=DARK_DESKTOP)
        with open(f"/proc/{game.process.pid}/maps") as maps:
            self.assertIn("libqgtk3.so", maps.read(), "the gtk3 platform theme is in use")
        boxes = {
            "the group box's caption": (19, 9, 50, 11),
            "Message:": inside((18, 24)),
            " Pause ": inside(layout.PAUSE),
            " Continue ": inside(layout.CONTINUE),
            " Exit ": inside(layout.EXIT),
        }
        for r, row in enumerate(game.board()):
            for c, caption in enumerate(row):
                if caption in MARKS:
                    boxes[f'"{caption}" in row {r}, column {c}'] = cell_inside(layout.cell(r, c))
        image = game.image()
        for what, box in boxes.items():
            with self.subTest(what):
                self.assertGreaterEqual(caption_contrast(image, box), READABLE)


if __name__ == "__main__":
    unittest.main()
