// The console's ways out of the game that the scripts and the system dialog box share: quitting
// and going back to the character selection.
#include "KConsoleWnd.h"

#include "FQxReplayManager.h"
#include "KtConsole.h"
#include "NetworkInterface.h"
#include "QxParamStack.h"
#include "UEngine.h"

void KConsoleWnd::RequestQuitGame() {
    if (NetworkInterface* network = GetNetwork()) network->RequestQuitGame();
    if (m_Engine && m_Engine->ReplayManager) m_Engine->ReplayManager->OnSaveStop();
}

void KConsoleWnd::RestartGame() {
    guard(KConsoleWnd::RestartGame);
    if (KtConsole* root = GetConsoleWnd()) {
        root->ResetMessenger();
        if (KtWnd* messenger = root->GetMessengerWnd()) messenger->HideWindow();
    }
    QxParamStack stack(10);
    RequestRestart(stack);
    unguard;
}
