/*
 * Turns a click on an action zone into a notification to its parent linker. Without a confirmation
 * message the click reports at once; otherwise a dialog is shown with this zone as owner, and its
 * OK returns as MsgConfirm, which goes through DispatchWndMsg and OnConfirm to the same Report.
 */
#include "KtActionLinker.h"

#include "FQxGameData.h"
#include "FQxTextData.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtDialogBoxInfo.h"
#include "KtDynamicLinker.h"
#include "KtHtmlLinkText.h"
#include "KtWndDefs.h"

IMPLEMENT_CLASS(KtActionLinker)

const FString& KtActionLinker::GetValue() const { return KtDynamicLinker::TargetOfZone(this); }

FString KtActionLinker::GetMessage() const {
    if (m_bFormatted) return m_Formatted;
    return KtDynamicLinker::MessageOfZone(this).Left(KtHtmlLinkText::MaxZoneText);
}

INT KtActionLinker::Report() {
    // Passes a pointer into the linker's own string, not a copy, so a receiver that keeps the text
    // must copy it.
    SendMessageToParent(KWM_NOTIFY, (WPARAM)KtDynamicLinker::ZoneID, (LPARAM)*GetValue());
    return 1;
}

INT KtActionLinker::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtActionLinker::DispatchWndMsg);
    // The base class goes first; the confirmation is looked at only if it left the message
    // unhandled.
    if (KControl::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message == MsgConfirm) return OnConfirm(wParam, lParam) > 0;
    return 0;
    unguard;
}

INT KtActionLinker::OnLButtonDown(WPARAM, LPARAM) {
    guard(KtActionLinker::OnLButtonDown);
    const FString message = GetMessage();
    if (message.IsEmpty()) return Report();
    // The question is formatted on the first click; later clicks show it as it was formatted.
    if (!m_bFormatted) {
        m_Formatted = KtHtmlLinkText::MakeLinkConfirmMessage(message, [](INT id) -> const TCHAR* {
            const FQxSystemMsgData* data = GQxGameData ? GQxGameData->GetSystemMsgData(id) : nullptr;
            return data ? *data->Text : nullptr;
        });
        m_bFormatted = 1;
    }
    KtDialogBoxInfo info;
    info.Kind = ConfirmDialogKind;
    info.Owner = GetHandle();
    info.Message = m_Formatted;
    // Without a console no question is asked and nothing is reported, yet the click counts as
    // handled.
    if (KConsoleWnd* console = KModule().Console) console->ShowDialogBox(info);
    return 1;
    unguard;
}

INT KtActionLinker::OnConfirm(WPARAM, LPARAM) { return Report(); }
