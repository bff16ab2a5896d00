#!/usr/bin/env python3
"""Checks the include rules of the tree and prints one line per breach.

1. Folder order. The module's folders are layered: Platform/, then Src/framework, then the
   rest in FOLDER_ORDER. A header (or .def list) of a folder includes only headers of its own
   folder or of folders below it; a .cpp file may include any header. A header-level cycle
   between folders is reported as such, with the includes that close it.
2. The module reaches the system only through Platform/. A file of Src/, XML/, UIScript/ or MSN/
   includes standard C++ library headers (<vector>, <cstring>, ...) and headers of the tree;
   anything else (<strings.h>, <libxml/tree.h>, a quoted name found in no folder of the tree) is
   an operating-system or third-party header.
3. Header file names are unique across the code folders, since every folder is an include root
   and headers are included by file name.
4. The console object stays the console's own. KConsoleWnd.h is included only by files of
   CONSOLE_FOLDERS and by the few files of CONSOLE_OBJECT_USERS that work with the console
   object itself; every other file of the module reaches the console through the services
   header KConsoleServices.h (Src/framework), so that a change to the console's lists rebuilds
   only the console's side.
5. Pure cores. A core file (source or header) includes only Platform/Core headers, the export
   header KWindowApi.h, the text-metrics seam FQxTextMetrics.h, other core files and standard
   C++ headers: no window, canvas, console, UI event or operating-system header. A file is core
   when CORE_FILES names its stem (the file name without extension) in its folder, or when its
   folder is in CORE_NAME_RULES and its stem matches that folder's pattern.

Usage: check-includes.py [ROOT]   (ROOT: the tree, by default the one this script belongs to)
Exit status: 0 when every rule holds, 1 otherwise.
"""

import os
import re
import sys

# Lowest first. Platform/ and everything under it is one layer.
FOLDER_ORDER = [
    "Platform",
    "Src/framework",
    "Src/controls",
    "Src/ime",
    "XML",
    "UIScript",
    "Src/console",
    "Src/data",
    "Src/windows",
    "Src/html",
    "MSN",
    "Src/viewers",
]
MODULE_ROOTS = ["Src", "XML", "UIScript", "MSN"]
# Rule 5: the core files. By folder: the stems named, and the pattern that takes every stem that
# matches it (the HTML tokenizer and layout files: every stem of Src/html with "Token" or
# "Layout" in it).
CORE_FILES = {
    "MSN": ["MsnCommand", "MsnMessage", "MsnReceivedCommand", "MsnServerAddress"],
}
CORE_NAME_RULES = {
    "Src/html": r"(Token|Layout)",
}
CORE_ALLOWED_HEADERS = ["Src/framework/KWindowApi.h", "Platform/Engine/FQxTextMetrics.h"]
CORE_ALLOWED_FOLDERS = ["Platform/Core"]

# Rule 4: where KConsoleWnd.h may be included.
CONSOLE_HEADER = "Src/console/KConsoleWnd.h"
CONSOLE_FOLDERS = ["Src/console", "UIScript"]
# The client game data works with the console object's quick slots, macros and requests.
CONSOLE_OBJECT_USERS = [
    "Src/data/KSystemMessageManager.cpp",
    "Src/data/KtDataManagerMacros.cpp",
    "Src/data/KtMacro.cpp",
    "Src/data/KtShortcutItemManager.cpp",
    "Src/data/KtShortcutItemWnd.cpp",
    # The inventory's item grid sends item requests; the shop's item information reads the
    # console's item texts and values.
    "Src/windows/KtInvenItemWnd.cpp",
    "Src/windows/KtVIPShopItemInfoWnd.cpp",
    # The equipment panel sends the unequip and quick-slot requests and asks for equip slots.
    "Src/windows/KtEquipItemWnd.cpp",
    # The inventory window copies the engine's drop location into its drop dialogs.
    "Src/windows/KtInventoryWnd.cpp",
    # The skill windows request the skill list and register and use skills.
    "Src/windows/KtMagicSkillWnd.cpp",
    "Src/windows/KtSkillItemWnd.cpp",
    # The lobby and creation screens send the lobby's requests, drive the lobby scene of the
    # engine console base and read its characters.
    "Src/windows/KtLobbyCommon.cpp",
    "Src/windows/KtLobbyWnd.cpp",
    "Src/windows/KtPawnSelectWnd.cpp",
    "Src/windows/KtPawnSetupWnd.cpp",
    "Src/windows/KtPawnCreateWnd.cpp",
    # The HTML viewers send the page's bypass, link and board requests and read the player's
    # names for the page's macros.
    "Src/html/KtActionLinker.cpp",
    "Src/html/KtBBSHtmlViewer.cpp",
    "Src/html/KtFileLinker.cpp",
    "Src/html/KtHtmlGameNames.cpp",
    "Src/html/KtHtmlViewer.cpp",
    "Src/html/KtHtmlViewerActions.cpp",
]
CODE_FOLDERS = ["Platform", "Src", "XML", "UIScript", "MSN", "Host", "Tests", "Fuzz", "Bench", "Tools"]
HEADER_EXTENSIONS = {".h", ".hpp", ".def", ".inl"}
SOURCE_EXTENSIONS = HEADER_EXTENSIONS | {".cpp", ".cc", ".cxx"}

# The standard C++ library headers (C++20, with the C library in its <cname> form).
STANDARD_HEADERS = set("""
algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex concepts
condition_variable coroutine deque exception execution expected filesystem format forward_list
fstream functional future initializer_list iomanip ios iosfwd iostream istream iterator latch
limits list locale map memory memory_resource mutex new numbers numeric optional ostream queue
random ranges ratio regex scoped_allocator semaphore set shared_mutex source_location span
sstream stack stdexcept stop_token streambuf string string_view syncstream system_error thread
tuple type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant
vector version
cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal cstdarg
cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype
""".split())

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)[>"]', re.MULTILINE)
BLOCK_COMMENT = re.compile(r"/\*.*?\*/", re.DOTALL)
LINE_COMMENT = re.compile(r"//[^\n]*")


def folder_of(rel):
    """The folder of FOLDER_ORDER that holds the file (the longest match), or None."""
    best = None
    for folder in FOLDER_ORDER:
        if rel == folder or rel.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def is_module_file(rel):
    return any(rel.startswith(root + "/") for root in MODULE_ROOTS)


def console_header_allowed(rel):
    return rel in CONSOLE_OBJECT_USERS or any(rel.startswith(f + "/") for f in CONSOLE_FOLDERS)


def is_core_file(rel):
    folder, name = os.path.split(rel)
    stem = os.path.splitext(name)[0]
    if stem in CORE_FILES.get(folder, []):
        return True
    pattern = CORE_NAME_RULES.get(folder)
    return pattern is not None and re.search(pattern, stem) is not None


def core_include_allowed(target):
    return (target in CORE_ALLOWED_HEADERS or is_core_file(target)
            or any(target.startswith(f + "/") for f in CORE_ALLOWED_FOLDERS))


def is_header(rel):
    return os.path.splitext(rel)[1] in HEADER_EXTENSIONS


def collect_files(root):
    files = []
    for top in CODE_FOLDERS:
        base = os.path.join(root, top)
        if not os.path.isdir(base):
            continue
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames[:] = sorted(d for d in dirnames if not d.startswith("."))
            for name in sorted(filenames):
                if os.path.splitext(name)[1] in SOURCE_EXTENSIONS:
                    files.append(os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/"))
    return files


def read_includes(path):
    """(line, kind, name) of every #include outside comments; kind is '<' or '"'."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    # Comments are blanked out, keeping their line breaks so that line numbers stay right.
    text = BLOCK_COMMENT.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)
    text = LINE_COMMENT.sub("", text)
    return [(text.count("\n", 0, m.start()) + 1, m.group(1), m.group(2).strip()) for m in INCLUDE.finditer(text)]


class Tree:
    def __init__(self, root):
        self.root = root
        self.files = collect_files(root)
        self.file_set = set(self.files)
        self.headers_by_name = {}
        for rel in self.files:
            if is_header(rel):
                self.headers_by_name.setdefault(os.path.basename(rel).lower(), []).append(rel)

    def resolve(self, including, name):
        """The tree file that a quoted include names: beside the including file first, then by
        its path ending among the tree's headers (every folder is an include root)."""
        beside = os.path.normpath(os.path.join(os.path.dirname(including), name)).replace(os.sep, "/")
        if beside in self.file_set:
            return beside
        candidates = self.headers_by_name.get(os.path.basename(name).lower(), [])
        for rel in candidates:
            if rel == name or rel.endswith("/" + name):
                return rel
        return None


def check(root):
    tree = Tree(root)
    problems = []

    for name, paths in sorted(tree.headers_by_name.items()):
        if len(paths) > 1:
            problems.append('two headers named "%s": %s (give them distinct names; headers are '
                            "included by file name)" % (os.path.basename(sorted(paths)[0]), ", ".join(sorted(paths))))

    level = {folder: i for i, folder in enumerate(FOLDER_ORDER)}
    # Folder edges from header includes: (from folder, to folder) -> first (header, included) seen;
    # and every header's includes of headers, to show a cycle as a chain of files.
    edges = {}
    includes = {}
    for rel in tree.files:
        module = is_module_file(rel)
        folder = folder_of(rel)
        header = is_header(rel)
        if module and header and folder is None:
            problems.append("%s: its folder is not in the folder order (add it to FOLDER_ORDER in "
                            "Tools/check-includes.py)" % rel)
        for line, kind, name in read_includes(os.path.join(root, rel)):
            target = tree.resolve(rel, name) if kind == '"' else None
            if module and target is None and not (kind == "<" and name in STANDARD_HEADERS):
                shown = "<%s>" % name if kind == "<" else '"%s"' % name
                problems.append("%s:%d: includes %s, an operating-system or third-party header; the "
                                "module reaches the system only through Platform/ (standard C++ "
                                "headers are allowed)" % (rel, line, shown))
                continue
            if module and is_core_file(rel) and target is not None and not core_include_allowed(target):
                problems.append('%s:%d: includes "%s" (%s); a core file includes only Platform/Core, '
                                '"KWindowApi.h", "FQxTextMetrics.h" and other core files (see rule 5 of '
                                "Tools/check-includes.py)" % (rel, line, name, target))
            if target == CONSOLE_HEADER and module and not console_header_allowed(rel):
                problems.append('%s:%d: includes "%s"; outside %s (and the files listed in '
                                "CONSOLE_OBJECT_USERS) the console is reached through "
                                '"KConsoleServices.h"' % (rel, line, name, " and ".join(CONSOLE_FOLDERS)))
            if target is None or not header or folder is None:
                continue
            to = folder_of(target)
            if to is None:
                problems.append('%s:%d: includes "%s" (%s), which is no folder of the module or '
                                "the platform" % (rel, line, name, target))
                continue
            includes.setdefault(rel, []).append(target)
            if to == folder:
                continue
            edges.setdefault((folder, to), (rel, target))
            if level[to] > level[folder]:
                problems.append('%s:%d: includes "%s" of %s, a folder above %s in the folder order '
                                "(headers include only their own folder and the folders below it; "
                                "a .cpp file may include it)" % (rel, line, name, to, folder))

    for cycle in folder_cycles(edges):
        path = cycle + [cycle[0]]
        problems.append("header-level cycle between folders %s: %s" % (
            " -> ".join(path), include_chain(path, edges, includes)))
    return tree, problems


def include_chain(path, edges, includes):
    """The cycle as files: 'a includes b, which includes c, ...', following from each folder's
    entry header through headers of the same folder to one that includes the next folder."""
    first, entry = edges[(path[0], path[1])]
    text = "%s includes %s" % (first, entry)
    for here, there in zip(path[1:], path[2:]):
        came_from = {entry: None}
        queue = [entry]
        exit_pair = None
        while queue and exit_pair is None:
            h = queue.pop(0)
            for t in includes.get(h, []):
                if folder_of(t) == there:
                    exit_pair = (h, t)
                    break
                if folder_of(t) == here and t not in came_from:
                    came_from[t] = h
                    queue.append(t)
        if exit_pair is None:  # not reached from the entry header: the folder's first such include
            src, entry = edges[(here, there)]
            text += "; %s includes %s" % (src, entry)
            continue
        way = []
        h = exit_pair[0]
        while h is not None:
            way.append(h)
            h = came_from[h]
        for f in list(reversed(way))[1:] + [exit_pair[1]]:
            text += ", which includes %s" % f
        entry = exit_pair[1]
    return text


def folder_cycles(edges):
    """One cycle (as a list of folders) per strongly connected group of two or more folders."""
    graph = {}
    for a, b in edges:
        graph.setdefault(a, set()).add(b)
        graph.setdefault(b, set())
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def connect(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                connect(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(set(group))

    for v in sorted(graph):
        if v not in index:
            connect(v)
    cycles = []
    for group in groups:
        # A shortest way back to the group's first folder, by breadth-first search inside it.
        start = min(group, key=FOLDER_ORDER.index)
        came_from = {start: None}
        queue = [start]
        found = None
        while queue and found is None:
            v = queue.pop(0)
            for w in sorted(graph[v] & group):
                if w == start:
                    found = v
                    break
                if w not in came_from:
                    came_from[w] = v
                    queue.append(w)
        cycle = []
        while found is not None:
            cycle.append(found)
            found = came_from[found]
        cycles.append(list(reversed(cycle)))
    return cycles


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    if not os.path.isdir(root):
        print("check-includes: %s is not a folder" % root, file=sys.stderr)
        return 2
    tree, problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print("check-includes: %d breach(es) of the include rules in %s" % (len(problems), root))
        return 1
    print("check-includes: the include rules hold for %d files in %s" % (len(tree.files), root))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
