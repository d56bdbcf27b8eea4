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
        # A screen reader finds every control where it is drawn, in the screen's own pixels.
        origin = self.reader.origin(game.app)
        self.assertEqual(origin, game.geometry()[:2])
        labels = [l for l in self.reader.labels(game.app, origin) if l.showing]
        for l in labels:
            with self.subTest(caption=l.caption, place=l.place):
                self.assertEqual(l.place, tuple(SCALE * v for v in (l.place[0] // SCALE, l.place[1] // SCALE)))
        captions = {(l.left // SCALE, l.top // SCALE): l.caption for l in labels}
        exit_button = [l for l in labels if l.caption == "Exit"][0]
        self.assertEqual((exit_button.left, exit_button.top, exit_button.width, exit_button.height),
                         (*(SCALE * v for v in layout.EXIT), *(SCALE * v for v in layout.SIZES[layout.EXIT])))
        centre = [o + SCALE * v for o, v in zip(origin, layout.centre(layout.EXIT))]
        self.assertEqual(self.reader.name_at(game.app, *centre), "Exit", "what lies at Exit's centre")
        for r, row in enumerate(game.board(captions)):
            for c, caption in enumerate(row):
                with self.subTest(row=r, column=c, caption=caption):
                    corner = layout.inside_corner(layout.cell(r, c))
                    self.assertEqual(self.scaled_pixels(image, corner), {layout.LOOKS[caption][0]})
        # A one-pixel border is two pixels wide, with the label's colour beside it.
        left, top = layout.SCORE
        self.assertEqual([image.pixel(SCALE * left + dx, SCALE * (top + 8)) for dx in range(3)],
                         [layout.BLACK, layout.BLACK, layout.SCORE_ORANGE])
        # A reader's review clicks the middle of the place it has for a control, as Orca's flat
        # review does: it presses Exit.
        self.assertEnds(game, lambda: game.click_at(exit_button.left + exit_button.width // 2,
                                                    exit_button.top + exit_button.height // 2))


class FractionalScales(GameTestCase):
    """At the scales between, every one-pixel line is one width across the window, and a screen
    reader finds each control where it is drawn."""

    screen = Scale.screen

    def test_every_line_is_one_width_and_each_control_where_it_is_drawn(self):
        for scale in (1.25, 1.5, 1.75):
            with self.subTest(scale=scale):
                game = self.launch(environment={"QT_QPA_PLATFORM": "xcb", "QT_SCALE_FACTOR": str(scale)})
                self.assertEqual(game.geometry()[2:], (round(scale * layout.CLIENT_WIDTH + 0.01),
                                                       round(scale * layout.CLIENT_HEIGHT + 0.01)))
                line = max(1, round(scale))
                # Across the header row below its captions, and down the level column beside them,
                # where no dealt cell lies; where two labels overlap, the later one's border is the
                # line between them.
                across = int((layout.LEVEL_HEADING[1] + 15.5) * scale)
                down = int((layout.level(0)[0] + 40.5) * scale)

                def lines(image):
                    found = {}
                    for name, pixels in (
                            ("across", [image.pixel(x, across) for x in range(int(12 * scale), int(320 * scale))]),
                            ("down", [image.pixel(down, y) for y in range(int(70 * scale), int(151 * scale))])):
                        # A run cut by either end is no line.
                        found[name] = [width for start, width in layout.black_runs(pixels)
                                       if start > 0 and start + width < len(pixels)]
                    return found

                image = game.wait_until(lambda: all(len(w) >= 4 for w in lines(game.image()).values())
                                        and game.image(), "the window drawn")
                for name, widths in lines(image).items():
                    self.assertEqual(set(widths), {line}, name)
                origin = self.reader.origin(game.app)
                self.assertEqual(origin, game.geometry()[:2])
                exit_button = [l for l in game.labels() if l.caption == "Exit"][0]
                left, top = exit_button.left, exit_button.top + exit_button.height // 2
                right = exit_button.left + exit_button.width - 1
                self.assertEqual([image.pixel(left, top), image.pixel(right, top)], [layout.BLACK] * 2,
                                 "Exit's borders where a screen reader finds its edges")
                centre = (origin[0] + left + exit_button.width // 2, origin[1] + top)
                self.assertEqual(self.reader.name_at(game.app, *centre), "Exit")
                self.assertEnds(game, lambda: game.click_at(left + 3, top))


if __name__ == "__main__":
    unittest.main()
