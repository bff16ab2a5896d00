// The multi-line text field: its text is a list of lines, each wrapped into rows that fit the
// control's width; as many rows as the height allows are shown, with a scroll bar of its own
// (an up button, a down button and a slider). The input method's composition shows inline at
// the caret and takes room in the rows. Every edit happens at the caret (no selection).
#pragma once

#include "KControl.h"
#include "KtLineList.h"

#include <vector>

class KtIMEManager;
class KtPushButton;
class KtSliderBar;
class KtWndPaintKey;
class UTexture;

class KWINDOW_API KtMultiEdit : public KControl {
    DECLARE_CLASS(KtMultiEdit, KControl, 0, KWindow)
public:
    // The most rows an editor keeps and the most it shows at once.
    enum : INT { MaxRowLimit = 10000, MaxShownRows = 256 };
    enum : INT {
        CaretTimerID = 0xFA0D05, CaretInterval = 500, LineGap = 2,
        UpButtonID = (INT)0xF0F01409, DownButtonID = (INT)0xF0F01410, SliderID = (INT)0xF0F01411,
    };
    // One wrapped row as the layout walk finds it: its line, where it begins (a column of the
    // line, or an index into the composition when it begins inside it), where it ends (the
    // first column that no longer fits; 0 when it runs to the end of its line) and whether
    // each boundary lies inside the composition.
    struct FRow {
        INT Line = 0;
        INT Start = 0;
        INT StartInComposition = 0;
        INT End = 0;
        INT EndInComposition = 0;
    };

    KtMultiEdit() : KtMultiEdit(1, 1, 16) {}
    KtMultiEdit(INT maxRow, INT showRow, INT unused);
    ~KtMultiEdit() override;

    // Window slots.
    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    void SetFocus() override;
    void ReleaseFocus() override;
    INT IsTextInputWnd() override { return 1; }
    INT OnTimer(INT timerId) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void SetWindowSize(FLOAT width, FLOAT height) override;
    void ShowWindow() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    INT OnChar(WPARAM wParam, LPARAM lParam) override;
    INT OnKeyDown(WPARAM wParam, LPARAM lParam) override;
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;

    // Own slots, in slot order.
    virtual INT UpdateScrollBar();
    virtual INT OnUpBtnClick();
    virtual INT OnDownBtnClick();
    virtual INT OnSliderMove(INT position);
    virtual INT OnKIMECompStr(WPARAM wParam, LPARAM lParam);
    virtual INT OnKIMEResultStr(WPARAM wParam, LPARAM lParam);
    virtual INT OnKIMECandCursorPos(WPARAM wParam, LPARAM lParam);
    virtual INT OnKIMEBopomofoStr(WPARAM wParam, LPARAM lParam);
    virtual INT OnKIMECandStr(WPARAM wParam, LPARAM lParam);

    // Text operations.
    void InsertCharacter(TCHAR c);
    void SetString(const TCHAR* text);
    // The joined text, valid until the next GetString, Clear or OnDestroy; null when empty.
    const TCHAR* GetString();
    // A line's length without its line break (a line feed, or a carriage return and a line feed).
    static INT GetLineLengthWithoutBreak(const FString& line);
    INT UpdateCompositionString(const FString& text, INT isResult);
    void EnsureCaretVisible();
    void MoveCursorDown();

    // Row layout.
    INT CalculateLineNum(INT line, INT withComposition);
    INT AddVisibleLineNum(INT line, INT oldRows, INT withComposition);
    void RecalculateLayout();
    void UpdateCaretOffset(INT line, INT column);
    INT GetRowStartColumn(INT row);
    INT GetRowEndColumn(INT startColumn, INT line);
    INT GetRowLine(INT row);
    // Every row of the text in one walk (the composition measured at the caret while composing).
    void BuildRows(std::vector<FRow>& rows);
    // The text width of a row: the control's width minus 36.
    INT RowWidth() const;
    // What the row painters share: the device, the language, the focus, the composing flag, the
    // IME mode, whether the candidate window's place is recorded, and the row's y.
    struct FRowPaint {
        KtGDevice* Device;
        INT Language;
        INT Focused;
        INT Composing;
        INT Mode;
        INT Placed;
        INT Y;
    };
    // The text at x = 2 + w on the row (nothing for an empty text); answers its drawn width.
    INT PaintRowText(FRowPaint& paint, INT w, const FString& text);
    // A part of the composition at w, drawn by language (korean: with the Korean highlight);
    // answers the width it takes.
    INT PaintRowComposition(FRowPaint& paint, const FString& part, INT start, INT w, INT k, UBOOL korean);
    void PaintCompositionRow(FRowPaint& paint, INT row, const FRow& r, const FRow* next, INT k, INT compEnd);
    void PaintCaretRow(FRowPaint& paint, INT row, const FRow& r, const FRow* next, INT k, INT compEnd);
    void PaintInnerRow(FRowPaint& paint, const FRow& r, const FRow* next, INT k, INT compEnd);

    // Composition drawers (the HTML multi-line edit calls them too).
    void DrawKoreanComposition(const FString& text, INT x, INT y, KtGDevice* device);
    void DrawJapaneseComposition(const FString& text, INT start, INT x, INT y, INT k, KtGDevice* device, INT& placed);
    void DrawTaiwanComposition(const FString& text, INT start, INT x, INT y, INT k, KtGDevice* device, INT& placed);
    void DrawChineseComposition(const FString& text, INT start, INT x, INT y, INT k, KtGDevice* device, INT& placed);

    // What the paint reads, for the paint cache: 0 while a composition or a reading shows.
    UBOOL AddPaintKey(KtWndPaintKey& key);

    // State, for painting, the natives and tests.
    KtLineList& GetLines() { return m_Lines; }
    INT GetCaretLine() const { return m_nCaretLine; }
    INT GetCaretColumn() const { return m_nCaretColumn; }
    INT GetCaretRow() const { return m_nCaretRow; }
    INT GetCaretOffset() const { return m_nCaretOffset; }
    INT GetTotalRows() const { return m_nTotalRows; }
    INT GetVisibleRows() const { return m_nVisibleRows; }
    INT GetFirstShownRow() const { return m_nFirstRow; }
    INT GetLineHeight() const { return m_nLineHeight; }
    INT GetLineCount() const { return m_nLineCount; }
    INT GetRowInComposition() const { return m_bRowInComposition; }
    const FString& GetCompositionString() const { return m_strComp; }
    const FString& GetReadingString() const { return m_strReading; }
    INT GetCandidateX() const { return m_nCandX; }
    INT GetCandidateY() const { return m_nCandY; }
    void SetCandidatePos(INT x, INT y) { m_nCandX = x; m_nCandY = y; }
    INT GetBlink() const { return m_bBlink; }
    KtIMEManager* GetIMEManager() const { return m_pIMEManager; }
    KtSliderBar* GetSlider() const { return m_pSlider; }
    INT GetMaxRow() const { return m_nMaxRow; }
    INT GetShowRow() const { return m_nShowRow; }
    INT GetThirdValue() const { return m_nThird; }

protected:
    // The rows in view, their composition and the caret, once the origin and the clip are set.
    void PaintLines(KtGDevice* device);
    // A composition is in progress (the IME manager's IME says the composition is open).
    INT IsComposing();
    // Composing in the rows: in progress, and not one of the modes that show the composition
    // in the composition box (9 to 12).
    INT ComposesInline();
    INT IsThai() const;
    INT Width(TCHAR c) const;
    // Line text, or null for a missing line.
    FString* LineText(INT line);
    void InsertLineFeed();
    void InsertInLine(TCHAR c);
    // The caret passes a character of width w (to the next row when it does not fit).
    void AdvanceCaret(INT w);
    // The editing keys.
    void KeyLeft();
    void KeyRight();
    void KeyUp();
    void KeyHome();
    void KeyEnd();
    void KeyBackspace();
    void KeyDelete();
    // A composition the input method left behind goes into the text as a result.
    void CommitLeftover();
    // The characters of a line from column from up to column to (to its end for 0).
    FString LinePart(INT line, INT from, INT to);

    KtIMEManager* m_pIMEManager = nullptr;
    UTexture* m_pWhiteTex = nullptr;
    KtLineList m_Lines;
    FString m_strComp;
    TCHAR* m_pJoined = nullptr;
    INT m_nLineHeight = 12;
    INT m_nLineGap = LineGap;
    INT m_nCaretTimer = 0;
    INT m_nCaretLine = 0;
    INT m_nCaretColumn = 0;
    INT m_bBlink = 0;
    INT m_nVisibleRows = 0;
    INT m_nFirstRow = 0;
    INT m_nLineCount = 1;
    INT m_nCaretRow = 0;
    INT m_nCaretOffset = 0;
    INT m_bRowInComposition = 0;
    KtPushButton* m_pUpButton = nullptr;
    KtPushButton* m_pDownButton = nullptr;
    KtSliderBar* m_pSlider = nullptr;
    INT m_nCandX = 0;
    INT m_nCandY = 0;
    INT m_bReading = 0;
    FString m_strReading;
    INT m_nReadingError = 0;
    INT m_nTotalRows = 1;
    INT m_nMaxRow = 1;
    INT m_nShowRow = 1;
    INT m_nThird = 16;
};
