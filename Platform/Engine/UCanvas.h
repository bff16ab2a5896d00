// The engine canvas, as a recorder: every drawing operation is kept in order with its decoded
// arguments (Calls), nothing is rasterised. Font slots hold glyph fonts; text is measured with
// the slot's font or with fixed metrics (FQxTextMetrics).
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "FCanvasCall.h"
#include "FCanvasCallList.h"
#include "ThaiCharacter.h"

class UMaterial;
class UTexture;
class UQxFont;
class UClass;

class ENGINE_API UCanvas {
public:
    enum : INT { MaxFontSlots = 32 };

    UCanvas();
    ~UCanvas();
    UCanvas(const UCanvas&) = delete;
    UCanvas& operator=(const UCanvas&) = delete;

    // Screen size of the canvas (from GJovScreenX/Y at construction) and its scale factor.
    INT SizeX = 0;
    INT SizeY = 0;
    FLOAT ScaleFactor = 1.0f;
    // The clip rectangle last set (the whole canvas at first).
    INT ClipX = 0, ClipY = 0, ClipW = 0, ClipH = 0;
    // Every operation since construction or the last ClearCalls, in order. Clearing keeps the
    // list's buffers, so a frame's recording reuses the last frame's memory.
    FCanvasCallList Calls;

    void ClearCalls() { Calls.Clear(); }
    // The Describe() lines of the recorded calls, optionally only those of one operation.
    TArray<FString> Describe() const;
    TArray<FString> Describe(ECanvasOp only) const;
    INT Count(ECanvasOp op) const;

    // Text. Answers the drawn width (the widest line, measured in params.Font). A caller that
    // has measured the text's lines without wrapping in that font already passes the widest
    // line as measuredWidth (0 or more), so that the canvas does not measure it again.
    INT DrawTextQx(INT x, INT y, DWORD color, const TCHAR* text, const FCanvasTextParams& params,
                   INT measuredWidth = -1);
    // Measures text in a font slot: see FQxTextMetrics::MeasureText (wrap: the text breaks into
    // lines of width, the first starting at startX). Answers the x at which the last line ends;
    // 0 and nothing measured for a null text.
    INT GetTextSize(const TCHAR* text, INT& outWidth, INT& outHeight, INT width, INT flag, INT wrap, INT font,
                    INT option, INT startX);
    void Draw3DCoordText(const FVector& location, DWORD color, const TCHAR* text, INT a, INT b, INT c, INT d);
    void DrawChatting(const FVector& location, DWORD color, const TCHAR* text, INT a, INT b, INT c, INT d, INT e,
                      INT f);
    // Digits drawn from a digit texture in cells of cellW x cellH; invAlpha is 255 - alpha.
    INT DrawSpecialDigit(INT cellW, INT cellH, INT x, INT y, DWORD color, const TCHAR* digits, UTexture* texture,
                         INT invAlpha);

    // Textures.
    void DrawTile(INT x, INT y, INT w, INT h, FLOAT u, FLOAT v, FLOAT ul, FLOAT vl, UMaterial* material, BYTE alpha,
                  INT flag);
    void DrawTileUV(INT x, INT y, INT w, INT h, INT u, INT v, INT ul, INT vl, UMaterial* material, BYTE alpha);
    void DrawTileRect(INT x, INT y, INT w, INT h, UMaterial* material, INT mode, BYTE alpha);
    void DrawTileColor(INT x, INT y, INT w, INT h, FLOAT u, FLOAT v, FLOAT ul, FLOAT vl, UMaterial* material,
                       DWORD color);
    void DrawFillRect(INT x, INT y, INT w, INT h, UMaterial* material, DWORD color);

    // Lines, clip, scenes.
    void DrawLine(INT x1, INT y1, INT x2, INT y2, DWORD color, INT value);
    void SetClip(INT x, INT y, INT w, INT h);
    void DrawViewport(PTRINT handle, INT x, INT y, INT w, INT h);
    void DrawRadarBack(DWORD color);
    void DrawRadarEtc();
    void DrawRadarTarget(INT x, INT y);
    void DrawMinimapLoc(INT x, INT y, UTexture* texture, BYTE alpha);
    // End of a batch of drawing.
    void Flush();

    // Text animation of the HTML pages; the event-match observer mode.
    void SetTextAnim(UBOOL on, FLOAT speed);
    void StartTextAnim();
    void EndTextAnim();
    void BeginEventMatchObserver();
    void EndEventMatchObserver();
    void ToggleEventMatchTargetName();
    UBOOL IsTextAnimOn() const { return m_textAnim; }

    // Font slots. RegisterFont creates a font object of the font class, loads the glyph file and
    // the texture into it and puts it in the slot (replacing an earlier one): 1 on success, 0
    // (and a warning) for a slot outside 0..31, no font class or a font that does not load.
    INT RegisterFont(INT slot, const TCHAR* textureName, const TCHAR* glyphFile);
    void UnregisterFont(INT slot);
    // Puts a font object the caller keeps into a slot (null empties it). For tests and tools.
    void SetFont(INT slot, UQxFont* font);
    UQxFont* GetFont(INT slot) const;
    // Moves on whenever a font slot is filled or emptied, so that a reader can tell that the
    // slots are as they were (a font object that dies is told by the object system).
    QWORD GetFontGeneration() const { return m_fontGeneration; }
    const FString& GetFontGlyphFile(INT slot) const;
    // The class whose objects RegisterFont creates. Unset: the first registered class derived
    // from UQxFont that can be constructed (the module's font class, which loads before tests).
    static void SetFontClass(UClass* fontClass);

    // Splits a text into Thai display cells (ThaiCharacter::MakeArray).
    void MakeThaiCharArray(const TCHAR* text, TArray<ThaiCharacter>& cells, TCHAR* buffer);

    // Converts a 24- or 32-bit uncompressed bitmap file into a DXT1 file (with the usual 128-byte
    // header). Answers 1 and the written size; 0 (and a warning) when the bitmap cannot be read or
    // the target cannot be written. Paths are the module's ("..\crest\x.bmp"), taken relative to
    // the working directory with backslashes turned into slashes.
    UBOOL MakeBMPToDXT1(const TCHAR* bmpPath, const TCHAR* ddsPath, INT& outSize, INT a, INT b, INT c);

private:
    FCanvasCallList::FRecord& Record(ECanvasOp op) { return Calls.Add(op); }
    // Empties a slot, deleting a font that the canvas created.
    void ReleaseSlot(INT slot);
    struct FFontSlot {
        UQxFont* Font = nullptr;
        UBOOL Owned = 0;
        FString TextureName;
        FString GlyphFile;
    };
    FFontSlot m_fonts[MaxFontSlots];
    UBOOL m_textAnim = 0;
    QWORD m_fontGeneration = 0;
};
