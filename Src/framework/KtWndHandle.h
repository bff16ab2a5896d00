// The record by which windows and the root refer to a window. The root takes it from the handle
// pool at registration and gives it back at unregistration. The pool never frees its memory, so
// a handle may be read after it was given back: its serial then differs from the one a holder
// kept, and Registered is 0 until the record is handed out again.
#pragma once

#include "KWindowApi.h"

class KtWnd;
class KtAbstractMain;

struct KtWndHandle;

// One node of a window's child list.
struct KtWndChildNode {
    KtWndHandle* handle = nullptr;
    KtWndChildNode* prev = nullptr;
    KtWndChildNode* next = nullptr;
    const KtWnd* owner = nullptr;  // the window whose list holds the node
    // Nodes come from blocks of their own, so that the nodes of one window's children lie side
    // by side and a walk down the list reads a few cache lines instead of one per child.
    static void* operator new(size_t size);
    static void operator delete(void* node, size_t size) noexcept;
};

struct KWINDOW_API KtWndHandle {
    // What a walk's check that the handle still stands for its window reads, at the front: with
    // 48-byte handles side by side in their pool, these 24 bytes of four handles in a row lie in
    // three cache lines.
    KtWnd* window = nullptr;
    KtAbstractMain* root = nullptr;
    // Counts the times this record was given back to the pool.
    unsigned Serial = 0;
    unsigned char valid = 0;
    // 1 from registration until unregistration.
    unsigned char Registered = 0;
    // 1 once a window's Tab order named this handle: its unregistration then clears the Tab
    // links to it in every window; a handle no link ever named skips that walk.
    unsigned char TabLinked = 0;
    // Relinked: 1 once the handle was linked into a child list while it still had a node in one
    // (the same list or another): it may then stand in more than one list, and unlinking it walks
    // the lists. Without it, a handle whose Node is null is in no child list.
    // NoTextInputBelow: 1 while neither the window nor any window linked below it can be a
    // text-input window: its class says it never is one (KtWnd::SetNeverTextInput), it was linked
    // with no children, and every child linked under it since was marked the same way. The search
    // for the first text field passes by a marked window and its subtree.
    unsigned char Relinked : 1 = 0;
    unsigned char NoTextInputBelow : 1 = 0;
    KtWndHandle* parent = nullptr;
    // The place of the handle in its root's list of all windows, and its node in its parent's
    // child list (null while in none): unregistering finds both without a search.
    KtWndChildNode* Node = nullptr;
    INT AllIndex = -1;
    // The slot of a top-level window in its root's index for the mouse (-1: none).
    INT TopSlot = -1;

    // A handle from the pool (fields at their defaults, Serial kept).
    static KtWndHandle* Allocate();
    // Gives the handle back: it stops being registered and its serial moves on.
    static void Release(KtWndHandle* handle);
};

static_assert(sizeof(KtWndHandle) == 48, "three handles in two cache lines");

// A handle and its serial, taken while the handle stood for a window: the window is still the
// one it was while the serial holds and the handle still has it.
struct KtWndRef {
    KtWndHandle* handle = nullptr;
    unsigned serial = 0;
    KtWndRef() = default;
    explicit KtWndRef(KtWndHandle* h) : handle(h), serial(h ? h->Serial : 0) {}
    KtWnd* Live() const { return LiveAt(handle, serial); }
    static KtWnd* LiveAt(const KtWndHandle* h, unsigned serial) {
        return (h && h->Serial == serial && h->Registered && h->valid) ? h->window : nullptr;
    }
};
