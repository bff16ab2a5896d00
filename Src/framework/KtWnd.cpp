#include "KtWnd.h"

#include "KtChildSnapshot.h"

#include "KConsoleServices.h"
#include "KControl.h"
#include "KModuleState.h"
#include "KtAbstractMain.h"
#include "KtPositionInfo.h"
#include "KtRelativeSize.h"
#include "KtTextureAsker.h"
#include "KtTooltip.h"
#include "UUIScript.h"
#include "UWindowHandle.h"

IMPLEMENT_CLASS(KtWnd)

namespace {

// The handle goes with its window, unless a script object still holds it: then it loses its
// window and lives until its last holder lets go (UWindowHandle::DetachFromWindow). The handle
// may already have been freed by the object system (which frees it before its older window), so
// it is touched only while it is a live object that still stands for this window.
void DetachScriptHandle(const KtWnd* window, UWindowHandle*& handle) {
    if (handle && UObject::IsValidObject(handle) && handle->GetTargetWnd() == window) handle->DetachFromWindow();
    handle = nullptr;
}

DWORD StyleOf(const KtWndHandle* h) { return (h && h->window) ? h->window->GetKWindowStyle() : 0; }

// Counts the windows that took KWS_ALWAYSONBACK (see KtWnd::MayHaveBackChild).
QWORD GBackStyleGeneration = 1;


}  // namespace

KtWnd::KtWnd() {}

KtWnd::~KtWnd() {
    ConditionalDestroy();
    LeaveTickList();
    ReleaseAnchorLinks();
    LeaveStuckPartners();
    delete m_pRelativeSize;
    m_pRelativeSize = nullptr;
    delete m_pTooltip;
    m_pTooltip = nullptr;
    if (m_pDefaultPosition && UObject::IsValidObject(m_pDefaultPosition)) delete m_pDefaultPosition;
    m_pDefaultPosition = nullptr;
    // A window deleted without being destroyed lets go of its script handle the same way.
    DetachScriptHandle(this, m_pScriptHandle);
    // A window deleted while still registered leaves its handle pointing at nothing, so that
    // the root and the other windows skip it instead of reaching a deleted object.
    if (m_pHandle && m_pHandle->window == this) {
        m_pHandle->window = nullptr;
        m_pHandle->valid = 0;
        UObject::NoteLifeEnded();
        NoteTopWindowChange();
    }
    // A window deleted without being unregistered still frees its child nodes.
    while (m_pChildHead) {
        ChildNode* next = m_pChildHead->next;
        FreeNode(m_pChildHead);
        m_pChildHead = next;
    }
    m_pChildTail = nullptr;
}

void KtWnd::FreeNode(ChildNode* node) {
    // Handles are never freed, so the handle is readable; it forgets only its own node.
    if (node->handle && node->handle->Node == node) node->handle->Node = nullptr;
    delete node;
}

// ---------------------------------------------------------------------------------------------
// Child list

KtWnd::ChildNode* KtWnd::FindNode(KtWndHandle* child) const {
    if (child && child->Node && child->Node->owner == this) return child->Node;
    for (ChildNode* n = m_pChildHead; n; n = n->next)
        if (n->handle == child) return n;
    return nullptr;
}

void KtWnd::CountBackChild(const ChildNode* node, INT delta) {
    if (m_nBackCountGeneration == GBackStyleGeneration && (StyleOf(node->handle) & KWS_ALWAYSONBACK))
        m_nBackChildren += delta;
}

bool KtWnd::MayHaveBackChild() {
    if (m_nBackCountGeneration != GBackStyleGeneration) {
        // A window took the style since the list was counted: count every child again.
        m_nBackChildren = 0;
        for (const ChildNode* n = m_pChildHead; n; n = n->next)
            if (StyleOf(n->handle) & KWS_ALWAYSONBACK) ++m_nBackChildren;
        m_nBackCountGeneration = GBackStyleGeneration;
    }
    return m_nBackChildren > 0;
}

void KtWnd::Unlink(ChildNode* node) {
    CountBackChild(node, -1);
    NoteHitChange();
    if (node->prev) node->prev->next = node->next;
    else m_pChildHead = node->next;
    if (node->next) node->next->prev = node->prev;
    else m_pChildTail = node->prev;
    node->prev = node->next = nullptr;
}

void KtWnd::LinkAtHead(ChildNode* node) {
    CountBackChild(node, 1);
    NoteHitChange();
    node->prev = nullptr;
    node->next = m_pChildHead;
    if (m_pChildHead) m_pChildHead->prev = node;
    else m_pChildTail = node;
    m_pChildHead = node;
}

void KtWnd::LinkAtTail(ChildNode* node) {
    CountBackChild(node, 1);
    NoteHitChange();
    node->next = nullptr;
    node->prev = m_pChildTail;
    if (m_pChildTail) m_pChildTail->next = node;
    else m_pChildHead = node;
    m_pChildTail = node;
}

void KtWnd::LinkBefore(ChildNode* node, ChildNode* before) {
    if (!before->prev) {
        LinkAtHead(node);
        return;
    }
    CountBackChild(node, 1);
    NoteHitChange();
    node->prev = before->prev;
    node->next = before;
    before->prev->next = node;
    before->prev = node;
}

void KtWnd::LinkAfter(ChildNode* node, ChildNode* after) {
    if (!after->next) {
        LinkAtTail(node);
        return;
    }
    CountBackChild(node, 1);
    NoteHitChange();
    node->next = after->next;
    node->prev = after;
    after->next->prev = node;
    after->next = node;
}

INT KtWnd::AddChild(KtWndHandle* child) {
    guard(KtWnd::AddChild);
    TickLinkChild(child);
    child->parent = m_pHandle;
    ChildNode* node = new ChildNode;
    node->handle = child;
    node->owner = this;
    // A handle linked here twice keeps its first node, which a search would find first.
    if (child->Node) child->Relinked = 1;
    if (!(child->Node && child->Node->owner == this)) child->Node = node;
    // A window that can never take text, linked with no children, needs no search for a text
    // field; any other child may hold one, and so may every window above it.
    const KtWnd* const window = child->window;
    if (window && window->m_bNeverTextInput && !window->m_pChildHead && !child->Relinked) child->NoTextInputBelow = 1;
    if (!child->NoTextInputBelow)
        for (KtWndHandle* h = m_pHandle; h && h->NoTextInputBelow; h = h->parent) h->NoTextInputBelow = 0;
    const DWORD style = StyleOf(child);
    if (!m_pChildHead) {
        LinkAtHead(node);
    } else if (style & KWS_ALWAYSONTOP) {
        LinkAtHead(node);
    } else if (style & KWS_ALWAYSONBACK) {
        LinkAtTail(node);
    } else {
        ChildNode* back = MayHaveBackChild() ? m_pChildHead : nullptr;
        while (back && !(StyleOf(back->handle) & KWS_ALWAYSONBACK)) back = back->next;
        if (back) LinkBefore(node, back);
        else LinkAtTail(node);
    }
    if (child->window && !child->window->GetWindowName().IsEmpty())
        m_mapChildren.Set(child->window->GetWindowName(), child->window);
    return 1;
    unguard;
}

void KtWnd::DeleteChild(KtWndHandle* child) {
    guard(KtWnd::DeleteChild);
    if (!child) return;
    KtWnd* const gone = child->window;
    if (ChildNode* node = FindNode(child)) {
        Unlink(node);
        FreeNode(node);
    }
    // The name leaves the map only with the child it stands for; another child of the same
    // name (the topmost one) is found by it from then on.
    const FString name = gone ? gone->GetWindowName() : FString();
    if (!name.IsEmpty() && m_mapChildren.FindRef(name) == gone) {
        while (m_mapChildren.Remove(name)) {}
        for (ChildNode* n = m_pChildHead; n; n = n->next) {
            KtWnd* w = n->handle ? n->handle->window : nullptr;
            if (w && w != gone && w->GetWindowName() == name) {
                m_mapChildren.Set(name, w);
                break;
            }
        }
    }
    unguard;
}

void KtWnd::GetChildren(TArray<KtWnd*>& out) const {
    out.Empty();
    for (ChildNode* n = m_pChildHead; n; n = n->next)
        if (n->handle && n->handle->window) out.AddItem(n->handle->window);
}

void KtWnd::SendToChildren(UINT message) {
    const KtChildSnapshot children(this, KtChildSnapshot::TopDown);
    for (INT i = 0; i < children.Num(); ++i)
        if (KtWnd* c = children.Live(i)) c->DispatchWndMsg(message, 0, 0);
}

KtWnd* KtWnd::FindChildByMap(const FString& name) const { return m_mapChildren.FindRef(name); }

// ---------------------------------------------------------------------------------------------
// Registration

KtWnd* KtWnd::AdoptChild(KtWnd* child, const KtChildPlace& place) {
    guard(KtWnd::AdoptChild);
    if (!child) return nullptr;
    if (KControl* control = Cast<KControl>(child)) control->SetControlID(place.Id);
    // Placed before registration, so relative to this window.
    child->SetPosition(place.X, place.Y, 0, 0, 0, 0, 0);
    child->SetWindowSize((FLOAT)place.W, (FLOAT)place.H);
    return AttachChildWnd(child, place.Style);
    unguard;
}

KtWnd* KtWnd::AttachChildWnd(KtWnd* child, DWORD style) {
    guard(KtWnd::AttachChildWnd);
    if (!child) return nullptr;
    KtWndHandle* handle = RegisterChildWindow(child, style);
    if (!handle) {
        // Nothing owns a window the tree refused: it goes at once, and nobody may use it.
        delete child;
        return nullptr;
    }
    child->SetHandle(handle);
    return child;
    unguard;
}

KtWndHandle* KtWnd::RegisterChildWindow(KtWnd* child, DWORD style) {
    guard(KtWnd::RegisterChildWindow);
    if (!m_pHandle || !m_pHandle->root || !child) return nullptr;
    KtWndHandle* h = m_pHandle->root->RegisterKWindow(child, style, m_pHandle);
    if (!h) return nullptr;
    AddChild(h);
    return h;
    unguard;
}

void KtWnd::SetHandle(KtWndHandle* handle) {
    guard(KtWnd::SetHandle);
    m_pHandle = handle;
    if (handle && handle->parent && handle->parent->window) {
        m_rect.position.x += handle->parent->window->m_rect.position.x;
        m_rect.position.y += handle->parent->window->m_rect.position.y;
    }
    NotePaintChange();
    // A class that always ticks joins the tick list once it stands in the tree.
    UpdateTickList();
    NoteTopWindowChange();
    // The textures loaded by the create step (and by the children it makes) are reported as
    // asked for by this window.
    KtTextureAsker asking(this);
    DispatchWndMsg(WM_CREATE, 0, 0);
    unguard;
}

void KtWnd::UnRegisterChildWindow(KtWndHandle* child) {
    guard(KtWnd::UnRegisterChildWindow);
    if (!child) return;
    KModuleState& state = KModule();
    if (state.FocusedHandle == child) state.FocusedHandle = nullptr;
    if (!(StyleOf(child) & KWS_KEEPLINKED)) DeleteChild(child);
    else NoteKeptTickLink();
    if (child->root) child->root->UnRegisterKWindow(child);
    unguard;
}

void KtWnd::UnRegisterAllChildWindows() {
    guard(KtWnd::UnRegisterAllChildWindows);
    while (m_pChildHead) {
        ChildNode* head = m_pChildHead;
        KtWndHandle* h = head->handle;
        KtWnd* child = h ? h->window : nullptr;
        UnRegisterChildWindow(h);
        // A child whose destroy step did not unlink it (keep-linked style) leaves here.
        if (m_pChildHead == head) {
            Unlink(head);
            FreeNode(head);
        }
        delete child;
    }
    unguard;
}

KtWnd* KtWnd::GetParentWnd() const {
    return (m_pHandle && m_pHandle->parent) ? m_pHandle->parent->window : nullptr;
}

KtWnd* KtWnd::FindChildWnd(const FString& name, INT recursive) {
    if (KtWnd* w = m_mapChildren.FindRef(name)) return w;
    if (!recursive) return nullptr;
    for (ChildNode* n = m_pChildHead; n; n = n->next)
        if (n->handle && n->handle->window)
            if (KtWnd* w = n->handle->window->FindChildWnd(name, 1)) return w;
    return nullptr;
}

KtWnd* KtWnd::GetChildWindowWithClassName(const FString& name, INT recursive) {
    const FString wanted = FString(TEXT("t")) + name;
    for (ChildNode* n = m_pChildHead; n; n = n->next) {
        KtWnd* w = n->handle ? n->handle->window : nullptr;
        if (!w) continue;
        if (wanted == w->GetClass()->GetName()) return w;
        if (recursive)
            if (KtWnd* found = w->GetChildWindowWithClassName(name, 1)) return found;
    }
    return nullptr;
}

KtWndHandle* KtWnd::FindKWindow(INT x, INT y) {
    KtAbstractMain* root = GetRoot();
    return root ? root->FindKWindow(x, y) : nullptr;
}

FString KtWnd::GetParentWndName() {
    KtWnd* parent = GetParentWnd();
    return parent ? parent->GetParentWndName() : FString();
}

// ---------------------------------------------------------------------------------------------
// Z-order

void KtWnd::SetHeadWindow(KtWndHandle* child) {
    guard(KtWnd::SetHeadWindow);
    ChildNode* node = nullptr;
    if (m_pChildHead && m_pChildHead->handle != child) {
        for (ChildNode* n = m_pChildHead->next; n; n = n->next)
            if (n->handle == child) {
                node = n;
                break;
            }
    }
    if (node) {
        Unlink(node);
        if ((StyleOf(child) & KWS_ALWAYSONTOP) || !(StyleOf(m_pChildHead ? m_pChildHead->handle : nullptr) & KWS_ALWAYSONTOP)) {
            LinkAtHead(node);
        } else {
            ChildNode* last = m_pChildHead;
            while (last->next && (StyleOf(last->next->handle) & KWS_ALWAYSONTOP)) last = last->next;
            LinkAfter(node, last);
        }
    }
    KtWnd* parent = GetParentWnd();
    if (parent && !(parent->GetKWindowStyle() & KWS_ALWAYSONBACK)) parent->SetHeadWindow(m_pHandle);
    unguard;
}

void KtWnd::ForceSetHeadWindow(KtWndHandle* child) {
    if (ChildNode* node = FindNode(child)) {
        Unlink(node);
        LinkAtHead(node);
    }
}

INT KtWnd::IsChildHead(KtWndHandle* child) {
    for (ChildNode* n = m_pChildHead; n; n = n->next) {
        if (n->handle == child) return 1;
        if (n->handle && n->handle->window && n->handle->window->IsShowWindow(0)) return 0;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Create and destroy

INT KtWnd::OnCreate() {
    guard(KtWnd::OnCreate);
    m_pFrameCtrl = nullptr;
    m_pIcon = nullptr;
    NoteHitChange();
    m_bLButtonDown = 0;
    CreateStyleChildren();
    delete m_pTooltip;
    m_pTooltip = new KtTooltip;
    ApplyAnchor();
    CreateScriptHandle();
    return 1;
    unguard;
}

void KtWnd::CreateScriptHandle() {
    guard(KtWnd::CreateScriptHandle);
    UClass* handleClass = GetScriptHandleClass();
    m_pScriptHandle = handleClass && handleClass->IsChildOf(UWindowHandle::StaticClass())
                          ? ConstructObject<UWindowHandle>(handleClass)
                          : nullptr;
    check(m_pScriptHandle);
    m_pScriptHandle->AddToRoot();
    m_pScriptHandle->SetTargetWnd(this);
    unguard;
}

UClass* KtWnd::GetScriptHandleClass() { return UWindowHandle::StaticClass(); }

INT KtWnd::OnDestroy() {
    guard(KtWnd::OnDestroy);
    delete m_pTooltip;
    m_pTooltip = nullptr;
    delete m_pRelativeSize;
    m_pRelativeSize = nullptr;
    ReleaseAnchorLinks();
    DetachScriptHandle(this, m_pScriptHandle);
    if (KConsoleServices* console = KConsoleServices::Get()) console->OnDestroyWnd(this);
    LeaveStuckPartners();
    // Whatever still refers to this window by handle lets go of it.
    KModuleState& state = KModule();
    if (m_pHandle && state.FocusedHandle == m_pHandle) state.FocusedHandle = nullptr;
    // Unregistered through its parent, the window is unlinked already: its handle then has no
    // node and never had two, and the parent's list is not searched for it again.
    if (KtWnd* parent = GetParentWnd()) {
        if (m_pHandle->Node || m_pHandle->Relinked) parent->DeleteChild(m_pHandle);
        // A handle linked twice may stand in the list once more: the window leaves it wholly, so
        // that no node keeps a handle that the pool hands to another window.
        if (m_pHandle->Relinked)
            while (parent->FindNode(m_pHandle)) parent->DeleteChild(m_pHandle);
    }
    UnRegisterAllChildWindows();
    // Out of the tree nothing ticks it; a new registration puts it back (SetHandle).
    LeaveTickList();
    return 1;
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Names and saving

void KtWnd::SetSaveWnd(INT savePosition, INT saveSize) {
    m_nSaveID = KModule().NextSaveID++;
    m_bSavePosition = savePosition;
    m_bSaveSize = saveSize;
    if (KConsoleServices* console = KConsoleServices::Get()) {
        if (savePosition) console->AddSavePositionWnd(this);
        if (saveSize) console->AddSaveSizeWnd(this);
    }
}

UUIScript* KtWnd::GetUIScript() {
    KtWnd* parent = GetParentWnd();
    return parent ? parent->GetUIScript() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Visibility, style

void KtWnd::ShowWindow() {
    guard(KtWnd::ShowWindow);
    m_dwStyle |= KWS_VISIBLE;
    NoteTopWindowChange();
    NotePaintChange();
    if ((m_dwStyle & KWS_ICONABLE) && m_pIcon) m_pIcon->HideWindow();
    AddStuckableWindow();
    unguard;
}

void KtWnd::HideWindow() {
    guard(KtWnd::HideWindow);
    const INT hadFocus = IsFocused();
    m_dwStyle &= ~KWS_VISIBLE;
    NoteTopWindowChange();
    NotePaintChange();
    if (IsMinimizedWindow() && m_pIcon) m_pIcon->HideWindow();
    DeleteStuckableWindow();
    ReleaseFocusAll();
    if (hadFocus) SetNextFocusUnderConsole(m_pHandle);
    unguard;
}

INT KtWnd::IsShowWindow(INT withAncestors) {
    if (!(m_dwStyle & KWS_VISIBLE)) return 0;
    if (!withAncestors) return 1;
    KtWnd* parent = GetParentWnd();
    if (!parent) return 1;
    // The icon of a minimised window counts as shown although its parent is hidden.
    if (parent->GetIcon() == this && (parent->GetKWindowStyle() & KWS_ICONABLE)) return 1;
    return parent->IsShowWindow(1);
}

INT KtWnd::IsMinimizedWindow() {
    return (m_dwStyle & KWS_ICONABLE) && m_pIcon && m_pIcon->IsShowWindow(0);
}

void KtWnd::SetWindowStyle(DWORD style) {
    if (style & KWS_FRAME) {
        if (m_nFrameDirection == 0) m_nFrameDirection = 3;
        if (m_nFrameSize == -1) m_nFrameSize = 0;
    }
    if ((style & KWS_ALWAYSONBACK) && !(m_dwStyle & KWS_ALWAYSONBACK)) ++GBackStyleGeneration;
    m_dwStyle = style;
    NoteTopWindowChange();
    NotePaintChange();
    if (m_pHandle && m_pHandle->root) {
        if ((style & KWS_STUCKABLE) && IsShowWindow(0)) m_pHandle->root->AddStuckableWindow(m_pHandle);
        else m_pHandle->root->DeleteStuckableWindow(m_pHandle);
    }
}

void KtWnd::SetEnable(INT enable) {
    m_bEnabled = enable;
    NotePaintChange();
    const KtChildSnapshot children(this, KtChildSnapshot::TopDown);
    for (INT i = 0; i < children.Num(); ++i)
        if (KtWnd* c = children.Live(i)) c->SetEnable(enable);
}


void KtWnd::NotifyAlarm() {
    if (m_pIcon && m_pIcon->IsShowWindow(0)) m_pIcon->NotifyAlarm();
}

// ---------------------------------------------------------------------------------------------
// Hit tests

INT KtWnd::IsPointInRect(INT x, INT y, const KtRect& rect) {
    return rect.position.x <= x && x <= rect.position.x + appTrunc(rect.width) && rect.position.y <= y &&
           y <= rect.position.y + appTrunc(rect.height);
}

INT KtWnd::HitTest(INT x, INT y) {
    if (!(m_dwStyle & KWS_VISIBLE)) return 0;
    return IsPointInRect(x, y, m_rect);
}

INT KtWnd::IsTopWindowAt(INT x, INT y) {
    KtAbstractMain* root = GetRoot();
    return root ? (INT)root->IsTopWindowAt(x, y, m_pHandle) : 0;
}

INT KtWnd::IsForceDispatchMessageToChild() {
    return (m_dwStyle & (KWS_PASSTHROUGH | KWS_DRAWER | KWS_FORCEDISPATCH)) != 0;
}

// ---------------------------------------------------------------------------------------------
// Capture and modal

void KtWnd::SetCapture() {
    if (KtAbstractMain* root = GetRoot()) root->AddCapturedWindow(m_pHandle);
}

void KtWnd::ReleaseCapture() {
    if (KtAbstractMain* root = GetRoot()) root->DeleteCapturedWindow(m_pHandle);
}

void KtWnd::AddModalWindow(KtWndHandle* handle) {
    if (KtAbstractMain* root = GetRoot()) root->AddModalWindow(handle);
    m_dwStyle |= KWS_MODAL;
    NotePaintChange();
}

void KtWnd::DeleteModalWindow(KtWndHandle* handle) {
    if (KtAbstractMain* root = GetRoot()) root->DeleteModalWindow(handle);
    m_dwStyle &= ~KWS_MODAL;
    NotePaintChange();
}
