#include "KtFileLinker.h"

#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtChatWnd.h"
#include "KtDynamicLinker.h"
#include "KtHtmlLinkText.h"
#include "KtWndDefs.h"

IMPLEMENT_CLASS(KtFileLinker)

void KtFileLinker::SetCommand(const FString& command) {
    // A command that fits (most are empty) is copied as it is.
    if (command.Len() <= KtHtmlLinkText::MaxZoneText) m_Command = command;
    else m_Command = command.Left(KtHtmlLinkText::MaxZoneText);
}

INT KtFileLinker::OnLButtonDown(WPARAM, LPARAM) {
    guard(KtFileLinker::OnLButtonDown);
    if (m_Command.IsEmpty()) {
        SendMessageToParent(KWM_NOTIFY, (WPARAM)KtDynamicLinker::ZoneID, (LPARAM)*m_Value);
        return 1;
    }
    // A page's command runs as a typed line, never as a builder command.
    KConsoleWnd* console = KModule().Console;
    if (KtChatWnd* chat = console ? console->GetChatWnd() : nullptr) chat->ExecuteCommandFromPage(*m_Command);
    return 1;
    unguard;
}
