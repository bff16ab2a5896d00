// The children of a window as they stand when a walk starts, each with its handle's serial, so
// that a handler which destroys, adds or reorders windows during the walk changes neither which
// children the walk visits nor makes it touch a dead one. Small lists stay on the stack.
#pragma once

#include "KtWnd.h"
#include "KtWndHandle.h"

#include <vector>

class KtChildSnapshot {
public:
    enum EOrder { TopDown, BottomUp };

    KtChildSnapshot(const KtWnd* window, EOrder order) {
        if (!window) return;
        if (order == TopDown)
            for (KtWnd::ChildNode* n = window->GetChildHead(); n; n = n->next) Add(n->handle);
        else
            for (KtWnd::ChildNode* n = window->GetChildTail(); n; n = n->prev) Add(n->handle);
    }
    KtChildSnapshot(const KtChildSnapshot&) = delete;
    KtChildSnapshot& operator=(const KtChildSnapshot&) = delete;

    INT Num() const { return m_num; }
    KtWndHandle* Handle(INT i) const { return At(i).handle; }
    // The child's window while its handle still stands for it (registered, valid, same serial).
    KtWnd* Live(INT i) const { return At(i).Live(); }

private:
    static constexpr INT InlineCount = 24;
    void Add(KtWndHandle* h) {
        if (m_num < InlineCount) m_inline[m_num] = KtWndRef(h);
        else m_more.emplace_back(h);
        ++m_num;
    }
    const KtWndRef& At(INT i) const { return i < InlineCount ? m_inline[i] : m_more[(size_t)(i - InlineCount)]; }

    KtWndRef m_inline[InlineCount];
    std::vector<KtWndRef> m_more;
    INT m_num = 0;
};
