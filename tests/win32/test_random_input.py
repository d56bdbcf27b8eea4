"""Random real input against the game under Wine for a bounded time (QUANDRELA_ABUSE_SECONDS, 60
by default), as the desktop's soak has it: clicks over the window and beside it, every key with
modifiers, Alt+Tab, minimise and restore. Throughout, the game never dies and shows no error box,
its title is a column or a key code and its score an integer; an End, an Exit or Alt+F4 ends a
game with exit code 0, and the next one starts."""

import os
import random
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import layout  # noqa: E402
from wine import Wine, WindowsGame  # noqa: E402

SECONDS = float(os.environ.get("QUANDRELA_ABUSE_SECONDS", "60"))
SEED = int(os.environ.get("QUANDRELA_ABUSE_SEED", str(time.time_ns() % 1_000_000)))
CHECK_EVERY = 4  # seconds between two readings of the window
KEYS = ([chr(c) for c in range(ord("a"), ord("z") + 1)] + [str(d) for d in range(10)] +
        [f"F{n}" for n in range(1, 13)] + [f"KP_{d}" for d in range(10)] +
        ["Left", "Right", "Up", "Down", "space", "Return", "Escape", "Tab", "BackSpace", "Delete",
         "Insert", "Home", "End", "Prior", "Next", "comma", "period", "minus", "equal"])
MODIFIERS = ["Shift_L", "Control_L", "Alt_L"]
SCREEN = 1600, 1000


class UnderRandomInput(unittest.TestCase):
    def test_random_real_input(self):
        print(f"seed {SEED}, {SECONDS:.0f} s")
        rng = random.Random(SEED)
        wine = Wine(screen=f"{SCREEN[0]}x{SCREEN[1]}x24")
        self.addCleanup(wine.close)
        tally = dict(inputs=0, games=1, checks=0)
        game = WindowsGame(wine, rng.randrange(1, 10**9))
        end = time.monotonic() + SECONDS
        next_check = time.monotonic() + CHECK_EVERY
        while time.monotonic() < end:
            try:
                self.act(wine, game, rng)
                tally["inputs"] += 1
                if time.monotonic() >= next_check:
                    self.check(wine, game)
                    tally["checks"] += 1
                    next_check = time.monotonic() + CHECK_EVERY
            except Exception as error:
                # An input may end the game at any time, taking its window with it: fine, with
                # exit code 0; anything else is a fault.
                try:
                    code = game.process.wait(timeout=3)
                except subprocess.TimeoutExpired:
                    raise error from None
                self.assertEqual(code, 0, "the game died")
            if game.process.poll() is not None:
                self.assertEqual(game.process.returncode, 0, "the game died")
                tally["games"] += 1
                game = WindowsGame(wine, rng.randrange(1, 10**9))
        self.check(wine, game)
        game.close()
        print(", ".join(f"{n} {k}" for k, n in tally.items()))
        self.assertGreater(tally["checks"], 0)

    def act(self, wine, game, rng):
        draw = rng.random()
        if draw < 0.35:
            game.click((rng.randrange(layout.CLIENT_WIDTH), rng.randrange(layout.CLIENT_HEIGHT)))
        elif draw < 0.45:
            wine.x.click_on_screen(rng.randrange(SCREEN[0]), rng.randrange(SCREEN[1]))
        elif draw < 0.85:
            name = rng.choice(KEYS)
            wine.x.key(name, rng.sample(MODIFIERS, rng.choice((0, 0, 0, 1))))
        elif draw < 0.90:
            wine.x.key("Tab", ("Alt_L",))
        elif draw < 0.93:
            wine.x.iconify(game.window)
            game.wait_until(lambda: wine.x.iconic(game.window), "the window minimised")
            wine.x.restore(game.window)
            game.wait_until(lambda: not wine.x.iconic(game.window), "the window restored")
        else:
            time.sleep(rng.uniform(0, 0.5))

    def check(self, wine, game):
        if game.process.poll() is not None:
            return
        self.assertEqual(len(wine.x.windows_of(game.process.pid)), 1, "an error box came up")
        self.assertRegex(game.title(), r"^(Save_|-?\d+)$")
        score = game.captions()[layout.SCORE]
        self.assertRegex(score, r"^(-?\d+|End)$")


if __name__ == "__main__":
    unittest.main()
