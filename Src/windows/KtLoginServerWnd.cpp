/*
 * Stacks the server list above the server information page; it creates both children and passes
 * Clear on to the list.
 */
#include "KtLoginServerWnd.h"

#include "KtChildTable.h"
#include "KtServerInfoWnd.h"
#include "KtServerSelectWnd.h"

IMPLEMENT_CLASS(KtLoginServerWnd)

namespace {
template <class T>
KtWnd* Make(KtWnd& owner, const KtChildRow& row) {
    // Each window class gets its own instance of this template, whose address serves as the row's
    // kind; the row supplies position and size.
    return owner.MakeChild<T>(row.Place());
}
}  // namespace

INT KtLoginServerWnd::OnCreate() {
    guard(KtLoginServerWnd::OnCreate);
    KtWnd::OnCreate();
    using W = KtLoginServerWnd;
    static const KtChildRow children[] = {
        // kind                  id  x  y    w    h    textures caption keep
        {&Make<KtServerSelectWnd>, 0, 0, 0,   316, 330, {},      -1,     KtKeep<&W::m_pServerSelectWnd>},
        {&Make<KtServerInfoWnd>,   0, 0, 337, 316, 205, {},      -1,     KtKeep<&W::m_pServerInfoWnd>},
    };
    KtMakeChildren(*this, children);
    return 1;
    unguard;
}

INT KtLoginServerWnd::OnDestroy() {
    m_pServerSelectWnd = nullptr;
    m_pServerInfoWnd = nullptr;
    return KtWnd::OnDestroy();
}

void KtLoginServerWnd::Clear() {
    // The information page is left as it is.
    if (m_pServerSelectWnd) m_pServerSelectWnd->Clear();
}
