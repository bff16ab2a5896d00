/*
 * Keeps text lines in a doubly linked list that owns its nodes and remembers the last node reached
 * with its index. GetAt walks from that cached node or from an end, whichever is nearer, so
 * neighbouring lookups are short. Methods that walk or relink the list must keep the cached node
 * and index in step, because the next GetAt trusts the pair.
 */
#include "KtLineList.h"

KtLineList::~KtLineList() {
    for (KtLineNode* node = m_pHead; node;) {
        KtLineNode* next = node->Next;
        delete node;
        node = next;
    }
}

KtLineNode* KtLineList::GetAt(INT index) {
    if (index < 0 || index >= m_nCount || !m_pCached) return nullptr;
    if (index == m_nCachedIndex) return m_pCached;
    auto forward = [&](INT steps) -> KtLineNode* {
        for (INT i = 0; i < steps; ++i) {
            if (!m_pCached->Next) return nullptr;
            m_pCached = m_pCached->Next;
            if (m_nCachedIndex < m_nCount - 1) ++m_nCachedIndex;
        }
        return m_pCached;
    };
    auto back = [&](INT steps) -> KtLineNode* {
        for (INT i = 0; i < steps; ++i) {
            if (!m_pCached->Prev) return nullptr;
            m_pCached = m_pCached->Prev;
            if (m_nCachedIndex > 0) --m_nCachedIndex;
        }
        return m_pCached;
    };
    if (index > m_nCachedIndex) {
        const INT d = index - m_nCachedIndex, e = m_nCount - index - 1;
        if (d <= e) return forward(d);
        m_pCached = m_pTail;
        m_nCachedIndex = m_nCount - 1;
        return back(e);
    }
    const INT d = m_nCachedIndex - index;
    if (index <= d) {
        m_pCached = m_pHead;
        m_nCachedIndex = 0;
        return forward(index);
    }
    return back(d);
}

INT KtLineList::InsertAt(INT index) {
    // -1 appends, and so does an index equal to the count.
    if (index < -1 || index > m_nCount) return 0;
    KtLineNode* node = new KtLineNode;
    if (index == -1) index = m_nCount;
    const UBOOL wasEmpty = m_nCount == 0;
    // This lookup also moves the cache to the line before the new one.
    KtLineNode* before = index > 0 ? GetAt(index - 1) : nullptr;
    KtLineNode* after = before ? before->Next : m_pHead;
    node->Prev = before;
    node->Next = after;
    if (before) before->Next = node;
    else m_pHead = node;
    if (after) after->Prev = node;
    else m_pTail = node;
    if (wasEmpty) {
        m_pCached = node;
        m_nCachedIndex = 0;
    } else if (index <= m_nCachedIndex) {
        // The cached node now stands one place further on, as when inserting at 0.
        ++m_nCachedIndex;
    }
    ++m_nCount;
    return 1;
}

void KtLineList::RemoveAt(INT index) {
    KtLineNode* node = GetAt(index);
    if (!node) return;
    node->Text.Empty();
    // The cache must leave the node before it is deleted. Without a previous line it takes the
    // next one, which inherits the removed index.
    if (node->Prev) {
        m_pCached = node->Prev;
        m_nCachedIndex = index - 1;
    } else {
        m_pCached = node->Next;
        m_nCachedIndex = index;
    }
    if (node->Prev) node->Prev->Next = node->Next;
    else m_pHead = node->Next;
    if (node->Next) node->Next->Prev = node->Prev;
    else m_pTail = node->Prev;
    delete node;
    --m_nCount;
    if (m_nCount == 0) {
        m_pCached = nullptr;
        m_nCachedIndex = 0;
    }
}

void KtLineList::RemoveAll() {
    while (m_nCount > 0) RemoveAt(0);
    m_pHead = m_pCached = m_pTail = nullptr;
    m_nCachedIndex = 0;
}

INT KtLineList::GetTotalLength() {
    INT total = 0;
    for (KtLineNode* node = m_pHead; node; node = node->Next) {
        total += node->Text.Len();
        m_pCached = node;
    }
    // The walk left the cache on the last node, so the index has to follow.
    if (m_nCount > 0) m_nCachedIndex = m_nCount - 1;
    return total;
}
