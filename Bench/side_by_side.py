#!/usr/bin/env python3
"""Runs the frame benchmarks of two builds side by side and prints one table.

Each round starts one process of the base build, then one of the new build (interleaved, so a
change of the machine's load falls on both), pinned to one core. The table gives the median of
the rounds per benchmark, with the range in brackets, and the growth of BM_PaintPass per doubling
of the top-level windows in every round. With --callgrind it also counts the instructions of the
timed frames (valgrind's callgrind, collecting only inside the benchmarks' TimedFrame) and
divides them by the frames counted.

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
FILTER = "^(" + "|".join(FRAMES) + ")(/manual_time)?$|^BM_PaintPass/"


def env_for(binary):
    """The libraries beside the binary (bin/../lib) come first, so that a copy of a build runs
    with its own libraries rather than those its run path names."""
    env = dict(os.environ)
    lib = os.path.join(os.path.dirname(os.path.abspath(binary)), "..", "lib")
    if os.path.isdir(lib):
        env["LD_LIBRARY_PATH"] = os.path.abspath(lib) + (":" + env["LD_LIBRARY_PATH"] if env.get("LD_LIBRARY_PATH") else "")
    return env


def run_once(binary, cpu, min_time, repetitions):
    command = ["taskset", "-c", str(cpu), binary, "--benchmark_filter=" + FILTER, "--benchmark_format=json",
               "--benchmark_min_time=%g" % min_time]
    if repetitions > 1:
        # Each benchmark runs that many times in the process; its median stands for the process.
        command += ["--benchmark_repetitions=%d" % repetitions, "--benchmark_report_aggregates_only=true"]
    out = subprocess.run(command, capture_output=True, text=True, check=True, env=env_for(binary)).stdout
    rows = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("error_occurred"):
            sys.exit("%s: %s failed: %s" % (binary, b["name"], b.get("error_message")))
        if repetitions > 1 and b.get("aggregate_name") != "median":
            continue
        name = b["name"].replace("/manual_time", "").replace("_median", "")
        rows[name] = b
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
        subprocess.run(["valgrind", "--tool=callgrind", "--toggle-collect=*TimedFrame*",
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
    ap.add_argument("--min-time", type=float, default=0.5)
    ap.add_argument("--repetitions", type=int, default=1,
                    help="runs of each benchmark in one process; the process reports their median")
    ap.add_argument("--callgrind", action="store_true")
    args = ap.parse_args()

    runs = {"base": [], "new": []}
    for r in range(args.rounds):
        for side in ("base", "new"):
            runs[side].append(run_once(getattr(args, side), args.cpu, args.min_time, args.repetitions))
        print("round %d of %d done" % (r + 1, args.rounds), file=sys.stderr)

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
    print("BM_ControlsFrame / BM_ConsoleFrame in one process:")
    for side in ("base", "new"):
        ratios = [run["BM_ControlsFrame"]["real_time"] / run["BM_ConsoleFrame"]["real_time"] for run in runs[side]]
        print("  %s: %s" % (side, median_range(ratios, "%.2f")))
    print("BM_PaintPass growth per doubling (600/300 1200/600 2400/1200), each round, by wall time "
          "(and by processor time, which leaves out the time other processes held the core):")
    for side in ("base", "new"):
        for i, run in enumerate(runs[side]):
            growth = []
            for key in ("real_time", "cpu_time"):
                t = [run["BM_PaintPass/%d" % n][key] for n in PASS_SIZES]
                growth.append(" ".join("x%.2f" % (t[k + 1] / t[k]) for k in range(3)))
            print("  %s round %d: %s (%s)" % (side, i + 1, growth[0], growth[1]))
    print("BM_ConsoleFrame in each process, in the order run, and the spread (max/min):")
    for side in ("base", "new"):
        t = [run["BM_ConsoleFrame"]["real_time"] for run in runs[side]]
        print("  %s: %s; spread %.3f" % (side, " ".join("%.1f" % x for x in t), max(t) / min(t)))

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
