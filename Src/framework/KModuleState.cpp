/*
 * Holds the single module state and manages the lifetime of the raw pointers in it. A kept handle
 * stores its own list position in DetachedIndex, or -1 when off the list, so it can be removed
 * without a search.
 */
#include "KModuleState.h"

#include "QxParamStack.h"
#include "UParamStack.h"
#include "UWindowHandle.h"

KModuleState& KModule() {
    static KModuleState s_state;
    return s_state;
}

void KModuleState::KeepDetachedHandle(UWindowHandle* handle) {
    if (!handle || handle->DetachedIndex >= 0) return;
    handle->DetachedIndex = DetachedHandles.AddItem(handle);
}

// The stored index is checked against the list, so a handle that is not on it is ignored.
void KModuleState::ForgetDetachedHandle(UWindowHandle* handle) {
    const INT at = handle ? handle->DetachedIndex : -1;
    if (at < 0 || at >= DetachedHandles.Num() || DetachedHandles(at) != handle) return;
    // The last handle takes the place of the one that leaves.
    UWindowHandle* last = DetachedHandles.Last();
    DetachedHandles(at) = last;
    last->DetachedIndex = at;
    DetachedHandles.Remove(DetachedHandles.Num() - 1);
    // Must come after the move above: when the handle is itself the last one, that step has just
    // set its index again.
    handle->DetachedIndex = -1;
}

void KModuleState::ReleaseDetachedHandles() {
    // Each handle's destructor takes it off the list, so the list is emptied before deleting.
    TArray<UWindowHandle*> handles = DetachedHandles;
    DetachedHandles.Empty();
    for (UWindowHandle* handle : handles) handle->DetachedIndex = -1;
    for (INT i = 0; i < handles.Num(); ++i) {
        UWindowHandle* handle = handles(i);
        handle->RemoveFromRoot();
        delete handle;
    }
}

void KModuleState::ReleaseSharedResultStack() {
    if (SharedResult && UObject::IsValidObject(SharedResult)) SharedResult->SetStack(nullptr);
    if (SharedResultStack) {
        SharedResultStack->Clear();
        delete SharedResultStack;
        SharedResultStack = nullptr;
    }
}

// Both releases run first because the assignment would merely overwrite the raw pointers.
void KModuleState::Reset() {
    ReleaseDetachedHandles();
    ReleaseSharedResultStack();
    *this = KModuleState();
}
