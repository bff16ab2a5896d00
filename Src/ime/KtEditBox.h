// The single-line text field: the chat input line, login and password fields, number fields and
// the other one-line inputs. The text is kept as two strings around the caret, the fore string
// (before it) and the back string (after it); the input method's composition stands between
// them until it is committed. The box limits its text by a character count or, without one, by
// its pixel width, scrolls horizontally from a show-start index, keeps number fields in
// thousands-comma form, splits Thai text into display cells, and reports changes, Enter and
// Escape to its parent window (message 0x501) and to the window's script.
#pragma once

#include "EEditBoxType.h"
#include "KControl.h"
#include "KtChatMark.h"
#include "ThaiCharacter.h"

class KtIMEManager;
class KtWndPaintKey;
class UTexture;

class KWINDOW_API KtEditBox : public KControl {
    DECLARE_CLASS(KtEditBox, KControl, 0, KWindow)
public:
    // Control events of the box (lParam of 0x501).
    enum : INT { EV_ENTER_EMPTY = 0, EV_COMPLETE = 1, EV_CHANGED = 6, EV_ESCAPE = 7, EV_CURSOR_MOVED = 8 };
    // UI timers.
    enum : INT { CaretTimerID = 0xFA0D05, ChatMarkTimerID = 0xFA0D06, CaretInterval = 500, ChatMarkInterval = 1000 };
    // The chat window's input control id and its notifications.
    enum : INT { ChatInputID = 0x1501, CHAT_WHISPER_NAME = 3, CHAT_WHISPER_PREV = 4, CHAT_WHISPER_NEXT = 5 };

    KtEditBox() = default;
    ~KtEditBox() override;
    // An engine object in the transient package: (edit type, texture name, candidate-above flag,
    // extra text width, English-only flag, chat-mark flag). Under the language types 1 and 6
    // every box is English-only.
    static KtEditBox* Make(INT editType, const TCHAR* textureName = nullptr, INT candidateAbove = 1,
                           INT extraTextWidth = 0, INT englishOnly = 0, INT chatMark = 0);
    void Init(INT editType, const TCHAR* textureName, INT candidateAbove, INT extraTextWidth, INT englishOnly,
              INT chatMark);

    // Window slots.
    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    void SetFocus() override;
    void ReleaseFocus() override;
    INT IsTextInputWnd() override { return 1; }
    INT IsEnglishIMEOnly() override { return m_bEnglishOnly == 1; }
    INT OnTimer(INT timerId) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void HideWindow() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    INT OnChar(WPARAM wParam, LPARAM lParam) override;
    INT OnKeyDown(WPARAM wParam, LPARAM lParam) override;
    INT OnKeyUp(WPARAM wParam, LPARAM lParam) override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;
    INT OnRButtonDown(WPARAM wParam, LPARAM lParam) override { return 0; }
    INT OnLButtonDblClick(WPARAM wParam, LPARAM lParam) override;
    INT OnGotFocus() override { KtWnd::OnGotFocus(); return 1; }
    INT OnLostFocus() override { KtWnd::OnLostFocus(); return 1; }
    INT OnDragItem(WPARAM wParam, LPARAM lParam) override;
    INT OnDragItemEnd(WPARAM wParam, LPARAM lParam) override;
    UClass* GetScriptHandleClass() override;

    // The typed text is the box's form value (what an HTML page's bypass command reads).
    const TCHAR* GetFormValue() override { return GetBuffer(); }

    // Edit box slots.
    virtual const TCHAR* GetBuffer();
    virtual FString GetForeString() { return m_strFore; }
    virtual FString GetBackString() { return m_strBack; }
    virtual INT OnKIMECompStr(WPARAM wParam, LPARAM lParam);
    virtual INT OnKIMEResultStr(WPARAM wParam, LPARAM lParam);
    virtual INT OnKIMECandStr(WPARAM wParam, LPARAM lParam);
    virtual INT OnKIMEBopomofoStr(WPARAM wParam, LPARAM lParam);
    virtual INT OnKIMEReserved(WPARAM wParam, LPARAM lParam) { return 1; }
    virtual INT OnKIMECandCursorPos(WPARAM wParam, LPARAM lParam);
    virtual INT OnKIMEEndComposition(WPARAM wParam, LPARAM lParam);
    virtual INT OnKIMECursorPos(WPARAM wParam, LPARAM lParam);
    virtual INT OnKIMEStartComposition(WPARAM wParam, LPARAM lParam);
    virtual void NotifyEditBoxChange();
    virtual void NotifyCursorMove();

    // Settings.
    void SetEditType(INT type) { m_nEditType = type; NotePaintChange(); }
    INT GetEditType() const { return m_nEditType; }
    void SetLimitedCharNum(INT n) { if (n >= 0) m_nMaxLength = n; }
    INT GetLimitedCharNum() const { return m_nMaxLength; }
    void SetShowStartNum(INT n) { m_nShowStart = n; NotePaintChange(); }
    INT GetShowStartNum() const { return m_nShowStart; }
    void SetDefaultString(const FString& text) { m_strDefault = text; NotePaintChange(); }
    void SetHighLight(INT on) {
        if (m_bHighLight != on) NotePaintChange();
        m_bHighLight = on;
    }
    INT GetHighLight() const { return m_bHighLight; }
    void SetShowCursor(INT on) { m_bShowCursor = on; NotePaintChange(); }
    INT GetShowCursor() const { return m_bShowCursor; }

    // Text operations.
    void AddString(const TCHAR* text, INT append);
    void SetCommaStr();
    void MoveToLastCursor();
    void AllSelect();
    INT GetStrLen(const FString& text) const;
    void MoveCursorLeft(INT notify);
    void MoveCursorRight(INT notify);
    INT DeleteClipBoard();
    INT IsValidThaiChar(TCHAR c);
    INT GetCandCursorPos();

    // The composition of each language, drawn from the text origin (x, y) after the fore
    // string's drawn width; the attribute drawers also set the candidate x.
    void DrawKoreanAttribute(INT x, INT y, INT foreWidth, INT startOffset, KtGDevice* device);
    void DrawCursorInKorean(INT x, INT y, INT foreWidth, INT compWidth, KtGDevice* device);
    void DrawJapaneseAttribute(INT x, INT y, INT foreWidth, INT startOffset, KtGDevice* device);
    void DrawCursorInJapanese(INT x, INT y, INT foreWidth, INT compWidth, KtGDevice* device);
    void DrawTaiwanAttribute(INT x, INT y, INT foreWidth, INT* targetOffset, KtGDevice* device);
    void DrawCursorInTaiwan(INT x, INT y, INT foreWidth, INT compWidth, INT targetOffset, INT readingWidth, KtGDevice* device);
    void DrawChineseAttribute(INT x, INT y, INT foreWidth, KtGDevice* device);
    void DrawCursorInChinese(INT x, INT y, INT foreWidth, INT compWidth, KtGDevice* device);

    // What the paint reads, for the paint cache: 0 while a composition or a reading shows.
    UBOOL AddPaintKey(KtWndPaintKey& key);

    // State, for the paint, the natives and tests.
    INT IsNotFull() const { return m_bNotFull; }
    INT GetSelectionLength() const { return m_nSelLength; }
    INT GetSelectionWidth() const { return m_nSelWidth; }
    INT IsSelecting() const { return m_bSelecting; }
    INT GetCaretX() const { return m_nCaretX; }
    void SetCaretX(INT x) { m_nCaretX = x; }
    INT GetBlinkPhase() const { return m_bBlink; }
    INT IsEnglishOnly() const { return m_bEnglishOnly; }
    INT GetCandidateYOffset() const { return m_nCandY; }
    INT GetCandidateX() const { return m_nCandX; }
    void SetCandidateX(INT x) { m_nCandX = x; }
    INT GetCompositionCaret() const { return m_nCompCaret; }
    INT GetLastShowStart() const { return m_nLastShowStart; }
    const FString& GetCompString() const { return m_strComp; }
    const FString& GetReadingString() const { return m_strReading; }
    KtIMEManager* GetIMEManager() const { return m_pIMEManager; }
    KtChatMark& GetChatMark() { return m_ChatMark; }
    const TArray<ThaiCharacter>& GetForeCells() const { return m_ForeCells; }
    const TArray<ThaiCharacter>& GetBackCells() const { return m_BackCells; }

protected:
    // True while the input method holds an open composition. A box without a language IME
    // never composes.
    INT IsComposing();
    // What the steps of a paint share: the password flag, the text colour, the focus, the IME
    // mode and the window's width.
    struct FEditPaint {
        UBOOL Password;
        DWORD Color;
        UBOOL Focused;
        INT Mode;
        INT Width;
    };
    void PaintFrame(KtGDevice* device, INT H, UBOOL focused);
    // What the paint draws once the origin and the clip are set: the frame, the text in the
    // colour given, the composition, the caret and the selection.
    void PaintBody(KtGDevice* device, DWORD textColour);
    void UpdateTextWidthLimit(INT W);
    INT PaintForeString(KtGDevice* device, const FEditPaint& paint);
    void PaintComposition(KtGDevice* device, const FEditPaint& paint, INT F, INT* targetOffset);
    void PaintBackString(KtGDevice* device, const FEditPaint& paint, INT F, INT C, INT R);
    void PaintComposingCaret(KtGDevice* device, const FEditPaint& paint, INT F, INT C, INT R, INT targetOffset);
    void PlaceCaret(const FEditPaint& paint, INT caretX);
    void PaintCaretAndSelection(KtGDevice* device, const FEditPaint& paint);
    // The caret may move: no open composition, or an IME mode whose composition stays in the
    // composition box (9 to 12).
    INT CaretMayMove();
    // The limit rule: with a maximum length, not-full = (text length < maximum).
    void ApplyLimitRule();
    // How many more characters may be inserted before the maximum length is reached (number
    // fields count the commas that the insertion brings); a large number without a maximum.
    INT RoomLeft() const;
    // The window's width truncated, minus 12.
    INT ViewWidth() const;
    INT WindowWidth() const;
    // Width of a character of the box's text as drawn (a '*' in a password box).
    INT DrawnCharWidth(TCHAR c) const;
    void RebuildCells();
    void RebuildForeCells();
    INT IsThai() const;
    void NotifyChatWindow(INT code);
    void RaiseScriptEvent(const TCHAR* name);
    INT PressKey(INT key) { return OnKeyDown((WPARAM)key, 0); }
    // Enter: answers 0 when the key ends at once (no window key handling after it).
    INT OnEnter();
    void OnBackspace();
    void OnDelete();
    void OnHome();
    void OnEnd();
    // The text width bound of the input-method handlers: the text width limit minus 12.
    INT CompositionBound() const { return m_nTextWidthLimit - 12; }
    // Whether the IME manager made a language IME (a box without one never composes).
    INT HasLanguageIME() const;
    // Width of the whole text as the box holds it: fore string, composition and back string.
    INT ShownTextWidth() const;
    // The start of the composition, candidate and reading reports: whether the reading string
    // shows, an empty reading, and the answer whether the report goes on (a number field
    // ignores a code that is not a digit).
    INT StartIMEReport(INT readingShown, WPARAM code);
    // Places a box at (x, y) relative to the edit box.
    void PlaceRelative(KtWnd* wnd, INT x, INT y);
    // The simplified-Chinese drawing's candidate y offset, set by the candidate-above flag and
    // the mode; answers it with the sign of the side (negative above).
    INT ChineseCandidateOffset();

    INT m_bChatMark = 0;
    INT m_nChatMarkTimer = 0;
    KtChatMark m_ChatMark;
    KtIMEManager* m_pIMEManager = nullptr;
    UTexture* m_pFrameTex[6] = {};
    UTexture* m_pHighLightTex = nullptr;
    INT m_nEditType = EBT_DEFAULT;
    INT m_bEnglishOnly = 0;
    INT m_bShowCursor = 1;
    INT m_bNotFull = 1;
    INT m_bBlink = 1;
    INT m_bHighLight = 0;
    INT m_nCaretTimer = 0;
    UTexture* m_pBackTex = nullptr;
    UTexture* m_pWhiteTex = nullptr;
    INT m_bCandidateAbove = 0;
    INT m_bReadingShown = 0;
    INT m_nShowStart = 0;
    INT m_nExtraTextWidth = 0;
    INT m_nTextWidthLimit = 0;
    INT m_nLastShowStart = 0;
    INT m_nMaxLength = 0;
    FString m_strFore;
    FString m_strBack;
    FString m_strBuffer;
    TArray<ThaiCharacter> m_ForeCells;
    TArray<ThaiCharacter> m_BackCells;
    FString m_strComp;
    FString m_strReading;
    INT m_bSelecting = 0;
    INT m_nSelLength = 0;
    INT m_nSelWidth = 0;
    INT m_bSelectAllOnClick = 1;
    INT m_nCaretX = 0;
    INT m_nCandX = 0;
    INT m_nCandY = 0;
    INT m_nCompCaret = 0;
    INT m_nReadingError = -1;
    FString m_strDefault;
};
