#!/usr/bin/env python3
"""Writes the element reference of docs/authoring.md from the definition schema
(Data/Sample/Interface/Schema.xsd): every element a definition document may hold, where it may
stand, what it may contain and its attributes with their types, and for each control kind its
picture (docs/kinds/<Kind>.png, drawn by Tools/kind_pictures.py from docs/kinds/<Kind>.xml). The
reference goes between the two marker lines of docs/authoring.md; --check only tells whether it
is current and every control kind has its document and picture (exit 1 if not). Only the
standard library is used."""
import re
import sys
import xml.etree.ElementTree as ET
from collections import OrderedDict
from pathlib import Path

from generated_page import write_or_check
from kind_pictures import KINDS_DIR, control_kinds

XS = "{http://www.w3.org/2001/XMLSchema}"
ROOT = Path(__file__).resolve().parent.parent
SCHEMA = ROOT / "Data" / "Sample" / "Interface" / "Schema.xsd"
DOC = ROOT / "docs" / "authoring.md"
BEGIN = "<!-- The element reference below is written by Tools/schema_elements.py; do not edit it by hand. -->"
END = "<!-- End of the element reference. -->"


def flag_attributes():
    """The attributes that the definition records read as flags (true or false; any other text
    leaves the setting unset), as their readers in XML/ name them: by GetAttributeBool, or in a
    table of flag attributes. A name that a reader also takes as another kind of value counts only
    for the element whose reader takes it as a flag (a constant kind's "value"). Answers the names
    and the (element, name) pairs."""
    names, others, pairs = set(), set(), set()
    for source in (ROOT / "XML").glob("*.cpp"):
        text = source.read_text(encoding="utf-8")
        names.update(re.findall(r'GetAttributeBool\(u"(\w+)"\)', text))
        others.update(re.findall(r'GetAttribute(?:String|Int|Float)\(u"(\w+)"', text))
        for table in re.findall(r'GFlagAttributes\[[^\]]*\]\s*=\s*\{([^}]*)\}', text):
            names.update(re.findall(r'u"(\w+)"', table))
        for kind, name in re.findall(r'XMLConstant(\w+)Kind::Read\(XMLNode\* node\) \{ return node->GetAttributeBool\(u"(\w+)"\)', text):
            pairs.add(("Constant" + kind, name))
    return names - others, pairs


class Schema:
    def __init__(self, path):
        tree = ET.parse(path).getroot()
        self.types = {t.get("name"): t for t in tree.findall(XS + "complexType")}
        self.simple = {t.get("name"): t for t in tree.findall(XS + "simpleType")}
        self.groups = {g.get("name"): g for g in tree.findall(XS + "group")}
        self.root = tree.find(XS + "element")
        self.elements = OrderedDict()  # name -> {"parents", "children", "attributes"}
        self.flags, self.flag_pairs = flag_attributes()

    def type_text(self, name):
        if name is None:
            return "text"
        if name in self.simple:
            values = [e.get("value") for e in self.simple[name].iter(XS + "enumeration")]
            return " \\| ".join(values)
        return {"xs:string": "text", "xs:int": "whole number", "xs:float": "number",
                "xs:unsignedByte": "whole number from 0 to 255"}.get(name, name)

    def walk(self, element, parent):
        name = element.get("name")
        entry = self.elements.setdefault(name, {"parents": [], "children": [], "attributes": OrderedDict()})
        if parent and parent not in entry["parents"]:
            entry["parents"].append(parent)
        if entry.get("seen"):
            return
        entry["seen"] = True
        ctype = self.types.get(element.get("type")) if element.get("type") else element.find(XS + "complexType")
        if ctype is None:
            return
        for attr in ctype.findall(XS + "attribute"):
            kind = self.type_text(attr.get("type"))
            if kind == "text" and (attr.get("name") in self.flags or (name, attr.get("name")) in self.flag_pairs):
                kind = "true \\| false (other text: unset)"
            entry["attributes"][attr.get("name")] = (kind, attr.get("use") == "required")
        for child in self.child_elements(ctype):
            if child.get("name") not in entry["children"]:
                entry["children"].append(child.get("name"))
            self.walk(child, name)

    def child_elements(self, node):
        """The elements directly inside a type, through choices, sequences, alls and groups."""
        out = []
        for item in node:
            if item.tag == XS + "element":
                out.append(item)
            elif item.tag == XS + "group" and item.get("ref"):
                out.extend(self.child_elements(self.groups[item.get("ref")]))
            elif item.tag in (XS + "choice", XS + "sequence", XS + "all"):
                out.extend(self.child_elements(item))
        return out


def reference():
    schema = Schema(SCHEMA)
    schema.walk(schema.root, None)
    kinds = set(control_kinds())
    lines = [BEGIN, ""]
    for name, entry in schema.elements.items():
        lines.append(f"### `{name}`")
        lines.append("")
        if name in kinds:
            drawn = f"[`kinds/{name}.xml`](kinds/{name}.xml)"
            if (KINDS_DIR / f"{name}.scenario").is_file():
                drawn += f" with the steps of [`kinds/{name}.scenario`](kinds/{name}.scenario)"
            lines += [f"![{name}](kinds/{name}.png) (drawn from {drawn})", ""]
        if entry["parents"]:
            lines.append("Stands in: " + ", ".join(f"`{p}`" for p in entry["parents"]) + ".")
        else:
            lines.append("The root element of every definition document.")
        if entry["children"]:
            lines.append("")
            lines.append("Contains: " + ", ".join(f"`{c}`" for c in entry["children"]) + ".")
        if entry["attributes"]:
            lines += ["", "| attribute | value | required |", "|---|---|---|"]
            for attr, (kind, required) in entry["attributes"].items():
                lines.append(f"| `{attr}` | {kind} | {'yes' if required else ''} |")
        lines.append("")
    lines.append(END)
    return "\n".join(lines)


def main():
    text = DOC.read_text(encoding="utf-8")
    if BEGIN not in text or END not in text:
        sys.exit(f"{DOC}: the marker lines of the element reference are missing")
    missing = [str(KINDS_DIR / f"{kind}.{ext}") for kind in control_kinds() for ext in ("xml", "png")
               if not (KINDS_DIR / f"{kind}.{ext}").is_file()]
    if missing:
        print("\n".join(f"{path} is missing: write the kind's document and run Tools/kind_pictures.py" for path in missing))
        return 1
    start, end = text.index(BEGIN), text.index(END) + len(END)
    return write_or_check(DOC, text[:start] + reference() + text[end:], "Tools/schema_elements.py")


if __name__ == "__main__":
    sys.exit(main())
