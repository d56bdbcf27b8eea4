"""Counts that do not depend on how busy the machine is: the instructions a program runs
(Valgrind's callgrind) and the requests it sends to the X server (the RECORD extension), over
whole turns, from an idle moment of one turn to the same moment of a later one; and the
instructions it runs to start up, to its first frame."""

import glob
import os
import struct
import subprocess
import threading
import time
from dataclasses import dataclass

from Xlib import display as xdisplay
from Xlib.ext import record

import session
from pilot import DEFAULT_COLUMN, Pilot
from screen import now_ns

MS = session.MS
IDLE_AFTER_SCROLL_MS = 250  # half-way to the first tick of the next turn: nothing runs then
WINDOW_TIMEOUT_MS = 120_000  # under Valgrind, starting up takes seconds


@dataclass
class CountRun:
    instructions_per_turn: float
    requests_per_turn: float
    pilot_keys: int  # keys pressed to steer clear of an "End" in the turns counted


class RequestCounter:
    """Counts, on a connection of its own, every request that one client sends to the X server
    while it is on."""

    def __init__(self, display_name, window):
        self._control = xdisplay.Display(display_name)
        self._data = xdisplay.Display(display_name)
        self._context = self._control.record_create_context(0, [window], [{
            "core_requests": (1, 127), "core_replies": (0, 0),
            "ext_requests": (128, 255, 0, 65535), "ext_replies": (0, 0, 0, 0),
            "delivered_events": (0, 0), "device_events": (0, 0), "errors": (0, 0),
            "client_started": False, "client_died": False}])
        self._control.sync()
        self.requests = 0
        self._thread = threading.Thread(target=self._data.record_enable_context,
                                        args=(self._context, self._take))
        self._thread.start()

    def _take(self, reply):
        if reply.category != record.FromClient:
            return
        data, at = reply.data, 0
        order = ">" if reply.client_swapped else "<"
        while at + 4 <= len(data):  # each request gives its length in words; 0: a big request
            words = struct.unpack_from(order + "H", data, at + 2)[0]
            if words == 0:
                words = struct.unpack_from(order + "I", data, at + 4)[0]
            self.requests += 1
            at += 4 * max(words, 1)

    def stop(self):
        """The requests counted since the start."""
        self._control.record_disable_context(self._context)
        self._control.sync()
        self._thread.join()
        self._control.record_free_context(self._context)
        self._control.close()
        self._data.close()
        return self.requests


ATTEMPTS = 3


def measure(screen, layout, argv, env, log, work, turns, piloted):
    """A program started under callgrind with its instrumentation off, switched on at an idle
    moment after the first scroll and dumped at the same moment `turns` turns later. `piloted`:
    the game, whose column is chosen and kept clear of "End" cells as in the timed runs; a key
    pressed to steer clear is counted with the turn, so a game that needed one is run again."""
    for _ in range(ATTEMPTS):
        counted = _measure_once(screen, layout, argv, env, log, work, turns, piloted)
        if counted.pilot_keys == 0:
            break
    return counted


def _measure_once(screen, layout, argv, env, log, work, turns, piloted):
    out = os.path.join(work, "callgrind.out.%p")
    program = session.Program(screen, ["valgrind", "--tool=callgrind", "--instr-atstart=no",
                                       f"--callgrind-out-file={out}", *argv], env, log)
    try:
        program.first_frame(layout.board, WINDOW_TIMEOUT_MS)
        pilot = Pilot(layout) if piloted else None
        if pilot:
            pilot.read(screen.image(program.window, layout.board))
        column = pilot.first_column() if pilot else DEFAULT_COLUMN
        played = session.Turns(start=program.click_cell(layout, column))
        if played.start is None:
            raise session.MeasurementError("the click on a bottom cell was not seen")
        anchor = program.play_turns(layout, played.start, 1, played, pilot)
        program.pump(anchor + IDLE_AFTER_SCROLL_MS * MS)
        callgrind(program.pid, "--instr=on")
        counter = RequestCounter(screen.display_name, program.window)
        keys = played.pilot_keys
        anchor = program.play_turns(layout, anchor, turns, played, pilot)
        program.pump(anchor + IDLE_AFTER_SCROLL_MS * MS)
        requests = counter.stop()
        instructions = dumped_instructions(program.pid, work)
        return CountRun(instructions / turns, requests / turns, played.pilot_keys - keys)
    finally:
        program.stop()


def start_instructions(screen, argv, env, log, work):
    """The instructions a program runs from its start to its first frame: callgrind dumps what
    it has counted as the program first hands a frame to the window system, and nothing after
    that counts. The bench waits for that dump, not for the frame: under Valgrind a window can
    sit blank for longer than the bench waits for a window to settle."""
    out = os.path.join(work, "start.%p")
    program = session.Program(screen, ["valgrind", "--tool=callgrind",
                                       "--dump-before=QBackingStore::flush*",
                                       f"--callgrind-out-file={out}", *argv], env, log)
    dump = os.path.join(work, f"start.{program.pid}.1")
    deadline = now_ns() + WINDOW_TIMEOUT_MS * MS
    try:
        while True:
            instructions = _summary(dump) if os.path.exists(dump) else None
            if instructions is not None:
                return instructions
            if not program.alive():
                raise session.MeasurementError(f"{argv[0]} ended before its first frame")
            if now_ns() >= deadline:
                raise session.MeasurementError(f"{argv[0]} drew no first frame")
            time.sleep(0.05)
    finally:
        program.stop()


def _summary(path):
    """The instructions of a dump; None while callgrind is still writing it."""
    with open(path) as f:
        for line in f:
            if line.startswith("totals:"):
                return int(line.split()[1])
    return None


def callgrind(pid, *options):
    subprocess.run(["callgrind_control", *options, str(pid)], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def dumped_instructions(pid, work):
    """Dumps what callgrind counted since its instrumentation went on; returns the instructions."""
    callgrind(pid, "--dump")
    dumps = glob.glob(os.path.join(work, f"callgrind.out.{pid}.*"))
    instructions = _summary(dumps[0]) if dumps else None
    if instructions is None:
        raise session.MeasurementError("callgrind dumped no instruction count")
    return instructions
