#include "KtConsole.h"

#include "KtLobbyWnd.h"
#include "KtPawnCreateWnd.h"

namespace {
// Registered, anchored top left and sized with the root window but for its bottom 52 pixels.
template <class T>
T* MakeScreen(KtConsole& root, DWORD style) {
    T* screen = ConstructObject<T>();
    if (!screen) return nullptr;
    if (!root.AttachChild(screen, style)) return nullptr;
    screen->SetAnchor(1, 0, 0);
    screen->SetWindowSizeRel(1.0f, 1.0f, 0, -52);
    return screen;
}
}  // namespace

void KtConsole::CreateLobbyWnds() {
    guard(KtConsole::CreateLobbyWnds);
    m_pLobbyWnd = MakeScreen<KtLobbyWnd>(*this, 0x6000008);
    m_pPawnCreateWnd = MakeScreen<KtPawnCreateWnd>(*this, 0x6000000);
    unguard;
}
