"""One run of a measured program on the bench's X server, from its start to its end."""

import os
import subprocess
from dataclasses import dataclass, field

import procfs
import timeline
from desktop import FOREIGN_VARIABLES
from pilot import DEFAULT_COLUMN, Pilot
from screen import ProgramEnded, now_ns
from servers import stop

MS = timeline.MS
WINDOW_TIMEOUT_MS = 20_000
QUIET_MS = 500  # no repaint for this long: the window has settled
CLICK_SETTLE_MS = 50
REPAINT_TIMEOUT_MS = 2000
KEY_TIMEOUT_MS = 200
READ_AFTER_MS = 150  # the board is read this long after a scroll, once it is painted
KEY_SLOTS_MS = [250 + 500 * k for k in range(6)]  # half-way between bar ticks
BEFORE_SCROLL_MS = 3250  # half-way between ticks 6 and 7


class MeasurementError(Exception):
    pass


@dataclass
class Turns:
    start: int = 0  # ns, when the click that started the clock was seen
    scrolls: list = field(default_factory=list)  # ns, when each scroll was seen
    keys: list = field(default_factory=list)  # ns, when each arrow key was sent
    latencies: list = field(default_factory=list)  # ms from key to repaint
    keys_unseen: int = 0
    pilot_keys: int = 0  # keys pressed only to steer clear of an "End"
    tick_errors: list = field(default_factory=list)  # ms, against the run's ideal timeline
    tick_keyed: list = field(default_factory=list)  # for each, whether a key came in its turn
    missing_ticks: int = 0
    extra_frames: int = 0  # repaints off the timeline

    @property
    def periods(self):
        """Ms between successive scrolls."""
        return [(b - a) / MS for a, b in zip(self.scrolls, self.scrolls[1:])]

    @property
    def mean_period(self):
        """Ms from the first scroll to the last, per turn: the scrolls in between, each seen a
        little early or late, cancel out."""
        if len(self.scrolls) < 2:
            return None
        return (self.scrolls[-1] - self.scrolls[0]) / MS / (len(self.scrolls) - 1)

    def judge(self, screen, window, layout):
        """Matches every repaint since the start to the run's ideal timeline."""
        seen = screen.repaints_of(window, self.start, self.scrolls[-1] + 1)
        judged = timeline.judge(self.start, self.scrolls,
                                [r.t for r in seen if r.touches(layout.bar)], [r.t for r in seen],
                                self.keys, self.mean_period or timeline.SCROLL_MS)
        self.tick_errors = judged.errors
        self.tick_keyed = judged.keyed
        self.missing_ticks = judged.missing
        self.extra_frames = judged.extras


class Program:
    """A measured program, started at once; `first_frame` watches its window come up."""

    def __init__(self, screen, argv, env, log_path):
        self.screen = screen
        screen.forget()
        with open(log_path, "ab") as log:
            self.t_start = now_ns()
            self.process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL,
                                            stdout=log, stderr=subprocess.STDOUT)
        self.pid = self.process.pid
        self.window = None

    def alive(self):
        return self.process.poll() is None

    def pump(self, deadline, until=lambda: False):
        return self.screen.pump(deadline, until, self.alive)

    def first_frame(self, region, timeout_ms=WINDOW_TIMEOUT_MS):
        """Start-up in ms: from the process's start to the first repaint after which the
        region shows what it shows once the window has settled."""
        screen, deadline = self.screen, self.t_start + timeout_ms * MS
        frames, seen = [], 0
        while True:
            if not self.alive():
                raise ProgramEnded()
            if self.window is None and screen.mapped:
                self.window = screen.window_of(self.pid)
            if self.window is not None:
                mine = screen.repaints_of(self.window, self.t_start, now_ns() + 1)
                if len(mine) > seen:
                    frames.append((mine[seen].t, screen.image(self.window, region).data))
                    seen = len(mine)
                elif frames and now_ns() - mine[-1].t >= QUIET_MS * MS:
                    break
            if now_ns() >= deadline:
                raise MeasurementError("the window did not come up and settle")
            wait = deadline if not frames else min(deadline, mine[-1].t + QUIET_MS * MS)
            screen.next_batch(wait)
        final = screen.image(self.window, region).data
        first = next(t for t, data in frames if data == final)
        return (first - self.t_start) / MS

    def stop(self):
        stop(self.process)

    def click_cell(self, layout, column):
        """Clicks a bottom cell; returns when its repaint was seen (the moment the clock
        started), or None if none was."""
        screen = self.screen
        ox, oy = screen.origin(self.window)
        cx, cy = layout.cell(column, 0).center()
        screen.move_pointer(ox + cx, oy + cy)
        self.pump(now_ns() + CLICK_SETTLE_MS * MS)
        t_click = now_ns()
        screen.click()
        repaint = self.wait_repaint(layout.bottom_row, t_click, REPAINT_TIMEOUT_MS)
        return repaint.t if repaint else None

    def wait_repaint(self, rect, after, timeout_ms):
        found = []

        def seen():
            r = self.screen.first_repaint(self.window, rect, after)
            if r:
                found.append(r)
            return bool(found)

        if not self.pump(after + timeout_ms * MS, seen):
            return None
        return found[0]

    def play_turns(self, layout, anchor, count, turns, pilot=None, keys=False):
        """Watches `count` turns from `anchor` (the last scroll, or the clock's start); returns
        the last scroll. With keys, presses an arrow half-way between bar ticks and times the
        bottom row's repaint."""
        for _ in range(count):
            if pilot:
                self._steer(layout, anchor, pilot, keys, turns)
            scroll = self.wait_repaint(layout.upper_rows,
                                       anchor + timeline.SCROLL_SEARCH_FROM_MS * MS,
                                       timeline.SCROLL_TIMEOUT_MS - timeline.SCROLL_SEARCH_FROM_MS)
            if scroll is None:
                raise MeasurementError("no scroll seen")
            turns.scrolls.append(scroll.t)
            anchor = scroll.t
        return anchor

    def _steer(self, layout, anchor, pilot, keys, turns):
        self.pump(anchor + READ_AFTER_MS * MS)
        pilot.read(self.screen.image(self.window, layout.board))
        slots = (KEY_SLOTS_MS if keys else []) + [BEFORE_SCROLL_MS]
        for slot in slots:
            self.pump(anchor + slot * MS)
            key = pilot.step(before_scroll=slot == BEFORE_SCROLL_MS, wanted=keys)
            if key is None:
                continue
            t_key = now_ns()
            self.screen.press_key(key)
            turns.keys.append(t_key)
            if not keys:
                turns.pilot_keys += 1
            repaint = self.wait_repaint(layout.bottom_row, t_key, KEY_TIMEOUT_MS)
            if repaint is None:
                turns.keys_unseen += 1
            elif keys:
                turns.latencies.append((repaint.t - t_key) / MS)


@dataclass
class GameRun:
    startup_ms: float
    idle_cpu_ms: float
    idle_wakeups: int
    idle_repaints: int
    peak_rss_kib: int
    cpu_per_turn_ms: float
    turns: Turns


@dataclass
class BaselineRun:
    startup_ms: float
    peak_rss_kib: int


@dataclass
class FloorRun:
    startup_ms: float
    turns: Turns
    cpu_per_turn_ms: float


@dataclass
class Growth:
    scrolls: tuple  # after how many scrolls the memory was read
    rss_kib: tuple  # VmRSS then


def measure_game(screen, layout, argv, env, log, plan):
    program = Program(screen, argv, env, log)
    try:
        startup = program.first_frame(layout.board)
        pid = program.pid
        cpu0, wake0, t0 = procfs.cpu_ns(pid), procfs.wakeups(pid), now_ns()
        program.pump(t0 + plan.idle_ms * MS)
        idle_cpu = (procfs.cpu_ns(pid) - cpu0) / MS
        idle_wakeups = procfs.wakeups(pid) - wake0
        idle_repaints = len(screen.repaints_of(program.window, t0, now_ns()))

        pilot = Pilot(layout)
        pilot.read(screen.image(program.window, layout.board))
        turns = Turns(start=program.click_cell(layout, pilot.first_column()))
        if turns.start is None:
            raise MeasurementError("the click on a bottom cell was not seen")
        cpu_start = procfs.cpu_ns(pid)
        anchor = program.play_turns(layout, turns.start, plan.clean_turns, turns, pilot)
        cpu_per_turn = (procfs.cpu_ns(pid) - cpu_start) / MS / plan.clean_turns
        peak_rss = procfs.peak_rss_kib(pid)
        program.play_turns(layout, anchor, plan.key_turns, turns, pilot, keys=True)
        turns.judge(screen, program.window, layout)
        return GameRun(startup, idle_cpu, idle_wakeups, idle_repaints, peak_rss, cpu_per_turn,
                       turns)
    finally:
        program.stop()


def measure_start(screen, layout, argv, env, log):
    """Start-up and memory of a program that only shows its window."""
    program = Program(screen, argv, env, log)
    try:
        startup = program.first_frame(layout.board)
        return BaselineRun(startup, procfs.peak_rss_kib(program.pid))
    finally:
        program.stop()


def measure_floor(screen, layout, argv, env, log, plan):
    program = Program(screen, argv, env, log)
    try:
        startup = program.first_frame(layout.board)
        turns = Turns(start=program.click_cell(layout, DEFAULT_COLUMN))
        if turns.start is None:
            raise MeasurementError("the click on the floor's window was not seen")
        cpu_start = procfs.cpu_ns(program.pid)
        program.play_turns(layout, turns.start, plan.clean_turns, turns)
        cpu_per_turn = (procfs.cpu_ns(program.pid) - cpu_start) / MS / plan.clean_turns
        turns.judge(screen, program.window, layout)
        return FloorRun(startup, turns, cpu_per_turn)
    finally:
        program.stop()


def measure_growth(screen, layout, argv, env, log, counts):
    """Resident memory of the game after each of `counts` scrolls, all brought by clicks on
    the bottom level label. No column is chosen, so no cell can end the game."""
    program = Program(screen, argv, env, log)
    try:
        program.first_frame(layout.board)
        ox, oy = screen.origin(program.window)
        x, y = layout.bottom_level.center()
        screen.move_pointer(ox + x, oy + y)
        program.pump(now_ns() + CLICK_SETTLE_MS * MS)
        rss = []
        for scroll in range(1, max(counts) + 1):
            t_click = now_ns()
            screen.click()
            if program.wait_repaint(layout.upper_rows, t_click, REPAINT_TIMEOUT_MS) is None:
                raise MeasurementError("a click on the bottom level label brought no scroll")
            if scroll in counts:
                rss.append(procfs.rss_kib(program.pid))
            screen.forget()  # a thousand scrolls' reports are of no further use
        return Growth(tuple(counts), tuple(rss))
    finally:
        program.stop()


def program_env(display, runtime_dir, bus=None):
    """The environment of a measured program: the bench's X server and nothing of the desktop
    the bench may run in, so that every run sees the same; with a session bus whose
    accessibility bus is on, or none at all."""
    env = {k: v for k, v in os.environ.items()
           if k not in FOREIGN_VARIABLES and k != "SESSION_MANAGER"}
    # No session bus: without an address, D-Bus would start one for the display and leave it.
    env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime_dir,
               DBUS_SESSION_BUS_ADDRESS=bus or "unix:path=" + os.path.join(runtime_dir, "no-bus"))
    return env
