// The developer viewers of the native root window: made at start-up only when the engine runs
// neither as a console nor in network login, hidden until a viewer state shows them.
#include "KtConsole.h"

#include "EngineGlobals.h"
#include "KtPawnViewerWnd.h"

void KtConsole::CreateViewers() {
    guard(KtConsole::CreateViewers);
    if (GIsQxConsole || GIsQxNetLogin) return;
    KtPawnViewerWnd* pawnViewer = ConstructObject<KtPawnViewerWnd>();
    if (!pawnViewer) {
        GLog->Log(u"The pawn viewer cannot be made");
        return;
    }
    // The size first: the viewer lays its children out from it when it is created.
    pawnViewer->SetWindowSize(290.f, 599.f);
    pawnViewer->SetHandle(RegisterChildWindow(pawnViewer, 0));
    pawnViewer->SetWindowTitle(u"PAWNVIEWER");
    pawnViewer->HideWindow();
    m_pPawnViewerWnd = pawnViewer;
    unguard;
}
