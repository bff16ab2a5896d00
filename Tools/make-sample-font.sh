#!/usr/bin/env bash
# Builds the glyph font tool and remakes the sample game folder's glyph font from a free font of
# the machine (DejaVu Sans from fonts-dejavu-core): Data/Sample/System/Default.gly and its
# texture Data/Sample/Textures/Fonts/Default.png ("Fonts.Default"), and the credit window's font.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
font="${1:-/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf}"
tool="${TMPDIR:-/tmp}/glyph-font-maker"
g++ -std=c++20 -O2 -Wall -Wextra -o "$tool" "$root/Tools/glyphfont/GlyphFontMaker.cpp" \
    $(pkg-config --cflags --libs freetype2 libpng)
mkdir -p "$root/Data/Sample/System" "$root/Data/Sample/Textures/Fonts"
"$tool" --font "$font" --size 12 --gly "$root/Data/Sample/System/Default.gly" \
    --png "$root/Data/Sample/Textures/Fonts/Default.png"
# The credit window's own font (slot 2): "CreditFont.gly" with the texture "QxUI.CreditWnd.CreditFont".
mkdir -p "$root/Data/Sample/Textures/QxUI/CreditWnd"
"$tool" --font "$font" --size 16 --gly "$root/Data/Sample/System/CreditFont.gly" \
    --png "$root/Data/Sample/Textures/QxUI/CreditWnd/CreditFont.png"
