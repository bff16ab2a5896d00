#!/usr/bin/env python3
"""Summarises UIScript/NativeManifest.def: natives per class, totals, and consistency checks
(no native listed twice, every native's class declared, every base either declared or an
engine class). Use it to compare the manifest with the class tables it was taken from."""
import re
import sys
from collections import Counter, OrderedDict
from pathlib import Path

ENGINE_BASES = {"UObject", "UInteractions"}

def main():
    path = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "UIScript" / "NativeManifest.def"
    classes = OrderedDict()
    natives = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        m = re.match(r"\s*KW_CLASS\((\w+),\s*(\w+),\s*(\w+)\)", line)
        if m:
            if m.group(1) in classes:
                sys.exit(f"{path}:{number}: class {m.group(1)} declared twice")
            classes[m.group(1)] = (m.group(2), m.group(3))
            continue
        m = re.match(r"\s*KW_NATIVE\((\w+),\s*(\w+),", line)
        if m:
            natives.append((m.group(1), m.group(2), number))
    errors = []
    seen = set()
    for cls, name, number in natives:
        if cls not in classes:
            errors.append(f"line {number}: native {cls}.{name} of an undeclared class")
        if (cls, name) in seen:
            errors.append(f"line {number}: native {cls}.{name} listed twice")
        seen.add((cls, name))
    for cls, (base, _) in classes.items():
        if base not in classes and base not in ENGINE_BASES:
            errors.append(f"class {cls}: unknown base {base}")
    counts = Counter(cls for cls, _, _ in natives)
    for cls, (base, package) in classes.items():
        print(f"{cls:32} {base:20} {package:8} {counts[cls]:4}")
    with_natives = sum(1 for cls in classes if counts[cls])
    print(f"{len(classes)} classes ({with_natives} with natives), {len(natives)} natives")
    for e in errors:
        print("error:", e, file=sys.stderr)
    return 1 if errors else 0

if __name__ == "__main__":
    sys.exit(main())
