/*
 * Keeps one edit box working as a command line behind a fixed prompt. The box reports through
 * KWM_NOTIFY, DispatchWndMsg hands the event to OnConsoleEditBox, and that runs the line, hides
 * the bar or repairs prompt and cursor. Enter and Escape both end in HideWindow, which calls
 * ClearCommand, so the next opening starts from the bare prompt.
 */
#include "KtDebugConsole.h"

#include "KConsoleServices.h"
#include "KtChatWnd.h"
#include "KtConsole.h"
#include "KtEditBox.h"

IMPLEMENT_CLASS(KtDebugConsole)

INT KtDebugConsole::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message == KWM_NOTIFY && (INT)wParam == EditBoxID) return OnConsoleEditBox((INT)lParam) > 0 ? 1 : 0;
    return 0;
}

INT KtDebugConsole::OnCreate() {
    guard(KtDebugConsole::OnCreate);
    KtWnd::OnCreate();
    // A plain line without a background, English only, filling the bar.
    m_pConsoleEditBox = KtEditBox::Make(0, nullptr, 1, 0, 1);
    check(m_pConsoleEditBox);
    m_pConsoleEditBox->SetControlID(EditBoxID);
    m_pConsoleEditBox->SetAnchor(1, 0, 0);
    m_pConsoleEditBox->SetWindowSizeRel(1.f, 1.f, 0, 0);
    if (!AttachChild(m_pConsoleEditBox, KWS_VISIBLE)) return 1;
    ClearCommand();
    return 1;
    unguard;
}

void KtDebugConsole::ClearCommand() {
    if (!m_pConsoleEditBox) return;
    m_pConsoleEditBox->Clear();
    m_pConsoleEditBox->AddString(Prompt(), 1);
    m_pConsoleEditBox->SetShowStartNum(0);
}

void KtDebugConsole::HideWindow() {
    KtWnd::HideWindow();
    ClearCommand();
}

INT KtDebugConsole::OnConsoleEditBox(INT event) {
    guard(KtDebugConsole::OnConsoleEditBox);
    if (!m_pConsoleEditBox) return 1;
    const TCHAR* buffer = m_pConsoleEditBox->GetBuffer();
    // A copy is taken because the prompt repair below still reads the text after it has emptied
    // the box.
    const FString text = buffer ? FString(buffer) : FString();
    switch (event) {
    case KtEditBox::EV_COMPLETE: {
        KtConsole* root = KConsoleServices::GetRoot();
        // The offset skips the prompt: "> abc" reaches the parser as "abc". Min keeps it inside a
        // text shorter than two characters.
        if (KtChatWnd* chat = root ? Cast<KtChatWnd>(root->GetChatWnd()) : nullptr)
            chat->ProcessChatLine(*text + Min(2, text.Len()), 0);
        HideWindow();
        break;
    }
    case KtEditBox::EV_ESCAPE:
        HideWindow();
        break;
    case KtEditBox::EV_CHANGED:
        if (!buffer || text == u">") {
            ClearCommand();
        } else if (text.Left(2) != FString(Prompt())) {
            // A character of the prompt was deleted: the prompt comes back before the rest.
            m_pConsoleEditBox->Clear();
            // Mid(1) drops what is left of the prompt: ">abc" and " abc" both become "> abc".
            m_pConsoleEditBox->AddString(*(FString(Prompt()) + text.Mid(1)), 1);
        }
        break;
    case KtEditBox::EV_CURSOR_MOVED: {
        // Moved without a further notice, so that the move does not come back here.
        const INT before = m_pConsoleEditBox->GetForeString().Len();
        // From 0 both moves run, from 1 the second alone, so the cursor ends behind the two prompt
        // characters.
        if (before == 0) m_pConsoleEditBox->MoveCursorRight(0);
        if (before <= 1) m_pConsoleEditBox->MoveCursorRight(0);
        break;
    }
    default: break;
    }
    return 1;
    unguard;
}
