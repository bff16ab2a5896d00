// KtFrameWnd: construction with its script object, the load and life callbacks, showing and
// hiding by kind, the tick, painting, re-arrangement and destruction. Drawers are in
// KtFrameWndDrawer.cpp, fades and slides in KtFrameWndTransition.cpp.
#include "KtFrameWnd.h"

#include "EngineGlobals.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtDrawerWindowInfo.h"
#include "KtGDevice.h"
#include "KtRadioButton.h"
#include "UClass.h"
#include "UIGameStateManager.h"
#include "UMaterial.h"
#include "UUIScript.h"
#include "XMLUIManager.h"

// Binds a window to its script object and decides when that script hears of the window's life.
// InitFrameWnd makes the script, OnCreate gives it the window's handle, and OnXMLLoad sets
// m_bLoaded, which the OnShow, OnHide and OnTick callbacks wait for. ShowWindow and HideWindow
// pick a path by animation kind; the drawer, alpha and position kinds can go on after the call
// returns, and IsShowWindow reports the state that counts meanwhile. OnDestroy and the destructor
// release the same members, each nulled once released, so the second to run finds nothing left.
IMPLEMENT_CLASS(KtFrameWnd)

namespace {
// Script class name formats by the engine's language setting.
const TCHAR* const GLanguageClassFormats[] = {
    u"%s.%s_k", u"%s.%s_e", u"%s.%s_j", u"%s.%s_tw", u"%s.%s_cn", u"%s.%s_th", u"%s.%s_ph",
};
// The bound follows the table: with seven formats the accepted language values are 0 to 6, and the
// order of the formats is the numbering.
constexpr INT GLanguageCount = (INT)(sizeof(GLanguageClassFormats) / sizeof(GLanguageClassFormats[0]));
const TCHAR* const GScriptPackage = u"Interface";
}  // namespace

KtFrameWnd::KtFrameWnd() {}

KtFrameWnd* KtFrameWnd::CreateFrameWnd(const FString& backTex, const FString& script) {
    KtFrameWnd* wnd = ConstructObject<KtFrameWnd>();
    if (wnd) wnd->InitFrameWnd(backTex, script);
    return wnd;
}

// The texture is replaced at each call, but a script is made only while the window has none. Every
// failure on the way to the script just leaves m_pScript null, so the code that uses it tests it
// first.
void KtFrameWnd::InitFrameWnd(const FString& backTex, const FString& script) {
    guard(KtFrameWnd::InitFrameWnd);
    m_pBackTexture = backTex.IsEmpty() ? nullptr : KtObject::LoadTexture(backTex);
    NotePaintChange();
    if (script.IsEmpty() || m_pScript) return;
    // The package has to be in memory before the search below, because StaticFindObject finds only
    // loaded objects.
    if (!UObject::StaticLoadObject(UPackage::StaticClass(), nullptr, GScriptPackage)) return;
    UClass* scriptClass = nullptr;
    const FString localName = MakeScriptClassName(script, GLanguageType);
    if (localName.IsEmpty()) {
        // A language value the client does not know comes from the settings; the window
        // takes the plain script class instead of stopping the client.
        GWarn->Logf(u"KtFrameWnd: unknown language type %d for script %s; using the plain script class", GLanguageType, *script);
    } else {
        scriptClass = Cast<UClass>(UObject::StaticFindObject(UClass::StaticClass(), nullptr, *localName));
    }
    // A missing language class is no error: the plain "Interface.<script>" is tried next, this
    // time with a call that can load it.
    if (!scriptClass) {
        const FString plainName = FString::Printf(u"%s.%s", GScriptPackage, *script);
        scriptClass = UObject::StaticLoadClass(UUIScript::StaticClass(), nullptr, *plainName);
    }
    if (!scriptClass) return;
    UObject* object = UObject::StaticConstructObject(scriptClass, UObject::GetTransientPackage());
    m_pScript = Cast<UUIScript>(object);
    // The class found by language name was not checked against UUIScript, so the cast decides; an
    // object of another class is deleted here, as nothing else holds it.
    if (!m_pScript) {
        delete object;
        return;
    }
    m_pScript->Initialize();
    // Rooting keeps the garbage collector from taking the script while the window uses it.
    // DeleteScript takes it off the root again before the delete.
    m_pScript->AddToRoot();
    UpdateTickList();
    unguard;
}

FString KtFrameWnd::MakeScriptClassName(const FString& script, INT language) {
    // The check comes before the table is indexed. Script "Shop" gives "Interface.Shop_e" for
    // language 1 and an empty string for language 7, which tells InitFrameWnd to use the plain
    // class.
    if (language < 0 || language >= GLanguageCount) return FString();
    return FString::Printf(GLanguageClassFormats[language], GScriptPackage, *script);
}

KtFrameWnd::~KtFrameWnd() {
    ConditionalDestroy();
    // A window deleted without its destroy message still lets go of what it owns.
    DeleteScript();
    // The record is an object in its own right and may have been deleted before the window, hence
    // the validity test.
    if (m_pDrawerInfo && UObject::IsValidObject(m_pDrawerInfo)) delete m_pDrawerInfo;
    m_pDrawerInfo = nullptr;
    m_Drawers.Empty();
    delete m_pShowAnimInfo;
    delete m_pHideAnimInfo;
    m_pShowAnimInfo = m_pHideAnimInfo = nullptr;
}

void KtFrameWnd::DeleteScript() {
    if (!m_pScript) return;
    if (UObject::IsValidObject(m_pScript)) {
        // The script leaves the event manager before it is deleted, so that no event is sent to a
        // freed object. A script that is no longer valid is only forgotten.
        if (XMLUIManager::HasInstance()) XMLUIManager::GetInstance()->UnregisterUIEvent(m_pScript);
        m_pScript->RemoveFromRoot();
        delete m_pScript;
    }
    m_pScript = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Messages and life

INT KtFrameWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtFrameWnd::DispatchWndMsg);
    // The base goes first, and a message it handles ends here; OnXMLLoad runs only when the base
    // returned 0.
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message == KWM_XMLLOADED) return OnXMLLoad() != 0;
    return 0;
    unguard;
}

INT KtFrameWnd::OnCreate() {
    guard(KtFrameWnd::OnCreate);
    const INT result = KtWnd::OnCreate();
    if (m_pScript) m_pScript->SetOwnerWndHandle(GetScriptHandle());
    return result;
    unguard;
}

INT KtFrameWnd::OnXMLLoad() {
    guard(KtFrameWnd::OnXMLLoad);
    if (m_bLoaded) return 1;
    // Set before any callback, so a load message that arrives during OnLoad returns at the top and
    // OnLoad is not raised twice.
    m_bLoaded = 1;
    UpdateTickList();
    // A drawer named by its owner is attached before OnLoad, so the script already sees the
    // resolved owner.
    if ((m_dwFrameWndStyle & KFWS_DRAWER) && m_pDrawerInfo) m_pDrawerInfo->InitOwnerWnd();
    if (m_pScript) {
        m_pScript->eventOnLoad();
        // m_pScript is tested again because OnLoad may have destroyed the window, which nulls it.
        // This OnShow makes up for a show before the load, when ShowWindow held the callback back.
        if (m_pScript && IsShowWindow(0)) m_pScript->eventOnShow();
    }
    // Children load after their parent's own callbacks have run.
    SendToChildren(KWM_XMLLOADED);
    return 1;
    unguard;
}

INT KtFrameWnd::OnDestroy() {
    guard(KtFrameWnd::OnDestroy);
    if (XMLUIManager::HasInstance()) XMLUIManager::GetInstance()->RemoveWindow(GetWindowName());
    KtWnd::OnDestroy();
    if (m_pDrawerInfo) {
        // The owner's drawers never list a window that is gone.
        if (KtFrameWnd* owner = Cast<KtFrameWnd>(m_pDrawerInfo->GetOwnerWnd()))
            if (UObject::IsValidObject(owner)) owner->m_Drawers.RemoveItem(this);
        // Deleted only after the owner's list is corrected, since the record is the way to the
        // owner.
        delete m_pDrawerInfo;
        m_pDrawerInfo = nullptr;
    }
    DeleteScript();
    m_bSlidingOut = 0;
    // Sliding in affects IsShowWindow, so it is cleared through the setter, which notes the change
    // for the mouse search; sliding out has no such effect and is cleared directly.
    SetSlidingIn(0);
    // The other side of the link: drawers hanging on this window keep their records but lose the
    // owner pointer, after which their sliding, clipping and anchoring return early.
    for (KtWnd* drawer : m_Drawers)
        if (KtFrameWnd* frame = Cast<KtFrameWnd>(UObject::IsValidObject(drawer) ? drawer : nullptr))
            if (frame->m_pDrawerInfo) frame->m_pDrawerInfo->ForgetOwner(this);
    m_Drawers.Empty();
    delete m_pShowAnimInfo;
    delete m_pHideAnimInfo;
    m_pShowAnimInfo = m_pHideAnimInfo = nullptr;
    return 1;
    unguard;
}

// The nearest script up the parent chain. Callbacks raised through this method can therefore reach
// an ancestor's script, while those raised on m_pScript stay with the window's own.
UUIScript* KtFrameWnd::GetUIScript() {
    if (m_pScript) return m_pScript;
    KtWnd* parent = GetParentWnd();
    return parent ? parent->GetUIScript() : nullptr;
}

// Climbs to the window directly under the root and returns that window's name. With frame windows
// A, B and C nested in that order under the root, C asks B, B asks A, and A answers "A". A window
// without a parent gives an empty string.
FString KtFrameWnd::GetParentWndName() {
    KtWnd* parent = GetParentWnd();
    if (!parent) return FString();
    KConsoleServices* console = KConsoleServices::Get();
    if (console && parent == console->GetRootWnd()) return GetWindowName();
    return parent->GetParentWndName();
}

void KtFrameWnd::SetDefaultPosition() {
    KtWnd::SetDefaultPosition();
    if (m_pScript) m_pScript->eventOnDefaultPosition();
}

void KtFrameWnd::MinimizeWindow() {
    if (UUIScript* script = GetUIScript()) script->eventOnMinimize();
    KtWnd::MinimizeWindow();
}

void KtFrameWnd::SendPacketWhenHiding() {
    if (!IsShowWindow(0)) return;
    if (UUIScript* script = GetUIScript()) script->eventOnSendPacketWhenHiding();
}

// ---------------------------------------------------------------------------------------------
// Show and hide

void KtFrameWnd::SetShowAnimType(INT kind) {
    if (kind < 0 || kind >= FRAMEANIM_COUNT) {
        XMLUIManager::PrintErrorMsg(u"KtFrameWnd(%s): show kind %d is unknown; the window shows plainly", *GetWindowName(), kind);
        return;
    }
    m_nShowAnimType = kind;
}

void KtFrameWnd::SetHideAnimType(INT kind) {
    if (kind < 0 || kind >= FRAMEANIM_COUNT) {
        XMLUIManager::PrintErrorMsg(u"KtFrameWnd(%s): hide kind %d is unknown; the window hides plainly", *GetWindowName(), kind);
        return;
    }
    m_nHideAnimType = kind;
}

// The info is copied into a struct the window owns and reuses. It is stored even when the kind is
// refused.
void KtFrameWnd::SetShowAnimType(INT kind, const KtFrameAnimInfo& info) {
    SetShowAnimType(kind);
    if (!m_pShowAnimInfo) m_pShowAnimInfo = new KtFrameAnimInfo;
    *m_pShowAnimInfo = info;
}

void KtFrameWnd::SetHideAnimType(INT kind, const KtFrameAnimInfo& info) {
    SetHideAnimType(kind);
    if (!m_pHideAnimInfo) m_pHideAnimInfo = new KtFrameAnimInfo;
    *m_pHideAnimInfo = info;
}

// A drawer sliding back and a hiding transition (state 2) are still on screen but count as hidden.
// That lets ShowWindow get past its first test and reverse a hide under way, and makes a second
// HideWindow return early.
INT KtFrameWnd::IsShowWindow(INT withAncestors) {
    if ((m_dwFrameWndStyle & KFWS_DRAWER) && m_bSlidingIn) return 0;
    if (m_nTransitionState == 2) return 0;
    return KtWnd::IsShowWindow(withAncestors);
}

void KtFrameWnd::ShowWindow() {
    guard(KtFrameWnd::ShowWindow);
    if (IsShowWindow(0)) return;
    switch (m_nShowAnimType) {
    case FRAMEANIM_NONE: KtWnd::ShowWindow(); break;
    case FRAMEANIM_DRAWER: ShowWindow_Drawer(); break;
    case FRAMEANIM_INSTANT: ShowWindow_DrawerInstant(); break;
    case FRAMEANIM_ALPHA: ShowWindow_AlphaTransition(); break;
    case FRAMEANIM_POSITION: ShowWindow_PositionTransition(); break;
    default:
        // The setters refuse unknown kinds; a kind that got here anyway shows plainly.
        XMLUIManager::PrintErrorMsg(u"KtFrameWnd(%s): show kind %d is unknown; the window shows plainly", *GetWindowName(), m_nShowAnimType);
        KtWnd::ShowWindow();
        break;
    }
    // Raised when the show starts, not when a fade or slide ends. Before the load it is skipped,
    // and OnXMLLoad raises it later.
    if (m_pScript && m_bLoaded) m_pScript->eventOnShow();
    if (UObject::IsValidObject(m_pIcon)) m_pIcon->HideWindow();
    unguard;
}

void KtFrameWnd::HideWindow() {
    guard(KtFrameWnd::HideWindow);
    // Done before the test below, which would return for a minimized window that no longer counts
    // as shown and leave its icon behind.
    if (IsMinimizedWindow() && UObject::IsValidObject(m_pIcon)) m_pIcon->HideWindow();
    if (!IsShowWindow(0)) return;
    // A local copy, so the fallback to a plain hide does not change the stored kind.
    INT kind = m_nHideAnimType;
    // A drawer whose owner was never found hides in place, as it was shown in place.
    if (kind == FRAMEANIM_DRAWER && !(m_pDrawerInfo && m_pDrawerInfo->GetOwnerWnd())) kind = FRAMEANIM_NONE;
    switch (kind) {
    case FRAMEANIM_NONE:
    case FRAMEANIM_INSTANT: {
        // OnHide comes before the base hide, while the window still counts as shown.
        if (m_pScript && IsShowWindow(0) && m_bLoaded) m_pScript->eventOnHide();
        KtWnd::HideWindow();
        KtWnd* owner = ((m_dwFrameWndStyle & KFWS_DRAWER) && m_pDrawerInfo) ? m_pDrawerInfo->GetOwnerWnd() : nullptr;
        // Focus goes back to the owner when its drawer closes, but only if the owner is itself
        // shown.
        if (owner && UObject::IsValidObject(owner) && owner->IsShowWindow(0)) owner->SetFocus();
        break;
    }
    case FRAMEANIM_DRAWER: HideWindow_Drawer(); break;
    case FRAMEANIM_ALPHA: HideWindow_AlphaTransition(); break;
    case FRAMEANIM_POSITION: HideWindow_PositionTransition(); break;
    default: break;
    }
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Tick and paint

INT KtFrameWnd::OnTick() {
    guard(KtFrameWnd::OnTick);
    // A handler below may destroy this window: only a death since the start can have.
    const QWORD life = UObject::GetLifeGeneration();
    // The counter is compared first, so the validity lookup is made only after some object has
    // died. The test passes the window's address without reading a member, so it can be asked
    // about a deleted window.
    const auto gone = [&] { return UObject::GetLifeGeneration() != life && !UObject::IsValidObject(this); };
    KtWnd::OnTick();
    if (gone()) return 1;
    KConsoleServices* console = KConsoleServices::Get();
    if (!console) {
        XMLUIManager::PrintErrorMsg(u"Unable to process OnTick because Console is not initialized!!");
        return 0;
    }
    if (m_pScript && console->GetUIGameStateManager().IsWindowInCurrentState(this) && m_bLoaded) m_pScript->eventOnTick();
    if (gone()) return 1;
    StepDrawer();
    // StepDrawer may just have ended the slide; asking again takes a window without further work
    // off the tick list.
    UpdateTickList();
    return 1;
    unguard;
}

// A script's OnTick cannot be known to do nothing, so a loaded window with a script ticks for
// as long as it has the script; the UI state is checked at each tick.
INT KtFrameWnd::HasTickWork() const {
    // These conditions are read only when UpdateTickList runs, so code that makes one of them true
    // must call it afterwards.
    return KtWnd::HasTickWork() || m_bSlidingOut || m_bSlidingIn || (m_pScript && m_bLoaded);
}

INT KtFrameWnd::OnPaint(KtGDevice* device) {
    guard(KtFrameWnd::OnPaint);
    if (!device) return 0;
    // Set while a drawer slides, so the part still behind the owner is not painted over it.
    if (m_bDrawerClip) device->SetBaseClip(m_rcDrawerClip, 0);
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    INT left = 0, top = 0;
    if (m_dwStyle & KWS_FRAME) {
        // The background leaves room for the frame's bar. A 300 by 200 window with frame size 0
        // and direction 3 draws its texture at (0, 20), 300 by 180; directions other than 1 and 3
        // get no inset.
        const INT inset = m_nFrameSize == 0 ? 20 : (m_nFrameSize == 1 ? 12 : 0);
        if (m_nFrameDirection == 3) top = inset;
        else if (m_nFrameDirection == 1) left = inset;
    }
    if (m_pBackTexture) {
        const INT w = appTrunc(m_rect.width - (FLOAT)left), h = appTrunc(m_rect.height - (FLOAT)top);
        device->DrawTexture(left, top, w, h, 0, 0, w, h, m_pBackTexture, 255, 1);
    }
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Re-arrangement after a parent resize

void KtFrameWnd::RearrangePosition(FLOAT oldWidth, FLOAT oldHeight, FLOAT newWidth, FLOAT newHeight) {
    guard(KtFrameWnd::RearrangePosition);
    // Flag 0x1 is set below on each window of a moved group, so a member reached later with the
    // flag still set is not moved a second time.
    if (!(m_dwStyle & KWS_FRAME) || (m_dwFlags & 0x1)) return;
    // Sized first, because the rectangle read next enters all the sums below.
    if (m_pRelativeSize) SetWindowSize(0.f, 0.f);
    KtRect r = m_rect;
    KtWnd* leftMost = this;
    KtWnd* topMost = this;
    GetPositioningRect(&r, &leftMost, nullptr, &topMost, nullptr);
    const INT gx = leftMost->GetRect().position.x, gy = topMost->GetRect().position.y;
    // The ratio is the share of the free space lying to the left. It is renewed only with more
    // than 200 pixels free, which also keeps the divisor from zero; otherwise the earlier ratio
    // stands.
    if (r.width + 200.f < oldWidth) m_fHorzRatio = (FLOAT)gx / (oldWidth - r.width);
    if (r.height + 200.f < oldHeight) m_fVertRatio = (FLOAT)gy / (oldHeight - r.height);
    // With an old width of 1000, a group 400 wide at x 300 has ratio 0.5; at a new width of 1400
    // it belongs at 500, so dx is 200. A parent no wider than the group gives -gx, which puts the
    // left edge at 0.
    const FLOAT dx = newWidth > r.width ? m_fHorzRatio * (newWidth - r.width) - (FLOAT)gx : -(FLOAT)gx;
    const FLOAT dy = newHeight > r.height ? m_fVertRatio * (newHeight - r.height) - (FLOAT)gy : -(FLOAT)gy;
    TArray<KtWnd*> group;
    GetStuckWndList(&group);
    // Every member moves by the same truncated amounts, so the gaps within the group do not
    // change.
    for (KtWnd* w : group) {
        check(w);
        w->SetKWndFlags(0x1);
        w->MoveChildWindow(appTrunc(dx), appTrunc(dy), 0.0f);
    }
    unguard;
}

KtRadioButton* KtFrameWnd::GetSelectedRadioButton(INT groupId) {
    for (ChildNode* node = m_pChildHead; node; node = node->next) {
        // Nodes without a handle and windows of other classes are passed over.
        KtRadioButton* radio = node->handle ? Cast<KtRadioButton>(node->handle->window) : nullptr;
        if (radio && radio->GetRadioGroupID() == groupId && radio->IsChecked()) return radio;
    }
    return nullptr;
}
