"""The private desktop that the cases of one test file share, and the games launched on it."""

import unittest

import layout
from desktop import SCREEN, Desktop
from game import Game
from xserver import XServer


class GameTestCase(unittest.TestCase):
    """Cases on a private desktop; the desktop lives as long as the test file's run."""

    desktop = xserver = reader = None
    games = []
    screen = SCREEN  # the virtual screen the desktop is made with

    @classmethod
    def setUpClass(cls):
        if GameTestCase.desktop is None:
            desktop = Desktop(cls.screen)
            desktop.use_here()
            import screenreader  # connects to the bus that the environment names
            GameTestCase.desktop = desktop
            GameTestCase.xserver = XServer(desktop.display)
            GameTestCase.reader = screenreader.ScreenReader()
            unittest.addModuleCleanup(GameTestCase._close_desktop)

    @staticmethod
    def _close_desktop():
        for game in GameTestCase.games:
            game.close()
        GameTestCase.xserver.close()
        GameTestCase.desktop.close()

    @classmethod
    def launch(cls, suits=lambda game: True, attempts=10, environment=None):
        """Starts the game, with the environment's variables beyond the desktop's, again until
        its random board suits the case; one that does not is left through Exit."""
        for _ in range(attempts):
            game = Game(cls.desktop, cls.xserver, cls.reader, environment)
            cls.games.append(game)
            if suits(game):
                return game
            code, _ = game.exit_after(lambda: game.click(layout.EXIT), limit=5)
            assert code == 0, f"exit code {code}: {game.output()}"
        raise AssertionError(f"no suitable board in {attempts} games")

    def assertEnds(self, game, action):
        """The action ends the game at once: exit code 0, process gone within a second."""
        code, seconds = game.exit_after(action)
        self.assertEqual(code, 0, game.output())
        self.assertLess(seconds, 1.0)
        self.assertIsNone(self.xserver.window_of(game.process.pid))
