"""The clock's ideal timeline and how far a run's sightings fall from it. Ticks 1 to 7 of a turn
come 500 ms apart and each repaints the countdown bar; tick 8 (100 ms later) changes nothing on
screen; tick 9 (100 ms after that) scrolls the board. The turns follow each other at the run's
mean period, from the moment the clock started; that moment is the one that best fits all of
the run's sightings, so that no single late sighting shifts the ticks after it."""

import statistics
from dataclasses import dataclass

MS = 1_000_000  # ns
BAR_TICKS_MS = [500 * k for k in range(1, 8)]
SCROLL_MS = 3700
MATCH_MS = 250  # a repaint this close to a tick is that tick's: half the ticks' spacing
ON_TIMELINE_MS = 50  # a frame further than this from every ideal moment and key is an extra
FRAME_GAP_MS = 5  # reports closer than this belong to one frame
SCROLL_SEARCH_FROM_MS = SCROLL_MS // 2  # nothing else in a turn repaints the upper rows
SCROLL_TIMEOUT_MS = SCROLL_MS + 1500


@dataclass
class Judged:
    errors: list  # ms, bar ticks and scrolls, signed: late is positive
    keyed: list  # for each error, whether an arrow key was sent in its turn
    missing: int  # bar ticks not seen
    extras: int  # frames off the timeline


def judge(start, scrolls, bar_repaints, frames, keys, period_ms):
    """Matches a run's sightings to its ideal timeline. `start`: when the click that started the
    clock was seen; `scrolls`: when each turn's scroll was seen; `bar_repaints`: every report of
    a repaint of the countdown bar; `frames`: every report of a repaint of the window; `keys`:
    when each arrow key was sent (its repaint is not the clock's)."""
    period = period_ms * MS
    ticks = [start + turn * period + t * MS
             for turn in range(len(scrolls)) for t in BAR_TICKS_MS]
    ideal_scrolls = [start + turn * period + SCROLL_MS * MS for turn in range(len(scrolls))]

    def sightings(origin):
        shift = origin - start
        seen = []
        for ideal in ticks:
            near = [t for t in bar_repaints if abs(t - ideal - shift) < MATCH_MS * MS]
            seen.append(min(near) if near else None)
        return seen

    # First matched from the click, then from the origin that fits every sighting best: the
    # median of their offsets, which a few late ones do not pull.
    seen = sightings(start)
    offsets = [s - i for s, i in zip(seen, ticks) if s is not None]
    offsets += [s - i for s, i in zip(scrolls, ideal_scrolls)]
    origin = start + round(statistics.median(offsets))
    seen = sightings(origin)
    shift = origin - start
    turn_of = [turn for turn in range(len(scrolls)) for _ in BAR_TICKS_MS]
    keyed_turns = {int((k - origin) // period) for k in keys}
    errors, keyed = [], []
    for s, i, turn in zip(seen + scrolls, ticks + ideal_scrolls, turn_of + list(range(len(scrolls)))):
        if s is not None:
            errors.append((s - i - shift) / MS)
            keyed.append(turn in keyed_turns)
    moments = [i + shift for i in ticks + ideal_scrolls]
    return Judged(errors, keyed, seen.count(None), _extras(frames, moments, [start] + keys))


def _extras(frames, moments, inputs):
    """Frames of the window that no ideal moment and no input (the click that started the
    clock, a key) accounts for."""
    extras, last = 0, None
    for t in sorted(frames):
        new_frame = last is None or t - last >= FRAME_GAP_MS * MS
        last = t
        if not new_frame:
            continue
        on_timeline = any(abs(t - m) <= ON_TIMELINE_MS * MS for m in moments)
        after_input = any(0 <= t - i <= ON_TIMELINE_MS * MS for i in inputs)
        if not on_timeline and not after_input:
            extras += 1
    return extras
