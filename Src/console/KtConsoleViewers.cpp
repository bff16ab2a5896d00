// The developer viewers of the native root window: made at start-up only when the engine runs
// neither as a console nor in network login, hidden until a viewer state shows them.
#include "KtConsole.h"

#include "EngineGlobals.h"
#include "KtMSViewerWnd.h"
#include "KtNpcViewerWnd.h"
#include "KtPawnViewerWnd.h"

namespace {
enum : INT { PawnViewerWidth = 290, PawnViewerHeight = 599 };

// The NPC and skill viewers: sized, registered as a child with style 0 (which creates them),
// placed by the anchor of their top-right corner to the screen's, 1 to the left and 100 down (the
// anchor then let go, so that they can be moved), titled and hidden. The anchor is set once the
// viewer has its size and its parent, which the anchor's place depends on.
template <class TViewer>
KtWnd* MakeAnchoredViewer(KtConsole& root, FLOAT width, FLOAT height, const TCHAR* title) {
    TViewer* viewer = ConstructObject<TViewer>();
    if (!viewer) {
        GLog->Logf(u"The viewer %s cannot be made", title);
        return nullptr;
    }
    viewer->SetWindowSize(width, height);
    if (!root.AttachChild(viewer, 0)) return nullptr;
    viewer->SetAnchor(3, -1, 100);
    viewer->ClearAnchor();
    viewer->SetWindowTitle(title);
    viewer->HideWindow();
    return viewer;
}
}  // namespace

void KtConsole::CreateViewers() {
    guard(KtConsole::CreateViewers);
    if (GIsQxConsole || GIsQxNetLogin) return;
    KtPawnViewerWnd* pawnViewer = ConstructObject<KtPawnViewerWnd>();
    if (pawnViewer) {
        // The place and size first: the viewer lays its children out from its size when it is
        // created. It stands at the screen's right edge, clear of its character select window and
        // shortcut bar, which the root places at the left.
        pawnViewer->SetPosition(GJovScreenX - PawnViewerWidth, 0, 0, 0, 0, 0, 0);
        pawnViewer->SetWindowSize((FLOAT)PawnViewerWidth, (FLOAT)PawnViewerHeight);
    }
    if (AttachChild(pawnViewer, 0)) {
        pawnViewer->SetWindowTitle(u"PAWNVIEWER");
        pawnViewer->HideWindow();
        m_pPawnViewerWnd = pawnViewer;
    } else {
        GLog->Log(u"The pawn viewer cannot be made");
    }
    m_pNpcViewerWnd = MakeAnchoredViewer<KtNpcViewerWnd>(*this, 240.f, 275.f, u"NpcViewerState");
    m_pMSViewerWnd = MakeAnchoredViewer<KtMSViewerWnd>(*this, 240.f, 400.f, u"SKILLVIEWER");
    unguard;
}
