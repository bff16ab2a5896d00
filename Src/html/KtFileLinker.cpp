/*
 * Turns a press on a link zone into one of two outcomes: a zone without a message reports its
 * target to the parent window, and one with a message has the chat window run it.
 */
#include "KtFileLinker.h"

#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtChatWnd.h"
#include "KtDynamicLinker.h"
#include "KtHtmlLinkText.h"
#include "KtWndDefs.h"

IMPLEMENT_CLASS(KtFileLinker)

const FString& KtFileLinker::GetValue() const { return KtDynamicLinker::TargetOfZone(this); }

FString KtFileLinker::GetCommand() const {
    return KtDynamicLinker::MessageOfZone(this).Left(KtHtmlLinkText::MaxZoneText);
}

INT KtFileLinker::OnLButtonDown(WPARAM, LPARAM) {
    guard(KtFileLinker::OnLButtonDown);
    const FString command = GetCommand();
    if (command.IsEmpty()) {
        SendMessageToParent(KWM_NOTIFY, (WPARAM)KtDynamicLinker::ZoneID, (LPARAM)*GetValue());
        return 1;
    }
    // A page's command runs as a typed line, never as a builder command.
    KConsoleWnd* console = KModule().Console;
    // Without a console or a chat window the command is dropped, and the press still returns 1.
    if (KtChatWnd* chat = console ? console->GetChatWnd() : nullptr) chat->ExecuteCommandFromPage(*command);
    return 1;
    unguard;
}
