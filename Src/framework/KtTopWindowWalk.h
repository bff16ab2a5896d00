// A walk over the root's top-level windows that handlers may change under it (a paint or a key
// that registers or unregisters top-level windows). The walk reads the root's list in place and
// visits the windows as the list stood when it began: the root, before it changes its list, hands
// every walk under way a copy of the list as it still stands, and those walks go on from their
// copies. So a pass copies nothing unless its handlers change the list, and then only once.
// Each window visited is still to be checked alive by the walker.
#pragma once

#include "Core.h"

struct KtWndHandle;

class KtTopWindowWalk {
public:
    enum EOrder { BottomUp, TopDown };

    // walks: the root's chain of the walks under way (innermost first); list: the root's list.
    KtTopWindowWalk(KtTopWindowWalk*& walks, const TArray<KtWndHandle*>& list, EOrder order)
        : m_walks(walks), m_outer(walks), m_list(&list), m_num(list.Num()), m_order(order) {
        walks = this;
    }
    ~KtTopWindowWalk() { m_walks = m_outer; }
    KtTopWindowWalk(const KtTopWindowWalk&) = delete;
    KtTopWindowWalk& operator=(const KtTopWindowWalk&) = delete;

    INT Num() const { return m_num; }
    // The i-th window of the walk's order.
    KtWndHandle* operator[](INT i) const { return (*m_list)(m_order == BottomUp ? i : m_num - 1 - i); }

    // Called by the root just before its list changes: each walk under way that still reads the
    // list in place keeps a copy of it (the list as the walk began: nothing changed it since).
    static void KeepList(KtTopWindowWalk* walks, const TArray<KtWndHandle*>& list) {
        for (KtTopWindowWalk* w = walks; w; w = w->m_outer)
            if (w->m_list == &list) {
                w->m_kept = list;
                w->m_list = &w->m_kept;
            }
    }

private:
    KtTopWindowWalk*& m_walks;
    KtTopWindowWalk* m_outer;
    const TArray<KtWndHandle*>* m_list;
    TArray<KtWndHandle*> m_kept;
    INT m_num;
    EOrder m_order;
};
