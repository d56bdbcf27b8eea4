"""One game as a native Wayland client of a headless weston, played and read through the
accessibility bus (a headless compositor takes no injected input): the window's app id and
title, the pressable controls, a bottom cell pressed as a click would be, and the compositor
killed under the running game; the cases run in order on the same game. And a game started with
no compositor to reach."""

import re
import subprocess
import time
import unittest

import layout
from compositor import Compositor
from game import BINARY, Game
from harness import GameTestCase

DESKTOP_ENTRY_NAME = "org.quandrela.Quandrela"
UNREACHABLE = re.compile(r"quandrela: cannot open a window: no Wayland compositor could be "
                         r"reached \(WAYLAND_DISPLAY=quandrela-e2e-none\)")
LOST = re.compile(r"quandrela: the connection to the Wayland compositor was lost; the game ends "
                  r"\(WAYLAND_DISPLAY=quandrela-e2e-\d+\)")
# A line of the client's protocol log, which WAYLAND_DEBUG=client asks of libwayland.
PROTOCOL_LINE = re.compile(r"\[\s*\d+\.\d+\] ")


def requests(log, name):
    """The arguments of every request of that name that the client sent to the compositor."""
    return re.findall(r" -> \S+\." + name + r"\((.*)\)", log)


class Wayland(GameTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.compositor = Compositor(cls.desktop)
        cls.addClassCleanup(cls.compositor.close)
        cls.game = cls.launch_on_compositor()

    @classmethod
    def launch_on_compositor(cls):
        """A game whose first bottom cell does not end it."""
        for _ in range(10):
            game = Game(cls.desktop, None, cls.reader,
                        {**cls.compositor.environment(), "WAYLAND_DEBUG": "client"})
            cls.games.append(game)
            game.wait_until(lambda: len(game.captions()) >= len(layout.SIZES), "the labels on the bus")
            if game.board()[0][0] != "End":
                return game
            game.close()
        raise AssertionError("no suitable board in 10 games")

    def test_0_without_a_compositor_the_game_says_so_and_ends(self):
        env = {**self.desktop.environment(), **self.compositor.environment(),
               "WAYLAND_DISPLAY": "quandrela-e2e-none"}
        ended = subprocess.run([BINARY], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                               text=True, timeout=10)
        self.assertEqual(ended.returncode, 1, ended.stderr)
        self.assertTrue(UNREACHABLE.fullmatch(ended.stderr.splitlines()[-1]), ended.stderr)

    def test_1_the_window_carries_the_desktop_entry_name_and_the_title(self):
        game = self.game
        game.wait_until(lambda: requests(game.output(), "set_app_id"), "an app id")
        log = game.output()
        self.assertEqual(requests(log, "set_app_id"), [f'"{DESKTOP_ENTRY_NAME}"'])
        self.assertEqual(requests(log, "set_title")[-1], '"Save_"')
        self.assertEqual(self.reader.window_name(game.app), "Save_")

    def test_2_the_thirteen_clickable_controls_can_be_pressed(self):
        game = self.game
        pressable = {label.place for accessible, label in
                     zip(self.reader.accessibles(game.app), game.labels())
                     if "press" in [n.lower() for n in self.reader.action_names(accessible)]}
        self.assertEqual(pressable, layout.CLICKABLE)

    def test_3_a_bottom_cell_pressed_plays_as_a_click_does(self):
        game = self.game
        bottom = game.board()[0]
        self.reader.press(game.accessible_at(layout.cell(0, 0)))
        game.wait_until(lambda: self.reader.window_name(game.app) == "0", "the title 0")
        self.assertEqual(game.score(), layout.scored("1000", bottom[0]))

    def test_4_the_compositor_killed_under_a_running_game_ends_it(self):
        game = self.game
        time.sleep(0.6)  # a tick of the countdown: the clock runs
        self.assertIsNone(game.process.poll())
        code, seconds = game.exit_after(self.compositor.kill)
        own = [line for line in game.output().splitlines()[-20:] if not PROTOCOL_LINE.match(line)]
        self.assertEqual(code, 1, own)
        self.assertLess(seconds, 1.0)
        self.assertTrue(own and LOST.fullmatch(own[-1]), own)


if __name__ == "__main__":
    unittest.main()
