// Requests about skills, macros and quick slots that have rules of their own: the quick-slot
// deletion and registration honour the option that locks the quick-slot window.
#include "KConsoleWnd.h"

#include "KtOptionManager.h"
#include "NetworkInterface.h"

UBOOL KConsoleWnd::IsShortcutWndLocked() const {
    UBOOL locked = 0;
    if (m_pOptionManager) m_pOptionManager->GetOptionBool(u"Game", u"IsLockShortcutWnd", locked);
    return locked;
}

INT KConsoleWnd::RequestShortCutDel(QxParamStack& Stack) {
    NetworkInterface* network = GetNetwork();
    if (!network || IsShortcutWndLocked()) return 0;
    return network->RequestShortCutDel(Stack);
}

void KConsoleWnd::RequestShortCutReg(QxParamStack& stack) {
    if (IsShortcutWndLocked()) return;
    if (NetworkInterface* network = GetNetwork()) network->RequestShortCutReg(stack);
    PlayInterfaceSound(3);
}
