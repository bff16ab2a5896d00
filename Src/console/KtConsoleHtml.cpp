// KtConsole: the NPC dialogs and the HTML test viewer among the native windows.
#include "KtConsole.h"

#include "EngineGlobals.h"
#include "KtHtmlViewer.h"
#include "KtNPCHtmlViewer.h"
#include "KtTestHtmlViewer.h"

namespace {

// Each dialog at the left edge, above the middle of the screen, 310 × 401, its default position
// kept from the left and from the vertical middle, remembered where the player leaves it; its
// title is system string 444. Null when the tree refused the dialog (then deleted).
KtNPCHtmlViewer* PlaceNpcDialog(KtConsole* root, KtNPCHtmlViewer* dialog) {
    KtRect client;
    root->GetClientRect(client);
    dialog->SetPosition(0, appTrunc(client.height) / 2 - 252, 310, 401, 1, 0, 5);
    dialog->SetWindowSize(310.f, 401.f);
    if (!root->AttachChild(dialog, 0x1001)) return nullptr;
    dialog->SetSaveWnd(1, 0);
    dialog->SetWindowTitle(444);
    dialog->SetBackground(u"QxUI_tz3.NpcWnd.Npc1_back");
    dialog->HideWindow();
    return dialog;
}

}  // namespace

void KtConsole::CreateNPCHtmlViewers() {
    guard(KtConsole::CreateNPCHtmlViewers);
    for (KtWnd* KtConsole::*member : {&KtConsole::m_pNPCHtmlViewer, &KtConsole::m_pNPCHtmlViewer2}) {
        KtNPCHtmlViewer* dialog = ConstructObject<KtNPCHtmlViewer>();
        if (!dialog) continue;
        this->*member = PlaceNpcDialog(this, dialog);
    }
    unguard;
}

void KtConsole::CreateTestHtmlViewer() {
    guard(KtConsole::CreateTestHtmlViewer);
    if (!GIsTestHtml) return;
    KtTestHtmlViewer* viewer = ConstructObject<KtTestHtmlViewer>();
    if (!viewer) return;
    // From the middle of the screen, 208 × 412; its place is not kept as a default.
    KtRect client;
    GetClientRect(client);
    viewer->SetPosition(appTrunc(client.width) / 2, appTrunc(client.height) / 2, 208, 412, 0, 0, 0);
    if (!AttachChild(viewer, 0x22)) return;
    m_pTestHtmlViewer = viewer;
    unguard;
}

KtWnd* KtConsole::GetNPCHtmlViewer(INT second) const { return second ? m_pNPCHtmlViewer2 : m_pNPCHtmlViewer; }
