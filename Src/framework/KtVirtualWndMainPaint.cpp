// KtVirtualWndMain: the paint pass and the debugging frames.
#include "KtVirtualWndMain.h"

#include "EngineGlobals.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtChildSnapshot.h"
#include "KtGDevice.h"
#include "KtWnd.h"
#include "UCanvas.h"
#include "UViewport.h"

INT KtVirtualWndMain::SetGDevice(UCanvas* canvas) {
    if (m_pGDevice) m_pGDevice->SetCanvas(canvas);
    return 1;
}

void KtVirtualWndMain::ReleaseGDevice() {
    if (m_pGDevice) m_pGDevice->ReleaseCanvas();
}

void KtVirtualWndMain::DestroyGDevice() {
    if (!m_pGDevice) return;
    delete m_pGDevice;
    m_pGDevice = nullptr;
}

INT KtVirtualWndMain::GetMousePosition(INT& x, INT& y) {
    KConsoleServices* console = KConsoleServices::Get();
    UViewport* viewport = console ? console->GetFirstViewport() : nullptr;
    x = viewport ? appTrunc(viewport->MouseX) : 0;
    y = viewport ? appTrunc(viewport->MouseY) : 0;
    return 1;
}

namespace {

// The debugging frames and names cover the whole screen: the clip that the last painted window
// left (and any base clip) would hide every window outside it. The base clip is put back after.
class FScreenClipScope {
public:
    explicit FScreenClipScope(KtGDevice* device) : m_device(device) {
        UCanvas* canvas = device ? device->GetCanvas() : nullptr;
        if (!canvas) {
            m_device = nullptr;
            return;
        }
        m_hadBaseClip = device->IsUseBaseClip(m_baseClip);
        device->ReleaseBaseClip();
        device->SetClip(0, 0, canvas->SizeX, canvas->SizeY);
    }
    ~FScreenClipScope() {
        if (m_device && m_hadBaseClip) m_device->SetBaseClip(m_baseClip, 1);
    }

private:
    KtGDevice* m_device;
    UBOOL m_hadBaseClip = 0;
    KtRect m_baseClip;
};

// The handles of a live window's children, asked for a step before their windows are (a walk
// then reads each handle to find its window): nodes and handles come from pools that are never
// freed, so the walk over the nodes is safe, and a prefetch reads nothing.
void PrefetchChildHandles(const KtWnd* window) {
    for (const KtWnd::ChildNode* n = window->GetChildHead(); n; n = n->next) __builtin_prefetch(n->handle);
}

} // namespace

INT KtVirtualWndMain::PaintAll(WPARAM wParam, LPARAM lParam) {
    guard(KtVirtualWndMain::PaintAll);
    // The list as it stands now, without a copy: a handler that adds or removes top-level windows
    // leaves the walk on the windows as they stood.
    const KtTopWindowWalk tops = WalkTopWindows(KtTopWindowWalk::BottomUp);
    m_PaintCache.BeginPass();
    m_PointedMemo.SetTopCount(tops.Num());
    for (INT i = 0; i < tops.Num(); ++i) {
        KtWndHandle* const h = tops[i];
        // The windows ahead are asked for early (their handles further ahead still), so that on a
        // large interface the next top-level window is in the cache when its turn comes.
        if (i + 8 < tops.Num()) __builtin_prefetch(tops[i + 8]);
        if (i + 4 < tops.Num())
            if (const KtWnd* ahead = KtWndRef::LiveAt(tops[i + 4], tops[i + 4]->Serial)) ahead->PrefetchPaintFields();
        if (i + 3 < tops.Num())
            if (const KtWnd* ahead = KtWndRef::LiveAt(tops[i + 3], tops[i + 3]->Serial)) PrefetchChildHandles(ahead);
        if (i + 2 < tops.Num())
            if (const KtWnd* ahead = KtWndRef::LiveAt(tops[i + 2], tops[i + 2]->Serial)) ahead->PrefetchChildPaintFields();
        KtWnd* w = LiveWindow(h);
        if (!w || !(w->GetWindowStyle() & KWS_VISIBLE)) continue;
        // A window whose paint would record what it recorded last time replays that instead.
        KtWndPaintCache::FRecording recording;
        if (!m_PaintCache.Replay(h, w, m_pGDevice, lParam, recording)) {
            w->DispatchWndMsg(WM_PAINT, (WPARAM)m_pGDevice, lParam);
            DrawLiveChildren(h, LiveWindow(h), recording.OfferChildren);
            if (recording.Entry) m_PaintCache.EndPaint(recording, m_pGDevice);
        }
        PostDrawChildWindow(h, i);
        if (GQxShowWindowBox == 0 && GQxShowWindowName == 0) continue;
        FScreenClipScope screen(m_pGDevice);
        DrawWindowDebugInfo(h);
    }
    return 0;
    unguard;
}

void KtVirtualWndMain::DrawChildWindow(KtWndHandle* handle) { DrawLiveChildren(handle, LiveWindow(handle)); }

void KtVirtualWndMain::DrawLiveChildren(KtWndHandle* handle, KtWnd* w, bool offerChildren) {
    guard(KtVirtualWndMain::DrawChildWindow);
    // Nothing has died since w was found alive: a later question about w asks the full check
    // again only once something has.
    const QWORD generation = UObject::GetLifeGeneration();
    if (!w || !w->IsCurrentState() || !(w->GetWindowStyle() & KWS_VISIBLE) || !m_pGDevice) return;
    // Most windows of a walk have no children: nothing more to do for them.
    if (!w->GetChildHead()) return;
    KConsoleServices* console = KConsoleServices::Get();
    const UBOOL isRootWnd = console && console->GetRootWnd() == w;
    // The children offered to the paint cache: those of the native root window (the interface's
    // windows), or the inner windows of one that is being recorded again.
    const bool offer = isRootWnd || offerChildren;
    const UBOOL inner = !isRootWnd;
    // Bottom of the z-order first.
    const KtChildSnapshot children(w, KtChildSnapshot::BottomUp);
    // The children are read one after another below: ask for all of them at once, so that on a
    // large interface (more windows than the caches hold) their misses overlap.
    w->PrefetchChildPaintFields();
    for (INT i = 0; i < children.Num(); ++i) {
        KtWndHandle* const c = children.Handle(i);
        // The interface's windows under the native root window: the children of the one two
        // places ahead are asked for now, so that its key walk or paint finds them in the cache
        // (not for a window that its marks will replay: its children are not read).
        if (isRootWnd && i + 2 < children.Num())
            if (const KtWnd* ahead = children.Live(i + 2))
                if (!m_PaintCache.IsUnmarked(children.Handle(i + 2), ahead, 2)) ahead->PrefetchChildPaintFields();
        KtWnd* child = children.Live(i);
        if (!child || !child->IsCurrentState()) continue;
        const DWORD style = child->GetWindowStyle();
        const UBOOL minimised = (style & KWS_ICONABLE) && child->IsMinimizedWindow();
        if (!(style & KWS_VISIBLE) && !minimised) continue;
        UBOOL transparent = 0;
        if (isRootWnd && GIsTransparencyMode && !(style & KWS_ALWAYSFULLALPHA) && StillLive(handle, w, generation) &&
            !w->IsChildHead(c)) {
            transparent = 1;
            m_pGDevice->SetTransparency(1);
        }
        m_pGDevice->SetAlpha(child->GetAlpha());
        KtRect saved;
        const UBOOL hadBaseClip = m_pGDevice->IsUseBaseClip(saved);
        if (style & KWS_VISIBLE) {
            // The windows under the native root window are the interface's windows: each one
            // unchanged since the last frame replays what it recorded then. The children of one
            // that changed are offered one by one (inner recordings), so that a change of one
            // control repaints that control and not its siblings.
            KtWndPaintCache::FRecording recording;
            if (!offer || !m_PaintCache.Replay(c, child, m_pGDevice, 0, recording, inner)) {
                const QWORD beforePaint = UObject::GetLifeGeneration();
                child->DispatchWndMsg(WM_PAINT, (WPARAM)m_pGDevice, 0);
                DrawLiveChildren(c, StillLive(c, child, beforePaint), recording.OfferChildren);
                // Most windows of a walk are not being recorded: nothing to keep, no call.
                if (recording.Entry) m_PaintCache.EndPaint(recording, m_pGDevice);
            }
        } else if (KtWnd* icon = child->GetIcon()) {
            icon->DispatchWndMsg(WM_PAINT, (WPARAM)m_pGDevice, 0);
        }
        if (hadBaseClip) m_pGDevice->SetBaseClip(saved, 1);
        else m_pGDevice->ReleaseBaseClip();
        m_pGDevice->SetAlpha(255);
        if (transparent) m_pGDevice->SetTransparency(0);
        if (!StillLive(handle, w, generation)) return;
    }
    unguard;
}

void KtVirtualWndMain::PostDrawChildWindow(KtWndHandle* handle, INT at) {
    guard(KtVirtualWndMain::PostDrawChildWindow);
    KConsoleServices* console = KConsoleServices::Get();
    if (!handle || (console && console->IsHoverSuspended())) return;
    INT x = 0, y = 0;
    GetMousePosition(x, y);
    // Searched again only when the mouse moved or a window changed or died since the last search.
    KtWndHandle* pointed = nullptr;
    if (!m_PointedMemo.Find(at, handle, x, y, pointed)) {
        const QWORD changes = KtPointedWindowMemo::GetChanges(), lives = UObject::GetLifeGeneration();
        pointed = FindPointingWindow(handle, x, y, 1);
        m_PointedMemo.Keep(at, handle, x, y, pointed, changes, lives);
    }
    KtWnd* w = LiveWindow(pointed);
    for (; w; w = w->GetParentWnd())
        if ((w->GetWindowStyle() & (KWS_VISIBLE | KWS_TOOLTIP)) == (KWS_VISIBLE | KWS_TOOLTIP)) {
            w->DispatchWndMsg(KWM_POSTPAINT, (WPARAM)m_pGDevice, 0);
            return;
        }
    unguard;
}

void KtVirtualWndMain::DrawWindowDebugInfo(KtWndHandle* handle) {
    guard(KtVirtualWndMain::DrawWindowDebugInfo);
    if (GQxShowWindowBox == 0 && GQxShowWindowName == 0) return;
    KtWnd* w = LiveWindow(handle);
    if (!w || !w->IsCurrentState() || !(w->GetWindowStyle() & KWS_VISIBLE) || !m_pGDevice) return;
    TArray<KtWndHandle*> children;
    for (KtWnd::ChildNode* n = w->GetChildTail(); n; n = n->prev) children.AddItem(n->handle);
    for (KtWndHandle* c : children) {
        KtWnd* child = LiveWindow(c);
        if (!child || !child->IsCurrentState() || !(child->GetWindowStyle() & KWS_VISIBLE)) continue;
        const UBOOL focused = child->IsFocused() != 0;
        KtRect r;
        child->GetWindowRect(r);
        if (GQxShowWindowBox == 1 || (GQxShowWindowBox == 2 && focused))
            m_pGDevice->DrawBox(r.position.x, r.position.y, appTrunc(r.width), appTrunc(r.height),
                                focused ? 0xFFFF0000u : 0xFFFFFFFFu);
        const FString name = child->GetWindowName();
        if (!name.IsEmpty() && (GQxShowWindowName == 1 || (GQxShowWindowName == 2 && focused))) {
            const FString text = GQxShowWindowName == 2
                                     ? name + FString::Printf(TEXT("(%d,%d,%f,%f)"), r.position.x, r.position.y,
                                                              (DOUBLE)r.width, (DOUBLE)r.height)
                                     : name;
            m_pGDevice->DrawTextW(r.position.x, r.position.y, focused ? 0xFFFF0000u : 0xFF00FF00u, *text);
        }
        DrawWindowDebugInfo(c);
    }
    unguard;
}
