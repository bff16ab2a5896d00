#include "UWindowHandle.h"

#include "KModuleState.h"

IMPLEMENT_CLASS(UWindowHandle)

UWindowHandle::~UWindowHandle() {
    // Only a detached handle is on the module's list; whoever frees it first (the module reset
    // or the object system) takes it off, so the list never holds a freed handle.
    if (m_bDetached) KModule().ForgetDetachedHandle(this);
}

void UWindowHandle::DetachFromWindow() {
    m_pTargetWnd = nullptr;
    if (m_nScriptHolds <= 0) {
        RemoveFromRoot();
        delete this;
        return;
    }
    if (m_bDetached) return;
    m_bDetached = 1;
    KModule().KeepDetachedHandle(this);
}

void UWindowHandle::ReleaseScriptHold() {
    if (m_nScriptHolds > 0) --m_nScriptHolds;
    if (m_nScriptHolds > 0 || !m_bDetached) return;
    RemoveFromRoot();
    delete this;
}
