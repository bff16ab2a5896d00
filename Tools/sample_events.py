#!/usr/bin/env python3
"""Checks that the table of UI event numbers in docs/authoring.md is the sample's: every number
that Data/Sample/Sample.scenario registers (native UIEventManager.RegisterEvent N) has a row of
the table ("| N | ..." or "| N, M | ..."), and every number of the table is registered by the
sample. Usage: Tools/sample_events.py --check (exit 1, naming the numbers, when they differ).
Only the standard library is used."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCENARIO = ROOT / "Data" / "Sample" / "Sample.scenario"
DOC = ROOT / "docs" / "authoring.md"
HEADER = "| number | raised when |"


def registered():
    text = SCENARIO.read_text(encoding="utf-8")
    return {int(n) for n in re.findall(r"native UIEventManager\.RegisterEvent (\d+)", text)}


def documented():
    lines = DOC.read_text(encoding="utf-8").splitlines()
    if HEADER not in lines:
        sys.exit(f"{DOC}: the table of UI event numbers (\"{HEADER}\") is missing")
    numbers = set()
    for line in lines[lines.index(HEADER) + 2:]:
        if not line.startswith("|"):
            break
        numbers |= {int(n) for n in re.findall(r"\d+", line.split("|")[1])}
    return numbers


def main():
    if "--check" not in sys.argv[1:]:
        sys.exit(__doc__)
    sample, table = registered(), documented()
    faults = [f"UI event {n} is registered by {SCENARIO.name} but has no row in {DOC.name}" for n in sorted(sample - table)]
    faults += [f"UI event {n} has a row in {DOC.name} but {SCENARIO.name} does not register it" for n in sorted(table - sample)]
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
