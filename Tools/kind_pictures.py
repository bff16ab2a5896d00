#!/usr/bin/env python3
"""Draws the picture of every control kind for the element reference: docs/kinds/<Kind>.xml is a
small definition document per kind, docs/kinds/<Kind>.png the host's screenshot of it.

Each document holds one hidden window named "<Kind>Picture" at the top-left corner of the screen
with the element inside; its picture is that window's rectangle. A kind whose control shows what
a script gives it (list rows, a gauge's points) may have docs/kinds/<Kind>.scenario: scenario
steps played after its window is shown, before the screenshot. The tool makes a game folder
from the sample's System and Textures folders, its schema and the kind documents, plays a
scenario that shows each picture window alone and takes a screenshot of its rectangle, and
writes the pictures. With --check it writes nothing and tells whether every kind has its document
and its picture is current (exit 1 if not).

    Tools/kind_pictures.py [--host PATH] [--check]

PATH is the kwindow-host program (default build/bin/kwindow-host). Only the standard library is
used."""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SAMPLE = ROOT / "Data" / "Sample"
SCHEMA = SAMPLE / "Interface" / "Schema.xsd"
KINDS_DEF = ROOT / "XML" / "ControlKinds.def"
KINDS_DIR = ROOT / "docs" / "kinds"
UI = "{urn:kwindow:interface}"


def control_kinds():
    """The elements of the control kinds this build makes that the schema lets a document hold,
    in the order of XML/ControlKinds.def."""
    schema = SCHEMA.read_text(encoding="utf-8")
    rows = re.findall(r"^CONTROL_KIND\((\w+),", KINDS_DEF.read_text(encoding="utf-8"), re.M)
    return [kind for kind in rows if re.search(r'<xs:element name="%s"' % kind, schema)]


def picture_window(kind):
    """The picture window's name and size from the kind's document; an error text when the
    document does not hold one hidden window of that name at the top-left corner."""
    path = KINDS_DIR / f"{kind}.xml"
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as e:
        return None, f"{path}: {e}"
    windows = root.findall(UI + "Window")
    name = f"{kind}Picture"
    if len(windows) != 1 or windows[0].get("hidden") != "true":
        return None, f"{path}: the document holds one top-level window, hidden=\"true\""
    prop = windows[0].find(UI + "DefaultProperty")
    size = prop.find(f"{UI}Size/{UI}AbsoluteSize") if prop is not None else None
    pos = prop.find(UI + "Position") if prop is not None else None
    if prop is None or prop.get("name") != name or size is None or pos is None:
        return None, f"{path}: the window is named {name} and has an absolute size and a position"
    if pos.get("relativePoint") != "TopLeft" or int(pos.get("offsetX", "0")) or int(pos.get("offsetY", "0")):
        return None, f"{path}: the window {name} stands at the top-left corner of the screen"
    return (name, int(size.get("width", "0")), int(size.get("height", "0"))), None


def render(host, kinds, windows, work):
    """Runs the host on a game folder of the kind documents; the folder of the pictures, or None."""
    game, out = work / "game", work / "out"
    shutil.copytree(SAMPLE / "System", game / "System",
                    ignore=shutil.ignore_patterns("Interface.xdat*", "WindowsInfo.ini"))
    shutil.copytree(SAMPLE / "Textures", game / "Textures")
    (game / "Interface").mkdir()
    shutil.copy(SCHEMA, game / "Interface" / "Schema.xsd")
    # The loading screen's state shows none of the module's own windows, so each picture holds
    # its kind alone.
    steps = ["frames 1", "state LoadingState", "frames 1"]
    for kind in kinds:
        shutil.copy(KINDS_DIR / f"{kind}.xml", game / "Interface" / f"{kind}.xml")
        name, width, height = windows[kind]
        steps += [f"# {kind}", f"native UIAPI_WINDOW.ShowWindow {name}"]
        filling = KINDS_DIR / f"{kind}.scenario"
        if filling.is_file():
            steps += filling.read_text(encoding="utf-8").splitlines()
        steps += ["frames 2", f"screenshot {kind} 0 0 {width} {height}", f"native UIAPI_WINDOW.HideWindow {name}"]
    scenario = work / "Pictures.scenario"
    scenario.write_text("\n".join(steps) + "\n", encoding="utf-8")
    run = subprocess.run([str(host), "--game", str(game), "--scenario", str(scenario), "--out", str(out),
                          "--convert", "--strict"], capture_output=True, text=True)
    if run.returncode != 0:
        print(run.stdout + run.stderr)
        print(f"the scenario played, with each kind's steps after its '# <Kind>' line:\n{scenario.read_text(encoding='utf-8')}")
        print(f"kwindow-host stopped with exit code {run.returncode}")
        return None
    return out


def main():
    args = sys.argv[1:]
    check = "--check" in args
    host = ROOT / "build" / "bin" / "kwindow-host"
    if "--host" in args:
        at = args.index("--host")
        if at + 1 >= len(args):
            sys.exit("--host needs the path of kwindow-host")
        host = Path(args[at + 1])
    kinds = control_kinds()
    windows, errors = {}, []
    for kind in kinds:
        window, error = picture_window(kind)
        if error:
            errors.append(error)
        else:
            windows[kind] = window
    if errors:
        print("\n".join(errors))
        return 1
    with tempfile.TemporaryDirectory() as tmp:
        out = render(host, kinds, windows, Path(tmp))
        if out is None:
            return 1
        stale = []
        for kind in kinds:
            drawn, kept = out / f"{kind}.png", KINDS_DIR / f"{kind}.png"
            if check:
                if not kept.exists() or kept.read_bytes() != drawn.read_bytes():
                    stale.append(str(kept))
            else:
                shutil.copy(drawn, kept)
    if stale:
        print("\n".join(f"{p} is not current: run Tools/kind_pictures.py" for p in stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
