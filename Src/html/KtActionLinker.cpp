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

void KtActionLinker::SetMessage(const FString& message) {
    // A message that fits (most do) is copied as it is.
    if (message.Len() <= KtHtmlLinkText::MaxZoneText) m_Message = message;
    else m_Message = message.Left(KtHtmlLinkText::MaxZoneText);
    m_bFormatted = 0;
}

INT KtActionLinker::Report() {
    SendMessageToParent(KWM_NOTIFY, (WPARAM)KtDynamicLinker::ZoneID, (LPARAM)*m_Value);
    return 1;
}

INT KtActionLinker::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtActionLinker::DispatchWndMsg);
    if (KControl::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message == MsgConfirm) return OnConfirm(wParam, lParam) > 0;
    return 0;
    unguard;
}

INT KtActionLinker::OnLButtonDown(WPARAM, LPARAM) {
    guard(KtActionLinker::OnLButtonDown);
    if (m_Message.IsEmpty()) return Report();
    // The question is formatted on the first click; later clicks show it as it was formatted.
    if (!m_bFormatted) {
        m_Message = KtHtmlLinkText::MakeLinkConfirmMessage(m_Message, [](INT id) -> const TCHAR* {
            const FQxSystemMsgData* data = GQxGameData ? GQxGameData->GetSystemMsgData(id) : nullptr;
            return data ? *data->Text : nullptr;
        });
        m_bFormatted = 1;
    }
    KtDialogBoxInfo info;
    info.Kind = ConfirmDialogKind;
    info.Owner = GetHandle();
    info.Message = m_Message;
    if (KConsoleWnd* console = KModule().Console) console->ShowDialogBox(info);
    return 1;
    unguard;
}

INT KtActionLinker::OnConfirm(WPARAM, LPARAM) { return Report(); }
