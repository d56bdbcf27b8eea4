"""The game as a command: --help and --version answer and exit 0 without a display, an unknown
option says so and exits 2, and a game started where no session bus runs (ssh -X, a bare
startx) starts none, so that it leaves nothing running and writes nothing in the home folder."""

import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from desktop import FOREIGN_VARIABLES, end_with_parent, start_xvfb  # noqa: E402
from game import BINARY  # noqa: E402
from xserver import XServer  # noqa: E402


def buses():
    """The session buses and their launchers that run now, by process id."""
    found = subprocess.run(["pgrep", "-f", "dbus-launch|dbus-daemon .*--session"],
                           capture_output=True, text=True).stdout
    return set(found.split())


class StartAndEnd(unittest.TestCase):
    def run_game(self, *arguments, **env):
        return subprocess.run([BINARY, *arguments], capture_output=True, text=True, timeout=30,
                              env={"PATH": os.environ["PATH"], **env})

    def test_help_and_version_answer_without_a_display(self):
        for option, says in (("--help", "usage: quandrela [--help] [--version]"),
                             ("--version", "quandrela ")):
            with self.subTest(option=option):
                done = self.run_game(option)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertTrue(done.stdout.startswith(says), done.stdout)
                self.assertEqual(done.stderr, "")

    def test_an_unknown_option_says_so(self):
        server, display = start_xvfb()
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)
        done = self.run_game("--frobnicate", DISPLAY=display)
        self.assertEqual(done.returncode, 2)
        self.assertEqual(done.stderr.splitlines()[0], "quandrela: unknown option '--frobnicate'")

    def test_without_a_session_bus_none_is_started_and_nothing_is_written(self):
        server, display = start_xvfb()
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)
        home = tempfile.TemporaryDirectory(prefix="quandrela-home-")
        self.addCleanup(home.cleanup)
        env = {k: v for k, v in os.environ.items()
               if k not in FOREIGN_VARIABLES and k not in ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")}
        env.update(DISPLAY=display, HOME=home.name)
        before = buses()
        game = subprocess.Popen([BINARY], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, preexec_fn=end_with_parent)
        self.addCleanup(lambda: game.poll() is None and (game.kill(), game.wait()))
        x = XServer(display)
        deadline = time.monotonic() + 15
        while (window := x.window_of(game.pid)) is None:
            self.assertLess(time.monotonic(), deadline, "no window within 15 s")
            time.sleep(0.05)
        time.sleep(0.5)
        x.close_window(window)
        x.close()
        self.assertEqual(game.wait(timeout=10), 0)
        self.assertEqual(game.stderr.read().decode(), "", "nothing said on the way")
        game.stderr.close()
        self.assertEqual(buses() - before, set(), "a session bus left running")
        self.assertEqual(os.listdir(home.name), [], "something written in the home folder")


if __name__ == "__main__":
    unittest.main(verbosity=2)
