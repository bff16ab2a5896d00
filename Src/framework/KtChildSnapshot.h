// The children of a window as they stand when a walk starts, each with its handle's serial, so
// that a handler which destroys, adds or reorders windows during the walk changes neither which
// children the walk visits nor makes it touch a dead one. Small lists stay on the stack; a long
// one (the native root window's hundreds of windows, every frame) takes the buffer that the last
// long one gave back when it went, so that a frame allocates nothing once that buffer has grown.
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
    ~KtChildSnapshot() {
        // The larger of the two buffers is kept for the next long list.
        if (m_num > InlineCount && m_more.capacity() > Spare().capacity()) {
            m_more.clear();
            m_more.swap(Spare());
        }
    }
    KtChildSnapshot(const KtChildSnapshot&) = delete;
    KtChildSnapshot& operator=(const KtChildSnapshot&) = delete;

    INT Num() const { return m_num; }
    KtWndHandle* Handle(INT i) const { return At(i).handle; }
    // The child's window while its handle still stands for it (registered, valid, same serial).
    KtWnd* Live(INT i) const { return At(i).Live(); }

private:
    static constexpr INT InlineCount = 24;
    // A plain pair, so that the inline slots are not cleared for every walk (most windows have
    // no children, or a few).
    struct FEntry {
        KtWndHandle* handle;
        unsigned serial;
        KtWnd* Live() const { return KtWndRef::LiveAt(handle, serial); }
    };
    // The buffer that a long snapshot gave back (empty, with its capacity).
    static std::vector<FEntry>& Spare() {
        static std::vector<FEntry> spare;
        return spare;
    }
    void Add(KtWndHandle* h) {
        const FEntry e{h, h ? h->Serial : 0u};
        if (m_num < InlineCount) {
            m_inline[m_num] = e;
        } else {
            if (m_num == InlineCount) m_more.swap(Spare());
            m_more.push_back(e);
        }
        ++m_num;
    }
    const FEntry& At(INT i) const { return i < InlineCount ? m_inline[i] : m_more[(size_t)(i - InlineCount)]; }

    FEntry m_inline[InlineCount];
    std::vector<FEntry> m_more;
    INT m_num = 0;
};
