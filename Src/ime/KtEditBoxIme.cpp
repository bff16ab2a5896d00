// KtEditBox: the message table and the reactions to the input method's private messages.
#include "KtEditBox.h"

#include "KEditText.h"
#include "KtCandidateBox.h"
#include "KtChineseIME.h"
#include "KtIMEManager.h"

namespace {
INT IsDigitCode(WPARAM c) { return c >= (WPARAM)TEXT('0') && c <= (WPARAM)TEXT('9'); }
}

INT KtEditBox::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtEditBox::DispatchWndMsg);
    // The base class goes first: a message it answers ends here and neither reaches the
    // input-method handlers nor marks the paint as changed.
    if (KControl::DispatchWndMsg(message, wParam, lParam)) return 1;
    // Every report of the input method may change the composition, the reading or the text.
    if (message >= KIME_COMPSTR && message <= KIME_STARTCOMPOSITION) NotePaintChange();
    // The paint change has to be noted before this call, since a handled report returns at once.
    if (DispatchKIMEReport(*this, message, wParam, lParam)) return 1;
    if (message == WM_LBUTTONDBLCLK) return OnLButtonDblClick(wParam, lParam) ? 1 : 0;
    return 0;
    unguard;
}

INT KtEditBox::OnKIMECompStr(WPARAM wParam, LPARAM lParam) {
    guard(KtEditBox::OnKIMECompStr);
    if (!StartIMEReport(0, wParam)) return 1;
    const INT bound = CompositionBound();
    const INT textWidth = KEditText::TextWidth(m_strFore) + KEditText::TextWidth(m_strBack);
    // This first test leaves the composition out: if the committed text alone fills the field, the
    // report is dropped and the previous composition stays as it was.
    if (m_nMaxLength > 0) m_bNotFull = (m_strFore.Len() + m_strBack.Len() < m_nMaxLength) ? 1 : 0;
    else m_bNotFull = textWidth < bound ? 1 : 0;
    if (!m_bNotFull) return 1;
    m_strComp = HasLanguageIME() ? FString(m_pIMEManager->GetCompStr()) : FString();
    if (m_nMaxLength > 0) {
        // With a maximum length the composition is not shortened here; OnKIMEResultStr cuts the
        // text to the remaining room when it is committed.
        ApplyLimitRule();
    } else if (textWidth + KEditText::TextWidth(m_strComp) < bound) {
        m_bNotFull = 1;
    } else {
        // What does not fit is cut from the end of the composition.
        while (!m_strComp.IsEmpty() && textWidth + KEditText::TextWidth(m_strComp) >= bound) m_strComp = m_strComp.LeftChop(1);
        // With a bound of 100, text of 80 and three 12-pixel characters, the total goes from 116
        // to 104 to 92, so one character is kept and the field counts as full.
        m_bNotFull = 0;
    }
    // Called after the trimming, so it is given the composition as the box now holds it.
    KtChineseIME::FollowCompositionOf(m_pIMEManager, m_strComp);
    ApplyLimitRule();
    return 1;
    unguard;
}

INT KtEditBox::OnKIMEResultStr(WPARAM wParam, LPARAM lParam) {
    guard(KtEditBox::OnKIMEResultStr);
    // The reading is dropped even when the field is full and the result is refused.
    m_bReadingShown = 0;
    m_strReading.Empty();
    if (!m_bNotFull) return 1;
    FString text;
    if (m_nEditType == EBT_NUMBER) {
        // A number field takes the composition, and only when it is all digits.
        for (INT i = 0; i < m_strComp.Len(); ++i)
            if (!IsDigitCode(m_strComp[i])) return 1;
        text = m_strComp;
    } else if (HasLanguageIME()) {
        text = m_pIMEManager->GetResultStr();
    }
    // Nothing passes the maximum length: what does not fit is cut from the end.
    const INT room = RoomLeft();
    // For a number field the room already allows for the commas that SetCommaStr adds below.
    if (text.Len() > room) text = text.Left(room);
    if (!text.IsEmpty()) {
        // Must be read before the append: the chat window is told only when the quote is the first
        // text in front of the caret.
        const UBOOL wasEmpty = m_strFore.IsEmpty();
        m_strFore += text;
        if (wasEmpty && m_nEditType == EBT_CHAT && text == TEXT("\"")) NotifyChatWindow(CHAT_WHISPER_NAME);
        // Commas go in before the cells are rebuilt and the change is reported, so both see the
        // final text.
        if (m_nEditType == EBT_NUMBER) SetCommaStr();
        RebuildCells();
        NotifyEditBoxChange();
        const INT total = ShownTextWidth();
        // Scrolls only while the whole text is within the bound but the visible fore string plus a
        // 12-pixel margin is wider than the window. With a window of 120 and 114 pixels visible,
        // 126 exceeds it; a first visible character narrower than 12 pixels moves the start by
        // two, a wider one by one.
        if (total < CompositionBound() && KEditText::TextWidth(m_strFore.Mid(m_nShowStart)) + 12 > WindowWidth()) {
            m_nShowStart += KEditText::CharWidth(m_strFore[m_nShowStart]) < 12 ? 2 : 1;
            m_nLastShowStart = m_nShowStart;
        }
        m_strComp.Empty();
    }
    ApplyLimitRule();
    return 1;
    unguard;
}

INT KtEditBox::OnKIMECandStr(WPARAM wParam, LPARAM lParam) {
    guard(KtEditBox::OnKIMECandStr);
    // The codes handled below are 0 and 1, not digit characters, so in a number field this report
    // only clears the reading.
    if (!StartIMEReport(0, wParam)) return 1;
    const FString s = HasLanguageIME() ? FString(m_pIMEManager->GetCompStr()) : FString();
    // Measured with the old composition still in place, before the new one replaces it.
    const INT total = ShownTextWidth();
    if (wParam == 0 && lParam == 0) {
        // A full field keeps no composition.
        if (m_bNotFull) m_strComp = s;
    } else if (wParam == 1 && lParam == 0) {
        if (total < CompositionBound()) m_strComp = s;
    } else if (wParam == 1 && lParam == 1) {
        m_strComp.Empty();
    }
    ApplyLimitRule();
    return 1;
    unguard;
}

INT KtEditBox::OnKIMEBopomofoStr(WPARAM wParam, LPARAM lParam) {
    guard(KtEditBox::OnKIMEBopomofoStr);
    if (!StartIMEReport(1, wParam)) return 1;
    const TCHAR* reading = HasLanguageIME() ? m_pIMEManager->GetReadingStr() : nullptr;
    if (!reading) return 1;
    // The index from which DrawCursorInTaiwan paints the reading in red.
    m_nReadingError = (INT)lParam;
    if (m_nMaxLength > 0) {
        if (m_strFore.Len() + m_strBack.Len() < m_nMaxLength) {
            m_strReading = reading;
            m_bNotFull = 1;
        } else {
            // StartIMEReport has already emptied the reading, so a full field shows none.
            m_bNotFull = 0;
        }
    } else {
        const INT total = ShownTextWidth();
        if (total < CompositionBound()) m_strReading = reading;
    }
    return 1;
    unguard;
}

INT KtEditBox::OnKIMECandCursorPos(WPARAM wParam, LPARAM lParam) {
    KtWndHandle* handle = reinterpret_cast<KtWndHandle*>(wParam);
    // A password box lists no candidates: the box is never placed, so it never shows.
    if (!handle || m_nEditType == EBT_PASSWORD) return 1;
    KtCandidateBox* box = HasLanguageIME() ? m_pIMEManager->GetCandidateBox() : nullptr;
    // The x is fitted to the window's width first, while the y offset goes out without a sign.
    return SendMessageTo(handle, KIME_CANDPOS, (WPARAM)KtCandidateBox::FitInside(box, (FLOAT)m_nCandX, (FLOAT)WindowWidth()), (LPARAM)m_nCandY);
}

INT KtEditBox::OnKIMEEndComposition(WPARAM wParam, LPARAM lParam) {
    if (HasLanguageIME() && m_pIMEManager->IsEndComposition() == 1) m_strComp.Empty();
    return 1;
}

INT KtEditBox::OnKIMECursorPos(WPARAM wParam, LPARAM lParam) {
    // Counted in characters of the composition; GetCandCursorPos turns it into pixels.
    m_nCompCaret = (INT)wParam;
    return 1;
}

INT KtEditBox::OnKIMEStartComposition(WPARAM wParam, LPARAM lParam) {
    DeleteClipBoard();
    return 1;
}

INT KtEditBox::StartIMEReport(INT readingShown, WPARAM code) {
    // Each report starts from an empty reading, so a handler that leaves early cannot keep an old
    // one on screen.
    m_bReadingShown = readingShown;
    m_strReading.Empty();
    // A password box takes no composition or reading, which would show in clear.
    if (m_nEditType == EBT_PASSWORD) {
        m_bReadingShown = 0;
        m_strComp.Empty();
        return 0;
    }
    return m_nEditType != EBT_NUMBER || IsDigitCode(code);
}

INT KtEditBox::ShownTextWidth() const {
    return KEditText::TextWidth(m_strFore) + KEditText::TextWidth(m_strComp) + KEditText::TextWidth(m_strBack);
}

INT KtEditBox::GetCandCursorPos() {
    // With a fore string of 40 pixels, a composition caret of 2 and 12-pixel characters the answer
    // is 64. Left stops at the end of the string, so a caret index beyond a shortened composition
    // gives its full width.
    return KEditText::TextWidth(m_strFore) + KEditText::TextWidth(m_strComp.Left(m_nCompCaret));
}
