// KtEditBox: keys, typed characters, the mouse and the selection.
#include "KtEditBox.h"

#include "EngineGlobals.h"
#include "KEditText.h"
#include "KImeMode.h"
#include "KThaiChar.h"
#include "KModuleState.h"
#include "KtGDevice.h"
#include "KtIMEManager.h"

namespace {
// x of a mouse message inside the box, computed in 16 bits as the system does.
INT LowX(LPARAM lParam, INT windowX) { return (INT)(WORD)((WORD)LOWORD(lParam) - (WORD)windowX); }
}

// ---------------------------------------------------------------------------------------------
// Keys

INT KtEditBox::OnKeyDown(WPARAM wParam, LPARAM lParam) {
    guard(KtEditBox::OnKeyDown);
    if (!IsEnable()) return 1;
    NotePaintChange();
    switch ((INT)wParam) {
    case VK_SHIFT: m_bSelecting = 1; break;
    case VK_LEFT: MoveCursorLeft(1); break;
    case VK_RIGHT: MoveCursorRight(1); break;
    case VK_UP:
        if (m_nEditType == EBT_CHAT) NotifyChatWindow(CHAT_WHISPER_PREV);
        break;
    case VK_DOWN:
        if (m_nEditType == EBT_CHAT) NotifyChatWindow(CHAT_WHISPER_NEXT);
        break;
    case VK_HOME: OnHome(); break;
    case VK_END: OnEnd(); break;
    case VK_BACK: OnBackspace(); break;
    case VK_DELETE: OnDelete(); break;
    case VK_RETURN:
        if (!OnEnter()) return 1;
        break;
    case VK_ESCAPE: SendEventMessage(EV_ESCAPE); break;
    case VK_PROCESSKEY:
        // Arrow keys inside the simplified-Chinese composition box: its own caret moves there.
        break;
    default: break;
    }
    return KtWnd::OnKeyDown(wParam, lParam);
    unguard;
}

INT KtEditBox::OnEnter() {
    m_nShowStart = m_nLastShowStart = 0;
    if (m_strFore.IsEmpty() && m_strComp.IsEmpty() && m_strBack.IsEmpty()) {
        SendEventMessage(EV_ENTER_EMPTY);
        return 1;
    }
    if (!m_strComp.IsEmpty()) return 1;  // the input method commits it
    if (m_bChatMark) {
        const TCHAR* text = GetBuffer();
        if (!text) return 0;
        m_ChatMark.UpdateMarkInMatch(appStrlen(text), text);
        if (m_ChatMark.GetChatLimit()) {
            RaiseScriptEvent(TEXT("OnChatMarkedEditBox"));
            Clear();
            return 1;
        }
    }
    SendEventMessage(EV_COMPLETE);
    RaiseScriptEvent(TEXT("OnCompleteEditBox"));
    return 1;
}

INT KtEditBox::OnKeyUp(WPARAM wParam, LPARAM lParam) {
    if (wParam == VK_SHIFT) m_bSelecting = 0;
    return KtWnd::OnKeyUp(wParam, lParam);
}

void KtEditBox::OnHome() {
    if (m_bSelecting) {
        m_nSelWidth = KEditText::TextWidth(m_nEditType == EBT_PASSWORD ? KEditText::PasswordString(m_strFore) : m_strFore);
        m_nSelLength = m_strFore.Len();
    }
    if (!CaretMayMove()) return;
    m_strBack = m_strFore + m_strBack;
    m_strFore.Empty();
    RebuildCells();
    m_nShowStart = 0;
    NotifyCursorMove();
}

void KtEditBox::OnEnd() {
    if (m_bSelecting) {
        m_nSelWidth = KEditText::TextWidth(m_nEditType == EBT_PASSWORD ? KEditText::PasswordString(m_strBack) : m_strBack);
        m_nSelLength = -m_strBack.Len();
    }
    if (!CaretMayMove()) return;
    m_strFore += m_strBack;
    m_strBack.Empty();
    RebuildCells();
    m_nShowStart = m_nLastShowStart;
    NotifyCursorMove();
}

void KtEditBox::OnBackspace() {
    guard(KtEditBox::OnBackspace);
    if (IsComposing()) return;  // the input method edits its composition
    if (DeleteClipBoard()) return;
    if (m_strFore.IsEmpty()) return;
    if (m_nEditType == EBT_NUMBER && m_strFore[m_strFore.Len() - 1] == TEXT(',')) {
        // The comma goes behind the caret and the digit before it is deleted.
        m_strBack = FString(TEXT(",")) + m_strBack;
        m_strFore = m_strFore.LeftChop(1);
        OnBackspace();
        return;
    }

    // Scroll back before the deletion.
    if (m_nShowStart > 0) {
        const INT view = ViewWidth();
        const INT wl = KEditText::CharWidth(m_strFore[m_strFore.Len() - 1]);
        const INT visible = KEditText::TextWidth(m_strFore.Mid(m_nShowStart));
        INT w1 = 0, w2 = 0, step1 = 1, step2 = 2;
        if (IsThai()) {
            TArray<ThaiCharacter> hidden;
            KtGDevice::MakeThaiCharArray(*m_strFore.Left(m_nShowStart), hidden, nullptr);
            const INT n = hidden.Num();
            if (n >= 1) {
                w1 = hidden(n - 1).GetWidth(KModule().Canvas, 0);
                step1 = hidden(n - 1).GetLength();
            }
            if (n >= 2) {
                w2 = w1 + hidden(n - 2).GetWidth(KModule().Canvas, 0);
                step2 = step1 + hidden(n - 2).GetLength();
            } else {
                step2 = step1;
            }
        } else {
            if (m_nShowStart >= 1) w1 = KEditText::CharWidth(m_strFore[m_nShowStart - 1]);
            if (m_nShowStart >= 2) w2 = KEditText::TextWidth(m_strFore.Mid(m_nShowStart - 2, 2));
        }
        INT drop = 0;
        if (wl >= 12 && w2 >= 7 && w2 <= 12) drop = step2;
        else if (!(wl < w1 && visible >= view)) drop = step1;
        m_nShowStart -= drop;
        m_nLastShowStart -= drop;
        if (m_nShowStart < 0) m_nShowStart = 0;
        if (m_nLastShowStart < 0) m_nLastShowStart = 0;
    }

    m_strFore = m_strFore.LeftChop(1);
    m_bNotFull = 1;
    RebuildCells();
    if (ShownTextWidth() <= WindowWidth())
        m_nShowStart = 0;
    if (m_nEditType == EBT_NUMBER && m_strFore.Len() + m_strBack.Len() > 1) SetCommaStr();
    NotifyEditBoxChange();
    m_bNotFull = 1;
    unguard;
}

void KtEditBox::OnDelete() {
    guard(KtEditBox::OnDelete);
    if (DeleteClipBoard()) return;
    if (m_bSelecting) return;
    if (!m_strBack.IsEmpty()) {
        if (IsThai() && m_BackCells.Num() > 0) {
            const INT n = m_BackCells(0).GetLength();
            m_strBack = m_strBack.Mid(n);
            NotifyEditBoxChange();
            RebuildCells();
        } else {
            PressKey(VK_RIGHT);
            PressKey(VK_BACK);
            if (m_nEditType == EBT_NUMBER && m_strBack[0] == TEXT(',')) PressKey(VK_RIGHT);
        }
    }
    ApplyLimitRule();
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Caret moves and the selection

void KtEditBox::MoveCursorLeft(INT notify) {
    guard(KtEditBox::MoveCursorLeft);
    const UBOOL thai = IsThai();
    if (m_bSelecting) {
        const INT foreCount = thai ? m_ForeCells.Num() : m_strFore.Len();
        if (m_nSelLength <= 0 && -m_nSelLength < foreCount) {
            // The selection takes the character (cell) just left of it.
            const INT index = foreCount - 1 + m_nSelLength;
            m_nSelWidth += thai ? m_ForeCells(index).GetWidth(KModule().Canvas, 0) : DrawnCharWidth(m_strFore[index]);
            --m_nSelLength;
            if (m_nCaretX - m_nSelWidth <= 0 && m_nShowStart > 0) --m_nShowStart;
        } else if (m_nSelLength > 0) {
            const INT index = m_nSelLength - 1;
            m_nSelWidth -= thai ? (index < m_BackCells.Num() ? m_BackCells(index).GetWidth(KModule().Canvas, 0) : 0)
                                : DrawnCharWidth(m_strBack[index]);
            --m_nSelLength;
        }
        return;
    }
    m_nSelLength = 0;
    m_nSelWidth = 0;
    if (!CaretMayMove() || m_strFore.IsEmpty()) return;
    if (thai && m_ForeCells.Num() > 0) {
        INT n = m_ForeCells(m_ForeCells.Num() - 1).GetLength();
        if (n > m_strFore.Len()) n = m_strFore.Len();
        if (m_nCaretX <= 12) m_nShowStart = m_nShowStart - n < 0 ? 0 : m_nShowStart - n;
        m_strBack = m_strFore.Right(n) + m_strBack;
        m_strFore = m_strFore.LeftChop(n);
        RebuildCells();
    } else {
        if (m_nCaretX <= 12 && m_nShowStart > 0) --m_nShowStart;
        const TCHAR moved = m_strFore[m_strFore.Len() - 1];
        m_strBack = m_strFore.Right(1) + m_strBack;
        m_strFore = m_strFore.LeftChop(1);
        RebuildCells();
        // After an arrow key the caret never rests directly before a comma.
        if (m_nEditType == EBT_NUMBER && moved == TEXT(',')) PressKey(VK_LEFT);
    }
    if (notify) NotifyCursorMove();
    unguard;
}

void KtEditBox::MoveCursorRight(INT notify) {
    guard(KtEditBox::MoveCursorRight);
    const UBOOL thai = IsThai();
    if (m_bSelecting) {
        const INT backCount = thai ? m_BackCells.Num() : m_strBack.Len();
        if (m_nSelLength < 0 && -m_nSelLength <= m_strFore.Len()) {
            // The selection gives back its first character (cell).
            const INT index = (thai ? m_ForeCells.Num() : m_strFore.Len()) + m_nSelLength;
            if (thai) m_nSelWidth -= index >= 0 && index < m_ForeCells.Num() ? m_ForeCells(index).GetWidth(KModule().Canvas, 0) : 0;
            else m_nSelWidth -= DrawnCharWidth(m_strFore[index]);
            ++m_nSelLength;
        } else if (m_nSelLength >= 0 && m_nSelLength < backCount) {
            const INT index = m_nSelLength;
            m_nSelWidth += thai ? m_BackCells(index).GetWidth(KModule().Canvas, 0) : DrawnCharWidth(m_strBack[index]);
            ++m_nSelLength;
            const FString whole = m_strFore + m_strBack;
            const INT hidden = KEditText::TextWidth(whole.Left(m_nShowStart));
            if (m_nCaretX - hidden + m_nSelWidth + KEditText::TextWidth(m_strFore) >= WindowWidth() - 10) ++m_nShowStart;
        }
        return;
    }
    m_nSelLength = 0;
    m_nSelWidth = 0;
    if (!CaretMayMove()) return;
    if (!m_strBack.IsEmpty()) {
        if (thai && m_BackCells.Num() > 0) {
            INT n = m_BackCells(0).GetLength();
            if (n > m_strBack.Len()) n = m_strBack.Len();
            if (m_nCaretX >= WindowWidth() - 12) m_nShowStart += n;
            m_strFore += m_strBack.Left(n);
            m_strBack = m_strBack.Mid(n);
            RebuildCells();
        } else {
            if (m_nCaretX >= WindowWidth() - 12) ++m_nShowStart;
            m_strFore += m_strBack[0];
            m_strBack = m_strBack.Mid(1);
            RebuildCells();
        }
        if (m_nEditType == EBT_NUMBER && m_strBack[0] == TEXT(',')) PressKey(VK_RIGHT);
    }
    if (notify) NotifyCursorMove();
    unguard;
}

INT KtEditBox::DeleteClipBoard() {
    guard(KtEditBox::DeleteClipBoard);
    const INT length = m_nSelLength;
    if (length == 0) return 0;
    m_nSelLength = 0;
    m_nSelWidth = 0;
    // While Shift is still held the Delete presses delete nothing: the selection only goes.
    if (length < 0) {
        for (INT i = 0; i < -length; ++i) {
            INT presses = 1;
            if (IsThai() && m_ForeCells.Num() > 0) presses = m_ForeCells(m_ForeCells.Num() - 1).GetLength();
            for (INT p = 0; p < presses; ++p) PressKey(VK_BACK);
        }
    } else {
        for (INT i = 0; i < length; ++i) PressKey(VK_DELETE);
    }
    return 1;
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Characters

INT KtEditBox::IsValidThaiChar(TCHAR c) {
    if (GetIMEMode() != 13) return 0;
    const INT cls = GetThaiCharClass(c);
    const INT n = m_strFore.Len();
    const INT last = n > 0 ? GetThaiCharClass(m_strFore[n - 1]) : -1;
    switch (cls) {
    case 1: case 2: case 5: case 6: case 7: return 1;
    case 3:
        if (n == 0) return 0;
        return last == 1 || last == 2 || (last == 8 && n >= 2 && GetThaiCharClass(m_strFore[n - 2]) == 2);
    case 4: return n > 0 && (last == 1 || last == 2);
    case 8: case 9: return n > 0 && (last == 1 || last == 2 || last == 4);
    default: return 0;
    }
}

INT KtEditBox::OnChar(WPARAM wParam, LPARAM lParam) {
    guard(KtEditBox::OnChar);
    if (!IsEnable()) return 1;
    NotePaintChange();
    const TCHAR c = (TCHAR)wParam;
    if (c != 8 && !m_bNotFull && m_nSelWidth < 1) return 1;
    if (m_nEditType == EBT_NUMBER && (c < TEXT('0') || c > TEXT('9'))) return 1;
    if (c < 0x20 && !(GetIMEMode() == 13 && IsValidThaiChar(c))) {
        ApplyLimitRule();
        return 1;
    }
    DeleteClipBoard();
    // The character goes in only while the text stays within the maximum length (in a number
    // field with the commas that it brings).
    if (m_nMaxLength > 0 && RoomLeft() < 1) return 1;
    const UBOOL wasEmpty = m_strFore.IsEmpty();
    m_strFore += c;
    NotifyEditBoxChange();
    if (wasEmpty && m_nEditType == EBT_CHAT && c == TEXT('"')) NotifyChatWindow(CHAT_WHISPER_NAME);
    if (IsThai()) RebuildForeCells();
    if (m_nEditType == EBT_NUMBER) SetCommaStr();

    if (KEditText::TextWidth(m_strFore.Mid(m_nShowStart)) > WindowWidth()) {
        if (IsThai()) {
            const INT k = GetCharacterCount(m_strFore.Left(m_nShowStart));
            if (k < m_ForeCells.Num()) {
                m_nShowStart += m_ForeCells(k).GetLength();
                if (k + 1 < m_ForeCells.Num() && m_ForeCells(k + 1).GetWidth(KModule().Canvas, 0) == 0)
                    m_nShowStart += m_ForeCells(k + 1).GetLength();
            }
        } else {
            const INT typed = KEditText::CharWidth(c);
            m_nShowStart += typed >= KEditText::TextWidth(m_strFore.Mid(m_nShowStart, 2)) ? 2 : 1;
        }
        m_nLastShowStart = m_nShowStart;
    }
    ApplyLimitRule();
    return 1;
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Mouse

INT KtEditBox::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    guard(KtEditBox::OnLButtonDown);
    NotePaintChange();
    if (m_bSelectAllOnClick) {
        AllSelect();
        return 1;
    }
    const INT x = LowX(lParam, m_rect.position.x);
    // The caret walks by the drawn characters: a password box measures its '*'.
    if (m_nCaretX > x) {
        INT sum = 0;
        while (!m_strFore.IsEmpty() && sum < m_nCaretX - x) {
            sum += DrawnCharWidth(m_strFore[m_strFore.Len() - 1]);
            const INT before = m_strFore.Len();
            PressKey(VK_LEFT);
            if (m_strFore.Len() == before) break;
        }
    } else if (m_nCaretX < x) {
        INT sum = 0;
        while (!m_strBack.IsEmpty() && sum < x - m_nCaretX) {
            sum += DrawnCharWidth(m_strBack[0]);
            const INT before = m_strBack.Len();
            PressKey(VK_RIGHT);
            if (m_strBack.Len() == before) break;
        }
    }
    m_bSelecting = 1;
    m_nSelLength = 0;
    m_nSelWidth = 0;
    return 1;
    unguard;
}

INT KtEditBox::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
    m_bSelecting = 0;
    m_bSelectAllOnClick = 0;
    return 1;
}

INT KtEditBox::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    guard(KtEditBox::OnMouseMove);
    if (!m_bSelecting) return 1;
    NotePaintChange();
    const INT x = (INT)LOWORD(lParam) - m_rect.position.x;
    m_nSelLength = 0;
    m_nSelWidth = 0;
    if (m_nCaretX > x) {
        for (INT i = m_strFore.Len() - 1; i >= 0 && m_nSelWidth < m_nCaretX - x; --i) {
            m_nSelWidth += DrawnCharWidth(m_strFore[i]);
            --m_nSelLength;
        }
    } else if (m_nCaretX < x) {
        INT d = x - m_nCaretX;
        if (m_nCaretX == 0) d += KEditText::TextWidth(m_strBack.Left(m_nShowStart)) - KEditText::TextWidth(m_strFore);
        for (INT i = 0; i < m_strBack.Len() && m_nSelWidth < d; ++i) {
            m_nSelWidth += DrawnCharWidth(m_strBack[i]);
            ++m_nSelLength;
        }
    }
    const FString whole = m_strFore + m_strBack;
    if (x > WindowWidth() - 10 && KEditText::TextWidth(whole.Mid(m_nShowStart)) > WindowWidth() - 10) ++m_nShowStart;
    else if (x < 10 && m_nShowStart > 0) --m_nShowStart;
    return 1;
    unguard;
}
