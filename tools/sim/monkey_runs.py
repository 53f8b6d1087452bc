#!/usr/bin/env python3
"""Lets the monkey loose on many games at once: several seeds, each from a new game and from two played saves.

Each run is a process of its own, on a copy of its save, so that the saves are made once and kept; the log of a run
that found something says how to play it again. The report lists, for every run, the inputs it made, its faults
and what the sanitizers said, and ends in the totals. It exits non-zero when anything was found.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field

# The played saves: the sensible player's class and hours for each.
SAVES = {"hour-1": (1, 1), "hours-10": (2, 10)}
STARTS = ["new", *SAVES]
SANITIZER_REPORT = re.compile(r"ERROR: \w+Sanitizer|runtime error:|^SUMMARY: \w+Sanitizer", re.MULTILINE)
TAPS = re.compile(r'"taps": (\d+)')


@dataclass
class Run:
    seed: int
    start: str
    taps: int
    done: int = 0
    faults: list = field(default_factory=list)
    reports: list = field(default_factory=list)
    seconds: float = 0
    status: int = 0
    log: str = ""

    def found(self):
        return self.status != 0 or self.faults or self.reports


def make_saves(sim, folder):
    for name, (player_class, hours) in SAVES.items():
        target = os.path.join(folder, name)
        if os.path.exists(os.path.join(target, "simulated_clock")):
            continue
        shutil.rmtree(target, ignore_errors=True)
        os.makedirs(target)
        print(f"Playing {hours} h into {target} (once; it is kept)", flush=True)
        command = [sim, "--class", str(player_class), "--hours", str(hours), "--data", target]
        if subprocess.run(command, stdout=subprocess.DEVNULL).returncode != 0:
            shutil.rmtree(target)
            sys.exit(f"The sensible player failed to fill {target}: {' '.join(command)}")


def play(run, arguments, logs):
    folder = tempfile.mkdtemp(prefix=f"hearthline-monkey-{run.seed}-{run.start}-")
    data = os.path.join(folder, "data")
    if run.start == "new":
        os.makedirs(data)
    else:
        shutil.copytree(os.path.join(arguments.saves, run.start), data, ignore=shutil.ignore_patterns("lock"))
    command = [arguments.sim, "--monkey", "--taps", str(run.taps), "--seed", str(run.seed)]
    if arguments.flaky:
        command += ["--flaky", str(arguments.flaky)]
    command += ["--data", data]
    began = time.monotonic()
    result = subprocess.run(command, capture_output=True, text=True)
    run.seconds = time.monotonic() - began
    run.status = result.returncode
    output = result.stdout + result.stderr
    run.faults = [line[len("fault: "):] for line in result.stdout.splitlines() if line.startswith("fault: ")]
    run.reports = [line.strip() for line in output.splitlines() if SANITIZER_REPORT.search(line)]
    if found := TAPS.findall(result.stdout):
        run.done = int(found[-1])
    run.log = os.path.join(logs, f"seed-{run.seed}-{run.start}.log")
    with open(run.log, "w") as log:
        log.write(" ".join(command) + "\n\n" + output)
    shutil.rmtree(folder)
    if run.found():
        again = "" if run.start == "new" else f"cp -r {os.path.join(arguments.saves, run.start)} DIR && "
        with open(run.log, "a") as log:
            log.write(f"\nTo play it again: {again}{' '.join(command[:-1])} DIR --trace\n")
    return run


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sim", required=True, help="the hearthline-sim to run")
    parser.add_argument("--saves", required=True, help="where the played saves are made once and kept")
    parser.add_argument("--logs", required=True, help="where each run's output goes")
    parser.add_argument("--taps", type=int, default=1_000_000, help="inputs in all, shared among the runs")
    parser.add_argument("--seeds", type=int, default=6, help="each is played from every start")
    parser.add_argument("--processes", type=int, default=3, help="runs at once")
    parser.add_argument("--flaky", type=int, default=0, help="fail, delay or drop one request in so many")
    arguments = parser.parse_args()

    os.nice(10)
    make_saves(arguments.sim, arguments.saves)
    os.makedirs(arguments.logs, exist_ok=True)
    runs = [Run(seed, start, 0) for seed in range(1, arguments.seeds + 1) for start in STARTS]
    for index, run in enumerate(runs):
        run.taps = arguments.taps // len(runs) + (index < arguments.taps % len(runs))

    began = time.monotonic()
    print(f"{len(runs)} runs of about {runs[0].taps} inputs, {arguments.processes} at once", flush=True)
    with ThreadPoolExecutor(arguments.processes) as pool:
        for run in pool.map(lambda run: play(run, arguments, arguments.logs), runs):
            print(f"seed {run.seed:3} {run.start:9} {run.done:9} inputs {run.seconds:7.0f} s  "
                  f"{len(run.faults)} faults  {len(run.reports)} sanitizer lines  exit {run.status}", flush=True)
            for line in run.faults + run.reports[:3]:
                print(f"    {line}")
            if run.found():
                print(f"    {run.log}")
    seconds = time.monotonic() - began
    done = sum(run.done for run in runs)
    bad = [run for run in runs if run.found()]
    print(f"{done} inputs in {seconds:.0f} s; {len(bad)} of {len(runs)} runs found something; logs in {arguments.logs}")
    return 1 if bad or done < arguments.taps else 0


if __name__ == "__main__":
    sys.exit(main())
