"""The one step of the page-writing tools: write a generated page, or with --check only tell
whether it is current (1 when it is not)."""
import sys


def write_or_check(path, text, tool):
    current = path.read_text(encoding="utf-8") if path.exists() else ""
    if "--check" in sys.argv[1:]:
        if current != text:
            print(f"{path} is not current: run {tool}")
            return 1
        return 0
    path.write_text(text, encoding="utf-8")
    return 0
