// KtEditBox: construction, text operations, focus, timers, lifetime and events.
#include "KtEditBox.h"

#include "EngineGlobals.h"
#include "KConsoleServices.h"
#include "KEditText.h"
#include "KImeMode.h"
#include "KModuleState.h"
#include "KThaiChar.h"
#include "KtGDevice.h"
#include "KtIMEManager.h"
#include "KtIME.h"
#include "ScriptEvents.h"
#include "UEditBoxHandle.h"
#include "UUIScript.h"

#include <climits>

IMPLEMENT_CLASS(KtEditBox)

namespace {
// The frame pieces (left, middle, right) with and without the focus, and the drag highlight.
const TCHAR* const GFrameTextures[6] = {
    TEXT("QxUI_Tz3.Etc.inputbox1"),         TEXT("QxUI_Tz3.Etc.inputbox2"),         TEXT("QxUI_Tz3.Etc.inputbox3"),
    TEXT("QxUI_Tz3.Etc.inputbox1_disable"), TEXT("QxUI_Tz3.Etc.inputbox2_disable"), TEXT("QxUI_Tz3.Etc.inputbox3_disable"),
};
const TCHAR* const GHighLightTexture = TEXT("QxUI.MacroWnd.Macro_Line_HighLight");
const TCHAR* const GWhiteTexture = TEXT("Default.WhiteTexture");
}

// Called in this class's own destructor, as Unreal classes do, because virtual calls made from a
// base destructor would no longer reach this class.
KtEditBox::~KtEditBox() { ConditionalDestroy(); }

// OnCreate reads the edit type and the candidate, English-only and chat-mark settings, so Init has
// to store them before the window is created.
KtEditBox* KtEditBox::Make(INT editType, const TCHAR* textureName, INT candidateAbove, INT extraTextWidth,
                           INT englishOnly, INT chatMark) {
    KtEditBox* box = ConstructObject<KtEditBox>();
    if (box) box->Init(editType, textureName, candidateAbove, extraTextWidth, englishOnly, chatMark);
    return box;
}

void KtEditBox::Init(INT editType, const TCHAR* textureName, INT candidateAbove, INT extraTextWidth, INT englishOnly,
                     INT chatMark) {
    m_nEditType = editType;
    m_bCandidateAbove = candidateAbove;
    m_nExtraTextWidth = extraTextWidth;
    m_bChatMark = chatMark;
    if (textureName && *textureName) m_pBackTex = LoadTexture(textureName);
    // The word-wrapping languages type no input-method text into single-line fields.
    m_bEnglishOnly = (GLanguageType == 1 || GLanguageType == 6) ? 1 : englishOnly;
}

INT KtEditBox::IsThai() const { return KThaiChar::IsThaiLanguage(); }
INT KtEditBox::WindowWidth() const { return appTrunc(m_rect.width); }
INT KtEditBox::ViewWidth() const { return WindowWidth() - 12; }
INT KtEditBox::GetStrLen(const FString& text) const { return KEditText::TextWidth(text); }

// A password is measured by the asterisk drawn in place of each character, so widths agree with
// what is on screen.
INT KtEditBox::DrawnCharWidth(TCHAR c) const {
    return KEditText::CharWidth(m_nEditType == EBT_PASSWORD ? TEXT('*') : c);
}

void KtEditBox::RebuildForeCells() {
    if (IsThai()) KtGDevice::MakeThaiCharArray(*m_strFore, m_ForeCells, nullptr);
}

// The Thai cells are derived from the two strings and do not follow them by themselves; code that
// changes a string has to rebuild its cells before using them.
void KtEditBox::RebuildCells() {
    if (!IsThai()) return;
    KtGDevice::MakeThaiCharArray(*m_strFore, m_ForeCells, nullptr);
    KtGDevice::MakeThaiCharArray(*m_strBack, m_BackCells, nullptr);
}

INT KtEditBox::HasLanguageIME() const { return m_pIMEManager && m_pIMEManager->HasIME(); }

INT KtEditBox::IsComposing() {
    return HasLanguageIME() && m_pIMEManager->IsEndComposition() == 0;
}

// An open composition pins the caret, except in modes 9 to 12.
INT KtEditBox::CaretMayMove() {
    if (!IsComposing()) return 1;
    const INT mode = GetIMEMode();
    return mode >= 9 && mode <= 12;
}

// A maximum of 0 or less means no limit, and the flag then keeps its value. Text still being
// composed is not counted: with a maximum of 10, strings of 7 and 3 characters make the field
// full.
void KtEditBox::ApplyLimitRule() {
    if (m_nMaxLength > 0) m_bNotFull = (m_strFore.Len() + m_strBack.Len() < m_nMaxLength) ? 1 : 0;
}

INT KtEditBox::RoomLeft() const {
    // Half of INT_MAX lets a caller add a length to the result without overflow.
    if (m_nMaxLength <= 0) return INT_MAX / 2;
    const INT length = m_strFore.Len() + m_strBack.Len();
    if (m_nEditType != EBT_NUMBER) return m_nMaxLength > length ? m_nMaxLength - length : 0;
    // A number field keeps its commas inside the maximum: count the characters without them
    // and find how many more keep the comma form within the maximum.
    INT raw = 0;
    for (INT i = 0; i < m_strFore.Len(); ++i) raw += m_strFore[i] != TEXT(',');
    for (INT i = 0; i < m_strBack.Len(); ++i) raw += m_strBack[i] != TEXT(',');
    // The comma form of n characters is n + (n - 1) / 3 long; the longest that fits m is
    // 3 * (m / 4) + m % 4 characters.
    const INT fits = 3 * (m_nMaxLength / 4) + m_nMaxLength % 4;
    // For a maximum of 10 the formula gives 3 * 2 + 2 = 8, as "12,345,678" is ten characters long.
    // A field holding "1,234" has 4 of these and room for 4 more.
    return fits > raw ? fits - raw : 0;
}

// ---------------------------------------------------------------------------------------------
// Text

const TCHAR* KtEditBox::GetBuffer() {
    // The returned pointer leads into m_strBuffer, so it holds only until the next call rebuilds
    // that string. An empty field gives null rather than an empty string, and text still being
    // composed is left out.
    m_strBuffer = m_strFore + m_strBack;
    if (m_strBuffer.IsEmpty()) return nullptr;
    if (m_nEditType == EBT_NUMBER) {
        // The scan moves on after each removal, as the field's own comma form never has two
        // commas side by side.
        FString digits;
        for (INT i = 0; i < m_strBuffer.Len(); ++i) {
            if (m_strBuffer[i] == TEXT(',')) {
                if (i + 1 < m_strBuffer.Len()) digits += m_strBuffer[++i];
                continue;
            }
            digits += m_strBuffer[i];
        }
        m_strBuffer = digits;
        if (m_strBuffer.IsEmpty()) return nullptr;
    }
    return *m_strBuffer;
}

void KtEditBox::Clear() {
    NotePaintChange();
    m_strFore.Empty();
    m_strBack.Empty();
    m_strComp.Empty();
    m_nShowStart = 0;
    // Set directly, since ApplyLimitRule would leave the flag alone in a field without a maximum.
    m_bNotFull = 1;
}

// With append set the text goes in at the caret, the end of m_strFore; otherwise it goes to the
// very start of the field. Either way the caret stays behind the inserted text or the text it
// already followed.
void KtEditBox::AddString(const TCHAR* text, INT append) {
    guard(KtEditBox::AddString);
    if (!m_bNotFull || !text) return;
    NotePaintChange();
    // Only the not-full flag is tested: the whole text goes in, even past the maximum length
    // (the maximum limits typing), and the strings grow to hold it.
    const FString insert(text);
    if (append) m_strFore += insert;
    else m_strFore = insert + m_strFore;
    // The change is announced before the commas, the scroll start and the not-full flag are
    // brought up to date, so a handler that runs at once sees those still in their earlier state.
    NotifyEditBoxChange();
    if (m_nEditType == EBT_NUMBER) SetCommaStr();

    // Keep the caret in view.
    const INT view = ViewWidth();
    if (IsThai()) {
        RebuildForeCells();
        // k is the cell index that matches m_nShowStart. The scroll then advances by whole cells,
        // so a cell of several characters is not split at the left edge.
        INT k = GetCharacterCount(m_strFore.Left(m_nShowStart));
        while (m_nShowStart <= m_strFore.Len() && KEditText::TextWidth(m_strFore.Mid(m_nShowStart)) > view) {
            m_nShowStart += k < m_ForeCells.Num() ? m_ForeCells(k).GetLength() : 1;
            ++k;
        }
    } else {
        // The width of what is shown shrinks by each character that scrolls out.
        INT shown = KEditText::TextWidth(m_strFore.Mid(m_nShowStart));
        // With a view of 188 pixels, 200 shown and characters 8 wide, two scroll out and leave
        // 184.
        while (m_nShowStart <= m_strFore.Len() && shown > view) {
            shown -= KEditText::CharWidth(m_strFore[m_nShowStart]);
            ++m_nShowStart;
        }
    }
    ApplyLimitRule();
    unguard;
}

// Rebuilds the comma form of the whole number and keeps the caret behind the same digit by
// correcting its index for commas gained or lost before it. With "1,2345" before the caret and "6"
// after it, the number becomes "123,456"; its first six characters hold one comma, as did the old
// ones, so the split falls at 6: "123,45" and "6".
void KtEditBox::SetCommaStr() {
    guard(KtEditBox::SetCommaStr);
    const FString oldFore = m_strFore;
    INT n = oldFore.Len();
    const TCHAR* digits = GetBuffer();
    const FString formatted = KEditText::MakeCostString(FString(digits));
    INT newCommas = 0, oldCommas = 0;
    for (INT i = 0; i < n && i < formatted.Len(); ++i) newCommas += formatted[i] == TEXT(',');
    for (INT i = 0; i < n; ++i) oldCommas += oldFore[i] == TEXT(',');
    n += newCommas - oldCommas;
    m_strFore = formatted;
    if (n < m_strFore.Len()) {
        m_strBack = m_strFore.Mid(n);
        m_strFore = m_strFore.Left(n);
    } else {
        // The new text already holds every character of the back string.
        m_strBack.Empty();
    }
    RebuildCells();
    ApplyLimitRule();
    unguard;
}

void KtEditBox::MoveToLastCursor() {
    guard(KtEditBox::MoveToLastCursor);
    NotePaintChange();
    if (IsThai()) {
        m_strFore += m_strBack;
        m_strBack.Empty();
        RebuildForeCells();
        m_BackCells.Empty();
        return;
    }
    // The composition goes in at the caret, between the two strings, and only as a whole. With a
    // maximum of 10 and 8 characters present, a composition of 3 is dropped rather than cut.
    if (m_nMaxLength <= 0 || m_strComp.Len() + m_strBack.Len() + m_strFore.Len() <= m_nMaxLength) m_strFore += m_strComp;
    m_strFore += m_strBack;
    m_strComp.Empty();
    m_strBack.Empty();
    unguard;
}

// The negative length marks a selection reaching left from the caret, so "hello" gives -5. Only
// the text before the caret is counted; a caller that wants the whole field has to run
// MoveToLastCursor first, as the double click does.
void KtEditBox::AllSelect() {
    m_nSelLength = -m_strFore.Len();
    m_nSelWidth = m_nEditType == EBT_PASSWORD ? KEditText::CharWidth(TEXT('*')) * m_strFore.Len()
                                              : KEditText::TextWidth(m_strFore);
}

INT KtEditBox::OnLButtonDblClick(WPARAM wParam, LPARAM lParam) {
    MoveToLastCursor();
    AllSelect();
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Focus and visibility

void KtEditBox::SetFocus() {
    guard(KtEditBox::SetFocus);
    KtWnd::SetFocus();
    if (HasLanguageIME()) {
        // A password box keeps the input method off whatever the language: nothing of a
        // password is composed, listed or shown in clear.
        m_pIMEManager->GetIME()->SetEnglishOnly(m_nEditType == EBT_PASSWORD ? 1 : m_bEnglishOnly);
        // Activated only after the English-only setting is in place, so the input method does not
        // start with an outdated one.
        m_pIMEManager->ActivateIME();
    }
    unguard;
}

void KtEditBox::ReleaseFocus() {
    guard(KtEditBox::ReleaseFocus);
    m_bSelectAllOnClick = 1;
    // Joins any pending composition and the text behind the caret to m_strFore, so the caret is at
    // the end when the focus goes.
    MoveToLastCursor();
    m_nSelLength = 0;
    m_nSelWidth = 0;
    // The focus has to be tested before the base call below gives it up; afterwards the input
    // method would stay active.
    if (KtWnd::IsFocused() && HasLanguageIME()) m_pIMEManager->DeactivateIME();
    KtWnd::ReleaseFocus();
    unguard;
}

void KtEditBox::HideWindow() {
    guard(KtEditBox::HideWindow);
    // Remembered because ReleaseFocus below gives the focus up, and the answer is needed again
    // once the window is hidden.
    const INT hadFocus = IsFocused();
    if (hadFocus) ReleaseFocus();
    KtWnd::HideWindow();
    if (hadFocus) SetNextFocusUnderConsole(m_pHandle);
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Timers and lifetime

INT KtEditBox::OnTimer(INT timerId) {
    if (timerId == CaretTimerID) m_bBlink = !m_bBlink;
    else if (timerId == ChatMarkTimerID && m_bChatMark) m_ChatMark.ReduceMarkInMatch();
    return 1;
}

INT KtEditBox::OnCreate() {
    guard(KtEditBox::OnCreate);
    if (!KtWnd::OnCreate()) return 0;
    for (INT i = 0; i < 6; ++i) m_pFrameTex[i] = LoadTexture(GFrameTextures[i], 1);
    m_pHighLightTex = LoadTexture(GHighLightTexture, 1);
    m_nCaretTimer = SetTimer(CaretTimerID, CaretInterval);
    m_strFore.Empty();
    m_strBack.Empty();
    m_strComp.Empty();
    m_pWhiteTex = LoadTexture(GWhiteTexture);

    if (m_bCandidateAbove) {
        const INT mode = GetIMEMode();
        if (mode == 5 || mode == 7 || mode == 9 || mode == 12) m_nCandY = 152;
        else m_nCandY = GLanguageType == 2 ? -137 : 137;
    } else {
        m_nCandY = GLanguageType == 3 ? -17 : 17;
    }

    // The manager takes the edit type and English-only flag as they stand now, which is why both
    // must be set before creation.
    m_pIMEManager = KtIMEManager::Make(m_nEditType, m_bEnglishOnly);
    AttachChild(m_pIMEManager, KWS_VISIBLE);
    if (m_bChatMark) {
        m_nChatMarkTimer = SetTimer(ChatMarkTimerID, ChatMarkInterval);
        // A chat field starts without marks, so nothing from an earlier life of the window counts
        // against the sender.
        m_ChatMark.ClearData();
    }
    return 1;
    unguard;
}

INT KtEditBox::OnDestroy() {
    guard(KtEditBox::OnDestroy);
    m_ChatMark.ClearData();
    // A nonzero timer value means the timer was started. Setting it back to 0 keeps a second call
    // from killing it again.
    if (m_nChatMarkTimer) {
        KillTimer(ChatMarkTimerID);
        m_nChatMarkTimer = 0;
    }
    if (m_nCaretTimer) {
        KillTimer(CaretTimerID);
        m_nCaretTimer = 0;
    }
    // From here on HasLanguageIME answers 0, so focus or composition calls made during the base
    // teardown leave the manager alone.
    m_pIMEManager = nullptr;
    KtWnd::OnDestroy();
    return 1;
    unguard;
}

UClass* KtEditBox::GetScriptHandleClass() { return UEditBoxHandle::StaticClass(); }

// ---------------------------------------------------------------------------------------------
// Events

void KtEditBox::RaiseScriptEvent(const TCHAR* name) {
    UUIScript* script = GetUIScript();
    if (!script) return;
    // ProcessEvent reads this struct as the raw parameter block of the script function, so its
    // fields must match that function's parameters in order and type.
    struct {
        FString Name;
    } parms{GetWindowName()};
    // FindFunctionChecked treats a missing function as a fatal error, so a window's script has to
    // have a function for each name raised here.
    ProcessEvent(script, FindFunctionChecked(script, FName(name)), &parms);
}

void KtEditBox::NotifyEditBoxChange() {
    SendEventMessage(EV_CHANGED);
    RaiseScriptEvent(TEXT("OnChangeEditBox"));
}

void KtEditBox::NotifyCursorMove() { SendEventMessage(EV_CURSOR_MOVED); }

void KtEditBox::NotifyChatWindow(INT code) {
    // The console, root window and chat window are looked up anew on each call; if one of them is
    // missing, the notice is dropped silently.
    KConsoleServices* console = KConsoleServices::Get();
    KtWnd* root = console ? console->GetRootWnd() : nullptr;
    KtWnd* chat = root ? root->GetChildWindowWithClassName(TEXT("ChatWnd"), 1) : nullptr;
    if (chat) SendMessageTo(chat->GetHandle(), KWM_NOTIFY, ChatInputID, code);
}

// ---------------------------------------------------------------------------------------------
// Drag and drop

INT KtEditBox::OnDragItem(WPARAM wParam, LPARAM lParam) {
    KtWnd::OnDragItem(wParam, lParam);
    KConsoleServices* console = KConsoleServices::Get();
    if (!console) return 0;
    KtItem* item = nullptr;
    KtWnd* source = nullptr;
    console->GetDragDropState(&item, &source);
    // Without a dragged item the answer is 0 and the highlight stays as it was. With one the
    // answer is 1 even when its source is no quick-slot window; only the highlight depends on the
    // source.
    if (!item) return 0;
    // A quick-slot item comes from a quick-slot window.
    if (source && source->GetClass() && appStrcmp(source->GetClass()->GetName(), TEXT("tShortcutItemWnd")) == 0)
        SetHighLight(1);
    return 1;
}

INT KtEditBox::OnDragItemEnd(WPARAM wParam, LPARAM lParam) {
    KtWnd::OnDragItemEnd(wParam, lParam);
    // Cleared without asking where the item came from, as the highlight may have been set by an
    // earlier drag message.
    SetHighLight(0);
    return 1;
}
