#!/usr/bin/python3
"""Measures the game beside a bare Qt window and the floors, on a private virtual X server, with
the accessibility bus off and on, counts the instructions and X requests of a turn of each, and
prints every figure with its target. The quick mode checks in a minute that each figure can still
be measured and judges none of them."""

import argparse
import datetime
import gc
import os
import sys
import tempfile
import dataclasses
from dataclasses import dataclass

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
# The private X server and session bus that the end-to-end tests start too.
sys.path.insert(1, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "e2e"))

import counts  # noqa: E402
import report  # noqa: E402
import session  # noqa: E402
from layout import Layout  # noqa: E402
from desktop import Desktop  # noqa: E402
from screen import ProgramEnded, Screen  # noqa: E402

ATTEMPTS = 3  # a game that ends anyway (the pilot could not steer clear) is run again
FLOOR_WAYS = ("in-box", "on-window", "one-widget")  # bench_floor's ways, see bench/floor


@dataclass
class Plan:
    runs: int
    idle_ms: int
    clean_turns: int  # clock running, no keys: tick accuracy, CPU, then memory
    key_turns: int  # an arrow key between ticks: input latency, tick accuracy
    accessible_turns: int  # with the accessibility bus on: CPU only
    growth: tuple  # memory is read after this many scrolls
    warm_up: bool
    counted_turns: int  # under callgrind, with the X requests recorded

    def accessible(self):
        """What is measured with the accessibility bus on: start-up and CPU per turn."""
        return dataclasses.replace(self, idle_ms=0, clean_turns=self.accessible_turns,
                                   key_turns=0)


FULL = Plan(runs=5, idle_ms=10_000, clean_turns=5, key_turns=3, accessible_turns=3,
            growth=(10, 1000), warm_up=True, counted_turns=10)
QUICK = Plan(runs=1, idle_ms=1_000, clean_turns=1, key_turns=1, accessible_turns=1,
             growth=(10, 20), warm_up=False, counted_turns=1)


def main():
    root = root_dir()
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--quick", action="store_true", help="a few seconds, nothing judged")
    parser.add_argument("--build-dir", default=os.path.join(root, "build"),
                        help="a built tree (default: build)")
    parser.add_argument("--runs", type=int, help="runs of each program (default 5)")
    parser.add_argument("--markdown", help="where to write the table (default: bench/RESULTS.md "
                        "in full mode, nowhere in quick mode)")
    args = parser.parse_args()
    plan = QUICK if args.quick else FULL
    if args.runs:
        plan = dataclasses.replace(plan, runs=args.runs)
    markdown = args.markdown or (None if args.quick else os.path.join(root, "bench", "RESULTS.md"))

    programs = {
        "game": os.path.join(args.build_dir, "quandrela"),
        "baseline": os.path.join(args.build_dir, "bench", "bench_baseline"),
        "floor": os.path.join(args.build_dir, "bench", "bench_floor"),
        "layout": os.path.join(args.build_dir, "bench", "bench_layout"),
    }
    for name, path in programs.items():
        if not os.access(path, os.X_OK):
            sys.exit(f"bench: no {name} program at {path}; build the tree first")
    layout = Layout.load(programs["layout"])

    floors = {way: [programs["floor"], way] for way in FLOOR_WAYS}

    with tempfile.TemporaryDirectory(prefix="quandrela-bench-") as work:
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        log = os.path.join(work, "programs.log")
        desktop = Desktop()
        try:
            envs = {False: session.program_env(desktop.display, runtime),
                    True: session.program_env(desktop.display, runtime, desktop.bus_address)}
            results = measure(Screen(desktop.display), layout, programs, floors, envs, log, work,
                              plan)
        except (session.MeasurementError, ProgramEnded) as error:
            with open(log, errors="replace") as f:
                sys.stderr.write(f.read()[-4000:])
            sys.exit(f"bench: {type(error).__name__}: {error}")
        finally:
            desktop.close()
    publish(results, not args.quick, markdown, args.build_dir)
    if args.quick:
        unmeasured = [f.name for f in results["figures"] if f.holds is None]
        if unmeasured:
            sys.exit("bench: not measured: " + ", ".join(unmeasured))


def measure(screen, layout, programs, floors, envs, log, work, plan):
    """`floors`: the command line of each way of the floor; `envs`: the programs' environments
    without (False) and with (True) the accessibility bus."""
    runs = {name: [] for name in ("games", "baselines", "accessible_games",
                                  "accessible_baselines")}
    runs.update(floors={way: [] for way in floors}, accessible_floors={way: [] for way in floors})
    retries = [0]
    load_before = load_average()
    gc.disable()  # no collector pauses in the middle of a timing
    if plan.warm_up:  # the first start of each reads fonts and libraries from disk
        session.measure_start(screen, layout, [programs["game"]], envs[False], log)
        session.measure_start(screen, layout, [programs["baseline"]], envs[False], log)

    def retried(measure_once):
        for attempt in range(ATTEMPTS):
            try:
                return measure_once()
            except ProgramEnded:
                retries[0] += 1
                if attempt == ATTEMPTS - 1:
                    raise
            gc.collect()

    def game(env, game_plan):
        return retried(lambda: session.measure_game(screen, layout, [programs["game"]], env, log,
                                                    game_plan))

    for run in range(plan.runs):
        print(f"run {run + 1} of {plan.runs}", file=sys.stderr, flush=True)
        for accessible, prefix in ((False, ""), (True, "accessible_")):
            env = envs[accessible]
            runs[prefix + "games"].append(game(env, plan.accessible() if accessible else plan))
            runs[prefix + "baselines"].append(
                session.measure_start(screen, layout, [programs["baseline"]], env, log))
            for way, argv in floors.items():
                runs[prefix + "floors"][way].append(
                    session.measure_floor(screen, layout, argv, env, log,
                                          plan.accessible() if accessible else plan))
            gc.collect()
    runs["growth"] = session.measure_growth(screen, layout, [programs["game"]], envs[False], log,
                                            plan.growth)
    print("counting instructions and X requests", file=sys.stderr, flush=True)
    runs["counts"] = {"game": retried(lambda: counts.measure(
        screen, layout, [programs["game"]], envs[False], log, work, plan.counted_turns,
        piloted=True))}
    for way, argv in floors.items():
        runs["counts"][way] = counts.measure(screen, layout, argv, envs[False], log, work,
                                             plan.counted_turns, piloted=False)
    print("counting start-up instructions", file=sys.stderr, flush=True)
    starters = {"game": [programs["game"]], "baseline": [programs["baseline"]], **floors}
    runs["start_counts"] = {
        accessible: {name: counts.start_instructions(screen, argv, envs[accessible], log, work)
                     for name, argv in starters.items()}
        for accessible in (False, True)}
    return {**runs, "retries": retries[0], "load": (load_before, load_average()),
            "figures": report.figures(runs, plan.idle_ms / 1000),
            "yardsticks": report.yardstick_rows(runs)}


def load_average():
    """The machine's load over the last minute: what else ran beside the bench."""
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


def root_dir():
    """The project's folder: bench/runner/ is two below it."""
    return os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def publish(results, judged, markdown, build_dir):
    figs = results["figures"]
    turns = [g.turns for g in results["games"]]
    def sightings(runs_of):
        turns = [r.turns for r in runs_of]
        return (f"{sum(len(t.tick_errors) for t in turns)} ticks and scrolls seen "
                f"({sum(t.missing_ticks for t in turns)} ticks not seen, "
                f"{sum(t.extra_frames for t in turns)} repaints off the timeline)")

    turns = [g.turns for g in results["games"]]
    tally = (
        f"{len(results['games'])} runs of each program, alternating, with the accessibility bus "
        f"off and then on; game: {sightings(results['games'])}, "
        f"{sum(len(t.latencies) for t in turns)} keys timed "
        f"({sum(t.keys_unseen for t in turns)} without a repaint seen), "
        f"{sum(t.pilot_keys for t in turns)} keys pressed to steer clear of an \"End\" "
        f"during the turns without keys, {results['retries']} games ended early and run again; "
        f"floors: " + "; ".join(f"{way} {sightings(r)}" for way, r in results["floors"].items())
        + f"; {results['counts']['game'].pilot_keys} keys pressed for the game in the turns "
        f"counted. "
        f"Load average before and after: {results['load'][0]}, {results['load'][1]}.")
    print(report.text_table(report.HEADER, report.figure_rows(figs, judged)))
    print(report.text_table(report.YARDSTICK_HEADER, results["yardsticks"]))
    print(tally)
    if not markdown:
        return
    when = datetime.datetime.now().astimezone().strftime("%Y-%m-%d %H:%M %Z")
    machine = report.machine()
    with open(markdown, "w") as f:
        f.write("# Benchmark results\n\n")
        f.write(f"Measured {when} by `bench/runner/bench.py` (what `bench/run` runs) on the "
                f"Release build in `{os.path.relpath(build_dir, root_dir())}`"
                f"{'' if judged else ', quick mode (nothing judged)'}.\n\n")
        f.write("Machine: " + "; ".join(f"{k} {v}" for k, v in machine.items()) + ".\n\n")
        f.write(report.markdown_table(report.HEADER, report.figure_rows(figs, judged)) + "\n\n")
        f.write("The game and every yardstick: medians of the timed runs, and the counts of one "
                "run under callgrind:\n\n")
        f.write(report.markdown_table(report.YARDSTICK_HEADER, results["yardsticks"]) + "\n\n")
        f.write(tally + "\n\n")
        f.write(report.METHOD + "\n")
    print(f"written to {markdown}")


if __name__ == "__main__":
    main()
