#!/usr/bin/env python3
"""The include-rule check run on small planted trees: each breach fails it with a message that
names the files, and a sound tree passes.

Usage: IncludeRulesTest.py CHECKER   (the path of Tools/check-includes.py)
"""

import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = None

# A small sound tree: a platform header, a framework header, an XML header over both, a .cpp
# file of the framework that includes a header of a higher folder (allowed for .cpp files).
SOUND = {
    "Platform/Core/Core.h": "#pragma once\n#include <cstdint>\n#include <vector>\n",
    "Src/framework/KtWnd.h": '#pragma once\n#include "Core.h"\n',
    "Src/framework/KtWnd.cpp": '#include "KtWnd.h"\n#include "XMLNode.h"\n#include <cstring>\n',
    "XML/XMLNode.h": '#pragma once\n#include "KtWnd.h"\n#include "Lists.def"\n',
    "XML/Lists.def": "// a list\n",
    "Tests/Framework/Probe.h": "#pragma once\n#include <gtest/gtest.h>\n",
    "Host/HostApp.cpp": "#include <dlfcn.h>\n",
}


def planted(changes):
    files = dict(SOUND)
    files.update(changes)
    return files


class IncludeRulesTest(unittest.TestCase):
    def run_checker(self, files):
        with tempfile.TemporaryDirectory() as root:
            for rel, text in files.items():
                path = os.path.join(root, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
            done = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
            return done.returncode, done.stdout.replace(root + "/", "")

    def test_sound_tree_passes(self):
        code, out = self.run_checker(SOUND)
        self.assertEqual(code, 0, out)
        self.assertIn("the include rules hold for 7 files", out)

    def test_breaches_fail_with_a_clear_message(self):
        cases = [
            ("cycle between two folders",
             {"Src/framework/KtWnd.h": '#pragma once\n#include "Core.h"\n#include "XMLNode.h"\n'},
             ['Src/framework/KtWnd.h:3: includes "XMLNode.h" of XML, a folder above Src/framework',
              "header-level cycle between folders Src/framework -> XML -> Src/framework: "
              "Src/framework/KtWnd.h includes XML/XMLNode.h, which includes Src/framework/KtWnd.h"]),
            ("cycle through three folders and headers of one folder",
             {"Src/framework/KtWnd.h": '#pragma once\n#include "KConsoleWnd.h"\n',
              "Src/console/KConsoleWnd.h": '#pragma once\n#include "KConsoleSlots.h"\n',
              "Src/console/KConsoleSlots.h": '#pragma once\n#include "XMLNode.h"\n'},
             ["header-level cycle between folders Src/framework -> Src/console -> XML -> Src/framework: "
              "Src/framework/KtWnd.h includes Src/console/KConsoleWnd.h, which includes "
              "Src/console/KConsoleSlots.h, which includes XML/XMLNode.h, which includes Src/framework/KtWnd.h"]),
            ("system header in a module source",
             {"Src/ime/KImeMode.cpp": '#include "KtWnd.h"\n\n#include <cstring>\n#include <strings.h>\n'},
             ["Src/ime/KImeMode.cpp:4: includes <strings.h>, an operating-system or third-party header"]),
            ("third-party header in a module header",
             {"XML/XMLDocument.h": "#pragma once\n#include <libxml/tree.h>\n"},
             ["XML/XMLDocument.h:2: includes <libxml/tree.h>, an operating-system or third-party header"]),
            ("quoted name that is no header of the tree",
             {"UIScript/UUIScript.cpp": '#include "png.h"\n'},
             ['UIScript/UUIScript.cpp:1: includes "png.h", an operating-system or third-party header']),
            ("C form of a standard header",
             {"MSN/Session.cpp": "#include <string.h>\n"},
             ["MSN/Session.cpp:1: includes <string.h>, an operating-system or third-party header"]),
            ("upward include without a cycle",
             {"Src/framework/KtRect.h": '#pragma once\n#include "UUIScript.h"\n',
              "UIScript/UUIScript.h": "#pragma once\n"},
             ['Src/framework/KtRect.h:2: includes "UUIScript.h" of UIScript, a folder above Src/framework']),
            ("platform header reaching into the module",
             {"Platform/Engine/UCanvas.h": '#pragma once\n#include "KtWnd.h"\n'},
             ['Platform/Engine/UCanvas.h:2: includes "KtWnd.h" of Src/framework, a folder above Platform']),
            ("module header including a test header",
             {"XML/XMLNode.h": '#pragma once\n#include "Probe.h"\n'},
             ['XML/XMLNode.h:2: includes "Probe.h" (Tests/Framework/Probe.h), which is no folder of the module']),
            ("two headers with one file name",
             {"MSN/Socket.h": "#pragma once\n", "Platform/Win32/Socket.h": "#pragma once\n"},
             ['two headers named "Socket.h": MSN/Socket.h, Platform/Win32/Socket.h']),
            ("file names differing only in case",
             {"Tests/Support/probe.h": "#pragma once\n"},
             ['two headers named "Probe.h": Tests/Framework/Probe.h, Tests/Support/probe.h']),
            ("module folder missing from the order",
             {"Src/chat/KChat.h": '#pragma once\n#include "KtWnd.h"\n'},
             ["Src/chat/KChat.h: its folder is not in the folder order"]),

            ("control including the console object",
             {"Src/console/KConsoleWnd.h": "#pragma once\n",
              "Src/controls/KtPlanted.cpp": '#include "KtWnd.h"\n#include "KConsoleWnd.h"\n'},
             ['Src/controls/KtPlanted.cpp:2: includes "KConsoleWnd.h"; outside Src/console and UIScript',
              'the console is reached through "KConsoleServices.h"']),
            ("framework header including the console object",
             {"Src/console/KConsoleWnd.h": "#pragma once\n",
              "Src/framework/KtPlanted.h": '#pragma once\n#include "KConsoleWnd.h"\n'},
             ['Src/framework/KtPlanted.h:2: includes "KConsoleWnd.h"; outside Src/console and UIScript']),
            ("core file of the messenger including a window header",
             {"MSN/MsnCommand.h": '#pragma once\n#include "Core.h"\n#include "KtWnd.h"\n'},
             ['MSN/MsnCommand.h:3: includes "KtWnd.h" (Src/framework/KtWnd.h); a core file includes only '
              'Platform/Core']),
            ("HTML file taken as core by its name including a window header",
             {"Src/html/KtHtmlTokenizer.cpp": '#include "KtHtmlLayout.h"\n#include "KtWnd.h"\n',
              "Src/html/KtHtmlLayout.h": '#pragma once\n#include "Core.h"\n'},
             ['Src/html/KtHtmlTokenizer.cpp:2: includes "KtWnd.h" (Src/framework/KtWnd.h); a core file']),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                code, out = self.run_checker(planted(changes))
                self.assertEqual(code, 1, out)
                for text in expected:
                    self.assertIn(text, out)

    def test_console_object_and_cores_pass_where_the_rules_allow_them(self):
        code, out = self.run_checker(planted({
            "Src/console/KConsoleWnd.h": "#pragma once\n",
            "Src/console/KConsoleWndLife.cpp": '#include "KConsoleWnd.h"\n',
            "UIScript/UUIScriptNatives.cpp": '#include "KConsoleWnd.h"\n',
            "Src/data/KtMacro.cpp": '#include "KConsoleWnd.h"\n',
            "MSN/MsnCommand.h": '#pragma once\n#include "Core.h"\n#include "MsnMessage.h"\n',
            "MSN/MsnMessage.h": "#pragma once\n#include <vector>\n",
            "MSN/MsnCommand.cpp": '#include "MsnCommand.h"\n#include "KWindowApi.h"\n',
            "Src/framework/KWindowApi.h": "#pragma once\n",
            "Src/html/KtHtmlLayout.h": '#pragma once\n#include "FQxTextMetrics.h"\n',
            "Src/html/KtHtmlLayout.cpp": '#include "KtHtmlLayout.h"\n',
            "Platform/Engine/FQxTextMetrics.h": "#pragma once\n",
            # A window file (no core name) may include windows and cores alike.
            "Src/html/KtHtmlViewer.cpp": '#include "KtWnd.h"\n#include "KtHtmlLayout.h"\n',
        }))
        self.assertEqual(code, 0, out)

    def test_includes_inside_comments_are_not_read(self):
        code, out = self.run_checker(planted({
            "Src/ime/KImeMode.cpp": '// #include <strings.h>\n/* #include "XMLNode.h"\n#include <unistd.h> */\n',
        }))
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    CHECKER = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
