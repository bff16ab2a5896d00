#!/usr/bin/env python3
"""Keeps the list of the sample's screens current: every "screenshot NAME" step of
Data/Sample/Sample.scenario has one line in Data/Sample/README.md ("- **NAME**: what it shows")
with its picture, a half-size copy of the screenshot in Data/Sample/Screens/NAME.png.

    sample_screens.py --check           fails when a screenshot has no line or no picture, or a
                                        line or picture names no screenshot of the scenario
    sample_screens.py --pictures DIR    makes the pictures again from a run's screenshots
                                        (./Tools/run-sample.sh writes them to build/sample-run)

Only the standard library is used."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngfile  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SCENARIO = os.path.join(ROOT, "Data", "Sample", "Sample.scenario")
README = os.path.join(ROOT, "Data", "Sample", "README.md")
PICTURES = os.path.join(ROOT, "Data", "Sample", "Screens")
SCALE = 2


def screenshots():
    names = []
    for line in open(SCENARIO, encoding="utf-8"):
        words = line.split()
        if len(words) >= 2 and words[0] == "screenshot" and words[1] not in names:
            names.append(words[1])
    return names


def listed():
    # The names of the lines ("- **NAME**: ..."); a name whose picture the page does not show is
    # answered once more with "!" before it.
    text = open(README, encoding="utf-8").read()
    names = re.findall(r"^- \*\*([A-Za-z0-9_-]+)\*\*: ", text, re.M)
    return names + ["!" + n for n in names if "](Screens/%s.png)" % n not in text]


def shrink(src, dst):
    w, h, bpp, rows = pngfile.read(src)
    sw, sh = w // SCALE, h // SCALE
    out = []
    for y in range(sh):
        line = bytearray(sw * 3)
        for x in range(sw):
            for ch in range(3):
                total = 0
                for dy in range(SCALE):
                    r = rows[y * SCALE + dy]
                    for dx in range(SCALE):
                        total += r[(x * SCALE + dx) * bpp + ch]
                line[x * 3 + ch] = total // (SCALE * SCALE)
        out.append(line)
    pngfile.write(dst, sw, sh, out, colour_type=2)


def main(argv):
    if argv == ["--check"]:
        shots, lines = screenshots(), listed()
        problems = ["%s: no line in Data/Sample/README.md" % n for n in shots if n not in lines]
        problems += ["%s: its line shows no picture (Screens/%s.png)" % (n[1:], n[1:]) for n in lines if n.startswith("!")]
        problems += ["%s: listed, but the scenario takes no such screenshot" % n for n in lines
                     if not n.startswith("!") and n not in shots]
        problems += ["%s: no picture Data/Sample/Screens/%s.png" % (n, n) for n in shots
                     if not os.path.isfile(os.path.join(PICTURES, n + ".png"))]
        present = [f[:-4] for f in os.listdir(PICTURES) if f.endswith(".png")] if os.path.isdir(PICTURES) else []
        problems += ["Data/Sample/Screens/%s.png: no screenshot of that name" % n for n in present if n not in shots]
        for p in problems:
            print("sample_screens: " + p)
        if problems:
            print("sample_screens: add a line per screenshot to Data/Sample/README.md and run "
                  "Tools/sample_screens.py --pictures build/sample-run after ./Tools/run-sample.sh")
        return 1 if problems else 0
    if len(argv) == 2 and argv[0] == "--pictures":
        os.makedirs(PICTURES, exist_ok=True)
        for n in screenshots():
            src = os.path.join(argv[1], n + ".png")
            if not os.path.isfile(src):
                print("sample_screens: %s is missing; run the sample first" % src)
                return 1
            shrink(src, os.path.join(PICTURES, n + ".png"))
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
