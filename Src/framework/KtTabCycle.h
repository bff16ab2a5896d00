// A Tab order as a cycle: each window of the ring gets the next one as its successor and the one
// before as its predecessor, the last leading back to the first. Windows without a handle (not
// made) are left out of the ring.
#pragma once

#include "KtWnd.h"

#include <initializer_list>

inline void KtSetTabCycle(std::initializer_list<KtWnd*> windows) {
    TArray<KtWnd*> ring;
    for (KtWnd* window : windows)
        if (window && window->GetHandle()) ring.AddItem(window);
    const INT n = ring.Num();
    if (n < 2) return;
    for (INT i = 0; i < n; ++i) ring(i)->SetTabOrder(ring((i + 1) % n)->GetHandle(), ring((i + n - 1) % n)->GetHandle());
}
