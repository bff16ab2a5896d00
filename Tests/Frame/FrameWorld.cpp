/*
 * Builds the engine world, console and native root window around a test, then makes, ticks and
 * reads back the windows it uses. SetUp clears the module, script and probe records before the new
 * world exists, so nothing recorded earlier leaks in. TearDown runs the other way: windows and UI
 * states go while the console is still there, and the console goes before the world that holds its
 * engine.
 */
#include "FrameWorld.h"

#include "XMLUIManager.h"

IMPLEMENT_CLASS(KtFrameTestFrameWnd)

void FrameTest::SetUp() {
    KWindowTest::SetUp();
    KModule().Reset();
    UTestScript::Reset();
    KtProbeWnd::Reset();
    World = new FEngineTestWorld(GameDir());
    Console = ConstructObject<KTestConsole>();
    Console->m_Engine = World->Engine;
    AdoptConsole(Console);
    BuildWindowRoot(Console);
}

void FrameTest::TearDown() {
    DestroyWindowRoot();
    Console->GetUIGameStateManager().DestroyState();
    DropConsole(Console);
    delete World;
    XMLUIManager::DestroyInstance();
    ResetModule();
    KWindowTest::TearDown();
}

KtProbeWnd* FrameTest::MakeWnd(const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style, KtWnd* parent) {
    return KtProbeWnd::Make(name, x, y, w, h, style, parent ? parent : RootWnd);
}

KtFrameTestFrameWnd* FrameTest::MakeFrame(const char* name, INT x, INT y, FLOAT w, FLOAT h, const char* script, DWORD style,
                                          KtWnd* parent) {
    KtFrameTestFrameWnd* wnd = ConstructObject<KtFrameTestFrameWnd>();
    if (script) {
        // InitFrameWnd finds the script class by name, so the class has to be declared first.
        ScriptClass(script);
        wnd->InitFrameWnd(FString(), FString::FromUtf8(script));
    }
    wnd->SetXMLWnd(1);
    return KtProbeWnd::PlaceTestWnd(wnd, name, x, y, w, h, style, parent ? parent : RootWnd);
}

void FrameTest::Tick(KtWnd* wnd, FLOAT dt) {
    Console->Tick(dt);
    wnd->DispatchWndMsg(KWM_TICK, 0, 0);
}

std::vector<std::string> FrameTest::CallsOf(UObject* script) {
    std::vector<std::string> out;
    // A null script matches the records of every object, so asking for a window without a script
    // object returns all calls, not none.
    for (const FScriptEventRecord& r : UTestScript::Calls())
        if (!script || r.Object == script) out.push_back(r.ToString().ToUtf8());
    return out;
}

std::string FrameTest::Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += (s.empty() ? "" : "; ") + l;
    return s;
}
