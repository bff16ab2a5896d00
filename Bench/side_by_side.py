#!/usr/bin/env python3
"""Runs the frame benchmarks of two builds side by side and prints one table.

Each round starts one process of the base build, then one of the new build (interleaved, so a
change of the machine's load falls on both), pinned to one core. The table gives the median of
the rounds per benchmark, with the range in brackets, and the growth of BM_PaintPass per doubling
of the top-level windows in every round.

In each process every benchmark runs several times (--repetitions, 9 by default, of --min-time
each), the runs of all the benchmarks in a random order, and the process reports each
benchmark's fastest run (with that run's counters; the median run is kept as "median_time" and
printed for BM_ConsoleFrame). The core's speed changes under the program for seconds at a time: a
loop of register arithmetic pinned to the same core runs 1.5 to 1.7 times slower in some seconds
than in others, with the same instructions, while a chain of dependent multiplications keeps its
speed (the frequency holds; the core's other half is busy). A benchmark timed in one stretch of
half a second gave whichever speed the core had then, and two benchmarks compared within one
process (the controls frame over the console frame) were timed seconds apart, each in its own
state. A slow stretch only adds time to what the frames cost: spread over the whole run, each
benchmark meets the core's fast state in some of its runs, and its fastest run is the frames'
own cost. --repetitions 1 times each benchmark once, in one stretch, as before.

The host can keep the core slow for a whole process (every run of it slow). BM_CoreSpeed, a fixed
loop of register arithmetic run among the others, tells: a process whose fastest BM_CoreSpeed run
is slower than the fastest of all the processes by more than --core-slack (8%) is run again, up to
--reruns (2) times, base and new alike, and the run in which the core was fastest is kept. The
table after the results gives each process's core speed and how often it was run again. With --callgrind it also counts the instructions of the
timed frames (valgrind's callgrind, collecting only inside the benchmarks' TimedFrame, or for a
text change inside TimedTextChange: the text set and the frame after it) and divides them by the
frames counted.

  Bench/side_by_side.py --base OLD/bin/KWindowBench --new NEW/bin/KWindowBench \
      [--rounds 5] [--cpu 7] [--callgrind]

Both builds should be Release builds of the same flags. A build may be copied first (its bin/ and
lib/ folders side by side), so that rebuilding the tree does not change it under a run.
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

FRAMES = ["BM_ConsoleFrame", "BM_ConsoleFrameWithTextChange", "BM_ControlsFrame", "BM_ControlsFrameWithTextChange",
          "BM_ChatAppend"]
PASS_SIZES = [300, 600, 1200, 2400]
FILTER = "^(" + "|".join(FRAMES) + ")(/manual_time)?$|^BM_PaintPass/|^BM_CoreSpeed$"


def env_for(binary):
    """The libraries beside the binary (bin/../lib) come first, so that a copy of a build runs
    with its own libraries rather than those its run path names."""
    env = dict(os.environ)
    lib = os.path.join(os.path.dirname(os.path.abspath(binary)), "..", "lib")
    if os.path.isdir(lib):
        env["LD_LIBRARY_PATH"] = os.path.abspath(lib) + (":" + env["LD_LIBRARY_PATH"] if env.get("LD_LIBRARY_PATH") else "")
    return env


def run_once(binary, cpu, min_time, repetitions):
    """Each benchmark's fastest run in the process (with the counters of that run), and the median
    time of its runs as "median_time"."""
    command = ["taskset", "-c", str(cpu), binary, "--benchmark_filter=" + FILTER, "--benchmark_format=json",
               "--benchmark_min_time=%g" % min_time]
    if repetitions > 1:
        # Each benchmark runs that many times in the process, among the other benchmarks' runs in a
        # random order.
        command += ["--benchmark_repetitions=%d" % repetitions, "--benchmark_enable_random_interleaving=true"]
    out = subprocess.run(command, capture_output=True, text=True, check=True, env=env_for(binary)).stdout
    runs = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("error_occurred"):
            sys.exit("%s: %s failed: %s" % (binary, b["name"], b.get("error_message")))
        if b.get("run_type") == "aggregate":
            continue
        runs.setdefault(b["name"].replace("/manual_time", ""), []).append(b)
    rows = {}
    for name, bs in runs.items():
        rows[name] = dict(min(bs, key=lambda b: b["real_time"]))
        rows[name]["median_time"] = statistics.median([b["real_time"] for b in bs])
    return rows


def median_range(values, fmt):
    return "%s [%s-%s]" % (fmt % statistics.median(values), fmt % min(values), fmt % max(values))


def counted_frames(path):
    """Instructions collected and the calls of ConsolePostRender (one per timed frame)."""
    names, cfn, calls, total = {}, None, 0, 0
    with open(path, errors="replace") as f:
        for line in f:
            m = re.match(r"(c?fn)=\((\d+)\)(?: (.*))?", line)
            if m:
                if m.group(3):
                    names[m.group(2)] = m.group(3)
                if m.group(1) == "cfn":
                    cfn = names.get(m.group(2), "")
                continue
            if line.startswith("calls=") and cfn and "ConsolePostRender" in cfn:
                calls += int(line.split("=")[1].split()[0])
            elif line.startswith("summary:") or line.startswith("totals:"):
                total = int(line.split()[1])
    return total, calls


def instructions(binary, bench):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "callgrind.out")
        # A text change benchmark times its changed frames in TimedTextChange (its frames without
        # a change, in TimedFrame, are the ratio's other side).
        timed = "*TimedTextChange*" if "TextChange" in bench else "*TimedFrame*"
        subprocess.run(["valgrind", "--tool=callgrind", "--toggle-collect=" + timed,
                        "--callgrind-out-file=" + out, binary, "--benchmark_filter=^%s(/manual_time)?$" % bench,
                        "--benchmark_min_time=0.2"], capture_output=True, text=True, check=True,
                       env=env_for(binary))
        total, frames = counted_frames(out)
    return total / frames if frames else float("nan"), frames


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--base", required=True)
    ap.add_argument("--new", required=True)
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--cpu", type=int, default=7)
    ap.add_argument("--min-time", type=float, default=0.1, help="seconds of frames in each run of a benchmark")
    ap.add_argument("--repetitions", type=int, default=9,
                    help="runs of each benchmark in one process, in a random order among the other benchmarks' "
                         "runs; the process reports the fastest (1: one run each, one after another)")
    ap.add_argument("--core-slack", type=float, default=0.08,
                    help="a process whose fastest BM_CoreSpeed run is slower than the fastest of all by more than "
                         "this fraction is run again")
    ap.add_argument("--reruns", type=int, default=2, help="times a process may be run again for a slow core")
    ap.add_argument("--callgrind", action="store_true")
    args = ap.parse_args()

    runs = {"base": [], "new": []}
    for r in range(args.rounds):
        for side in ("base", "new"):
            runs[side].append(run_once(getattr(args, side), args.cpu, args.min_time, args.repetitions))
        print("round %d of %d done" % (r + 1, args.rounds), file=sys.stderr)
    # A process whose fastest BM_CoreSpeed run is slower than the fastest of all processes by more
    # than the slack never had the core at its full speed: it is run again (base and new alike), and
    # the run in which the core was fastest is kept.
    # (A build older than BM_CoreSpeed is taken as its processes ran.)
    core = lambda run: run["BM_CoreSpeed"]["real_time"] if "BM_CoreSpeed" in run else float("nan")
    timed = [core(run) for side in runs for run in runs[side] if "BM_CoreSpeed" in run]
    best = min(timed) if timed else float("nan")
    reruns = {"base": [0] * args.rounds, "new": [0] * args.rounds}
    for side in ("base", "new") if len(timed) == 2 * args.rounds else ():
        for i in range(args.rounds):
            while core(runs[side][i]) > best * (1 + args.core_slack) and reruns[side][i] < args.reruns:
                reruns[side][i] += 1
                again = run_once(getattr(args, side), args.cpu, args.min_time, args.repetitions)
                print("%s round %d run again (core %.1f us against %.1f)" % (side, i + 1, core(runs[side][i]), best),
                      file=sys.stderr)
                if core(again) < core(runs[side][i]):
                    runs[side][i] = again

    print("| benchmark | base | new |")
    print("|---|---|---|")
    for name in FRAMES + ["BM_PaintPass/%d" % n for n in PASS_SIZES]:
        cells = []
        for side in ("base", "new"):
            rows = [run[name] for run in runs[side] if name in run]
            if not rows:
                cells.append("-")
                continue
            cell = median_range([b["real_time"] for b in rows], "%.1f") + " " + rows[0]["time_unit"]
            if "x_static" in rows[0]:
                cell += ", x_static " + median_range([b["x_static"] for b in rows], "%.3f")
                cell += ", static_us " + median_range([b["static_us"] for b in rows], "%.1f")
            if "replayed" in rows[0]:
                cell += ", replayed %d, recorded %d" % (statistics.median([b["replayed"] for b in rows]),
                                                        statistics.median([b["recorded"] for b in rows]))
            cells.append(cell)
        print("| %s | %s | %s |" % (name, cells[0], cells[1]))

    print()
    print("BM_ControlsFrame / BM_ConsoleFrame in one process, and the text changes' x_static, each process in "
          "the order run:")
    for side in ("base", "new"):
        ratios = [run["BM_ControlsFrame"]["real_time"] / run["BM_ConsoleFrame"]["real_time"] for run in runs[side]]
        print("  %s: %s (%s)" % (side, median_range(ratios, "%.2f"), " ".join("%.2f" % r for r in ratios)))
        for name in ("BM_ConsoleFrameWithTextChange", "BM_ControlsFrameWithTextChange"):
            print("    %s x_static: %s" % (name, " ".join("%.3f" % run[name]["x_static"] for run in runs[side])))
    print("BM_PaintPass growth per doubling (600/300 1200/600 2400/1200), each round, by wall time "
          "(and by processor time, which leaves out the time other processes held the core):")
    for side in ("base", "new"):
        for i, run in enumerate(runs[side]):
            growth = []
            for key in ("real_time", "cpu_time"):
                t = [run["BM_PaintPass/%d" % n][key] for n in PASS_SIZES]
                growth.append(" ".join("x%.2f" % (t[k + 1] / t[k]) for k in range(3)))
            print("  %s round %d: %s (%s)" % (side, i + 1, growth[0], growth[1]))
    print("BM_CoreSpeed in each process (fastest run, us), and how often the process was run again:")
    for side in ("base", "new"):
        print("  %s: %s" % (side, " ".join("%.1f (%d)" % (core(run), n) for run, n in zip(runs[side], reruns[side]))))
    print("BM_ConsoleFrame in each process, in the order run, and the spread (max/min); then the median of "
          "each process's runs:")
    for side in ("base", "new"):
        for key in ("real_time", "median_time"):
            t = [run["BM_ConsoleFrame"][key] for run in runs[side]]
            print("  %s%s: %s; spread %.3f" % (side, "" if key == "real_time" else " (median run)",
                                               " ".join("%.1f" % x for x in t), max(t) / min(t)))

    if args.callgrind:
        print()
        print("| instructions per timed frame | base | new |")
        print("|---|---|---|")
        for name in FRAMES:
            cells = []
            for side in ("base", "new"):
                per, frames = instructions(getattr(args, side), name)
                cells.append("{:,.0f} ({} frames)".format(per, frames))
            print("| %s | %s | %s |" % (name, cells[0], cells[1]))


if __name__ == "__main__":
    main()
