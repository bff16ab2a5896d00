// KtConsole: the XML debug window among the native windows.
#include "KtConsole.h"

#include "KtXMLDebugWnd.h"

void KtConsole::CreateXMLDebugWnd() {
    guard(KtConsole::CreateXMLDebugWnd);
    KtXMLDebugWnd* debug = ConstructObject<KtXMLDebugWnd>();
    if (!debug) appFailAssert("m_pXMLDebugWnd", __FILE__, __LINE__);
    // Style 0x10A1: stuckable, with a frame and a tooltip, and bit 0x1.
    if (!AttachChild(debug, 0x10A1)) return;
    debug->SetWindowSize(1000.f, 300.f);
    // Centred once; it keeps no anchor, so it moves freely afterwards.
    debug->SetAnchor(5, 0, 0);
    debug->SetAnchor(0, 0, 0);
    debug->SetWindowTitle(1);
    m_pXMLDebugWnd = debug;
    unguard;
}
