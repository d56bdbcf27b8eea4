"""The game built for Windows, under Wine: its window against the desktop's pictures of the same
board, a game played with real clicks and keys, and each way it ends, with its exit code."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import layout  # noqa: E402
from game import cell_look, highlighted_columns  # noqa: E402
from pictures import Picture, differences  # noqa: E402
from wine import (DPI_CHANGE, ERROR_BOX, EXE, NOTIFICATIONS, READER, STATE_INVISIBLE,  # noqa: E402
                  Listener, Wine, WindowsGame, locale)

# The board of the desktop's pictures.
PICTURED_SEED = 4321
# A board with one "End" in the row above the bottom one, and none at the bottom.
END_ABOVE_THE_BOTTOM_SEED = 1
# The countdown runs in real time here, so its segments are left out of the pictures after play
# has begun.
COUNTDOWN = [(x, y, layout.SEGMENT_WIDTH, layout.SEGMENT_HEIGHT) for x, y in layout.SEGMENTS]
TURN = 3.7  # seconds
TIMEOUT = 20  # seconds for Wine to start a program, on a busy machine
# MSAA's roles, as a reader reads them.
ROLE_CLIENT, ROLE_GROUPING, ROLE_STATIC_TEXT, ROLE_BUTTON = 0x0A, 0x14, 0x29, 0x2B
ROLE_PROGRESS_BAR = 0x30


class OnWindows(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = Wine()
        cls.addClassCleanup(cls.wine.close)

    def game(self, seed=PICTURED_SEED):
        game = WindowsGame(self.wine, seed)
        self.addCleanup(game.close)
        return game

    def listener(self, game):
        """The tests' screen reader, once it has found the game's window."""
        listener = Listener(self.wine)
        self.addCleanup(listener.close)
        game.wait_until(lambda: "listening to Save_" in listener.heard(), "the reader at the window",
                        timeout=TIMEOUT)
        return listener

    def folder(self, prefix):
        """A folder of the test's own, gone with it."""
        folder = tempfile.mkdtemp(prefix=prefix)
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        return folder

    def assertComesToLookLike(self, game, fixture, left_out=(), timeout=5):
        """The window looks like the desktop's picture once it has drawn what happened."""
        desktop = Picture.fixture(fixture)
        try:
            game.wait_until(lambda: not differences(Picture.of_image(game.image()), desktop,
                                                    left_out), fixture, timeout)
        except AssertionError:
            self.assertEqual(differences(Picture.of_image(game.image()), desktop, left_out), [],
                             fixture)

    def test_a_game_looks_as_on_the_desktop_from_start_to_pause(self):
        game = self.game()
        self.assertComesToLookLike(game, "window_at_start")
        game.click((185, 142))  # column 3, which scores at once
        self.assertComesToLookLike(game, "window_after_first_click", COUNTDOWN)
        game.key("Left")
        self.assertComesToLookLike(game, "window_after_move", COUNTDOWN)
        # The turn scrolls the board and scores the cell that lands in the chosen column.
        self.assertComesToLookLike(game, "window_after_turn", COUNTDOWN, timeout=2 * TURN)
        game.click(layout.centre(layout.PAUSE))
        self.assertComesToLookLike(game, "window_after_pause", COUNTDOWN)

    def test_keys_show_their_windows_codes_in_the_title(self):
        game = self.game()
        for key, code in (("a", "65"), ("F1", "112"), ("space", "32"), ("KP_Multiply", "106"),
                          ("F10", "121"), ("Up", "38")):
            game.key(key)
            game.wait_until(lambda: game.title() == code, f"{code} in the title for {key}")

    def test_each_ending_ends_the_program_with_exit_code_0(self):
        for name, end in (("Exit", lambda g: g.click(layout.centre(layout.EXIT))),
                          ("the close box", lambda g: self.wine.x.close_window(g.window)),
                          ("Alt+F4", lambda g: self.wine.x.key("F4", held=("Alt_L",)))):
            with self.subTest(ending=name):
                game = self.game()
                end(game)
                self.assertEqual(game.ended(), 0)

    def test_what_it_does_not_know_on_its_command_line_it_ignores_but_a_seed_that_is_none(self):
        # A file dropped on the exe, a shortcut's arguments, a habit of Windows' commands.
        game = WindowsGame(self.wine, PICTURED_SEED,
                           arguments=("/?", r"C:\users\Public\Downloads\notes.txt"))
        self.addCleanup(game.close)
        self.assertEqual(game.title(), "Save_")
        game.close()
        refused = self.wine.desktop.start(["wine", EXE, "--seed", "12ab"], env=self.wine.environment)
        box = WindowsGame.wait_for(refused, lambda: self.wine.x.window_of(refused.pid), "a box",
                                   timeout=20)
        self.assertEqual(self.wine.x.title(box), "quandrela")
        # A box mapped does not yet have the keyboard: a key before that goes nowhere.
        WindowsGame.wait_for(refused, lambda: self.wine.x.focused(box), "the box's focus")
        self.wine.x.key("Return")
        self.assertEqual(refused.wait(timeout=10), 2)

    def test_a_screen_reader_reads_every_control_in_order_and_finds_the_thirteen_presses(self):
        game = self.game()
        root, *everything = game.accessible_tree()
        self.assertEqual((root[0], root[1], root[5]), (0, ROLE_CLIENT, "Save_"))
        left, top, width, height = root[3]
        self.assertEqual((width, height), (layout.CLIENT_WIDTH, layout.CLIENT_HEIGHT))
        # The template label is there, and hidden as it is on the screen.
        hidden = [(x - left, y - top) for _, _, state, (x, y, _, _), _, _ in everything
                  if state & STATE_INVISIBLE]
        self.assertEqual(hidden, [layout.TEMPLATE])
        controls = [c for c in everything if not c[2] & STATE_INVISIBLE]
        places = [(x - left, y - top) for _, _, _, (x, y, _, _), _, _ in controls]
        self.assertEqual(places, layout.READING_ORDER)
        for depth, role, state, (x, y, w, h), action, name in controls:
            place = (x - left, y - top)
            with self.subTest(control=name, place=place):
                pressable = place in layout.CLICKABLE
                self.assertEqual(depth, 1 if place == layout.GROUP_BOX else 2)
                self.assertEqual(role, ROLE_GROUPING if place == layout.GROUP_BOX
                                 else ROLE_BUTTON if pressable
                                 else ROLE_PROGRESS_BAR if place == layout.COUNTDOWN
                                 else ROLE_STATIC_TEXT)
                self.assertEqual(action, "Press" if pressable else "")
                self.assertNotRegex(name, r"^\s+$", "a blank caption is no name")
                if place in layout.SIZES:
                    self.assertEqual((w, h), layout.SIZES[place])
        captions = {(x - left, y - top): name for _, _, _, (x, y, _, _), _, name in controls}
        cell = layout.cell(0, 3)
        centre = layout.centre(cell)
        self.assertEqual(game.read("at", str(left + centre[0]), str(top + centre[1])).strip(),
                         captions[cell])
        game.read("press", "Exit")  # the caption's words, as a reader names it
        self.assertEqual(game.ended(), 0)

    def test_a_screen_reader_hears_the_first_click_a_move_and_a_turn(self):
        game = self.game()
        listener = self.listener(game)

        def hears(start, after=0, timeout=5):
            """The first words heard after the first `after` that begin with start; their score."""
            said = game.wait_until(lambda: [w for w in listener.heard()[after:]
                                            if w.startswith(start)], repr(start), timeout)
            self.assertRegex(said[0], re.escape(start) + r"-?\d+$")
            return int(said[0][len(start):]), len(listener.heard())

        board = game.captions()
        game.click(layout.centre(layout.cell(0, 3)))
        clicked, heard = hears(f"Column 3, {board[layout.cell(0, 3)]}, score ")
        game.key("Left")
        moved, heard = hears(f"Column 2, {board[layout.cell(0, 2)]}, score ", heard)
        # The turn brings the cell above down into the chosen column, and scores it.
        turned, _ = hears(f"{board[layout.cell(1, 2)]}, score ", heard, timeout=2 * TURN)
        game.click(layout.centre(layout.PAUSE))
        self.assertEqual(game.captions()[layout.SCORE], str(turned))
        self.assertNotEqual(clicked, int(board[layout.SCORE]))

    def test_a_player_of_windows_in_french_hears_french(self):
        environment = locale("fr_FR.UTF-8", self.folder("quandrela-locale-"))
        game = WindowsGame(self.wine, PICTURED_SEED, environment=environment)
        self.addCleanup(game.close)
        listener = self.listener(game)
        board = game.captions()
        # A reader names each press in the player's language too.
        actions = {action for _, _, _, _, action, _ in game.accessible_tree() if action}
        self.assertEqual(actions, {"Appuyer"})
        game.click(layout.centre(layout.cell(0, 3)))
        start = f"Colonne 3, {board[layout.cell(0, 3)]}, score "
        said = game.wait_until(lambda: [w for w in listener.heard() if w.startswith(start)],
                               repr(start))
        self.assertRegex(said[0], re.escape(start) + r"-?\d+$")
        game.click(layout.centre(layout.PAUSE))
        game.wait_until(lambda: "Pause" in listener.heard(), "Pause")
        game.click(layout.centre(layout.CONTINUE))
        game.wait_until(lambda: "Reprendre" in listener.heard(), "Reprendre")

    def test_the_words_go_to_ui_automations_notification_from_windows_own_folder_only(self):
        # A uiautomationcore.dll that has the notification and writes it down, loaded first where
        # Wine is told to: beside the exe, as in a Downloads folder, it never runs, and the words
        # are the window's value; in Windows' own folder, they go to the notification.
        system32 = os.path.join(self.wine.environment["WINEPREFIX"], "drive_c", "windows",
                                "system32")
        for beside in (True, False):
            with self.subTest(where="beside the exe" if beside else "in Windows' own folder"):
                folder = self.folder("quandrela-notifications-")
                exe = shutil.copy(EXE, folder)
                if beside:
                    shutil.copy(NOTIFICATIONS, folder)
                else:
                    kept = os.path.join(folder, "wine-uiautomationcore.dll")
                    installed = os.path.join(system32, "uiautomationcore.dll")
                    shutil.copy(installed, kept)
                    shutil.copy(NOTIFICATIONS, installed)
                    self.addCleanup(shutil.copy, kept, installed)
                log = os.path.join(folder, "notifications.txt")
                game = WindowsGame(self.wine, PICTURED_SEED, exe=exe, environment={
                    "QUANDRELA_NOTIFICATIONS": "Z:" + log,
                    "WINEDLLOVERRIDES": self.wine.environment["WINEDLLOVERRIDES"]
                    + ";uiautomationcore=n"})
                self.addCleanup(game.close)
                listener = self.listener(game)
                board = game.captions()
                game.click(layout.centre(layout.cell(0, 3)))
                words = re.escape(f"Column 3, {board[layout.cell(0, 3)]}, score ") + r"-?\d+$"

                def notified():
                    if not os.path.exists(log):
                        return []
                    with open(log, encoding="utf-8") as file:
                        return file.read().splitlines()
                if beside:
                    said = game.wait_until(lambda: [w for w in listener.heard()
                                                    if w.startswith("Column")], "the words")
                    self.assertRegex(said[0], words)
                    self.assertFalse(os.path.exists(log), "the DLL beside the exe ran")
                else:
                    said = game.wait_until(notified, "a notification")
                    # An action completed, important, superseding the one before.
                    self.assertRegex(said[0], "^2\t1\t" + words)
                    self.assertEqual([w for w in listener.heard() if w.startswith("Column")], [],
                                     "the words are said once, not also as the window's value")
                game.close()

    def test_an_end_reached_by_a_move_ends_the_program_with_exit_code_0(self):
        game = self.game(seed=END_ABOVE_THE_BOTTOM_SEED)
        board = game.board()
        self.assertNotIn("End", board[0])
        end = board[1].index("End")
        # From three columns away: a click, a move towards the End, the turn that brings it down,
        # then two moves onto it.
        way = 1 if end >= 3 else -1
        key = "Right" if way > 0 else "Left"

        def chosen(column):
            """The player sees the column chosen before going on."""
            game.wait_until(lambda: highlighted_columns(game.image()) == [column],
                            f"column {column} chosen")

        game.click(layout.centre(layout.cell(0, end - 3 * way)))
        chosen(end - 3 * way)
        game.key(key)
        chosen(end - 2 * way)
        game.wait_until(lambda: cell_look(game.image(), layout.cell(0, end)) == layout.LOOKS["End"],
                        "the End at the bottom", timeout=2 * TURN)
        game.key(key)
        chosen(end - way)
        game.key(key)
        self.assertEqual(game.ended(), 0)

    def test_an_error_is_shown_in_a_box_and_the_loop_goes_on_beneath_it(self):
        x = self.wine.x
        process = self.wine.desktop.start(["wine", ERROR_BOX], env=self.wine.environment)
        self.addCleanup(lambda: process.poll() is None and (process.kill(), process.wait()))

        def titled(test):
            return [w for w in x.windows_of(process.pid) if test(x.title(w) or "")]

        WindowsGame.wait_for(process, lambda: titled(lambda t: t == "quandrela"), "the error box",
                             TIMEOUT)
        ticking = titled(lambda t: t.isdigit())[0]
        counted = int(x.title(ticking))
        WindowsGame.wait_for(process, lambda: int(x.title(ticking)) >= counted + 3,
                             "ticks beneath the box")
        x.key("Return")  # the box's OK
        WindowsGame.wait_for(process, lambda: not titled(lambda t: t == "quandrela"),
                             "the box gone")
        x.close_window(ticking)
        self.assertEqual(process.wait(timeout=10), 0)

    def test_a_second_game_comes_up_in_sight_beside_the_first_each_its_own(self):
        first = self.game()
        second = self.game()
        (x1, y1, w1, h1), (x2, y2, w2, h2) = (self.wine.x.geometry(g.window) for g in (first, second))
        self.assertEqual((w2, h2), (w1, h1))
        self.assertGreater(x2, x1)
        self.assertEqual(x2 - x1, y2 - y1, "one title bar down and right")
        second.click(layout.centre(layout.cell(0, 3)))
        second.wait_until(lambda: second.title() == "3", "the click played")
        self.assertIsNone(first.process.poll(), "the first game plays on beneath")
        self.assertEqual(first.title(), "Save_")

    def test_minimise_and_restore_run_nothing_again(self):
        game = self.game()
        shown = Picture.of_image(game.image())
        self.wine.x.iconify(game.window)
        game.wait_until(lambda: self.wine.x.iconic(game.window), "the window minimised")
        self.wine.x.restore(game.window)
        game.wait_until(lambda: not self.wine.x.iconic(game.window), "the window restored")
        game.wait_until(lambda: differences(Picture.of_image(game.image()), shown) == [],
                        "the same window again")
        self.assertEqual(game.title(), "Save_")


class OnADenseScreen(unittest.TestCase):
    """At 192 dots an inch, twice Windows' own density."""

    @classmethod
    def setUpClass(cls):
        cls.wine = Wine(screen="2560x1600x24", dpi=192)
        cls.addClassCleanup(cls.wine.close)

    def test_the_window_is_the_desktops_picture_at_scale_2(self):
        game = WindowsGame(self.wine, PICTURED_SEED, scale=2)
        self.addCleanup(game.close)
        shot = Picture.of_image(game.image())
        self.assertEqual((shot.width, shot.height),
                         (2 * layout.CLIENT_WIDTH, 2 * layout.CLIENT_HEIGHT))
        self.assertEqual(differences(shot, Picture.fixture("window_at_start"), scale=2), [])
        # A click lands where the player sees the cell.
        x, y = layout.centre(layout.EXIT)
        game.click((2 * x, 2 * y))
        self.assertEqual(game.ended(), 0)


class OnWindows7(unittest.TestCase):
    """Wine set to be Windows 7 SP1, the oldest Windows the game runs on."""

    def test_the_game_starts_and_looks_as_on_the_desktop(self):
        wine = Wine()
        self.addCleanup(wine.close)
        for command in (["wine", "winecfg", "-v", "win7"], ["wineserver", "--wait"]):
            subprocess.run(command, env=wine.environment, check=True, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        game = WindowsGame(wine, PICTURED_SEED)
        self.addCleanup(game.close)
        self.assertEqual(differences(Picture.of_image(game.image()),
                                     Picture.fixture("window_at_start")), [])


class AtTheScalesBetween(unittest.TestCase):
    """At 120, 144 and 168 dots an inch, the scales most Windows laptops ship with, and after a
    move to a screen of another density: the client area as large as the scale makes it, every
    one-pixel line one width across it, and a screen reader and a click finding each control
    where it is drawn."""

    def assertDrawnAt(self, game, scale):
        image = game.image()
        self.assertEqual((image.width, image.height),
                         (int(layout.CLIENT_WIDTH * scale + 0.5),
                          int(layout.CLIENT_HEIGHT * scale + 0.5)))
        line = max(1, round(scale))
        # Across the header row below its captions, and down the level column beside them, where
        # no dealt cell lies; a run cut by either end is no line.
        across = int((layout.LEVEL_HEADING[1] + 15.5) * scale)
        down = int((layout.level(0)[0] + 40.5) * scale)
        for name, pixels in (
                ("across", [image.pixel(x, across) for x in range(int(12 * scale), int(320 * scale))]),
                ("down", [image.pixel(down, y) for y in range(int(70 * scale), int(151 * scale))])):
            widths = [width for start, width in layout.black_runs(pixels)
                      if start > 0 and start + width < len(pixels)]
            self.assertGreaterEqual(len(widths), 4, name)
            self.assertEqual(set(widths), {line}, name)
        # Exit where the reader finds it: its borders at its edges, a click inside it ends.
        root, *controls = game.accessible_tree()
        (left, top, width, height), = [place for _, _, _, place, _, name in controls
                                       if name == "Exit"]
        left, top = left - root[3][0], top - root[3][1]
        middle = top + height // 2
        self.assertEqual([image.pixel(left, middle), image.pixel(left + width - 1, middle)],
                         [layout.BLACK] * 2, "Exit's borders where a reader finds its edges")
        game.click((left + width // 2, middle))
        self.assertEqual(game.ended(), 0)

    def test_every_line_is_one_width_and_each_control_where_it_is_drawn(self):
        for dpi in (120, 144, 168):
            with self.subTest(dpi=dpi):
                wine = Wine(screen="2560x1600x24", dpi=dpi)
                self.addCleanup(wine.close)
                game = WindowsGame(wine, PICTURED_SEED, scale=dpi / 96)
                self.addCleanup(game.close)
                self.assertDrawnAt(game, dpi / 96)

    def test_a_move_to_a_denser_screen_draws_the_whole_window_at_its_scale(self):
        # Sent inside the game's process by the tests' own DLL, loaded where Windows' own is.
        wine = Wine(screen="2560x1600x24")
        self.addCleanup(wine.close)
        system32 = os.path.join(wine.environment["WINEPREFIX"], "drive_c", "windows", "system32")
        shutil.copy(DPI_CHANGE, os.path.join(system32, "uiautomationcore.dll"))
        log = os.path.join(tempfile.mkdtemp(prefix="quandrela-dpi-"), "dpi.txt")
        self.addCleanup(shutil.rmtree, os.path.dirname(log), True)
        game = WindowsGame(wine, PICTURED_SEED, environment={
            "QUANDRELA_DPI_CHANGE": "144", "QUANDRELA_DPI_LOG": "Z:" + log,
            "WINEDLLOVERRIDES": wine.environment["WINEDLLOVERRIDES"] + ";uiautomationcore=n"})
        self.addCleanup(game.close)
        def moved():
            if not os.path.exists(log):
                return []
            with open(log, encoding="ascii") as file:
                return file.read().split()
        answered = game.wait_until(moved, "the move", timeout=30)
        game.wait_until(lambda: game.image().width == int(layout.CLIENT_WIDTH * 1.5 + 0.5),
                        "the window at its new size")
        _, width, height = (int(v) for v in answered)
        self.assertEqual(answered[0], "1", "the size at the new density given")
        outer = wine.x.geometry(game.window)
        self.assertGreater(width, outer[2] - 1)
        self.assertGreater(height, outer[3] - 1)
        self.assertDrawnAt(game, 1.5)

    def test_the_window_keeps_its_place_where_it_fits_and_is_moved_just_enough_where_not(self):
        for dpi, screen, fits in ((120, 1920, True), (144, 1366, False)):
            with self.subTest(dpi=dpi, screen=screen):
                scale = dpi / 96
                wine = Wine(screen="1920x1080x24", dpi=dpi, windows_desktop=f"{screen}x768")
                self.addCleanup(wine.close)
                game = wine.desktop.start(["wine", EXE, "--seed", "1"], env=wine.environment)
                self.addCleanup(game.kill)

                def client():
                    # Into a file: the desktop that a reader's start may make holds on to its
                    # output, which a pipe would wait for.
                    with tempfile.TemporaryFile("w+") as out:
                        done = subprocess.run(["wine", READER, "tree"], env=wine.environment,
                                              stdin=subprocess.DEVNULL, stdout=out,
                                              stderr=subprocess.DEVNULL, timeout=60)
                        out.seek(0)
                        lines = out.read().splitlines() if done.returncode == 0 else []
                    return lines and tuple(int(v) for v in lines[0].split("\t")[3:7])
                left, top, width, height = WindowsGame.wait_for(game, client, "the window",
                                                                timeout=30)
                # The frame round the client area is a few pixels wide at these densities.
                if fits:
                    self.assertLessEqual(round(650 * scale), left)
                    self.assertLessEqual(left, round(650 * scale) + 16)
                else:
                    self.assertLessEqual(left + width, screen)
                    self.assertGreaterEqual(left + width, screen - 16)
                self.assertLessEqual(top + height, 768)

if __name__ == "__main__":
    unittest.main()
