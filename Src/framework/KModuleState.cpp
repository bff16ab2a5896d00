#include "KModuleState.h"

#include "UWindowHandle.h"

KModuleState& KModule() {
    static KModuleState s_state;
    return s_state;
}

void KModuleState::KeepDetachedHandle(UWindowHandle* handle) {
    if (handle) DetachedHandles.AddUniqueItem(handle);
}

void KModuleState::ForgetDetachedHandle(UWindowHandle* handle) { DetachedHandles.RemoveItem(handle); }

void KModuleState::ReleaseDetachedHandles() {
    // Each handle's destructor takes it off the list, so the list is emptied before deleting.
    TArray<UWindowHandle*> handles = DetachedHandles;
    DetachedHandles.Empty();
    for (INT i = 0; i < handles.Num(); ++i) {
        UWindowHandle* handle = handles(i);
        handle->RemoveFromRoot();
        delete handle;
    }
}

void KModuleState::Reset() {
    ReleaseDetachedHandles();
    *this = KModuleState();
}
