"""The table of figures with their targets, as text for the terminal and as Markdown."""

import os
import platform
import subprocess
from dataclasses import dataclass

from stats import median, percentile, spread


@dataclass
class Figure:
    name: str
    game: str  # min / median / max
    other: str  # the same for the baseline or the floor
    measured: str
    target: str  # "–": shown, with nothing to hold to
    holds: bool | None  # None: not measured
    miss: str = ""  # by how much, when it does not hold

    def verdict(self, judged):
        if self.holds is None:
            return "not measured"
        if self.target == "–":
            return "shown"
        if not judged:
            return "not judged (quick)"
        return "yes" if self.holds else f"NO, {self.miss}"


def _ratio_figure(name, game, other, digits, limit, divisor="baseline"):
    """A figure judged on the ratio of the medians; without a limit, only shown."""
    target = f"game ÷ {divisor} ≤ {limit:.2f}" if limit else "–"
    if not game or not other:
        return Figure(name, spread(game, digits), spread(other, digits), "–", target, None)
    ratio = median(game) / median(other)
    return Figure(name, spread(game, digits), spread(other, digits), f"{ratio:.2f}", target,
                  not limit or ratio <= limit, f"{ratio - (limit or 0):+.2f} over")


def _limit_figure(name, game, other, value, limit, unit, digits=2):
    """A figure whose measured value must not exceed the limit."""
    target = f"≤ {limit} {unit}".strip() if limit else "0"
    if value is None:
        return Figure(name, game, other, "–", target, None)
    return Figure(name, game, other, f"{value:.{digits}f} {unit}".strip(), target,
                  value <= limit, f"{value - limit:.{digits}f} {unit} over".replace("  ", " "))


def _growth_figure(growth):
    name = f"resident memory growth, {growth.scrolls[0]} to {growth.scrolls[-1]} scrolls (KiB)"
    if len(growth.rss_kib) < 2:
        return Figure(name, "–", "", "–", "≤ 64 KiB", None)
    grown = growth.rss_kib[-1] - growth.rss_kib[0]
    return _limit_figure(name, " then ".join(f"{r} KiB" for r in growth.rss_kib), "", grown, 64,
                         "KiB", 0)


FLOOR_TARGET = 1.05


def floor_way(runs):
    """The floor: of the ways that make the turn's visible changes, the one that runs the fewest
    instructions a turn, a count that the machine's load does not change."""
    return min(runs["floors"], key=lambda way: runs["counts"][way].instructions_per_turn)


def leanest_start(runs, prefix=""):
    """The bare window that starts fastest, by its median: the baseline or a floor's way, with
    its name."""
    starts = {"baseline": [b.startup_ms for b in runs[prefix + "baselines"]]}
    starts.update({f"{way} floor": [f.startup_ms for f in floor]
                   for way, floor in runs[prefix + "floors"].items()})
    name = min(starts, key=lambda n: median(starts[n]) if starts[n] else float("inf"))
    return name, starts[name]


def leanest_start_count(start_counts):
    """The bare window that runs the fewest instructions to its first frame: the baseline or a
    floor's way, with its name."""
    name = min((n for n in start_counts if n != "game"), key=start_counts.get)
    return (name if name == "baseline" else f"{name} floor"), start_counts[name]


def _count_figure(name, game, floor, limit, divisor="floor"):
    """A count of the game's against a yardstick's: one counted run each, no spread."""
    target = f"game ÷ {divisor} ≤ {limit:.2f}" if limit else "–"
    ratio = game / floor
    return Figure(name, f"{game:,.0f}", f"{floor:,.0f}", f"{ratio:.2f}", target,
                  not limit or ratio <= limit, f"{ratio - (limit or 0):+.2f} over")


def figures(runs, idle_s):
    games = runs["games"]
    way = floor_way(runs)
    floors = runs["floors"][way]
    turns = [g.turns for g in games]
    # The floor's turns have no keys, so the game's ticks are judged on its turns without.
    errors = [abs(e) for t in turns for e, k in zip(t.tick_errors, t.tick_keyed) if not k]
    keyed_errors = [abs(e) for t in turns for e, k in zip(t.tick_errors, t.tick_keyed) if k]
    floor_errors = [abs(e) for f in floors for e in f.turns.tick_errors]
    periods = [p for t in turns for p in t.periods]
    mean_periods = [t.mean_period for t in turns if t.mean_period is not None]
    floor_periods = [p for f in floors for p in f.turns.periods]
    latencies = [x for t in turns for x in t.latencies]
    idle_cpu = [g.idle_cpu_ms for g in games]
    idle_wakeups = [g.idle_wakeups for g in games]
    counted = runs["counts"]
    mib = 1024

    def pct(samples, p):
        return percentile(samples, p) if samples else None

    def cpu(runs_of):
        return [r.cpu_per_turn_ms for r in runs_of]

    def startups(runs_of):
        return [r.startup_ms for r in runs_of]

    lean, lean_starts = leanest_start(runs)
    lean_on, lean_starts_on = leanest_start(runs, "accessible_")
    started = runs["start_counts"]
    lean_count, lean_instructions = leanest_start_count(started[False])
    lean_count_on, lean_instructions_on = leanest_start_count(started[True])
    result = [
        _ratio_figure("start-up (ms)", startups(games), lean_starts, 1, 1.05, lean),
        _ratio_figure("start-up, accessibility bus on (ms)", startups(runs["accessible_games"]),
                      lean_starts_on, 1, 1.05, lean_on),
        _count_figure("start-up instructions, to the first frame", started[False]["game"],
                      lean_instructions, 1.05, lean_count),
        _count_figure("start-up instructions, accessibility bus on", started[True]["game"],
                      lean_instructions_on, 1.05, lean_count_on),
        _ratio_figure("peak RSS after five turns (MiB)", [g.peak_rss_kib / mib for g in games],
                      [b.peak_rss_kib / mib for b in runs["baselines"]], 2, 1.10),
        _growth_figure(runs["growth"]),
        _limit_figure("tick error, median, turns without keys (ms)", spread(errors, 3),
                      spread(floor_errors, 3), median(errors) if errors else None, 1, "ms", 3),
        _limit_figure("tick error, 95th percentile, turns without keys (ms)", "",
                      f"{pct(floor_errors, 95):.3f}" if floor_errors else "–",
                      pct(errors, 95), 3, "ms", 3),
        Figure("tick error, 95th percentile, turns with keys (ms)", spread(keyed_errors, 3), "",
               f"{pct(keyed_errors, 95):.3f} ms" if keyed_errors else "–", "–",
               True if keyed_errors else None),
    ]
    if mean_periods:
        # Judged at the target's precision, whole ms: the clock's deadlines are exact, so a
        # run's mean lands within a fraction of a ms either side of 3700 by the sightings alone.
        low, high = round(min(mean_periods)), round(max(mean_periods))
        miss = f"{max(3700 - low, high - 3703)} ms outside"
        result.append(Figure("turn period (ms)", spread(periods, 3), spread(floor_periods, 3),
                             f"run means {min(mean_periods):.3f} to {max(mean_periods):.3f}",
                             "3700 to 3703 ms", low >= 3700 and high <= 3703, miss))
    else:
        result.append(Figure("turn period (ms)", spread(periods, 3), spread(floor_periods, 3), "–",
                             "3700 to 3703 ms", None))
    result += [
        _limit_figure("input latency, median (ms)", spread(latencies, 3), "",
                      median(latencies) if latencies else None, 4, "ms", 3),
        _limit_figure("input latency, 99th percentile (ms)", "", "", pct(latencies, 99), 16,
                      "ms", 3),
        _ratio_figure("CPU per turn (ms)", cpu(games), cpu(floors), 3, FLOOR_TARGET, "floor"),
        _ratio_figure("CPU per turn, accessibility bus on (ms)", cpu(runs["accessible_games"]),
                      cpu(runs["accessible_floors"][way]), 3, None, "floor"),
        _count_figure("instructions per turn", counted["game"].instructions_per_turn,
                      counted[way].instructions_per_turn, FLOOR_TARGET),
        _count_figure("X requests per turn", counted["game"].requests_per_turn,
                      counted[way].requests_per_turn, None),
        _limit_figure(f"CPU over {idle_s:g} idle s before the first click, worst run (ms)",
                      spread(idle_cpu, 3), "", max(idle_cpu) if idle_cpu else None, 0.1, "ms", 3),
        _limit_figure(f"wake-ups over {idle_s:g} idle s, worst run", spread(idle_wakeups, 0), "",
                      max(idle_wakeups) if idle_wakeups else None, 0, "", 0),
    ]
    return result


HEADER = ("figure", "game: min / median / max", "baseline or floor", "measured", "target",
          "holds")
YARDSTICK_HEADER = ("program", "start-up (ms)", "start-up, bus on (ms)",
                    "start-up instructions", "start-up instructions, bus on", "CPU per turn (ms)",
                    "CPU per turn, bus on (ms)", "instructions per turn", "÷ floor",
                    "X requests per turn")


def figure_rows(figs, judged):
    return [(f.name, f.game, f.other, f.measured, f.target, f.verdict(judged)) for f in figs]


def yardstick_rows(runs):
    """The game and every program it is measured against, side by side: medians of the timed
    runs, and the counts of the counted run."""
    way = floor_way(runs)
    floor_instructions = runs["counts"][way].instructions_per_turn

    def ms(samples, digits):
        return f"{median(samples):.{digits}f}" if samples else "–"

    def row(name, off, on, counted, started=None):
        started = started or name
        cells = [name, ms([r.startup_ms for r in off], 1), ms([r.startup_ms for r in on], 1),
                 f"{runs['start_counts'][False][started]:,}",
                 f"{runs['start_counts'][True][started]:,}"]
        if counted is None:
            return tuple(cells + ["–"] * 5)
        return tuple(cells + [
            ms([r.cpu_per_turn_ms for r in off], 3), ms([r.cpu_per_turn_ms for r in on], 3),
            f"{counted.instructions_per_turn:,.0f}",
            f"{counted.instructions_per_turn / floor_instructions:.2f}",
            f"{counted.requests_per_turn:.1f}"])

    rows = [row("game", runs["games"], runs["accessible_games"], runs["counts"]["game"]),
            row("baseline", runs["baselines"], runs["accessible_baselines"], None)]
    rows += [row(f"{name} floor" + (" (the floor)" if name == way else ""), runs["floors"][name],
                 runs["accessible_floors"][name], runs["counts"][name], name)
             for name in runs["floors"]]
    return rows


def text_table(header, rows):
    rows = [header] + rows
    widths = [max(len(r[i]) for r in rows) for i in range(len(header))]
    lines = ["  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip() for r in rows]
    lines.insert(1, "  ".join("-" * w for w in widths))
    return "\n".join(lines)


def markdown_table(header, rows):
    lines = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    lines += ["| " + " | ".join(c or " " for c in r) + " |" for r in rows]
    return "\n".join(lines)


def _field(path, key, separator):
    try:
        with open(path) as f:
            for line in f:
                name, _, value = line.partition(separator)
                if name.strip() == key:
                    return value.strip().strip('"')
    except OSError:
        pass
    return "unknown"


def machine():
    try:
        qt = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "libqt6core6"],
                            capture_output=True, text=True).stdout or "unknown"
    except OSError:
        qt = "unknown"
    return {
        "host": platform.node(),
        "CPU": _field("/proc/cpuinfo", "model name", ":"),
        "cores": str(os.cpu_count()),
        "memory": _field("/proc/meminfo", "MemTotal", ":"),
        "system": f"{_field('/etc/os-release', 'PRETTY_NAME', '=')}, Linux {platform.release()}",
        "Qt": qt,
    }


METHOD = """How: each program runs alone on the bench's own Xvfb and is watched from outside, at the
X server, first with no session bus (the accessibility bus off), then on a session bus whose
accessibility bus is on. The baseline is bench/baseline: a bare Qt window with the game's 62
labels as plain QLabels and no logic. The floors are bench/floor in three ways, each making on a
precise QTimer exactly the visible changes of the game's turn with the game's window drawn by
plain Qt: in-box, a widget for each label with the group box's labels children of a box widget,
as in the game; on-window, a widget for each label, all of them children of the window; and
one-widget, no widget but the window, which draws every label a repaint touches. The floor is
the way that runs the fewest instructions a turn; CPU per turn is judged against it, start-up
against the fastest of the baseline and the three ways. Start-up: from the moment the bench
starts the process to the first repaint after which the board's pixels are those of the settled
window. Memory: VmHWM of /proc/PID/status, for the game after five turns, for the baseline
(which has no turns) once its window has settled; the growth is VmRSS after 10 and after 1,000
scrolls, each brought by a click on the bottom level label with no column chosen. Ticks: every
repaint is reported by the DAMAGE extension and stamped on arrival with the monotonic clock. The
scroll is the first repaint of the board's upper rows after half a turn; the turn period is each
run's mean, first scroll to last. A run's ideal timeline has a bar tick every 500 ms from 500 to
3500 ms and the scroll at 3700 ms of every turn, the turns a mean period apart; it is anchored at
the median of the offsets of all of the run's sightings from it, first counted from the click
that started the clock. A tick's sighting is the first repaint of the countdown bar within
250 ms of its ideal moment; a tick with none is not seen; a frame of the window further than
50 ms from every ideal moment, and not within 50 ms after the click or a key, is a repaint off
the timeline. Errors are absolute. The turn period is judged on each run's mean, rounded to the
whole ms of the target. Input latency: from sending Left or Right through XTest, half-way between
two ticks, to the first repaint of the bottom row. CPU: user plus system time of all threads
(/proc/PID/task/*/schedstat, in ns), over the turns without keys and over the idle seconds
after the window settled and before the first click; wake-ups are the threads' context switches
over those idle seconds. Counts, which the machine's load does not change: each program once
more, under Valgrind's callgrind with its instrumentation switched on 250 ms after a scroll (when
nothing runs) and dumped at the same moment whole turns later, the accessibility bus off; the
instructions are callgrind's total, the X requests those the program sent meanwhile, each
recorded by the RECORD extension. Start-up instructions: each program started once more under
callgrind, with the bus off and on, counted from its first instruction to its first call of
QBackingStore::flush, which hands its first frame to the X server; start-up counts are judged
against the bare window (baseline or floor) that runs the fewest. The game picks a new random board at every start: to keep it
running, the bench reads the board from the screen and steers clear of "End" cells, with keys if
it must; the floors deal random rows too, so the captions drawn differ from run to run by a few
per cent of a turn's instructions."""
