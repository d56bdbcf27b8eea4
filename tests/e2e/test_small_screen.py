"""The game on a small screen: the window keeps its designed place where the whole of it fits on
the screen, and moves just enough to fit where it does not, at the desktop's scale too."""

import unittest

import layout
from harness import GameTestCase

WIDTH, HEIGHT = 1366, 768


class SmallScreen(GameTestCase):
    screen = f"{WIDTH}x{HEIGHT}x24"

    def test_the_window_stays_where_it_fits_and_moves_just_enough_where_it_does_not(self):
        for scale, place in ((1, layout.WINDOW_PLACE), (1.5, None)):
            with self.subTest(scale=scale):
                game = self.launch(environment={"QT_QPA_PLATFORM": "xcb", "QT_SCALE_FACTOR": str(scale)})
                x, y, width, height = game.geometry()
                if place:
                    self.assertEqual((x, y), place)
                else:
                    self.assertLessEqual(x + width, WIDTH, "the score column on the screen")
                    self.assertGreater(x + width, WIDTH - 20, "moved no further than it has to")
                    self.assertEqual(y, round(scale * layout.WINDOW_PLACE[1]), "nor down")
                self.assertEnds(game, lambda: game.click_at(*(int(scale * v) for v in layout.centre(layout.EXIT))))


if __name__ == "__main__":
    unittest.main()
