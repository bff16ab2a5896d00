/*
 * Turns each drawing call into a record in Calls, in call order. Plain draws append a finished
 * record, while calls with texts, handles or extra values add one and then fill it through Calls.
 * Text is measured with the font that GetFont finds in a slot. A slot either owns a font made by
 * RegisterFont or borrows one given to SetFont; ReleaseSlot deletes only owned fonts, and filling
 * or emptying a slot moves the font generation on.
 */
#include "UCanvas.h"

#include "EngineGlobals.h"
#include "FDxt1Converter.h"
#include "FQxTextMetrics.h"
#include "UClass.h"
#include "UMaterial.h"
#include "UQxFont.h"

namespace {

// One setting serves all canvases; it is returned by reference so that SetFontClass can write
// through it.
UClass*& FontClassSetting()
{
    static UClass* cls = nullptr;
    return cls;
}

UClass* FindFontClass()
{
    // A class that was set is used without the checks below. The search result is not stored, so
    // each registration searches again and can find a class registered since.
    if (FontClassSetting()) return FontClassSetting();
    for (TObjectIterator<UClass> it; it; ++it) {
        UClass* c = *it;
        if (c != UQxFont::StaticClass() && c->IsChildOf(UQxFont::StaticClass()) && !(c->ClassFlags & CLASS_Abstract) &&
            c->ClassConstructor)
            return c;
    }
    return nullptr;
}

} // namespace

// The screen size is read once here; a later change of the globals does not reach a canvas that
// already exists.
UCanvas::UCanvas() : SizeX(GJovScreenX), SizeY(GJovScreenY), ClipW(GJovScreenX), ClipH(GJovScreenY) {}

UCanvas::~UCanvas()
{
    // Fonts made by RegisterFont are rooted, so they would outlive the canvas if they were not
    // released here. Borrowed fonts are only forgotten.
    for (INT i = 0; i < MaxFontSlots; ++i) ReleaseSlot(i);
}

TArray<FString> UCanvas::Describe() const
{
    TArray<FString> out;
    for (INT i = 0; i < Calls.Num(); ++i) out.AddItem(Calls[i].Describe());
    return out;
}

TArray<FString> UCanvas::Describe(ECanvasOp only) const
{
    TArray<FString> out;
    for (INT i = 0; i < Calls.Num(); ++i)
        if (Calls.Record(i).Op == only) out.AddItem(Calls[i].Describe());
    return out;
}

INT UCanvas::Count(ECanvasOp op) const
{
    INT n = 0;
    for (INT i = 0; i < Calls.Num(); ++i) n += Calls.Record(i).Op == op;
    return n;
}

INT UCanvas::DrawTextQx(INT x, INT y, DWORD color, const TCHAR* text, const FCanvasTextParams& params,
                        INT measuredWidth)
{
    FCanvasCallList::FRecord& c = Record(CANVAS_Text);
    c.X = x;
    c.Y = y;
    c.Color = color;
    Calls.SetText(c, text);
    Calls.SetTextParams(c, params);
    // Zero counts as a measured width; only a negative value, such as the default -1, asks for
    // measuring. The call is already recorded either way.
    if (measuredWidth >= 0) return measuredWidth;
    INT w = 0, h = 0;
    FQxTextMetrics::MeasureText(GetFont(params.Font), text, 0, 0, 0, w, h);
    return w;
}

INT UCanvas::GetTextSize(const TCHAR* text, INT& outWidth, INT& outHeight, INT width, INT flag, INT wrap, INT font,
                         INT option, INT startX)
{
    // The output sizes are left untouched here, so the caller must not rely on them after a null
    // text.
    if (!text) return 0;
    return FQxTextMetrics::MeasureText(GetFont(font), text, width, wrap != 0, startX, outWidth, outHeight);
}

void UCanvas::Draw3DCoordText(const FVector& location, DWORD color, const TCHAR* text, INT a, INT b, INT c, INT d)
{
    FCanvasCallList::FRecord& r = Record(CANVAS_3DCoordText);
    // U, V and UL carry the location's X, Y and Z, so a reader must look at Op before taking them
    // as texture coordinates.
    r.U = location.X, r.V = location.Y, r.UL = location.Z;
    r.Color = color;
    Calls.SetText(r, text);
    Calls.SetExtra(r, {a, b, c, d});
}

void UCanvas::DrawChatting(const FVector& location, DWORD color, const TCHAR* text, INT a, INT b, INT c, INT d,
                           INT e, INT f)
{
    FCanvasCallList::FRecord& r = Record(CANVAS_Chatting);
    r.U = location.X, r.V = location.Y, r.UL = location.Z;
    r.Color = color;
    Calls.SetText(r, text);
    Calls.SetExtra(r, {a, b, c, d, e, f});
}

INT UCanvas::DrawSpecialDigit(INT cellW, INT cellH, INT x, INT y, DWORD color, const TCHAR* digits,
                              UTexture* texture, INT invAlpha)
{
    FCanvasCallList::FRecord& r = Record(CANVAS_Digit);
    r.X = x;
    r.Y = y;
    r.W = cellW;
    r.H = cellH;
    r.Color = color;
    Calls.SetText(r, digits);
    Calls.SetMaterial(r, texture);
    // Alpha holds the inverted value here, unlike in the tile records: an opaque digit (alpha 255)
    // is recorded as 0.
    r.Alpha = invAlpha;
    return 1;
}

// The plain draws put their record together in one go (see FCanvasCallList::Append).
void UCanvas::DrawTile(INT x, INT y, INT w, INT h, FLOAT u, FLOAT v, FLOAT ul, FLOAT vl, UMaterial* material,
                       BYTE alpha, INT flag)
{
    // Designated initialisers must follow the order in which the record declares its fields; a
    // field not named gets its default.
    Calls.Append({.Op = CANVAS_Tile, .X = x, .Y = y, .W = w, .H = h, .U = u, .V = v, .UL = ul, .VL = vl,
                  .Alpha = alpha, .Value = flag, .Material = Calls.MaterialOf(material)});
}

void UCanvas::DrawTileUV(INT x, INT y, INT w, INT h, INT u, INT v, INT ul, INT vl, UMaterial* material, BYTE alpha)
{
    Calls.Append({.Op = CANVAS_TileUV, .X = x, .Y = y, .W = w, .H = h, .U = (FLOAT)u, .V = (FLOAT)v,
                  .UL = (FLOAT)ul, .VL = (FLOAT)vl, .Alpha = alpha, .Material = Calls.MaterialOf(material)});
}

void UCanvas::DrawTileRect(INT x, INT y, INT w, INT h, UMaterial* material, INT mode, BYTE alpha)
{
    Calls.Append({.Op = CANVAS_TileRect, .X = x, .Y = y, .W = w, .H = h, .Alpha = alpha, .Value = mode,
                  .Material = Calls.MaterialOf(material)});
}

void UCanvas::DrawTileColor(INT x, INT y, INT w, INT h, FLOAT u, FLOAT v, FLOAT ul, FLOAT vl, UMaterial* material,
                            DWORD color)
{
    Calls.Append({.Op = CANVAS_TileColor, .X = x, .Y = y, .W = w, .H = h, .U = u, .V = v, .UL = ul, .VL = vl,
                  .Color = color, .Material = Calls.MaterialOf(material)});
}

void UCanvas::DrawFillRect(INT x, INT y, INT w, INT h, UMaterial* material, DWORD color)
{
    Calls.Append({.Op = CANVAS_FillRect, .X = x, .Y = y, .W = w, .H = h, .Color = color,
                  .Material = Calls.MaterialOf(material)});
}

void UCanvas::DrawLine(INT x1, INT y1, INT x2, INT y2, DWORD color, INT value)
{
    // W and H hold the second end point, not a size: a line from (10,20) to (30,20) is recorded
    // with W 30 and H 20.
    Calls.Append({.Op = CANVAS_Line, .X = x1, .Y = y1, .W = x2, .H = y2, .Color = color, .Value = value});
}

void UCanvas::SetClip(INT x, INT y, INT w, INT h)
{
    ClipX = x, ClipY = y, ClipW = w, ClipH = h;
    Calls.Append({.Op = CANVAS_Clip, .X = x, .Y = y, .W = w, .H = h});
}

void UCanvas::DrawViewport(PTRINT handle, INT x, INT y, INT w, INT h)
{
    FCanvasCallList::FRecord& r = Record(CANVAS_Viewport);
    Calls.SetHandle(r, handle);
    r.X = x, r.Y = y, r.W = w, r.H = h;
}

void UCanvas::DrawRadarBack(DWORD color) { Record(CANVAS_RadarBack).Color = color; }
void UCanvas::DrawRadarEtc() { Record(CANVAS_RadarEtc); }

void UCanvas::DrawRadarTarget(INT x, INT y)
{
    FCanvasCallList::FRecord& r = Record(CANVAS_RadarTarget);
    r.X = x, r.Y = y;
}

void UCanvas::DrawMinimapLoc(INT x, INT y, UTexture* texture, BYTE alpha)
{
    FCanvasCallList::FRecord& r = Record(CANVAS_MinimapLoc);
    r.X = x, r.Y = y;
    Calls.SetMaterial(r, texture);
    r.Alpha = alpha;
}

void UCanvas::Flush() { Record(CANVAS_Flush); }

void UCanvas::SetTextAnim(UBOOL on, FLOAT speed)
{
    m_textAnim = on != 0;
    FCanvasCallList::FRecord& r = Record(CANVAS_TextAnim);
    r.Value = m_textAnim;
    r.U = speed;
}

void UCanvas::StartTextAnim() { Record(CANVAS_StartTextAnim); }
void UCanvas::EndTextAnim() { Record(CANVAS_EndTextAnim); }
void UCanvas::BeginEventMatchObserver() { Record(CANVAS_EventMatchBegin); }
void UCanvas::EndEventMatchObserver() { Record(CANVAS_EventMatchEnd); }
void UCanvas::ToggleEventMatchTargetName() { Record(CANVAS_ToggleTargetName); }

INT UCanvas::RegisterFont(INT slot, const TCHAR* textureName, const TCHAR* glyphFile)
{
    // The record is made before the checks, so a registration that fails is in the list too.
    FCanvasCallList::FRecord& r = Record(CANVAS_RegisterFont);
    r.Value = slot;
    Calls.SetName(r, textureName);
    Calls.SetText(r, glyphFile);
    if (slot < 0 || slot >= MaxFontSlots) {
        debugf(NAME_Warning, u"RegisterFont: font slot %d is outside 0..%d", slot, MaxFontSlots - 1);
        return 0;
    }
    UClass* fontClass = FindFontClass();
    if (!fontClass) {
        debugf(NAME_Warning, u"RegisterFont: no font class to load '%s'", glyphFile ? glyphFile : u"");
        return 0;
    }
    UQxFont* font = Cast<UQxFont>(UObject::StaticConstructObject(fontClass));
    if (!font) return 0;
    // The canvas is not a UObject and cannot report the font as referenced, so the root set keeps
    // it from being collected, during loading as well as afterwards.
    font->AddToRoot();
    // LoadFont answers 0 on success, the reverse of this method's own answer.
    if (font->LoadFont(textureName, glyphFile) != 0) {
        debugf(NAME_Warning, u"RegisterFont: glyph font '%s' does not load", glyphFile ? glyphFile : u"");
        font->RemoveFromRoot();
        font->ConditionalDestroy();
        delete font;
        return 0;
    }
    // The old font goes only after the new one has loaded, so a failed registration leaves the
    // slot as it was.
    ReleaseSlot(slot);
    // ReleaseSlot has already moved the generation once, so one registration adds 2. Readers
    // should compare for a difference and not count steps.
    ++m_fontGeneration;
    m_fonts[slot].Font = font;
    m_fonts[slot].Owned = 1;
    m_fonts[slot].TextureName = textureName;
    m_fonts[slot].GlyphFile = glyphFile;
    return 1;
}

void UCanvas::UnregisterFont(INT slot)
{
    // A slot outside the range is still recorded; ReleaseSlot then ignores it.
    Record(CANVAS_UnregisterFont).Value = slot;
    ReleaseSlot(slot);
}

void UCanvas::ReleaseSlot(INT slot)
{
    if (slot < 0 || slot >= MaxFontSlots) return;
    FFontSlot& s = m_fonts[slot];
    ++m_fontGeneration;
    // The object system may have destroyed the font already, so the pointer is checked before it
    // is used. The font is unloaded and taken off the root set before it is destroyed and deleted.
    if (s.Owned && UObject::IsValidObject(s.Font)) {
        s.Font->UnloadFont();
        s.Font->RemoveFromRoot();
        s.Font->ConditionalDestroy();
        delete s.Font;
    }
    // Resetting the slot also clears Owned and the pointer, so that a second release, for example
    // from the destructor, deletes nothing.
    s = FFontSlot();
}

void UCanvas::SetFont(INT slot, UQxFont* font)
{
    if (slot < 0 || slot >= MaxFontSlots) return;
    ReleaseSlot(slot);
    ++m_fontGeneration;
    // Owned stays 0 after the release, which leaves the font's lifetime to the caller. The names
    // stay empty too, so GetFontGlyphFile answers an empty text for this slot.
    m_fonts[slot].Font = font;
}

UQxFont* UCanvas::GetFont(INT slot) const
{
    if (slot < 0 || slot >= MaxFontSlots) return nullptr;
    UQxFont* f = m_fonts[slot].Font;
    // A borrowed font can die while its slot still points to it; the check turns such a slot into
    // one without a font.
    return UObject::IsValidObject(f) ? f : nullptr;
}

const FString& UCanvas::GetFontGlyphFile(INT slot) const
{
    // The empty text is static because the method returns a reference, which must outlive the
    // call.
    static const FString none;
    return (slot < 0 || slot >= MaxFontSlots) ? none : m_fonts[slot].GlyphFile;
}

// Null brings back the search in FindFontClass. Fonts already in slots are not affected.
void UCanvas::SetFontClass(UClass* fontClass) { FontClassSetting() = fontClass; }

void UCanvas::MakeThaiCharArray(const TCHAR* text, TArray<ThaiCharacter>& cells, TCHAR* buffer)
{
    ThaiCharacter::MakeArray(text, cells, buffer);
}

UBOOL UCanvas::MakeBMPToDXT1(const TCHAR* bmpPath, const TCHAR* ddsPath, INT& outSize, INT a, INT b, INT c)
{
    FCanvasCallList::FRecord& r = Record(CANVAS_MakeBMPToDXT1);
    // Both paths are kept as one text, "source -> target", before the conversion runs, so a failed
    // conversion is recorded as well.
    Calls.SetText(r, *(FString(bmpPath) + u" -> " + FString(ddsPath)));
    Calls.SetExtra(r, {a, b, c});
    return FDxt1Converter::ConvertFile(bmpPath, ddsPath, outSize);
}
