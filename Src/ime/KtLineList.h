// The lines of a multi-line edit: a doubly linked list of line texts that remembers the node it
// reached last, so that walks to the same or a neighbouring line cost at most one step.
#pragma once

#include "KWindowApi.h"
#include "FString.h"

struct KWINDOW_API KtLineNode {
    FString Text;
    KtLineNode* Prev = nullptr;
    KtLineNode* Next = nullptr;
};

class KWINDOW_API KtLineList {
public:
    KtLineList() = default;
    ~KtLineList();
    KtLineList(const KtLineList&) = delete;
    KtLineList& operator=(const KtLineList&) = delete;

    // The node of line index, or null; the cache stays on the node reached.
    KtLineNode* GetAt(INT index);
    // A new empty line at index (-1: appended); 1, or 0 for an index out of range.
    INT InsertAt(INT index);
    void RemoveAt(INT index);
    void RemoveAll();
    // The lengths of all lines added (the cache ends on the last line).
    INT GetTotalLength();
    INT GetCount() const { return m_nCount; }
    INT GetCachedIndex() const { return m_nCachedIndex; }

private:
    INT m_nCount = 0;
    KtLineNode* m_pHead = nullptr;
    KtLineNode* m_pCached = nullptr;
    KtLineNode* m_pTail = nullptr;
    INT m_nCachedIndex = 0;
};
