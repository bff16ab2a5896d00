#include "FrameWorld.h"

#include "XMLUIManager.h"

IMPLEMENT_CLASS(KtFrameTestWnd)
IMPLEMENT_CLASS(KtFrameTestFrameWnd)

void FrameTest::SetUp() {
    KWindowTest::SetUp();
    KModule().Reset();
    UTestScript::Reset();
    World = new FEngineTestWorld(GameDir());
    Console = ConstructObject<KConsoleWnd>();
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

namespace {
template <class T> T* Register(T* wnd, const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style, KtWnd* parent) {
    wnd->SetWindowName(FString::FromUtf8(name));
    wnd->SetPosition(x, y, 0, 0, 0, 0, 0);
    wnd->SetWindowSize(w, h);
    if (KtWndHandle* handle = parent->RegisterChildWindow(wnd, style)) wnd->SetHandle(handle);
    return wnd;
}
}  // namespace

KtFrameTestWnd* FrameTest::MakeWnd(const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style, KtWnd* parent) {
    return Register(ConstructObject<KtFrameTestWnd>(), name, x, y, w, h, style, parent ? parent : RootWnd);
}

KtFrameTestFrameWnd* FrameTest::MakeFrame(const char* name, INT x, INT y, FLOAT w, FLOAT h, const char* script, DWORD style,
                                          KtWnd* parent) {
    KtFrameTestFrameWnd* wnd = ConstructObject<KtFrameTestFrameWnd>();
    if (script) {
        ScriptClass(script);
        wnd->InitFrameWnd(FString(), FString::FromUtf8(script));
    }
    wnd->SetXMLWnd(1);
    return Register(wnd, name, x, y, w, h, style, parent ? parent : RootWnd);
}

UClass* FrameTest::ScriptClass(const char* name) {
    return UTestScript::RegisterScriptClass(FString::FromUtf8(name), UUIScript::StaticClass());
}

void FrameTest::Tick(KtWnd* wnd, FLOAT dt) {
    Console->Tick(dt);
    wnd->DispatchWndMsg(KWM_TICK, 0, 0);
}

std::vector<std::string> FrameTest::CallsOf(UObject* script) {
    std::vector<std::string> out;
    for (const FScriptEventRecord& r : UTestScript::Calls())
        if (!script || r.Object == script) out.push_back(r.ToString().ToUtf8());
    return out;
}

std::string FrameTest::Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += (s.empty() ? "" : "; ") + l;
    return s;
}
