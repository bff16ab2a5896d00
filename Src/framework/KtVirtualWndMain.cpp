// KtVirtualWndMain: registration and the root's lists.
#include "KtVirtualWndMain.h"

#include "KModuleState.h"
#include "KtGDevice.h"
#include "KtWnd.h"

IMPLEMENT_CLASS(KtVirtualWndMain)

KtVirtualWndMain::KtVirtualWndMain() {
    m_pGDevice = ConstructObject<KtGDevice>(KtGDevice::StaticClass(), GetOuter());
    if (m_pGDevice) m_pGDevice->LoadResources();
}

KtVirtualWndMain::~KtVirtualWndMain() {
    DestroyCursors();
    DestroyGDevice();
    // Handles still registered at this point are freed with the root.
    for (KtWndHandle* h : m_AllWnds) {
        // The window is detached only if it still points to this handle, so that a window
        // outliving the root does not keep a released one.
        if (UObject::IsValidObject(h->window) && h->window->GetHandle() == h) h->window->DetachHandle();
        KtWndHandle::Release(h);
    }
    m_AllWnds.Empty();
    ConditionalDestroy();
}

KtWndHandle* KtVirtualWndMain::RegisterKWindow(KtWnd* window, DWORD style, KtWndHandle* parent) {
    guard(KtVirtualWndMain::RegisterKWindow);
    if (!window) return nullptr;
    if (m_nWindowCount >= (DWORD)m_nWindowLimit) {
        GWarn->Logf(NAME_Warning, u"The window table is full (%d windows): a %s is not made", m_nWindowLimit,
                    window->GetClass() ? *window->GetClass()->GetCppName() : u"window");
        return nullptr;
    }
    KtWndHandle* h = KtWndHandle::Allocate();
    h->Registered = 1;
    h->valid = 1;
    h->window = window;
    // The style is set before the stuckable test below, which reads it back from the window.
    window->SetWindowStyle(style);
    h->root = this;
    h->parent = parent;
    // The handle remembers its place in the list, so that unregistering finds it without a search.
    h->AllIndex = m_AllWnds.AddItem(h);
    ++m_nWindowCount;
    if (window->GetWindowStyle() & KWS_STUCKABLE) AddStuckableWindow(h);
    if (!parent) {
        KeepTopWindowsForWalks();
        m_TopWnds.AddItem(h);
        m_PointerIndex.Add(h);
    } else {
        MarkScrollWndHolder(window, parent);
    }
    return h;
    unguard;
}

void KtVirtualWndMain::UnRegisterKWindow(KtWndHandle* handle) {
    guard(KtVirtualWndMain::UnRegisterKWindow);
    if (!IsRegistered(handle)) return;
    if (!handle->parent) {
        // Must come before the removal: a walk under way keeps its starting count, and with 5
        // windows it would otherwise index a list of 4.
        KeepTopWindowsForWalks();
        m_TopWnds.RemoveItem(handle);
        m_PointerIndex.Remove(handle);
    }
    m_StuckableWnds.RemoveItem(handle);
    m_CapturedWnds.RemoveItem(handle);
    // The handler runs while the handle is still registered and in m_AllWnds, but already out of
    // the top-level, stuckable and captured lists. The lists cleaned below come after it, so what
    // the handler adds to the modal stack or the focus is taken off too.
    if (handle->window) handle->window->DispatchWndMsg(WM_DESTROY, 0, 0);
    // A window destroyed without leaving the modal stack, the focus or another window's Tab
    // order leaves no freed handle behind there.
    m_ModalWnds.RemoveItem(handle);
    KModuleState& state = KModule();
    if (state.FocusedHandle == handle) state.FocusedHandle = nullptr;
    // The flag spares the pass over all windows for a handle that is in no Tab order.
    if (handle->TabLinked)
        for (KtWndHandle* other : m_AllWnds)
            if (other != handle && other->window) other->window->ForgetTabHandle(handle);
    // The last handle takes the place of the one that goes: the list's order is not kept.
    const INT at = handle->AllIndex;
    // Removing index 1 of 5 moves the handle at 4 to index 1 and corrects its AllIndex. When the
    // handle is itself the last one, it is written onto itself and then cut off.
    if (at >= 0 && at < m_AllWnds.Num() && m_AllWnds(at) == handle) {
        KtWndHandle* last = m_AllWnds.Last();
        m_AllWnds(at) = last;
        last->AllIndex = at;
        m_AllWnds.Remove(m_AllWnds.Num() - 1);
        --m_nWindowCount;
    }
    // Cleared before the release, so that IsRegistered refuses a pointer still held elsewhere.
    handle->Registered = 0;
    // The handle goes back to the pool: walks that found windows alive check again.
    UObject::NoteLifeEnded();
    if (handle->window && UObject::IsValidObject(handle->window) && handle->window->GetHandle() == handle)
        handle->window->DetachHandle();
    KtWndHandle::Release(handle);
    unguard;
}

KtWndHandle* KtVirtualWndMain::FindKWindow(INT x, INT y) {
    // The list begins with the bottom window, so where several windows answer for the point, the
    // lowest of them is returned.
    for (INT i = 0; i < m_TopWnds.Num(); ++i)
        if (KtWndHandle* h = FindPointingWindow(m_TopWnds(i), x, y, 1)) return h;
    return nullptr;
}

UBOOL KtVirtualWndMain::IsTopWindowAt(INT x, INT y, KtWndHandle* handle) {
    if (!LiveWindow(handle)) return 0;
    // Each top-level window is asked on its own, so the answer is true even if another one also
    // holds the point.
    for (INT i = 0; i < m_TopWnds.Num(); ++i)
        if (FindPointingWindow(m_TopWnds(i), x, y, 1) == handle) return 1;
    return 0;
}

void KtVirtualWndMain::ClearFocus() {
    // The loop runs over a copy, so it does not depend on the list staying unchanged while focus
    // is released; LiveWindow checks each handle again at its turn.
    TArray<KtWndHandle*> all = m_AllWnds;
    for (KtWndHandle* h : all)
        if (KtWnd* w = LiveWindow(h))
            if (w->IsFocused()) w->ReleaseFocus();
}

void KtVirtualWndMain::AddModalWindow(KtWndHandle* handle) {
    // Unlike the captured and stuckable lists, this one takes a handle again if it is added twice.
    if (handle) m_ModalWnds.AddItem(handle);
}

void KtVirtualWndMain::DeleteModalWindow(KtWndHandle* handle) {
    if (!handle) return;
    m_ModalWnds.RemoveItem(handle);
    // The focus goes to the modal window added last among those left; with none left it is not
    // touched here.
    if (m_ModalWnds.Num() > 0)
        if (KtWnd* w = LiveWindow(m_ModalWnds.Last())) w->SetFocus();
}

void KtVirtualWndMain::AddCapturedWindow(KtWndHandle* handle) {
    if (handle) m_CapturedWnds.AddUniqueItem(handle);
}

void KtVirtualWndMain::DeleteCapturedWindow(KtWndHandle* handle) {
    if (handle) m_CapturedWnds.RemoveItem(handle);
}

void KtVirtualWndMain::AddStuckableWindow(KtWndHandle* handle) {
    if (handle) m_StuckableWnds.AddUniqueItem(handle);
}

void KtVirtualWndMain::DeleteStuckableWindow(KtWndHandle* handle) {
    if (handle) m_StuckableWnds.RemoveItem(handle);
}
