// KtConsole: the debug console, the GM petition window and the seal window among the native
// windows.
#include "KtConsole.h"

#include "EngineGlobals.h"
#include "KtDebugConsole.h"
#include "KtGMPetitionWnd.h"
#include "KtXMasSealWnd.h"

void KtConsole::CreateDebugConsole() {
    guard(KtConsole::CreateDebugConsole);
    m_pDebugConsole = ConstructObject<KtDebugConsole>();
    check(m_pDebugConsole);
    if (!AttachChild(m_pDebugConsole, 0x2800000)) return;
    KtWnd* debug = m_pDebugConsole;
    debug->SetWindowSizeRel(1.f, 0.f, 0, 17);
    debug->SetAnchor(7, 0, 0);
    debug->HideWindow();
    unguard;
}

void KtConsole::CreateGMPetitionWnd() {
    guard(KtConsole::CreateGMPetitionWnd);
    KtGMPetitionWnd* petition = ConstructObject<KtGMPetitionWnd>();
    if (!petition) return;
    KtRect client;
    GetClientRect(client);
    // At the left edge, remembered from the left and from the vertical middle.
    petition->SetPosition(0, appTrunc(client.height) / 2 - 252, 310, 412, 1, 0, 5);
    if (!AttachChild(petition, 1)) return;
    petition->SetWindowTitle(472);
    petition->SetSaveWnd(1, 0);
    m_pGMPetitionWnd = petition;
    unguard;
}

void KtConsole::CreateXMasSealWnd() {
    guard(KtConsole::CreateXMasSealWnd);
    KtXMasSealWnd* seal = ConstructObject<KtXMasSealWnd>();
    if (!seal) return;
    KtRect client;
    GetClientRect(client);
    // At the centre, remembered from the left and from the top.
    seal->SetPosition(appTrunc(client.width) / 2 - 167, appTrunc(client.height) / 2 - 178, 334, 354, 1, 0, 3);
    if (!AttachChild(seal, 0x1001)) return;
    seal->SetSaveWnd(1, 0);
    seal->SetWindowTitle(2);
    m_pXMasSealWnd = seal;
    unguard;
}
