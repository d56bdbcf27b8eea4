"""Random play through the X server against the built game for a bounded time (QUANDRELA_ABUSE_SECONDS,
60 by default): real clicks anywhere in the window, on controls and off them, every key of the
keyboard with modifiers and bursts of repeats, storms of Pause, Continue and bottom-level-label
clicks, and pauses of random length. Throughout, the game stays alive until an End or an Exit
(exit code 0, clean output; then it is launched again), answers a key press with its code in the
title, and what a screen reader reads of it stays well formed."""

import os
import random
import re
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
import layout  # noqa: E402
from harness import GameTestCase  # noqa: E402

SECONDS = float(os.environ.get("QUANDRELA_ABUSE_SECONDS", "60"))
SEED = int(os.environ.get("QUANDRELA_ABUSE_SEED", str(time.time_ns() % 1_000_000)))
PROBE_EVERY = 3  # seconds between two checks that the game answers
READ_EVERY = 8  # seconds between two readings of its captions

KEYS = ([chr(c) for c in range(ord("a"), ord("z") + 1)] + [str(d) for d in range(10)] +
        [f"F{n}" for n in range(1, 13)] + [f"KP_{d}" for d in range(10)] +
        ["Left", "Right", "Up", "Down", "space", "Return", "Escape", "Tab", "BackSpace", "Delete",
         "Insert", "Home", "End", "Prior", "Next", "comma", "period", "slash", "semicolon",
         "apostrophe", "bracketleft", "bracketright", "backslash", "minus", "equal", "grave",
         "KP_Add", "KP_Subtract", "KP_Multiply", "KP_Divide", "KP_Enter", "KP_Decimal",
         "Shift_L", "Control_L", "Alt_L", "Super_L", "Menu", "Caps_Lock", "Num_Lock", "Pause",
         "Print", "Scroll_Lock"])
MODIFIERS = ["Shift_L", "Control_L", "Alt_L", "Super_L"]
# Each probe's letter shows its code in the title, and does nothing else.
PROBES = (("c", "67"), ("d", "68"), ("e", "69"))
SANITIZER_REPORT = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:")


class GameEnded(Exception):
    pass


class RandomInput(GameTestCase):
    def setUp(self):
        self.rng = random.Random(SEED)
        self.tally = dict(actions=0, inputs=0, games=1, probes=0, readings=0)
        self.game = self.launch()
        self.static = None  # captions of the labels that never change, as first read

    def test_random_input_through_the_x_server(self):
        print(f"seed {SEED}, {SECONDS:.0f} s")
        end = time.monotonic() + SECONDS
        self.next_probe = time.monotonic() + PROBE_EVERY
        self.next_reading = time.monotonic() + READ_EVERY
        while time.monotonic() < end:
            self.survived(self.step)
        for _ in range(5):
            if self.survived(self.probe) and self.survived(self.read_captions):
                break
        self.assertEnds(self.game, lambda: self.game.click(layout.EXIT))
        self.check_output(self.game)
        print(", ".join(f"{n} {k}" for k, n in self.tally.items()))
        self.assertGreater(self.tally["probes"], 0)
        self.assertGreater(self.tally["readings"], 0)

    def step(self):
        self.act()
        self.tally["actions"] += 1
        if time.monotonic() >= self.next_probe:
            self.probe()
            self.next_probe = time.monotonic() + PROBE_EVERY
        if time.monotonic() >= self.next_reading:
            self.read_captions()
            self.next_reading = time.monotonic() + READ_EVERY
        self.check_alive()

    def survived(self, part):
        """Runs a part of the play; if the game ends on the way, as it may at any input, checks
        how it ended, launches the next one and returns False."""
        try:
            part()
            return True
        except Exception as error:
            if not isinstance(error, GameEnded):
                self.wait_for_the_end(error)
            self.tally["games"] += 1
            self.game = self.launch()
            return False

    # The input.

    def act(self):
        game, rng = self.game, self.rng
        draw = rng.random()
        if draw < 0.35:
            game.click_at(rng.randrange(layout.CLIENT_WIDTH), rng.randrange(layout.CLIENT_HEIGHT))
            self.tally["inputs"] += 1
        elif draw < 0.50:
            game.click(layout.cell(0, rng.randrange(layout.COLUMNS)))
            self.tally["inputs"] += 1
        elif draw < 0.80:
            name = rng.choice(KEYS)
            held = rng.sample(MODIFIERS, rng.choice((0, 0, 0, 1, 2)))
            for _ in range(rng.randint(2, 30) if rng.random() < 0.3 else 1):
                game.key(name, [h for h in held if h != name])
                self.tally["inputs"] += 1
        elif draw < 0.85:
            for _ in range(rng.randint(5, 30)):
                game.click(rng.choice((layout.PAUSE, layout.CONTINUE, layout.level(0))))
                self.tally["inputs"] += 1
        else:
            time.sleep(rng.uniform(0, 0.6))

    # The checks.

    def check_alive(self):
        code = self.game.process.poll()
        if code is not None:
            self.assertEqual(code, 0, f"the game died; its output:\n{self.game.output()}")
            self.check_output(self.game)
            raise GameEnded()

    def wait_for_the_end(self, error):
        """A request to the X server or the accessibility bus failed, or a check did: fine if
        the game has just ended, as it may at any input, taking its window with it."""
        try:
            code = self.game.process.wait(timeout=2)
        except subprocess.TimeoutExpired:
            raise error from None
        self.assertEqual(code, 0, f"the game died; its output:\n{self.game.output()}")
        self.check_output(self.game)

    def check_output(self, game):
        self.assertIsNone(SANITIZER_REPORT.search(game.output()), game.output())

    def probe(self):
        """A letter key shows its code in the title within a few seconds, even after a flood
        of input; a turn may overwrite the title first, so another letter follows then."""
        for name, code in PROBES:
            self.game.key(name)
            deadline = time.monotonic() + 5
            while time.monotonic() < deadline:
                self.check_alive()
                if self.game.title() == code:
                    self.tally["probes"] += 1
                    return
                time.sleep(0.01)
        self.fail(f"the game did not answer the keys {[n for n, _ in PROBES]}")

    def read_captions(self):
        """With the clock stopped and the input handled, every caption that a screen reader
        finds is one the game can show."""
        self.game.freeze()
        self.probe()
        title = self.game.title()
        self.assertTrue(title == "Save_" or re.fullmatch(r"\d+", title), title)
        captions = self.game.captions()
        self.check_alive()  # a turn that was due as the clock stopped may have ended the game
        board = self.game.board(captions)
        for row in board:
            for caption in row:
                self.assertIn(caption, layout.LOOKS, board)
        score = captions[layout.SCORE]
        self.assertTrue(score == "End" or re.fullmatch(r"-?\d+", score), score)
        levels = self.game.levels(captions)
        self.assertTrue(all(re.fullmatch(r"\d+", level) for level in levels), levels)
        self.assertEqual([int(level) - int(levels[0]) for level in levels], list(range(layout.ROWS)))
        static = {place: caption for place, caption in captions.items()
                  if place in (layout.LEVEL_HEADING, layout.TITLE_LABEL, layout.PAUSE,
                               layout.CONTINUE, layout.EXIT)}
        if self.static is None:
            self.static = static
        self.assertEqual(static, self.static)
        self.tally["readings"] += 1


if __name__ == "__main__":
    unittest.main(verbosity=2)
