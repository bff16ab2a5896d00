// The developer viewers of the native root window: made at start-up only when the engine runs
// neither as a console nor in network login, hidden until a viewer state shows them.
#include "KtConsole.h"

#include "EngineGlobals.h"
#include "KtPawnViewerWnd.h"

namespace {
enum : INT { PawnViewerWidth = 290, PawnViewerHeight = 599 };
}  // namespace

void KtConsole::CreateViewers() {
    guard(KtConsole::CreateViewers);
    if (GIsQxConsole || GIsQxNetLogin) return;
    KtPawnViewerWnd* pawnViewer = ConstructObject<KtPawnViewerWnd>();
    if (!pawnViewer) {
        GLog->Log(u"The pawn viewer cannot be made");
        return;
    }
    // The place and size first: the viewer lays its children out from its size when it is
    // created. It stands at the screen's right edge, clear of its character select window and
    // shortcut bar, which the root places at the left.
    pawnViewer->SetPosition(GJovScreenX - PawnViewerWidth, 0, 0, 0, 0, 0, 0);
    pawnViewer->SetWindowSize((FLOAT)PawnViewerWidth, (FLOAT)PawnViewerHeight);
    pawnViewer->SetHandle(RegisterChildWindow(pawnViewer, 0));
    pawnViewer->SetWindowTitle(u"PAWNVIEWER");
    pawnViewer->HideWindow();
    m_pPawnViewerWnd = pawnViewer;
    unguard;
}
