"""The turn's ideal timeline and how far the seen ticks fall from it. Ticks 1 to 7 come 500 ms
apart and each repaints the countdown bar; tick 8 (100 ms later) changes nothing on screen; tick
9 (100 ms after that) scrolls the board. Each turn is counted from the scroll that ended the
last one (the first from the click that started the clock)."""

MS = 1_000_000  # ns
BAR_TICKS_MS = [500 * k for k in range(1, 8)]
SCROLL_MS = 3700
MATCH_MS = 250  # a repaint this close to a tick is that tick's: half the ticks' spacing
SCROLL_SEARCH_FROM_MS = SCROLL_MS // 2  # nothing else in a turn repaints the upper rows
SCROLL_TIMEOUT_MS = SCROLL_MS + 1500


def tick_errors(bar_repaint_times, anchor, scroll):
    """Errors in ms of the bar ticks and of the scroll, and how many bar ticks were not seen."""
    errors, missing = [], 0
    for ideal_ms in BAR_TICKS_MS:
        ideal = anchor + ideal_ms * MS
        seen = [t for t in bar_repaint_times if ideal - MATCH_MS * MS <= t < ideal + MATCH_MS * MS]
        if seen:
            errors.append((min(seen) - ideal) / MS)
        else:
            missing += 1
    errors.append((scroll - anchor) / MS - SCROLL_MS)
    return errors, missing
