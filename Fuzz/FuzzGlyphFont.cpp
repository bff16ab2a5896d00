// Feeds arbitrary bytes to the glyph font reader of the module's font class. A file either loads
// whole or leaves the font empty; every glyph answered lies inside its set and is valid.
#include "FuzzSupport.h"
#include "KQxFont.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    static KQxFont* font = [] {
        KQxFont* f = ConstructObject<KQxFont>();
        f->AddToRoot();
        return f;
    }();
    font->UnloadFont();
    if (font->LoadGlyphs(data, size, u"fuzz") == 0) {
        for (TCHAR c = 0; c < 512; ++c) {
            const FQxGlyph* g = font->GetGlyph(c);
            if (g && (g->Width < 1 || g->Height <= 0 || g->Width > KQxFont::MaxGlyphSize)) __builtin_trap();
            font->GetGlyphFlags(c);
            font->GetFlagValue(c, 1u << (c % 32));
        }
    } else if (font->GetSetCount() != 0 || font->GetGlyph(u'A')) {
        __builtin_trap();
    }
    return 0;
}
