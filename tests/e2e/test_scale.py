"""The game at the desktop's scale factor of 2 (QT_SCALE_FACTOR=2), on a screen large enough for
it: the window is the designed layout at twice the size, read from sampled pixels."""

import unittest

import layout
from harness import GameTestCase

SCALE = 2


# Designed pixels, in the window's coordinates at the scale of 1, and the colour each shows.
SAMPLES = [
    ("the window", (3, 250), layout.WHITE),
    ("the window outside the group box", (360, 120), layout.WHITE),
    ("the group box", (14, 100), layout.WHITE),
    ("the score label", layout.inside_corner(layout.SCORE), layout.SCORE_ORANGE),
    ("the score label's left border", (226, 62), layout.BLACK),
    ("the level column", layout.inside_corner(layout.level(0)), layout.LEVEL_GREEN),
    ("the first countdown segment", (51, 158), layout.RED_SEGMENT),
    ("the second countdown segment", (83, 158), layout.SALMON_SEGMENT),
    ("the last countdown segment", (273, 161), layout.SALMON_SEGMENT),
    ("the band behind the bar", (40, 166), layout.BAR_BAND),
    ("the band behind the buttons", (20, 190), layout.STRIP),
    *((f"the {name} button", layout.inside_corner(place), layout.STRIP) for name, place in
      (("Pause", layout.PAUSE), ("Continue", layout.CONTINUE), ("Exit", layout.EXIT))),
]


class Scale(GameTestCase):
    screen = "2560x1600x24"  # a HiDPI screen, on which the window at twice its place and size lies

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.game = cls.launch(environment={"QT_QPA_PLATFORM": "xcb", "QT_SCALE_FACTOR": str(SCALE)})

    def scaled_pixels(self, image, point):
        """The SCALE x SCALE pixels that one designed pixel has become."""
        x, y = (SCALE * v for v in point)
        return {image.pixel(x + dx, y + dy) for dx in range(SCALE) for dy in range(SCALE)}

    def test_the_window_is_the_designed_layout_at_twice_the_size(self):
        game = self.game
        self.assertEqual(game.geometry(), (SCALE * layout.WINDOW_PLACE[0], SCALE * layout.WINDOW_PLACE[1],
                                           SCALE * layout.CLIENT_WIDTH, SCALE * layout.CLIENT_HEIGHT))
        image = game.image()
        for what, point, colour in SAMPLES:
            with self.subTest(what):
                self.assertEqual(self.scaled_pixels(image, point), {colour})
        # Qt gives the accessibility bus unscaled places, so they are taken from its own window.
        captions = {l.place: l.caption for l in
                    self.reader.labels(game.app, self.reader.origin(game.app)) if l.showing}
        for r, row in enumerate(game.board(captions)):
            for c, caption in enumerate(row):
                with self.subTest(row=r, column=c, caption=caption):
                    corner = layout.inside_corner(layout.cell(r, c))
                    self.assertEqual(self.scaled_pixels(image, corner), {layout.LOOKS[caption][0]})
        # A one-pixel border is two pixels wide, with the label's colour beside it.
        left, top = layout.SCORE
        self.assertEqual([image.pixel(SCALE * left + dx, SCALE * (top + 8)) for dx in range(3)],
                         [layout.BLACK, layout.BLACK, layout.SCORE_ORANGE])
        self.assertEnds(game, lambda: game.click_at(*(SCALE * v for v in layout.centre(layout.EXIT))))


if __name__ == "__main__":
    unittest.main()
