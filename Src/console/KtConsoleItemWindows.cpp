// The native inventory and skill windows of the root: made once, hidden, at the right edge of the
// screen (the inventory outermost, the skill window beside it). Scripts show and move them by
// name; the console's item and skill list packets fill them.
#include "KtConsole.h"

#include "EngineGlobals.h"
#include "KtInventoryWnd.h"
#include "KtMagicSkillWnd.h"

namespace {
enum : INT { InventoryWidth = 256, InventoryHeight = 401, SkillWidth = 257, SkillHeight = 330, Margin = 8, Top = 40 };

template <class T>
KtWnd* MakeHidden(KtConsole& root, INT x, INT y, INT w, INT h) {
    KtWnd* window = root.MakeChild<T>(KtChildPlace{0, x, y, w, h, KWS_TOOLTIP});
    if (window) window->HideWindow();
    return window;
}
}  // namespace

void KtConsole::CreateItemWindows() {
    guard(KtConsole::CreateItemWindows);
    const INT inventoryX = GJovScreenX - InventoryWidth - Margin;
    m_pInventoryWnd = MakeHidden<KtInventoryWnd>(*this, inventoryX, Top, InventoryWidth, InventoryHeight);
    m_pMagicSkillWnd = MakeHidden<KtMagicSkillWnd>(*this, inventoryX - SkillWidth - Margin, Top, SkillWidth, SkillHeight);
    unguard;
}
