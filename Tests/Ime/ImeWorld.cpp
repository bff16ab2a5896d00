/*
 * Builds the window tree in which the text-input tests run and records what passes through it.
 * Typed keys and paints go straight to the root, while messages sent to the game window reach it
 * through the window procedure set here. A recording box and the parent's hook both write to one
 * journal, so its lines show the order across windows. The journal and the script's call list
 * outlive a test, which is why SetUp empties them before it builds anything.
 */
#include "ImeWorld.h"

#include "XMLUIManager.h"

IMPLEMENT_CLASS(KtRecordingEditBox)

namespace {
// WPARAM and LPARAM differ in size between 32-bit and 64-bit builds, so both are widened to match
// %lld.
std::string Line(const char* what, WPARAM w, LPARAM l) {
    char text[128];
    snprintf(text, sizeof(text), "%s %lld %lld", what, (long long)w, (long long)l);
    return text;
}
}

std::vector<std::string>& ImeJournal() {
    static std::vector<std::string> journal;
    return journal;
}

// The parent notes the notifications (0x501) and the private input-method messages it receives,
// and takes them.
static std::optional<INT> NoteParentMessages(KtProbeWnd&, UINT message, WPARAM wParam, LPARAM lParam) {
    // Returning 1 marks the message as taken; the empty optional at the end leaves the others to
    // the probe window.
    if (message == KWM_NOTIFY) {
        ImeJournal().push_back(Line("notify", wParam, lParam));
        return 1;
    }
    if (message >= KIME_COMPSTR && message <= KIME_STARTCOMPOSITION) {
        char text[96];
        snprintf(text, sizeof(text), "parent %X %lld %lld", message, (long long)wParam, (long long)lParam);
        ImeJournal().push_back(text);
        return 1;
    }
    return std::nullopt;
}

INT KtRecordingEditBox::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= KIME_COMPSTR && message <= KIME_STARTCOMPOSITION) {
        char text[64];
        snprintf(text, sizeof(text), "%X %lld %lld", message, (long long)wParam, (long long)lParam);
        KtIMEManager* m = GetIMEManager();
        // The line is written before the base class acts, so it shows the buffers as they were on
        // arrival and precedes any notification the message causes. GetCompStr fails its check
        // without an IME, so this box needs a language that has one.
        ImeJournal().push_back(std::string(text) + " comp=" + FString(m->GetCompStr()).ToUtf8() +
                               " result=" + FString(m->GetResultStr()).ToUtf8());
    }
    return KtEditBox::DispatchWndMsg(message, wParam, lParam);
}

void ImeTest::SetUp() {
    KWindowTest::SetUp();
    KModule().Reset();
    ImeJournal().clear();
    UTestScript::Reset();
    KtProbeWnd::Reset();
    KtProbeWnd::MessageHook = NoteParentMessages;
    KtIMEManager::ResetIMEContext();
    World = new FEngineTestWorld(GameDir());
    Console = ConstructObject<KTestConsole>();
    Console->m_Engine = World->Engine;
    AdoptConsole(Console);
    BuildWindowRoot(Console);

    // The game window hands its messages to the console's root; what the interface leaves
    // goes to the system's default handling.
    Game = Win32GetGameWindow();
    KModule().GameWindow = Game;
    SetGameWindowProc(Game, [this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        const INT answer = Root->DispatchWndMsg(m, w, l);
        return answer ? answer : DefWindowProcW(h, m, w, l);
    });
    KtIMEManager::InitIMEContext();

    Script = MakeScript("ImeTestScript");
    // Rooting keeps the garbage collector from freeing the script while the test holds only a
    // plain pointer.
    Script->AddToRoot();
    Parent = KtProbeWnd::Make("Dialog", 100, 50, 400.f, 100.f);
    Parent->Script = Script;
    Parent->SetHandle(RootWnd->RegisterChildWindow(Parent, KWS_VISIBLE));
    // ImeEventCount relies on this registration: without it the script would receive no event to
    // count.
    XMLUIManager::GetInstance()->RegisterUIEvent(KIME_UIEVENT_IMECHANGED, Script);
    KModule().Canvas = World->Canvas;
}

void ImeTest::TearDown() {
    // The windows go first, while the console and the world they were built on still exist; the
    // base class comes last, the reverse of SetUp.
    DestroyWindowRoot();
    TSingleton<XMLUIManager>::DestroyInstance();
    DropConsole(Console);
    delete World;
    ResetModule();
    KtIMEManager::ResetIMEContext();
    KWindowTest::TearDown();
}

KtEditBox* ImeTest::MakeBox(INT type, INT maxLength, FLOAT width, INT englishOnly, INT chatMark) {
    KtEditBox* box = KtEditBox::Make(type, nullptr, 1, 0, englishOnly, chatMark);
    box->SetWindowName(TEXT("Box"));
    box->SetControlID(77);
    box->SetPosition(110, 60, 0, 0, 0, 0, 0);
    box->SetWindowSize(width, 17.f);
    box->SetLimitedCharNum(maxLength);
    box->SetHandle(Parent->RegisterChildWindow(box, KWS_VISIBLE));
    // The paint starts at the root, so it reaches the box only after the box is registered under
    // the parent.
    Paint();
    return box;
}

KtRecordingEditBox* ImeTest::MakeRecordingBox(INT type) {
    // Make would return a plain KtEditBox, so the recording class is constructed directly and
    // given the same Init values, with no English-only flag or chat mark.
    KtRecordingEditBox* box = ConstructObject<KtRecordingEditBox>();
    box->Init(type, nullptr, 1, 0, 0, 0);
    box->SetWindowName(TEXT("Box"));
    box->SetPosition(110, 60, 0, 0, 0, 0, 0);
    box->SetWindowSize(200.f, 17.f);
    box->SetHandle(Parent->RegisterChildWindow(box, KWS_VISIBLE));
    Paint();
    return box;
}

void ImeTest::Type(const char16_t* text) {
    // One WM_CHAR goes out per UTF-16 unit and no key-down with it; keys such as Backspace need
    // Key.
    for (const char16_t* p = text; *p; ++p) Root->DispatchWndMsg(WM_CHAR, (WPARAM)*p, 0);
}

void ImeTest::Paint() {
    Root->SetGDevice(World->Canvas);
    Root->DispatchWndMsg(WM_PAINT, 0, 0);
    Root->ReleaseGDevice();
}

INT ImeTest::ImeEventCount() const {
    INT n = 0;
    for (const FString& call : UTestScript::CallTexts())
        if (call.ToUtf8() == "OnEvent(1500, \"\")") ++n;
    return n;
}

std::vector<std::string> ImeTest::Notifications() const {
    std::vector<std::string> out;
    for (const std::string& line : ImeJournal())
        if (line.rfind("notify ", 0) == 0) out.push_back(line);
    return out;
}
