/*
 * Builds and tears down the window world around each test, and supplies helpers that place probe
 * windows and read back child order. Module and probe state is reset before anything is built, and
 * the engine world precedes the console, which borrows its engine pointer.
 */
#include "FrameworkWorld.h"

void FrameworkTest::SetUp() {
    KWindowTest::SetUp();
    KModule().Reset();
    KtProbeWnd::Reset();
    KtProbeWnd::Notes = KtProbeWnd::NOTE_Paint | KtProbeWnd::NOTE_PaintFill | KtProbeWnd::NOTE_Timer |
                        KtProbeWnd::NOTE_Key | KtProbeWnd::NOTE_Wheel;
    UTestScript::Reset();
    World = new FEngineTestWorld(GameDir());
    Console = ConstructObject<KTestConsole>();
    Console->m_Engine = World->Engine;
    AdoptConsole(Console);
    BuildWindowRoot(Console);
}

// Undoes SetUp in reverse: windows go first, then the console, and only then the world whose
// engine the console points to.
void FrameworkTest::TearDown() {
    DestroyWindowRoot();
    DropConsole(Console);
    delete World;
    ResetModule();
    KWindowTest::TearDown();
}

KtProbeWnd* FrameworkTest::MakeWnd(const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style, KtWnd* parent) {
    return KtProbeWnd::Make(name, x, y, w, h, style, parent ? parent : RootWnd);
}

KtProbeWnd* FrameworkTest::MakeTopWnd(const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style) {
    KtProbeWnd* wnd = KtProbeWnd::Make(name, x, y, w, h);
    // A null handle from registration leaves the probe without one, yet it is still returned.
    if (KtWndHandle* handle = Root->RegisterKWindow(wnd, style, nullptr)) wnd->SetHandle(handle);
    return wnd;
}

std::string FrameworkTest::ChildOrder(KtWnd* parent) const {
    std::string s;
    for (KtWnd::ChildNode* n = parent->GetChildHead(); n; n = n->next)
        s += (s.empty() ? "" : ",") + n->handle->window->GetWindowName().ToUtf8();
    return s;
}
