// The one drawing device of the interface. Windows draw only through it, in their own
// coordinates: it adds the origin, scales the alpha, limits clips to the base clip and forwards
// each request to the engine canvas that the root lends it for the paint pass.
#pragma once

#include "KtKeptTexture.h"
#include "KtObject.h"
#include "KtRect.h"
#include "KtSize.h"

#include <deque>
#include <vector>
#include <utility>

class UCanvas;
class UTexture;
class UMaterial;
struct FCanvasTextParams;
struct FQxColorRange;
struct FVector;
struct ThaiCharacter;
class FQxTextAlignParser;
class UQxFont;
struct KtTextWrapState;

class KWINDOW_API KtGDevice : public KtObject {
    DECLARE_CLASS(KtGDevice, KtObject, 0, KWindow)
public:
    void Destroy() override;

    // Loads the three digit textures (called once by the root after creating the device).
    void LoadResources();

    // Origin and extent.
    void SetOrigin(INT x, INT y);
    void PushOrigin(INT dx, INT dy);
    void PopOrigin();
    INT GetOriginX() const { return m_nOriginX; }
    INT GetOriginY() const { return m_nOriginY; }
    INT GetDrawnTop() const { return m_nDrawnTop; }
    INT GetDrawnBottom() const { return m_nDrawnBottom; }
    INT GetLastTextHeight() const { return m_nLastTextHeight; }

    // Alpha.
    void SetAlpha(BYTE alpha) { m_byAlpha = alpha; }
    BYTE GetAlpha() const { return m_byAlpha; }
    void SetTransparency(INT on) { m_bTransparency = on; }
    INT GetTransparency() const { return m_bTransparency; }
    // 255 stands for the window's alpha (halved in transparency); other values pass unchanged.
    BYTE GetFinalAlpha(BYTE alpha) const;

    // Canvas.
    INT SetCanvas(UCanvas* canvas) {
        m_pCanvas = canvas;
        return 1;
    }
    void ReleaseCanvas() { m_pCanvas = nullptr; }
    UCanvas* GetCanvas() const { return m_pCanvas; }
    void EndPaint();

    // Clipping, in screen coordinates.
    void SetBaseClip(const KtRect& rect, UBOOL replace);
    UBOOL IsUseBaseClip(KtRect& out) const;
    void ReleaseBaseClip();
    void SetClip(INT x, INT y, INT width, INT height);
    void SetClip(INT x, INT y, FLOAT width, FLOAT height) { SetClip(x, y, appTrunc(width), appTrunc(height)); }

    // Text.
    INT DrawTextW(INT x, INT y, DWORD color, const TCHAR* text, INT width = 0, INT option1 = 0, INT option2 = 1,
                  INT font = 0, INT emoticon = 0, INT option3 = 0, INT option4 = 0, INT option5 = 0, INT option6 = 0,
                  INT option7 = 0, INT unused = 0, INT last = -1);
    // What DrawTextW measures for a text drawn without a width in the font slot (the widest
    // line and the height), on this device's canvas; 0 x 0 without a canvas or text.
    void MeasureLine(KtSize& size, const TCHAR* text, INT font = 0) const;
    // DrawTextW without a width, for a text the caller measured with MeasureLine on this canvas
    // (and its fonts) already: the same operation, without measuring again.
    INT DrawMeasuredText(INT x, INT y, DWORD color, const TCHAR* text, const KtSize& size, INT font = 0);
    // DrawTextW with a width and the wrap flag, for a text whose one-line size (MeasureLine, or
    // GetTextSize without a width) the caller took on this canvas and its fonts as they stand:
    // measured again only when it must wrap.
    INT DrawTextOfLine(INT x, INT y, DWORD color, const TCHAR* text, const KtSize& line, INT width, INT font,
                       INT emoticon);
    INT DrawMultiColorText(INT x, INT y, DWORD color, const TCHAR* text, INT width, INT option1, INT option2, INT font,
                           INT option3, INT option4, INT option5, const TArray<FQxColorRange>* ranges, INT unused = 0);
    void Draw3DCoordText(const FVector& location, DWORD color, const TCHAR* text, INT a, INT b, INT c, INT d);
    void DrawChatting(const FVector& location, DWORD color, const TCHAR* text, INT a, INT b, INT c, INT d, INT e,
                      INT f);
    INT DrawSpecialDigit(INT type, INT x, INT y, DWORD color, const TCHAR* digits, BYTE alpha);

    // Textures.
    void DrawTexture(INT x, INT y, INT w, INT h, INT u, INT v, INT ul, INT vl, UMaterial* texture, BYTE alpha,
                     INT flag);
    void DrawTextureUV(INT x, INT y, INT w, INT h, INT u, INT v, INT ul, INT vl, UMaterial* texture, BYTE alpha);
    void DrawTextureRect(INT x, INT y, INT w, INT h, UMaterial* texture, INT mode, BYTE alpha);
    void DrawTextureColor(INT x, INT y, INT w, INT h, INT u, INT v, INT ul, INT vl, UMaterial* texture,
                          DWORD color);
    void FillRect(INT x, INT y, INT w, INT h, DWORD color);

    // Lines and frames.
    void DrawLine(INT x1, INT y1, INT x2, INT y2, DWORD color, INT value);
    void DrawBox(INT x, INT y, INT w, INT h, DWORD color);

    // Other canvas services.
    // The engine's 3D view of a scene handle at (x, y) from the origin.
    void DrawViewport(PTRINT handle, INT x, INT y, INT w, INT h);
    void DrawRadarBack(DWORD color);
    void DrawRadarEtc();
    void DrawRadarTarget(INT x, INT y);
    void DrawMinimapLoc(INT x, INT y, UTexture* texture, BYTE alpha);

    // A clan's crest (texel region 0,4,16,12) into a 16 x 12 rectangle; 0 without a crest.
    UBOOL DrawClanCrest(INT x, INT y, INT clanId);

    // Glyph fonts under canvas font slots, and Thai display cells, on the current canvas.
    static INT RegisterFont(INT slot, const TCHAR* textureName, const TCHAR* glyphFile);
    static void UnregisterFont(INT slot);
    static void MakeThaiCharArray(const TCHAR* text, TArray<ThaiCharacter>& cells, TCHAR* buffer);
    // The text-align parser of the word-wrapping languages (types 1 and 6), or null.
    static FQxTextAlignParser* GetTextAlignParser();

    // Text measuring on the current canvas (the module's), with the glyph fonts of its slots.
    // GetTextSize hands the text and its six values to the canvas's measuring as width, flag,
    // wrap, font, option and startX: with wrap set the text breaks into lines of width, the first
    // starting at startX. It fills size and answers the x at which the last line ends; a null
    // text, or no canvas, measures nothing: 0, size unchanged.
    static INT GetTextSize(KtSize& size, const TCHAR* text, INT width = 0, INT flag = 0, INT wrap = 0, INT option = 0,
                           INT startX = 0, INT font = 0);
    // One character: the true-type font's size times the canvas's scale while the engine uses
    // true-type fonts, else the glyph of the slot's font; 0 x 0 without either.
    static void GetCharSize(KtSize& size, TCHAR c, INT font = 0);

    // Text wrapping by the client's language: types 1 and 6 through the text-align parser,
    // type 5 by Thai display cells, every other type character by character. WrapTextFirst
    // answers the first line of the text that fits width pixels in the slot's font, WrapTextNext
    // each further line (the width may change between calls); null at the end, for a null text,
    // without canvas or without a font in the slot. The line stays valid until the next call; the
    // state is module-wide, so one wrapping loop ends before another begins. A character wider
    // than the width is a line of its own.
    static const TCHAR* WrapTextFirst(const TCHAR* text, UINT width, INT font);
    static const TCHAR* WrapTextNext(UINT width, INT font);

    // Everything of the device that a paint handler may change or read besides the canvas
    // (KtGDevicePaintState.cpp): the replay of a recorded paint puts back the state the paint
    // left, and a recording is replayed only from the state it started in.
    struct FPaintState {
        INT OriginX = 0, OriginY = 0;
        std::vector<std::pair<INT, INT>> OriginStack;
        INT DrawnTop = 0, DrawnBottom = 0, LastTextHeight = 0, LineStartX = 0;
        INT Transparency = 0;
        BYTE Alpha = 255;
        INT UseBaseClip = 0;
        KtRect BaseClip;
        UTexture* DigitTextures[3] = {};
        UTexture* WhiteTexture = nullptr;
        bool operator==(const FPaintState& o) const;
    };
    void GetPaintState(FPaintState& out) const;
    void SetPaintState(const FPaintState& state);
    // Whether the device's state is that one (compared in place, nothing copied).
    bool HasPaintState(const FPaintState& state) const;

private:
    static INT Measure(UCanvas* canvas, KtSize& size, const TCHAR* text, INT width, INT flag, INT wrap, INT option,
                       INT startX, INT font);
    static const TCHAR* WrapByCharacters(KtTextWrapState& state, UINT width, UQxFont* font);
    static const TCHAR* WrapByThaiCells(KtTextWrapState& state, UINT width, UQxFont* font);
    static UBOOL HasSize(UMaterial* texture);
    // The white texture of the filled rectangles: looked up once and kept while it lives.
    UTexture* WhiteTexture();
    void Widen(INT y, INT height);
    // The common start of the text draws: measures the text with the draw's layout values,
    // keeps its height as the last text height and widens the drawn area by it; then the canvas
    // values that both draws pass (the six values after the font, and the last value).
    // measuredWidth: the widest line as the canvas would answer it (lines not wrapped), or -1
    // when the measuring wrapped and the canvas must measure again.
    // line: the text's one-line size when the caller has it (not measured again).
    FCanvasTextParams PrepareText(const TCHAR* text, INT y, INT width, INT option1, INT option2, INT font,
                                  const INT (&values)[6], INT last, INT& measuredWidth, const KtSize* line = nullptr);
    // The rest of PrepareText for a text of the measured size.
    FCanvasTextParams MeasuredText(const KtSize& size, INT y, INT width, INT option1, INT option2, INT font,
                                   const INT (&values)[6], INT last, INT& measuredWidth);

    UCanvas* m_pCanvas = nullptr;
    INT m_nOriginX = 0;
    INT m_nOriginY = 0;
    std::deque<std::pair<INT, INT>> m_OriginStack;
    INT m_nDrawnTop = 0;
    INT m_nDrawnBottom = 0;
    INT m_nLastTextHeight = 0;
    UTexture* m_pDigitTextures[3] = {};
    UTexture* m_pWhiteTexture = nullptr;
    // The white texture as last found by its name (m_pWhiteTexture, the paint state's, is taken
    // from it while it holds).
    KtKeptTexture m_WhiteFound;
    INT m_nLineStartX = 0;
    INT m_bTransparency = 0;
    BYTE m_byAlpha = 255;
    INT m_bUseBaseClip = 0;
    KtRect m_rcBaseClip;
};
