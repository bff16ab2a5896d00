// Packet operations of HTML pages: the NPC and item pages go to the two NPC dialogs of the
// native root window; the tutorial's pages and the community board go to the scripts.
#include "KConsoleWnd.h"

#include "FQxGameData.h"
#include "KtConsole.h"
#include "KtNPCHtmlViewer.h"
#include "KtParam.h"
#include "XMLUIManager.h"

void KConsoleWnd::ReceiveHtmlMessage(QxParamStack& Stack) {
    guard(KConsoleWnd::ReceiveHtmlMessage);
    const FString page(Stack.TopString());
    const INT itemClassID = Stack.TopInt();
    PlayInterfaceSound(5);
    if (itemClassID < 0 || !m_pConsole) return;
    KtNPCHtmlViewer* dialog = Cast<KtNPCHtmlViewer>(itemClassID == 0 ? m_pConsole->GetNPCHtmlViewer(0)
                                                                        : m_pConsole->GetNPCHtmlViewer(1));
    if (!dialog) return;
    // The title before the page, the window shown after it.
    if (itemClassID == 0)
        dialog->SetWindowTitle(444);
    else
        dialog->SetWindowTitle(GetItemName(itemClassID));
    dialog->LoadHtml(*page);
    dialog->ShowWindow();
    dialog->SetFocus();
    unguard;
}

void KConsoleWnd::ReceiveTutorialShowHtml(const TCHAR* Html) {
    guard(KConsoleWnd::ReceiveTutorialShowHtml);
    KtParam param;
    param.AddParam(u"HtmlString", FString(Html));
    XMLUIManager::RaiseUIEvent(2430, param.GetString());
    unguard;
}

void KConsoleWnd::ReceiveTutorialShowQuestionMark(INT QuestionID) {
    guard(KConsoleWnd::ReceiveTutorialShowQuestionMark);
    KtParam param;
    param.AddParam(u"QuestionID", QuestionID);
    XMLUIManager::RaiseUIEvent(1510, param.GetString());
    unguard;
}

void KConsoleWnd::ReceiveTutorialCloseHtml() { XMLUIManager::RaiseUIEvent(2440); }

void KConsoleWnd::ShowBoardPacket(BYTE Show, QxParamStack& Stack) {
    guard(KConsoleWnd::ShowBoardPacket);
    static const TCHAR* const Keys[] = {u"Command1", u"Command2", u"Command3", u"Command4", u"Command5",
                                        u"Command6", u"Command7", u"Command8", u"Address"};
    KtParam param;
    param.AddParam(u"OK", Show ? 1 : 0);
    if (Show) {
        Stack.Restart();
        for (const TCHAR* key : Keys) param.AddParam(key, FString(Stack.TopString()));
    }
    XMLUIManager::RaiseUIEvent(1200, param.GetString());
    unguard;
}
