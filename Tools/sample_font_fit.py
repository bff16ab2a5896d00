#!/usr/bin/env python3
"""Checks that the sample's glyph font and system strings fit the fixed places of the module's
native windows: each caption that a window draws in a label's room, a button or a tab is measured
with Data/Sample/System/Default.gly (the sum of its glyphs' widths, as the module measures a text)
and must fit where the window draws it, and the font's line must fit the fields it is drawn in.
A font or a sample text that cuts a caption again fails the check.

    Tools/sample_font_fit.py [--check]

Without --check it prints every caption with its width and room."""
import json
import os
import struct
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SAMPLE = os.path.join(ROOT, "Data", "Sample")

# (system string ids, kind, size, where). A label ("label", (x, next)) is drawn at x and must end
# by the x of the control after it. A button ("button", width) centres its name; a tab ("tab",
# width) centres it 2 pixels further right. A name must start inside its button and end by its
# right edge, where the last glyph's trailing blank column may fall on the edge.
CAPTIONS = [
    ((164, 165, 166, 167, 168, 169), "label", (33, 86), "character creation: a choice's label before its selector"),
    ((872,), "label", (33, 66), "character creation: the name label before the name box"),
    ((50,), "label", (15, 46), "lobby: the name label before the character combo"),
    ((161, 162), "button", 96, "character creation: the create and cancel buttons"),
    ((158, 159, 884), "button", 96, "lobby: the menu panel's buttons"),
    ((995,), "button", 134, "messenger sign-in: the version button"),
    ((443, 425), "button", 32, "pawn viewer: the equip and drop buttons"),
    ((38, 39, 37, 40, 230, 49), "tab", 27, "pawn viewer: the item catalogue's tabs"),
    ((122, 120, 121, 420), "tab", 40, "skill effect viewer: the skill kind tabs"),
    ((2, 420), "tab", 70, "NPC viewer: the item tabs"),
    ((2, 118), "tab", 94, "inventory: the two tabs"),
]


def span(kind, size, width):
    """(first x, end x, room end) of a text of the width in its control."""
    if kind == "label":
        return size[0], size[0] + width, size[1]
    x = int(size / 2 + (2 if kind == "tab" else 0) - width // 2)
    return x, x + width - 1, size


# The selectors and edit boxes that draw the font's line are 17 pixels high, with the text 2
# pixels below their top.
FIELD_HEIGHT = 17 - 2 - 2


def read_font(path):
    """(line height, {code: width}) of a glyph font file (format "v1.0")."""
    data = open(path, "rb").read()
    at = 4 if data[:4] in (b"v1.0", b"v1.1") else 0
    if data[:4] == b"v1.1":
        raise ValueError("%s: only the plain glyph format is read here" % path)
    line, _, sets = struct.unpack_from("<3i", data, at)
    at += 12
    widths = {}
    for _ in range(sets):
        first, count = struct.unpack_from("<2i", data, at)
        at += 8
        for i in range(count):
            _, width, _, height = struct.unpack_from("<4i", data, at)
            at += 16
            if width >= 1 and height > 0:
                widths.setdefault(first + i, width)
    return line, widths


def main():
    check = "--check" in sys.argv[1:]
    line, widths = read_font(os.path.join(SAMPLE, "System", "Default.gly"))
    strings = {r["ID"]: r["Text"] for r in json.load(open(os.path.join(SAMPLE, "System", "GameData", "SystemString.json"),
                                                          encoding="utf-8"))}
    faults = []
    if line > FIELD_HEIGHT:
        faults.append("the font's line of %d pixels is taller than the %d pixels of a field's text" % (line, FIELD_HEIGHT))
    for ids, kind, size, where in CAPTIONS:
        for sid in ids:
            text = strings.get(sid)
            if text is None:
                faults.append("%s: the sample has no system string %d" % (where, sid))
                continue
            width = sum(widths.get(ord(ch), 0) for ch in text)
            first, end, room = span(kind, size, width)
            if not check:
                print("%-60s %4d %-28r %3d wide, from %3d to %3d of %3d" % (where, sid, text, width, first, end, room))
            if first < 0 or end > room:
                faults.append("%s: system string %d %r, %d pixels wide, runs from %d to %d, past its room of %d" %
                              (where, sid, text, width, first, end, room))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
