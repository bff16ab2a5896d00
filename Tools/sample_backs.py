#!/usr/bin/env python3
"""Checks that every window of the sample's definition documents (Data/Sample/Interface) and of
the element reference's kind documents (docs/kinds) whose background texture (backTex) is named
at an absolute size gets a sample texture of exactly the size the window draws it at. A frame window draws its background texel for texel from the texture's
corner below its title bar (20 pixels for a "Big" frame along the top or the left side, 12 for a
"Small" one), so a smaller texture repeats with a seam and a larger one loses its right or bottom
edge. Tools/make-sample-textures.py draws the sample's textures at these sizes.

    sample_backs.py --check     names each window whose texture has another size (exit 1)

Only the standard library is used."""
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngfile  # noqa: E402

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ROOT = os.path.join(TOP, "Data", "Sample")
FOLDERS = [os.path.join(ROOT, "Interface"), os.path.join(TOP, "docs", "kinds")]
NS = "{urn:kwindow:interface}"
# The title bar's width by the frame's size word, along the top ("Top") or the left ("Left").
INSETS = {"Big": 20, "Small": 12}


def drawn_size(window, width, height):
    """The part of the window below (or right of) its title bar."""
    frame = window.find(NS + "Frame")
    if window.get("frame") != "true" or frame is None:
        return width, height
    inset = INSETS.get(frame.get("size"), 0)
    direction = frame.get("direction")
    if direction == "Top":
        return width, height - inset
    if direction == "Left":
        return width - inset, height
    return width, height


def problems():
    found = []
    for folder in FOLDERS:
        found += folder_problems(folder)
    return found


def folder_problems(folder):
    found = []
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".xml"):
            continue
        for window in ET.parse(os.path.join(folder, name)).iter():
            texture = window.get("backTex")
            prop = window.find(NS + "DefaultProperty")
            size = prop.find(NS + "Size/" + NS + "AbsoluteSize") if prop is not None else None
            if not texture or size is None:
                continue
            want = drawn_size(window, int(size.get("width", "0")), int(size.get("height", "0")))
            parts = texture.split(".")
            path = os.path.join(ROOT, "Textures", *parts[:-1], parts[-1] + ".png")
            where = "%s: window %s" % (os.path.relpath(os.path.join(folder, name), TOP), prop.get("name"))
            if not os.path.isfile(path):
                found.append("%s: its texture %s has no file" % (where, texture))
                continue
            w, h, _, _ = pngfile.read(path)
            if (w, h) != want:
                found.append("%s draws %s at %dx%d, but the texture is %dx%d" % (where, texture, want[0], want[1], w, h))
    return found


def main(argv):
    if argv != ["--check"]:
        print(__doc__)
        return 2
    found = problems()
    for p in found:
        print("sample_backs: " + p)
    if found:
        print("sample_backs: draw each texture at its window's size in Tools/make-sample-textures.py")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
