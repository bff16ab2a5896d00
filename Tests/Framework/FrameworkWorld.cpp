#include "FrameworkWorld.h"

IMPLEMENT_CLASS(UFrameworkTestScript)
IMPLEMENT_CLASS(KtProbeWnd)
IMPLEMENT_CLASS(KFrameworkTestConsole)

std::vector<std::string>& KtProbeWnd::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void KtProbeWnd::Note(const char* what) { Journal().push_back(GetWindowName().ToUtf8() + " " + what); }

INT KtProbeWnd::NoteAlpha = 0;

std::vector<UINT>& KtProbeWnd::Watched() {
    static std::vector<UINT> watched;
    return watched;
}

INT KtProbeWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    for (UINT m : Watched())
        if (m == message) {
            char line[96];
            snprintf(line, sizeof(line), "msg %X %lld %lld", message, (long long)wParam, (long long)lParam);
            Note(line);
            return WatchedAnswer;
        }
    return KtWnd::DispatchWndMsg(message, wParam, lParam);
}

INT KtProbeWnd::OnPaint(KtGDevice* device) {
    Note(NoteAlpha ? ("paint " + std::to_string(device->GetFinalAlpha(255))).c_str() : "paint");
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    device->FillRect(0, 0, appTrunc(m_rect.width), appTrunc(m_rect.height), 0xFF000000u | (DWORD)m_rect.position.x);
    if (SetsBaseClip) device->SetBaseClip(m_rect, 0);
    device->SetOrigin(0, 0);
    return 1;
}

INT KtProbeWnd::OnTimer(INT id) {
    Note(("timer " + std::to_string(id)).c_str());
    return 1;
}

INT KtProbeWnd::OnKeyDown(WPARAM wParam, LPARAM lParam) {
    Note(("key " + std::to_string((INT)wParam)).c_str());
    return KtWnd::OnKeyDown(wParam, lParam);
}

INT KtProbeWnd::OnMouseWheel(WPARAM wParam, LPARAM lParam) {
    Note("wheel");
    return TakesWheel;
}

void FrameworkTest::SetUp() {
    KWindowTest::SetUp();
    KModule().Reset();
    KtProbeWnd::Journal().clear();
    KtProbeWnd::NoteAlpha = 0;
    KtProbeWnd::Watched().clear();
    UTestScript::Reset();
    UTestScript::DeclareEvents(UFrameworkTestScript::StaticClass());
    World = new FEngineTestWorld(GameDir());
    Console = ConstructObject<KFrameworkTestConsole>();
    Console->m_Engine = World->Engine;
    AdoptConsole(Console);
    BuildWindowRoot(Console);
}

void FrameworkTest::TearDown() {
    DestroyWindowRoot();
    DropConsole(Console);
    delete World;
    ResetModule();
    KWindowTest::TearDown();
}

KtProbeWnd* FrameworkTest::MakeWnd(const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style, KtWnd* parent) {
    KtProbeWnd* wnd = ConstructObject<KtProbeWnd>();
    wnd->SetWindowName(FString::FromUtf8(name));
    wnd->SetPosition(x, y, 0, 0, 0, 0, 0);
    wnd->SetWindowSize(w, h);
    KtWndHandle* handle = (parent ? parent : RootWnd)->RegisterChildWindow(wnd, style);
    if (handle) wnd->SetHandle(handle);
    return wnd;
}

KtProbeWnd* FrameworkTest::MakeTopWnd(const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style) {
    KtProbeWnd* wnd = ConstructObject<KtProbeWnd>();
    wnd->SetWindowName(FString::FromUtf8(name));
    wnd->SetPosition(x, y, 0, 0, 0, 0, 0);
    wnd->SetWindowSize(w, h);
    if (KtWndHandle* handle = Root->RegisterKWindow(wnd, style, nullptr)) wnd->SetHandle(handle);
    return wnd;
}

UFrameworkTestScript* FrameworkTest::MakeScript() { return ConstructObject<UFrameworkTestScript>(); }

std::string FrameworkTest::ChildOrder(KtWnd* parent) const {
    std::string s;
    for (KtWnd::ChildNode* n = parent->GetChildHead(); n; n = n->next)
        s += (s.empty() ? "" : ",") + n->handle->window->GetWindowName().ToUtf8();
    return s;
}

std::string FrameworkTest::JournalText() const {
    std::string s;
    for (const std::string& line : KtProbeWnd::Journal()) s += (s.empty() ? "" : "; ") + line;
    return s;
}
