#!/usr/bin/python3
"""The Windows build's clock under Wine beside the desktop's: each program's ticks on a private
virtual X server, against the run's ideal timeline, as bench/runner measures the desktop's.
Without a window manager Wine maps a window's client area as its X window, as the desktop's is.
bench/windows/clock.py [--runs N] [--markdown FILE]"""

import argparse
import datetime
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(os.path.dirname(here))
sys.path.insert(0, os.path.join(root, "bench", "runner"))
sys.path.insert(1, os.path.join(root, "tests", "e2e"))

import session  # noqa: E402
from bench import Plan  # noqa: E402
from desktop import Desktop  # noqa: E402
from layout import Layout  # noqa: E402
from screen import Screen  # noqa: E402
from stats import percentile  # noqa: E402

PLAN = Plan(runs=3, idle_ms=1_000, clean_turns=5, key_turns=0, accessible_turns=0,
            growth=(), warm_up=False, counted_turns=0)
TARGETS = {"median": 1, "95th percentile": 3}  # ms, the desktop's


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--runs", type=int, default=PLAN.runs)
    parser.add_argument("--build-dir", default=os.path.join(root, "build"))
    parser.add_argument("--exe", default=os.path.join(root, "build-windows", "quandrela.exe"))
    parser.add_argument("--markdown", default=os.path.join(root, "bench", "RESULTS.md"))
    args = parser.parse_args()
    layout = Layout.load(os.path.join(args.build_dir, "bench", "bench_layout"))
    errors = {"windows": [], "desktop": []}
    with tempfile.TemporaryDirectory(prefix="quandrela-wine-bench-") as work:
        runtime, prefix = os.path.join(work, "runtime"), os.path.join(work, "prefix")
        os.mkdir(runtime, 0o700)
        log = os.path.join(work, "programs.log")
        desktop = Desktop(accessible=False)
        try:
            env = session.program_env(desktop.display, runtime)
            wine = dict(env, WINEPREFIX=prefix, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
            subprocess.run(["wineboot", "--init"], env=wine, check=True, capture_output=True)
            screen = Screen(desktop.display)
            programs = {"windows": (["wine", args.exe], wine),
                        "desktop": ([os.path.join(args.build_dir, "quandrela")], env)}
            for run in range(args.runs):
                print(f"run {run + 1} of {args.runs}", file=sys.stderr, flush=True)
                for name, (argv, program_env) in programs.items():
                    screen.forget()
                    game = session.measure_game(screen, layout, argv, program_env, log, PLAN)
                    errors[name] += [abs(e) for e, keyed in zip(game.turns.tick_errors,
                                                                game.turns.tick_keyed) if not keyed]
            subprocess.run(["wineserver", "--kill"], env=wine, capture_output=True)
        finally:
            desktop.close()
    rows = []
    for figure, target in TARGETS.items():
        p = 50 if figure == "median" else 95
        mine, theirs = percentile(errors["windows"], p), percentile(errors["desktop"], p)
        rows.append(f"| tick error, {figure} (ms) | {mine:.3f} | {theirs:.3f} | ≤ {target} ms | "
                    f"{'yes' if mine <= target else 'NO'} |")
    when = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    section = (
        "<!-- windows bench -->\n## On Windows, under Wine\n\n"
        f"Measured {when} by `bench/windows/clock.py`: {args.runs} runs of each program, "
        f"alternating, {PLAN.clean_turns} turns without keys each, on one private X server "
        "without a window manager; every tick and scroll of every run against the run's ideal "
        f"timeline, as the desktop's figures are ({len(errors['windows'])} and "
        f"{len(errors['desktop'])} seen). Wine 8 runs the Windows build's waitable timers on the "
        "host's clock.\n\n"
        "| figure | Windows build under Wine | desktop | target | holds |\n|---|---|---|---|---|\n"
        + "\n".join(rows) + "\n<!-- end of windows bench -->\n")
    try:
        with open(args.markdown) as f:
            kept = f.read()
    except FileNotFoundError:
        kept = ""
    start, end = kept.find("<!-- windows bench -->"), kept.find("<!-- end of windows bench -->")
    if start >= 0 and end >= 0:
        kept = kept[:start] + kept[end + len("<!-- end of windows bench -->\n"):]
    with open(args.markdown, "w") as f:
        f.write(kept.rstrip() + "\n\n" + section)
    print(section)


if __name__ == "__main__":
    main()
