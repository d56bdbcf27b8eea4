"""The X server going away under the game ends it at once with one clear line on standard error
and exit code 1: no hang, no busy loop, no core dump. Without an X server at start, or with a
platform that Qt does not have, the same line alone, nothing of Qt's before it."""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
import layout  # noqa: E402
from desktop import FOREIGN_VARIABLES, end_with_parent, start_xvfb  # noqa: E402
from game import BINARY, cell_look  # noqa: E402
from xserver import XServer  # noqa: E402

LOST = re.compile(r"quandrela: the connection to the X server was lost; the game ends "
                  r"\(DISPLAY=:\d+\)")
UNREACHABLE = re.compile(r"quandrela: cannot open a window: no X server could be reached "
                         r"\(DISPLAY=:\d+\)")
NO_PLATFORM = re.compile(r"quandrela: cannot open a window: Qt has no such platform "
                         r"\(QT_QPA_PLATFORM=nowhere\)")
EXIT_LIMIT = 5  # seconds from the X server's end to the game's


class Display:
    """A bare virtual X server on a free display, that a case may end as it likes."""

    def __init__(self):
        self.server, self.name = start_xvfb()

    def end(self, sig):
        self.server.send_signal(sig)
        self.server.wait(timeout=10)


class DisplayLossTest(unittest.TestCase):
    def setUp(self):
        self.runtime_dir = tempfile.TemporaryDirectory(prefix="quandrela-abuse-")
        self.display = Display()
        self.addCleanup(self.runtime_dir.cleanup)
        self.addCleanup(lambda: self.display.server.poll() is None and self.display.end(signal.SIGKILL))

    def launch(self, display_name, **more):
        env = {k: v for k, v in os.environ.items() if k not in FOREIGN_VARIABLES}
        env.update(DISPLAY=display_name, XDG_RUNTIME_DIR=self.runtime_dir.name, **more)
        game = subprocess.Popen([BINARY], env=env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                preexec_fn=end_with_parent)
        self.addCleanup(lambda: game.poll() is None and (game.kill(), game.wait()))
        self.addCleanup(game.stderr.close)
        return game

    def shown(self, game):
        """The game's window once it is on the screen, and the X connection that found it."""
        x = XServer(self.display.name)
        deadline = time.monotonic() + 15
        while (window := x.window_of(game.pid)) is None:
            self.assertIsNone(game.poll(), "the game ended before its window showed")
            self.assertLess(time.monotonic(), deadline, "no window within 15 s")
            time.sleep(0.02)
        return x, window

    def assertEndsWith(self, game, message, since, alone=False):
        try:
            code = game.wait(timeout=EXIT_LIMIT)
        except subprocess.TimeoutExpired:
            self.fail(f"the game still runs {EXIT_LIMIT} s after the X server ended")
        seconds = time.monotonic() - since
        errors = game.stderr.read().decode(errors="replace")
        self.assertEqual(code, 1, errors)
        lines = errors.strip().splitlines()
        self.assertTrue(lines and message.fullmatch(lines[-1]), errors)
        if alone:
            self.assertEqual(len(lines), 1, errors)
        print(f"ended {seconds:.2f} s after the X server, exit code {code}: {lines[-1]}")

    def test_x_server_killed_while_the_game_waits_for_a_first_click(self):
        game = self.launch(self.display.name)
        x, _ = self.shown(game)
        x.close()
        since = time.monotonic()
        self.display.end(signal.SIGKILL)
        self.assertEndsWith(game, LOST, since)

    def test_x_server_shut_down_while_turns_run(self):
        game = self.launch(self.display.name)
        x, window = self.shown(game)
        time.sleep(0.3)  # the first paint
        image = x.image(window)
        safe = [c for c in range(layout.COLUMNS)
                if cell_look(image, layout.cell(0, c))[0] != layout.LOOKS["End"][0]]
        x.click(window, *layout.centre(layout.cell(0, safe[0])))
        x.close()
        time.sleep(1.2)  # two ticks of the countdown
        self.assertIsNone(game.poll(), "the game ended on its own")
        since = time.monotonic()
        self.display.end(signal.SIGTERM)
        self.assertEndsWith(game, LOST, since)

    def test_no_x_server_at_start(self):
        game = self.launch(unused_display())
        self.assertEndsWith(game, UNREACHABLE, time.monotonic(), alone=True)

    def test_a_platform_that_qt_does_not_have(self):
        game = self.launch(self.display.name, QT_QPA_PLATFORM="nowhere")
        self.assertEndsWith(game, NO_PLATFORM, time.monotonic(), alone=True)


def unused_display():
    """A display that no X server holds, far above the ones that servers started meanwhile by
    other tests take: each takes the first free one, as a display just given up would be."""
    for number in range(1000, 2000):
        held = (f"/tmp/.X{number}-lock", f"/tmp/.X11-unix/X{number}")
        if not any(os.path.exists(path) for path in held):
            return f":{number}"
    raise RuntimeError("no display between :1000 and :1999 is free")


if __name__ == "__main__":
    unittest.main(verbosity=2)
