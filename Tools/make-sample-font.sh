#!/usr/bin/env bash
# Builds the glyph font tool and remakes the sample game folder's glyph fonts from free fonts of
# Debian's font packages: Data/Sample/System/Default.gly and its texture
# Data/Sample/Textures/Fonts/Default.png ("Fonts.Default"), and the credit window's font.
#
# The default font is 10 pixels high, with a line of 13: the module's windows place their labels,
# buttons, tabs and list rows for a small interface font (a row of a list 12 or 13 pixels high, a
# label of 53 pixels before its field, a tab of 27 pixels), and a larger one cuts their captions
# (Tools/sample_font_fit.py, the test Docs.SampleFontFit, measures them).
# It takes the Latin letters from DejaVu Sans Condensed (fonts-dejavu-extra), Hangul, kana and
# the CJK ideographs from WenQuanYi Zen Hei (fonts-wqy-zenhei) and Thai from Loma
# (fonts-tlwg-loma): the printable ASCII characters, the kana, the Hangul letters (compatibility
# jamo), the Thai block, and every other character that the sample's texts use (its scenario,
# definitions, pages and game data) and that the module's own text literals hold (the labels of
# its native windows), so every text that the sample types or shows is drawn.
# Tools/deps.sh --fonts installs them (with the build's packages) when they are missing; it runs
# first unless fonts are given as the argument.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -gt 0 ] || "$root/Tools/deps.sh" --fonts
fonts="${1:-/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf:/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc:/usr/share/fonts/truetype/tlwg/Loma.ttf}"
tool="${TMPDIR:-/tmp}/glyph-font-maker"
g++ -std=c++20 -O2 -Wall -Wextra -o "$tool" "$root/Tools/glyphfont/GlyphFontMaker.cpp" \
    $(pkg-config --cflags --libs freetype2 libpng)
chars="$(python3 - "$root/Data/Sample" <<'PY'
import os, sys
blocks = [(0x3041, 0x3096), (0x30A1, 0x30FA), (0x30FC, 0x30FC), (0x3131, 0x3163), (0x0E01, 0x0E3A), (0x0E3F, 0x0E5B)]
chars = {chr(c) for a, b in blocks for c in range(a, b + 1)}
for top, _, files in os.walk(sys.argv[1]):
    for name in files:
        if not name.endswith(('.scenario', '.json', '.xml', '.htm', '.html', '.txt', '.ini', '.uc')):
            continue
        try:
            text = open(os.path.join(top, name), encoding='utf-8').read()
        except (UnicodeDecodeError, OSError):
            continue
        chars.update(ch for ch in text if 0x7E < ord(ch) <= 0xFFFF and ch.isprintable())
# The module's own native windows draw fixed texts too (the developer viewers' labels): every
# character of the text literals of its sources.
import re
src = os.path.join(sys.argv[1], '..', '..', 'Src')
for top, _, files in os.walk(src):
    for name in files:
        if name.endswith(('.cpp', '.h')):
            text = open(os.path.join(top, name), encoding='utf-8', errors='ignore').read()
            for literal in re.findall(r'(?:\bu|\bTEXT\()"((?:[^"\\]|\\.)*)"', text):
                chars.update(ch for ch in literal if 0x7E < ord(ch) <= 0xFFFF and ch.isprintable())
                # A character written as an escape ("\xAC00", which the multi-line edit measures
                # its line height with) is drawn or measured too.
                chars.update(chr(int(h, 16)) for h in re.findall(r'\\x([0-9A-Fa-f]{4})', literal)
                             if 0x7E < int(h, 16) <= 0xFFFF and chr(int(h, 16)).isprintable())
print(''.join(sorted(chars)))
PY
)"
mkdir -p "$root/Data/Sample/System" "$root/Data/Sample/Textures/Fonts"
"$tool" --font "$fonts" --size 10 --gly "$root/Data/Sample/System/Default.gly" \
    --png "$root/Data/Sample/Textures/Fonts/Default.png" --chars "$chars"
# The credit window's own font (slot 2), 16 pixels of DejaVu Sans (fonts-dejavu-core): "CreditFont.gly" with the texture "QxUI.CreditWnd.CreditFont".
mkdir -p "$root/Data/Sample/Textures/QxUI/CreditWnd"
"$tool" --font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf --size 16 --gly "$root/Data/Sample/System/CreditFont.gly" \
    --png "$root/Data/Sample/Textures/QxUI/CreditWnd/CreditFont.png"
