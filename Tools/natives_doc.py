#!/usr/bin/env python3
"""Writes docs/natives.md: the script natives that the module binds, by script class, each with
its parameters and its answer, from the binding manifest (UIScript/NativeManifest.def) and the
natives the built module exports ("int" + class + "exec" + name). Usage: Tools/natives_doc.py [MODULE] [--check], MODULE being
build/lib/libKWindow.so by default; --check only tells whether the page is current (exit 1 if
not). Needs nm (binutils)."""
import re
import subprocess
import sys
from collections import OrderedDict
from pathlib import Path

from generated_page import write_or_check

ROOT = Path(__file__).resolve().parent.parent
MANIFEST = ROOT / "UIScript" / "NativeManifest.def"
DOC = ROOT / "docs" / "natives.md"


def manifest():
    classes = OrderedDict()
    for line in MANIFEST.read_text(encoding="utf-8").splitlines():
        m = re.match(r"\s*KW_CLASS\((\w+),\s*(\w+),\s*(\w+)\)", line)
        if m:
            classes[m.group(1)] = {"base": m.group(2), "natives": []}
            continue
        m = re.match(r"\s*KW_NATIVE\((\w+),\s*(\w+),\s*([\w<>]+),\s*\((.*)\)\)\s*$", line)
        if m:
            params = [p.strip() for p in m.group(4).split(",") if p.strip()]
            classes[m.group(1)]["natives"].append({"name": m.group(2), "answer": m.group(3), "params": params})
        elif line.startswith("KW_NATIVE("):
            sys.exit(f"{MANIFEST}: a native row that is not KW_NATIVE(class, name, answer, (parameters)): {line}")
    return classes


def exported(module):
    out = subprocess.run(["nm", "-D", "--defined-only", str(module)], check=True, capture_output=True, text=True).stdout
    return {line.split()[-1] for line in out.splitlines() if line.split() and line.split()[-1].startswith("int")}


def page(classes, symbols):
    total = sum(len(c["natives"]) for c in classes.values())
    bound = {name: [n for n in c["natives"] if f"int{name}exec{n['name']}" in symbols] for name, c in classes.items()}
    count = sum(len(v) for v in bound.values())
    lines = ["# Bound script natives", "",
             "Written by `Tools/natives_doc.py` from `UIScript/NativeManifest.def` and the natives that the built",
             "module exports; do not edit it by hand. A scenario calls any of them with",
             "`native CLASS.NAME ...` (the class without its leading U, see `docs/host-scenario.md`).", "",
             "Each native shows its parameters in the order a script passes them and its answer (\"none\" for",
             "a native without one). An `optional` parameter may be left out; an `out` parameter is the",
             "caller's variable, which the native may write. The classes named `UIAPI_...` reach their window",
             "by the name that comes first (`WindowName`, a name or a dotted path); a handle class acts on the",
             "window of its handle. Structures are named by their C++ names (`FINT64` is a 64-bit number",
             "written as its high and low halves).", "",
             f"{count} of the manifest's {total} natives are bound.", ""]
    for name, natives in bound.items():
        if not natives:
            continue
        script = name[1:] if name.startswith("U") else name
        lines.append(f"## `{script}` (base `{classes[name]['base'][1:]}`): {len(natives)} of {len(classes[name]['natives'])}")
        lines.append("")
        lines.append("| native | parameters | answer |")
        lines.append("|---|---|---|")
        for n in natives:
            params = ", ".join(f"`{p}`" for p in n["params"]) or "none"
            answer = "none" if n["answer"] == "none" else f"`{n['answer']}`"
            lines.append(f"| `{n['name']}` | {params} | {answer} |")
        lines.append("")
    return "\n".join(lines)


def main():
    args = [a for a in sys.argv[1:] if a != "--check"]
    module = Path(args[0]) if args else ROOT / "build" / "lib" / "libKWindow.so"
    if not module.is_file():
        sys.exit(f"{module}: no such module (build it first)")
    return write_or_check(DOC, page(manifest(), exported(module)), "Tools/natives_doc.py")


if __name__ == "__main__":
    sys.exit(main())
