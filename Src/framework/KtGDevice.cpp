/*
 * Turns draw requests given in window coordinates into canvas calls. A draw returns early without
 * a canvas, adds the current origin, and in most cases widens the drawn extent before it forwards
 * the request. SetOrigin starts a new extent and origin; PushOrigin and PopOrigin then shift that
 * origin for nested drawing. Text draws also need a measured size first, which comes from Measure
 * or from the caller, and they leave its height for GetLastTextHeight. The static font services
 * use the module's canvas instead of the one lent to the device, so they need no device instance.
 */
#include "KtGDevice.h"

#include "EngineGlobals.h"
#include "FQxTextAlignParser.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "UCanvas.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtGDevice)

namespace {
// The index is the digit type: DrawSpecialDigit uses one type value for the texture loaded from
// this table and for the cell size below, so both tables must keep the same order and length.
const TCHAR* const DigitTextureNames[3] = {TEXT("Jov.cbui13"), TEXT("QxUI.KWindow.Number"),
                                           TEXT("QxUI_Tz3.Etc.XLargeNumber")};
// Cell width and height of the small, medium and large digit textures.
const INT DigitCells[3][2] = {{5, 5}, {8, 8}, {11, 14}};
}

namespace {
// The text-align parser, owned through the device.
FQxTextAlignParser* GTextAlignParser = nullptr;
}

// The parser is shared by the whole module, so destroying a device ends it for every user of
// GetTextAlignParser. The pointer is reset so that LoadResources can create a new parser and the
// wrapping code sees that there is none.
void KtGDevice::Destroy() {
    Super::Destroy();
    if (GTextAlignParser) {
        GTextAlignParser->Clear();
        delete GTextAlignParser;
        GTextAlignParser = nullptr;
    }
}

void KtGDevice::LoadResources() {
    for (INT i = 0; i < 3; ++i) m_pDigitTextures[i] = KtObject::LoadTexture(DigitTextureNames[i], 1);
    // The language type must be set before this runs, since the parser is created only here. The
    // null check keeps a second call from replacing, and so leaking, the existing parser.
    if ((GLanguageType == 1 || GLanguageType == 6) && !GTextAlignParser) GTextAlignParser = new FQxTextAlignParser();
}

FQxTextAlignParser* KtGDevice::GetTextAlignParser() { return GTextAlignParser; }

INT KtGDevice::RegisterFont(INT slot, const TCHAR* textureName, const TCHAR* glyphFile) {
    UCanvas* canvas = KModule().Canvas;
    return canvas ? canvas->RegisterFont(slot, textureName, glyphFile) : 0;
}

void KtGDevice::UnregisterFont(INT slot) {
    if (UCanvas* canvas = KModule().Canvas) canvas->UnregisterFont(slot);
}

void KtGDevice::MakeThaiCharArray(const TCHAR* text, TArray<ThaiCharacter>& cells, TCHAR* buffer) {
    if (UCanvas* canvas = KModule().Canvas) canvas->MakeThaiCharArray(text, cells, buffer);
}

// The crest is tested here as well as in DrawTexture, because DrawTexture returns nothing and the
// caller needs the 0 to know that there is no crest. The source starts at texel row 4, and alpha
// 255 makes the crest follow the window's alpha.
UBOOL KtGDevice::DrawClanCrest(INT x, INT y, INT clanId) {
    KConsoleServices* console = KConsoleServices::Get();
    if (clanId <= 0 || !console) return 0;
    UTexture* crest = console->GetCrestTexture(clanId);
    if (!HasSize(crest)) return 0;
    DrawTexture(x, y, 16, 12, 0, 4, 16, 12, crest, 255, 1);
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Origin, extent, alpha

void KtGDevice::SetOrigin(INT x, INT y) {
    m_nOriginX = x;
    m_nOriginY = y;
    m_nLineStartX = x;
    m_nDrawnTop = y;
    m_nDrawnBottom = 0;
}

void KtGDevice::PushOrigin(INT dx, INT dy) {
    m_OriginStack.emplace_back(dx, dy);
    m_nOriginX += dx;
    m_nOriginY += dy;
}

// Subtracts the recorded offset instead of restoring a saved position, which is why the stack
// holds offsets. A pop on an empty stack changes nothing.
void KtGDevice::PopOrigin() {
    if (m_OriginStack.empty()) return;
    m_nOriginX -= m_OriginStack.back().first;
    m_nOriginY -= m_OriginStack.back().second;
    m_OriginStack.pop_back();
}

// Takes y relative to the origin but keeps the extent in screen coordinates. With the origin at
// 50, y 10 and height 20 give a top of 60 and a bottom of 80.
void KtGDevice::Widen(INT y, INT height) {
    const INT top = m_nOriginY + y;
    m_nDrawnTop = Min(m_nDrawnTop, top);
    m_nDrawnBottom = Max(m_nDrawnBottom, top + height);
}

// With a window alpha of 200, a request of 255 gives 200, or 100 in transparency, while a request
// of 128 stays 128. An odd alpha is rounded down when halved: 255 becomes 127.
BYTE KtGDevice::GetFinalAlpha(BYTE alpha) const {
    if (alpha != 255) return alpha;
    return m_bTransparency ? (BYTE)(m_byAlpha / 2) : m_byAlpha;
}

void KtGDevice::EndPaint() {
    if (m_pCanvas) m_pCanvas->Flush();
}

// ---------------------------------------------------------------------------------------------
// Clipping

void KtGDevice::SetBaseClip(const KtRect& rect, UBOOL replace) {
    if (m_bUseBaseClip && !replace) {
        const KtRect& b = m_rcBaseClip;
        KtRect r;
        r.position.x = Max(rect.position.x, b.position.x);
        r.position.y = Max(rect.position.y, b.position.y);
        r.width = Min((FLOAT)rect.position.x + rect.width, (FLOAT)b.position.x + b.width) - (FLOAT)r.position.x;
        r.height = Min((FLOAT)rect.position.y + rect.height, (FLOAT)b.position.y + b.height) - (FLOAT)r.position.y;
        // Rectangles that do not overlap give a negative extent here. Clamping it to 0 keeps an
        // empty clip, which later clips cannot widen again unless they replace it.
        if (r.width < 0.f) r.width = 0.f;
        if (r.height < 0.f) r.height = 0.f;
        m_rcBaseClip = r;
    } else {
        m_rcBaseClip = rect;
    }
    m_bUseBaseClip = 1;
}

UBOOL KtGDevice::IsUseBaseClip(KtRect& out) const {
    if (!m_bUseBaseClip) return 0;
    out = m_rcBaseClip;
    return 1;
}

void KtGDevice::ReleaseBaseClip() {
    m_bUseBaseClip = 0;
    m_rcBaseClip = KtRect();
}

// Intersects the request with the base clip without changing the base, so successive calls do not
// accumulate. With a base from x 10 to 110, a request at x 0 of width 50 becomes x 10, width 40.
// The extents stay FLOAT until the end because the base clip's size may hold fractions.
void KtGDevice::SetClip(INT x, INT y, INT width, INT height) {
    if (!m_pCanvas) return;
    FLOAT w = (FLOAT)width, h = (FLOAT)height;
    if (m_bUseBaseClip) {
        const KtRect& b = m_rcBaseClip;
        const INT cx = Max(x, b.position.x), cy = Max(y, b.position.y);
        w = Min((FLOAT)x + (FLOAT)width, (FLOAT)b.position.x + b.width) - (FLOAT)cx;
        h = Min((FLOAT)y + (FLOAT)height, (FLOAT)b.position.y + b.height) - (FLOAT)cy;
        x = cx;
        y = cy;
    }
    m_pCanvas->SetClip(x, y, appTrunc(w), appTrunc(h));
}

// ---------------------------------------------------------------------------------------------
// Text

FCanvasTextParams KtGDevice::PrepareText(const TCHAR* text, INT y, INT width, INT option1, INT option2, INT font,
                                         const INT (&values)[6], INT last, INT& measuredWidth, const KtSize* line) {
    // Measured as the canvas draws it: the width, the first option as the layout flag, the
    // second as the wrap flag, every line starting at the text's own x. Without a wrap (no
    // flag or no width) that is the canvas's own measure of the drawn width, the text on one line.
    KtSize size;
    // Here the one-line size is the final one, so a size supplied by the caller replaces measuring
    // altogether.
    if (option2 == 0 || width <= 0) {
        if (line) size = *line;
        else Measure(m_pCanvas, size, text, width, option1, option2, 0, 0, font);
        return MeasuredText(size, y, width, option1, option2, font, values, last, measuredWidth);
    }
    // A wrapped text is measured on one line first: that is the drawn width the canvas answers,
    // and a text whose every line fits the width breaks nowhere, so its wrapped size is the same
    // and it is measured only once.
    if (line) size = *line;
    else Measure(m_pCanvas, size, text, 0, option1, 0, 0, 0, font);
    // Must be saved before the next line, which may overwrite size with the wrapped measure. For a
    // text 240 wide in a width of 100, the height comes from the second measure and the drawn
    // width stays 240; a text 80 wide is measured once.
    const INT drawnWidth = size.width;
    if (size.width > width) Measure(m_pCanvas, size, text, width, option1, option2, 0, 0, font);
    FCanvasTextParams p = MeasuredText(size, y, width, option1, option2, font, values, last, measuredWidth);
    // MeasuredText has just set this to -1 because the text may wrap; the one-line width taken
    // above replaces it.
    measuredWidth = drawnWidth;
    return p;
}

// Records the height and widens the extent before anything is drawn, so callers must have checked
// canvas and text first. The -1 tells the canvas that the size does not give the drawn width;
// PrepareText overrides it when it knows better.
FCanvasTextParams KtGDevice::MeasuredText(const KtSize& size, INT y, INT width, INT option1, INT option2, INT font,
                                          const INT (&values)[6], INT last, INT& measuredWidth) {
    measuredWidth = option2 == 0 || width <= 0 ? size.width : -1;
    m_nLastTextHeight = size.height;
    Widen(y, size.height);
    FCanvasTextParams p;
    p.Width = width;
    p.Option1 = option1;
    p.Option2 = option2;
    p.Font = font;
    for (INT i = 0; i < 6; ++i) p.Values[i] = values[i];
    p.Last = last;
    return p;
}

// A missing canvas or text returns before PrepareText, so neither the extent nor the last text
// height changes.
INT KtGDevice::DrawTextW(INT x, INT y, DWORD color, const TCHAR* text, INT width, INT option1, INT option2, INT font,
                         INT emoticon, INT option3, INT option4, INT option5, INT option6, INT option7, INT unused,
                         INT last) {
    if (!m_pCanvas || !text) return 0;
    INT measured = -1;
    const FCanvasTextParams p = PrepareText(text, y, width, option1, option2, font,
                                            {emoticon, option3, option4, option5, option6, option7}, last, measured);
    const DWORD scaled = (color & 0x00FFFFFF) | ((DWORD)(color >> 24 & GetFinalAlpha(255)) << 24);
    return m_pCanvas->DrawTextQx(m_nOriginX + x, m_nOriginY + y, scaled, text, p, measured);
}

// Fixes the layout flag at 0 and the wrap flag at 1, so line is final when width is 0 or less, or
// when line.width does not exceed width. Only a longer text is measured again, for its wrapped
// height.
INT KtGDevice::DrawTextOfLine(INT x, INT y, DWORD color, const TCHAR* text, const KtSize& line, INT width, INT font,
                              INT emoticon) {
    if (!m_pCanvas || !text) return 0;
    INT measured = -1;
    const FCanvasTextParams p = PrepareText(text, y, width, 0, 1, font, {emoticon, 0, 0, 0, 0, 0}, -1, measured, &line);
    const DWORD scaled = (color & 0x00FFFFFF) | ((DWORD)(color >> 24 & GetFinalAlpha(255)) << 24);
    return m_pCanvas->DrawTextQx(m_nOriginX + x, m_nOriginY + y, scaled, text, p, measured);
}

void KtGDevice::MeasureLine(KtSize& size, const TCHAR* text, INT font) const {
    Measure(m_pCanvas, size, text, 0, 0, 1, 0, 0, font);
}

// With width 0, MeasuredText takes the given width as the drawn width and never answers -1. A size
// taken with another font or before the text changed would give a wrong extent and last text
// height.
INT KtGDevice::DrawMeasuredText(INT x, INT y, DWORD color, const TCHAR* text, const KtSize& size, INT font) {
    if (!m_pCanvas || !text) return 0;
    INT measured = -1;
    const FCanvasTextParams p = MeasuredText(size, y, 0, 0, 1, font, {0, 0, 0, 0, 0, 0}, -1, measured);
    const DWORD scaled = (color & 0x00FFFFFF) | ((DWORD)(color >> 24 & GetFinalAlpha(255)) << 24);
    return m_pCanvas->DrawTextQx(m_nOriginX + x, m_nOriginY + y, scaled, text, p, measured);
}

INT KtGDevice::DrawMultiColorText(INT x, INT y, DWORD color, const TCHAR* text, INT width, INT option1, INT option2,
                                  INT font, INT option3, INT option4, INT option5,
                                  const TArray<FQxColorRange>* ranges, INT unused) {
    if (!m_pCanvas || !text) return 0;
    INT measured = -1;
    // The fifth value is the distance the origin has moved since SetOrigin: after SetOrigin(100,
    // 50) and PushOrigin(12, 0) it is 12.
    FCanvasTextParams p = PrepareText(text, y, width, option1, option2, font,
                                      {option3, option4, option5, 1, m_nOriginX - m_nLineStartX, 1}, -1, measured);
    // Only the pointer is handed on, so the caller keeps ownership of the ranges and they must
    // live through the draw. A null pointer is passed along unchanged.
    p.Ranges = ranges;
    return m_pCanvas->DrawTextQx(m_nOriginX + x, m_nOriginY + y, color, text, p, measured);
}

void KtGDevice::Draw3DCoordText(const FVector& location, DWORD color, const TCHAR* text, INT a, INT b, INT c, INT d) {
    if (m_pCanvas) m_pCanvas->Draw3DCoordText(location, color, text, a, b, c, d);
}

void KtGDevice::DrawChatting(const FVector& location, DWORD color, const TCHAR* text, INT a, INT b, INT c, INT d,
                             INT e, INT f) {
    if (m_pCanvas) m_pCanvas->DrawChatting(location, color, text, a, b, c, d, e, f);
}

// The type indexes the cell sizes and the loaded textures, so it is checked against 0 to 2 first.
// The alpha is inverted for the canvas (255 becomes 0, 55 becomes 200) and does not go through
// GetFinalAlpha. The drawn extent is not widened.
INT KtGDevice::DrawSpecialDigit(INT type, INT x, INT y, DWORD color, const TCHAR* digits, BYTE alpha) {
    if (!m_pCanvas || !digits || type < 0 || type > 2) return 0;
    return m_pCanvas->DrawSpecialDigit(DigitCells[type][0], DigitCells[type][1], m_nOriginX + x, m_nOriginY + y, color,
                                       digits, m_pDigitTextures[type], 255 - alpha);
}

// ---------------------------------------------------------------------------------------------
// Textures, lines and the other canvas services

UTexture* KtGDevice::WhiteTexture() {
    // Once an object has died, the texture kept may be gone and its memory taken by another
    // object (a live one, at the same address): it is then found again by its name, never
    // trusted by its address. A paint state put back may hold another pointer: found again too.
    if (m_pWhiteTexture != m_WhiteFound.Texture) m_WhiteFound = {};
    m_pWhiteTexture = m_WhiteFound.Find(TEXT("Default.WhiteTexture"), 1);
    return m_pWhiteTexture;
}

// A texture counts as drawable when at least one dimension is not 0. The draws test this before
// Widen, so a texture that is not drawn leaves the extent unchanged.
UBOOL KtGDevice::HasSize(UMaterial* texture) {
    return texture && (texture->MaterialUSize() != 0 || texture->MaterialVSize() != 0);
}

void KtGDevice::DrawTexture(INT x, INT y, INT w, INT h, INT u, INT v, INT ul, INT vl, UMaterial* texture, BYTE alpha,
                            INT flag) {
    if (!m_pCanvas || !HasSize(texture)) return;
    Widen(y, h);
    m_pCanvas->DrawTile(m_nOriginX + x, m_nOriginY + y, w, h, (FLOAT)u, (FLOAT)v, (FLOAT)ul, (FLOAT)vl, texture,
                        GetFinalAlpha(alpha), flag);
}

void KtGDevice::DrawTextureUV(INT x, INT y, INT w, INT h, INT u, INT v, INT ul, INT vl, UMaterial* texture,
                              BYTE alpha) {
    if (!m_pCanvas || !HasSize(texture)) return;
    Widen(y, h);
    m_pCanvas->DrawTileUV(m_nOriginX + x, m_nOriginY + y, w, h, u, v, ul, vl, texture, GetFinalAlpha(alpha));
}

void KtGDevice::DrawTextureRect(INT x, INT y, INT w, INT h, UMaterial* texture, INT mode, BYTE alpha) {
    if (!m_pCanvas || !HasSize(texture)) return;
    Widen(y, h);
    m_pCanvas->DrawTileRect(m_nOriginX + x, m_nOriginY + y, w, h, texture, mode, GetFinalAlpha(alpha));
}

// The color goes to the canvas as given: neither the window's alpha nor the transparency state
// applies, so a caller that wants them must put them into the color.
void KtGDevice::DrawTextureColor(INT x, INT y, INT w, INT h, INT u, INT v, INT ul, INT vl, UMaterial* texture,
                                 DWORD color) {
    if (!m_pCanvas || !HasSize(texture)) return;
    Widen(y, h);
    m_pCanvas->DrawTileColor(m_nOriginX + x, m_nOriginY + y, w, h, (FLOAT)u, (FLOAT)v, (FLOAT)ul, (FLOAT)vl, texture,
                             color);
}

// Draws the white texture over the rectangle, tinted by the color. The color's alpha is not
// combined with the window's alpha.
void KtGDevice::FillRect(INT x, INT y, INT w, INT h, DWORD color) {
    if (!m_pCanvas) return;
    UTexture* white = WhiteTexture();
    if (!HasSize(white)) return;
    Widen(y, h);
    m_pCanvas->DrawFillRect(m_nOriginX + x, m_nOriginY + y, w, h, white, color);
}

void KtGDevice::DrawLine(INT x1, INT y1, INT x2, INT y2, DWORD color, INT value) {
    if (!m_pCanvas) return;
    // Both ends are widened with height 0 because either one may be the upper one.
    Widen(y1, 0);
    Widen(y2, 0);
    m_pCanvas->DrawLine(m_nOriginX + x1, m_nOriginY + y1, m_nOriginX + x2, m_nOriginY + y2, color, value);
}

// The right and bottom lines lie on x + w and y + h: a box at x 10 with width 20 has its right
// line at 30. The extent is widened by DrawLine.
void KtGDevice::DrawBox(INT x, INT y, INT w, INT h, DWORD color) {
    DrawLine(x, y, x + w, y, color, 0);
    DrawLine(x, y + h, x + w, y + h, color, 0);
    DrawLine(x, y, x, y + h, color, 0);
    DrawLine(x + w, y, x + w, y + h, color, 0);
}

void KtGDevice::DrawViewport(PTRINT handle, INT x, INT y, INT w, INT h) {
    if (m_pCanvas) m_pCanvas->DrawViewport(handle, m_nOriginX + x, m_nOriginY + y, w, h);
}

void KtGDevice::DrawRadarBack(DWORD color) {
    if (m_pCanvas) m_pCanvas->DrawRadarBack(color);
}

void KtGDevice::DrawRadarEtc() {
    if (m_pCanvas) m_pCanvas->DrawRadarEtc();
}

// The position is passed on without the origin, unlike DrawMinimapLoc, so the caller gives it in
// the canvas's own coordinates.
void KtGDevice::DrawRadarTarget(INT x, INT y) {
    if (m_pCanvas) m_pCanvas->DrawRadarTarget(x, y);
}

void KtGDevice::DrawMinimapLoc(INT x, INT y, UTexture* texture, BYTE alpha) {
    if (m_pCanvas && texture) m_pCanvas->DrawMinimapLoc(m_nOriginX + x, m_nOriginY + y, texture, GetFinalAlpha(alpha));
}
