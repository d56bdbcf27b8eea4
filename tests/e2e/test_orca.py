"""The game heard through Debian's screen reader, Orca, as a blind player hears it: Orca runs
with its own settings on a desktop with a window manager and switches the accessibility bus on
itself; the game, started as the desktop starts it, finds it there. What Orca says is read from
its debug log, where it writes every utterance whether or not a speech server speaks it."""

import os
import re
import shutil
import tempfile
import threading
import time
import unittest

import layout
from desktop import Desktop, stop
from game import Game
from xserver import XServer

# An utterance in Orca's log: the words in quotes, which here hold no quote of their own. What
# stands before and after them (a time, the voice) is Orca's own bookkeeping, written differently
# by each release.
SPOKEN = re.compile(r"SPEECH OUTPUT: '([^']*)'")
# What Orca says as the game's window comes up: its title, and on Orca 43 also its role, which
# later releases leave out for a window.
WINDOW_SAID = ("Save_ frame", "Save_")
SPEECH_TIMEOUT = 5  # seconds for Orca to say what happened


def playable_column(game):
    """A column whose bottom cell, the one right of it and the two cells above that one are no
    "End", so that a click, a move right and two turns leave the game running; None for none."""
    board = game.board()
    return next((c for c in range(layout.COLUMNS - 1)
                 if board[0][c] != "End" and all(board[r][c + 1] != "End" for r in range(3))),
                None)


def has_a_playable_column(game):
    return playable_column(game) is not None


class Orca:
    """Orca with settings of its own and no speech server, which it would start to outlive the
    test. Its debug log goes to a terminal, which it writes line by line, so that what it says is
    read as it says it."""

    def __init__(self, desktop):
        self._home = tempfile.mkdtemp(prefix="quandrela-orca-")
        env = {k: v for k, v in desktop.environment().items()
               if k not in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME")}
        env.update(HOME=self._home, SPEECHD_CMD=os.path.join(self._home, "no-speech-server"))
        # The log's end of the terminal stays open here too, until Orca has opened it.
        self._terminal, self._log = os.openpty()
        self._said, self._lock = [], threading.Lock()
        self._last_written = time.monotonic()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        self.process = desktop.start(["orca", "--debug-file", os.ttyname(self._log)], env=env)
        self.wait_for(lambda said: "Screen reader on" in said, "Orca started", timeout=20)

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._terminal, 65536)
            except OSError:  # the log's end is closed
                return
            *lines, pending = (pending + chunk).split(b"\n")
            spoken = [m.group(1).removesuffix(".") for m in
                      (SPOKEN.search(line.decode(errors="replace").rstrip("\r")) for line in lines)
                      if m]
            with self._lock:
                self._said.extend(spoken)
                self._last_written = time.monotonic()

    def said(self):
        """Every utterance so far, in order, without the full stop Orca adds."""
        with self._lock:
            return list(self._said)

    def wait_for(self, condition, what, timeout=SPEECH_TIMEOUT):
        deadline = time.monotonic() + timeout
        while not condition(said := self.said()):
            if self.process.poll() is not None:
                raise AssertionError(f"Orca ended ({self.process.returncode}) before {what}")
            if time.monotonic() > deadline:
                raise AssertionError(f"no {what} within {timeout} s; Orca said {said}")
            time.sleep(0.05)
        return said

    def wait_until_settled(self, quiet=1.5, timeout=60):
        """Waits until Orca has taken in every event so far: its log stays quiet for a while.
        Orca takes the focus first and the rest later, and ignores a page's changes for as long
        as it has not taken in that the page finished loading."""
        deadline = time.monotonic() + timeout
        while True:
            with self._lock:
                quiet_for = time.monotonic() - self._last_written
            if quiet_for >= quiet:
                return
            if time.monotonic() > deadline:
                raise AssertionError(f"Orca still busy after {timeout} s")
            time.sleep(0.1)

    def close(self):
        stop(self.process)
        os.close(self._log)
        self._reader.join()
        os.close(self._terminal)
        shutil.rmtree(self._home, ignore_errors=True)


class OrcaTestCase(unittest.TestCase):
    """Cases on a desktop with a window manager, where Orca has started and switched the
    accessibility bus on."""

    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop(accessible=False)
        cls.addClassCleanup(cls.desktop.close)
        cls.desktop.use_here()
        cls.desktop.start_window_manager()
        cls.orca = Orca(cls.desktop)
        cls.addClassCleanup(cls.orca.close)


class HeardThroughOrca(OrcaTestCase):
    """The cases run in order on one desktop."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        import screenreader  # connects to the bus that Orca has switched on
        cls.xserver = XServer(cls.desktop.display)
        cls.addClassCleanup(cls.xserver.close)
        cls.reader = screenreader.ScreenReader()

    def launch(self, suits, attempts=25, environment=None):
        """The game, started again until Orca has said its window and its random board suits the
        case. Orca 48 keeps the objects of a program that has gone as dead for a minute, by an id
        that a new program's window can take up; it then ignores that window and all it says, as
        if the game were not there. A blind player would not play on with a window Orca does not
        say; neither does the test."""
        unsaid = 0
        for _ in range(attempts):
            before = len(self.orca.said())
            game = Game(self.desktop, self.xserver, self.reader, environment)
            self.addCleanup(game.close)
            try:
                self.orca.wait_for(lambda said: any(w in said[before:] for w in WINDOW_SAID),
                                   "the window")
            except AssertionError:
                unsaid += 1
            else:
                if suits(game):
                    return game
            game.exit_after(lambda: game.click(layout.EXIT), limit=5)
        raise AssertionError(f"no suitable board in {attempts} games, "
                             f"{unsaid} of them with a window Orca did not say")

    def heard(self, words, after=-1):
        """Waits until Orca has said the words after the utterance at index after; returns their
        index."""
        said = self.orca.wait_for(lambda said: words in said[after + 1:], repr(words))
        return said.index(words, after + 1)

    def test_1_a_click_a_move_and_a_turn_are_heard_with_their_scores(self):
        game = self.launch(has_a_playable_column)
        column, board, levels = playable_column(game), game.board(), game.levels()

        game.click(layout.cell(0, column))
        game.wait_until(lambda: game.title() == str(column), "the column chosen")
        heard = self.heard(f"Column {column}, {board[0][column]}, score {game.score()}")

        game.key("Right")
        game.wait_until(lambda: game.title() == str(column + 1), "the move")
        heard = self.heard(f"Column {column + 1}, {board[0][column + 1]}, score {game.score()}",
                           after=heard)

        turns = []
        for row in (1, 2):  # the row that each turn brings down to the bottom
            raised = [str(int(level) + row) for level in levels]
            game.wait_until(lambda: game.levels() == raised, "a turn", timeout=6)
            heard = self.heard(f"{board[row][column + 1]}, score {game.score()}", after=heard)
            turns.append(heard)
        # From the line of the first turn to that of the second: the whole of one turn.
        one_turn = self.orca.said()[turns[0] + 1:turns[1] + 1]
        self.assertLessEqual(len(one_turn), 3, f"one turn, its ticks included: {one_turn}")

    def test_2_an_end_is_heard_before_the_game_closes(self):
        game = self.launch(lambda g: "End" in g.board()[0])
        column = game.board()[0].index("End")
        code, _ = game.exit_after(lambda: game.click(layout.cell(0, column)), limit=5)
        self.assertEqual(code, 0, game.output())
        # Orca drops what it has not yet said of a program that has gone.
        self.heard(f"Column {column}, End")

    def test_3_a_player_whose_desktop_speaks_german_hears_the_german_words(self):
        game = self.launch(has_a_playable_column, environment={"LANG": "de_DE.UTF-8"})
        column, board = playable_column(game), game.board()
        game.click(layout.cell(0, column))
        game.wait_until(lambda: game.title() == str(column), "the column chosen")
        self.heard(f"Spalte {column}, {board[0][column]}, Punkte {game.score()}")


if __name__ == "__main__":
    unittest.main()
