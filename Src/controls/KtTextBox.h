// The static text control: one text, taken from a game-data system string, a system message or
// a literal, aligned inside the window, drawn in one of the canvas fonts or one of the three
// digit textures, in a colour, over an optional background texture, with its own tooltip. The
// two characters backslash and "n" in a text mark a line break: the text is then drawn as
// several lines and kept with a carriage return and line feed there. With auto-size the window
// takes the size of its text and keeps its alignment point.
#pragma once

#include "KControl.h"
#include "KtSize.h"
#include "TooltipInfo.h"

class UCanvas;
class UTexture;

class KWINDOW_API KtTextBox : public KControl {
    DECLARE_CLASS(KtTextBox, KControl, 0, KWindow)
public:
    enum : INT { Align_None = 0, Align_Left = 1, Align_Center = 2, Align_Right = 3, Align_MacroIcon = 4 };
    // Font types from here on draw with the digit textures (9, 10, 11: digit types 0, 1, 2).
    enum : INT { FirstDigitFont = 9, LastCanvasFont = 7 };

    KtTextBox();
    // Every setting of a definition: the background texture loads with the black fallback when
    // named; then the shown text is resolved (SetProperText).
    KtTextBox(const FString& text, INT align, INT fontType, const FString& backTex, INT digitOffset, INT sysString,
              INT sysMsg, DWORD color, INT emoticon, INT autoSize);

    INT OnLoad() override;
    void SetWindowSize(FLOAT width, FLOAT height) override;
    INT OnPaint(KtGDevice* device) override;
    INT OnPostPaint(KtGDevice* device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLanguageChanged() override;
    UClass* GetScriptHandleClass() override;

    // A literal text: both ids become -1.
    void SetText(const FString& text);
    // The text as stored: line breaks as carriage return and line feed.
    FString GetTextCopy() const { return m_strText; }
    const FString& GetText() const { return m_strText; }
    DWORD GetTextColor() const { return m_dwColor; }
    void SetTextColor(DWORD color) { m_dwColor = color; NotePaintChange(); }
    // Takes effect at the next RefreshTextCoords (a new text).
    void SetAlign(INT align) { m_nAlign = align; NotePaintChange(); }
    INT GetAlign() const { return m_nAlign; }
    INT GetFontType() const { return m_nFontType; }
    // Empties the tooltip; a non-empty text becomes a text tooltip through the tooltip manager.
    void SetToolTipText(const TCHAR* text);
    const TooltipInfo& GetTooltipContent() const { return m_Tooltip; }

    // Resolves the shown text (system string, else system message, else the stored text),
    // splits it into lines and aligns it.
    void SetProperText();
    // Measures the text and places it (or, with auto-size, moves and sizes the window).
    void RefreshTextCoords();

    INT GetSysStringID() const { return m_nSysStringID; }
    INT GetSysMsgID() const { return m_nSysMsgID; }
    INT GetLineCount() const { return m_nLineCount; }
    INT GetLineHeight() const { return m_nLineHeight; }
    const TArray<FString>& GetLines() const { return m_Lines; }
    const TArray<INT>& GetLineWidths() const { return m_LineWidths; }
    INT GetAlignOffset() const { return m_nAlignOffset; }
    INT GetTextWidth() const { return m_nTextWidth; }
    INT GetTextHeight() const { return m_nTextHeight; }
    INT IsHover() const { return m_bHover; }
    INT IsAutoSize() const { return m_bAutoSize; }
    UTexture* GetBackTexture() const { return m_pBackTex; }
    // Read by the paint cache's key of a text box (KControlPaintKeys.cpp).
    INT GetDigitOffset() const { return m_nDigitOffset; }
    INT IsEmoticon() const { return m_bEmoticon; }
    INT IsResizePending() const { return m_bPendingResize; }

protected:
    void InitMultiLine();
    // Splits the text at its line marks into the lines, measuring each, and answers the text
    // with a carriage return and line feed at every mark.
    FString ParseNewLineCharacter(const FString& source);
    void PaintSingleLine(KtGDevice* device);
    void PaintMultiLine(KtGDevice* device);
    // One line at (x, y): a canvas font, or the digit texture of a digit font.
    // line: the text's one-line size when it was measured on the device's canvas as it stands.
    void DrawLine(KtGDevice* device, INT x, INT y, const TCHAR* text, const KtSize* line = nullptr);
    // The text's one-line size that RefreshTextCoords measured, while the canvas it was measured
    // on is the device's and neither its fonts nor any object's life changed since (else none).
    const KtSize* MeasuredLine(const KtGDevice* device) const;

    INT m_nSysStringID = -1;
    INT m_nSysMsgID = -1;
    FString m_strText;
    INT m_nAlign = 0;
    INT m_nFontType = 0;
    UTexture* m_pBackTex = nullptr;
    INT m_nDigitOffset = 0;
    INT m_nAlignOffset = 0;
    INT m_nTextWidth = 0, m_nTextHeight = 0;
    // What RefreshTextCoords measured the text on: the canvas (none: not measured since the text
    // changed), its font generation and the objects' life generation then, and the font slot.
    KtSize m_LineSize;
    const UCanvas* m_pLineCanvas = nullptr;
    QWORD m_nLineFonts = 0, m_nLineLives = 0;
    INT m_nLineFont = 0;
    INT m_bHover = 0;
    TooltipInfo m_Tooltip;
    DWORD m_dwColor = 0xFFDCDCDC;
    INT m_bEmoticon = 0;
    INT m_bAutoSize = 0;
    INT m_bPendingResize = 0;
    INT m_nLineCount = 0;
    INT m_nLineHeight = 0;
    TArray<FString> m_Lines;
    TArray<INT> m_LineWidths;
};
