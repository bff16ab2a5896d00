// KtConsole: the chat window among the native windows.
#include "KtConsole.h"

#include "EngineGlobals.h"
#include "KtChatWnd.h"

void KtConsole::CreateChatWnd() {
    guard(KtConsole::CreateChatWnd);
    KtChatWnd* chat = ConstructObject<KtChatWnd>();
    if (!chat) return;
    if (!AttachChild(chat, 0x6001009)) return;
    // At the bottom-left corner, remembered from the left and from the bottom; its size is saved.
    chat->SetPosition(0, GJovScreenY - 187, 348, 187, 1, 0, 4);
    chat->SetSaveWnd(0, 1);
    chat->SetAnchor(7, 0, 0);
    m_pChatWnd = chat;
    unguard;
}
