// The one drawing device of the interface. Windows draw only through it, in their own
// coordinates: it adds the origin, scales the alpha, limits clips to the base clip and forwards
// each request to the engine canvas that the root lends it for the paint pass.
#pragma once

#include "KtObject.h"
#include "KtRect.h"

#include <deque>
#include <utility>

class UCanvas;
class UTexture;
class UMaterial;
struct FCanvasTextParams;
struct FQxColorRange;
struct FVector;
struct ThaiCharacter;
class FQxTextAlignParser;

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

    // Measures a text on the device's canvas with the layout values of DrawTextW.
    INT MeasureText(const TCHAR* text, INT& outWidth, INT& outHeight, INT width, INT option1, INT x, INT font);

private:
    static UBOOL HasSize(UMaterial* texture);
    void Widen(INT y, INT height);
    // The common start of the text draws: measures the text with the draw's layout values,
    // keeps its height as the last text height and widens the drawn area by it; then the canvas
    // values that both draws pass (the six values after the font, and the last value).
    FCanvasTextParams PrepareText(const TCHAR* text, INT x, INT y, INT width, INT option1, INT option2, INT font,
                                  const INT (&values)[6], INT last);

    UCanvas* m_pCanvas = nullptr;
    INT m_nOriginX = 0;
    INT m_nOriginY = 0;
    std::deque<std::pair<INT, INT>> m_OriginStack;
    INT m_nDrawnTop = 0;
    INT m_nDrawnBottom = 0;
    INT m_nLastTextHeight = 0;
    UTexture* m_pDigitTextures[3] = {};
    UTexture* m_pWhiteTexture = nullptr;
    INT m_nLineStartX = 0;
    INT m_bTransparency = 0;
    BYTE m_byAlpha = 255;
    INT m_bUseBaseClip = 0;
    KtRect m_rcBaseClip;
};
