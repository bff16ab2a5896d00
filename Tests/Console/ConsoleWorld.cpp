#include "ConsoleWorld.h"

#include "EditorCommandlet.h"
#include "FFileManager.h"
#include "KtGDevice.h"
#include "TestScript.h"
#include "XMLUIManager.h"
#include "XmlCom.h"

#include <fstream>
#include <sstream>

IMPLEMENT_CLASS(KConsoleTestConsole)
IMPLEMENT_CLASS(KtConsoleProbeWnd)

void KConsoleTestConsole::Note(const std::string& what) {
    Journal.push_back(what + " root=" + (GetConsoleWnd() ? "1" : "0") +
                      " xml=" + (TSingleton<XMLUIManager>::HasInstance() ? "1" : "0") +
                      " init=" + (IsInitialized() ? "1" : "0"));
}

void KConsoleTestConsole::SetUIState(const FString& StateName) {
    Note("SetUIState " + StateName.ToUtf8());
    KConsoleWnd::SetUIState(StateName);
}

void KConsoleTestConsole::UpdateJoypadStatus() {
    Note("UpdateJoypadStatus");
    KConsoleWnd::UpdateJoypadStatus();
}

void KConsoleTestConsole::DefaultPosition() {
    Note("DefaultPosition");
    KConsoleWnd::DefaultPosition();
}

FString KConsoleTestConsole::FindShortcutCommand(INT key, INT subkey1, INT subkey2, const FString& state) {
    const std::string k = std::to_string(key) + "+" + std::to_string(subkey1) + "+" + std::to_string(subkey2) + "|" +
                          state.ToUtf8();
    Journal.push_back("find " + k);
    auto it = Bindings.find(k);
    return it == Bindings.end() ? FString() : FString::FromUtf8(it->second.c_str());
}

INT KConsoleTestConsole::ExecuteShortcutCommand(const FString& state, const FString& command) {
    Journal.push_back("run " + command.ToUtf8());
    for (const std::string& a : Accepted)
        if (a == command.ToUtf8()) return 1;
    return 0;
}

std::vector<std::string>& KtConsoleProbeWnd::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

INT KtConsoleProbeWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    const std::string name = GetWindowName().ToUtf8();
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
        Journal().push_back(name + (message == WM_KEYDOWN ? " keydown " : " keyup ") + std::to_string((INT)wParam));
        if (ConsumesKeys) return 1;
        break;
    case WM_MOUSEWHEEL:
        Journal().push_back(name + " wheel " + std::to_string((long long)wParam));
        return ConsumesWheel;
    case KWM_NOTIFY:
    case KWM_DRAGEND:
        Journal().push_back(name + " msg " + std::to_string(message) + " " + std::to_string((long long)wParam) + " " +
                            std::to_string((long long)lParam));
        return 1;
    default:
        break;
    }
    return KtWnd::DispatchWndMsg(message, wParam, lParam);
}

INT KtConsoleProbeWnd::OnTimer(INT id) {
    Journal().push_back(GetWindowName().ToUtf8() + " timer " + std::to_string(id));
    if (KillOnTimer) {
        KillTimer(KillOnTimer);
        KillOnTimer = 0;
    }
    if (KtWnd* victim = DeleteOnTimer) {
        DeleteOnTimer = nullptr;
        if (KtWnd* parent = victim->GetParentWnd()) parent->UnRegisterChildWindow(victim->GetHandle());
        delete victim;
    }
    return 1;
}

INT KtConsoleProbeWnd::OnPaint(KtGDevice* device) {
    Journal().push_back(GetWindowName().ToUtf8() + " paint");
    return 1;
}

// ---------------------------------------------------------------------------------------------

std::string ConsoleTest::SourceDir() {
    // This file is Tests/Console/ConsoleWorld.cpp under the source folder.
    std::string file = __FILE__;
    return file.substr(0, file.rfind("/Tests/Console/"));
}

void ConsoleTest::SetUp() {
    KWindowTest::SetUp();
    KModule().Reset();
    KtConsoleProbeWnd::Journal().clear();
    UTestScript::Reset();
    UMakeCommandlet::ResetOutcome();
    UMakeCommandlet::SetOutcome({1, FString(), 0});
    XmlComResetState();
    TSingleton<XMLUIManager>::DestroyInstance();
    World = new FEngineTestWorld(GameDir());
    GFileManager->SetRoot(FString::FromUtf8(GameDir().c_str()));
    UClass* cls = UObject::StaticLoadClass(UQxConsoleWnd::StaticClass(), nullptr, u"KWindowTests.ConsoleTestConsole");
    Console = Cast<KConsoleTestConsole>(UObject::StaticConstructObject(cls));
    ASSERT_NE(Console, nullptr);
    Console->AddToRoot();
    GQxConsole = Console;
}

void ConsoleTest::TearDown() {
    if (Console) {
        Console->RemoveFromRoot();
        delete Console;  // finalizes through Destroy
        Console = nullptr;
    }
    GQxConsole = nullptr;
    TSingleton<XMLUIManager>::DestroyInstance();
    delete World;
    XmlComResetState();
    appResetObjects();
    KModule().Reset();
    UTestScript::Reset();
    appResetFileSystem();
    KWindowTest::TearDown();
}

void ConsoleTest::InstallInterface() {
    for (const char* rel : {"Interface/Schema.xsd", "Interface/SampleWindows.xml"}) {
        std::ifstream in(SourceDir() + "/Data/Sample/" + rel, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        ASSERT_FALSE(bytes.str().empty()) << rel;
        WriteGameFile(rel, bytes.str());
    }
    Console->InitForXMLConvert();
    ASSERT_EQ(Console->XMLConvert(), 1);
    Console->DestroyForXMLConvert();
    KModule().Console = nullptr;
    Log->Clear();
}

void ConsoleTest::Start() {
    // No script listens to the joystick event nor to the state events in these tests.
    Log->ExpectLine(u"script not found ,event id : 660");
    Log->ExpectLine(u"script not found ,event id : 160");
    ASSERT_EQ(Console->Init(World->Engine), 1);
}

void ConsoleTest::StartWithoutInterface() {
    Log->ExpectLine(u"Failed to import MetaData!!");
    Log->ExpectLine(u"KConsoleWnd:Failed to load XML");
    Log->ExpectLine(u"ERROR - Initializing XMLUI failed!!");
    Start();
}

KtConsoleProbeWnd* ConsoleTest::MakeWnd(const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style) {
    KtConsoleProbeWnd* wnd = ConstructObject<KtConsoleProbeWnd>();
    wnd->SetWindowName(FString::FromUtf8(name));
    wnd->SetPosition(x, y, 0, 0, 0, 0, 0);
    wnd->SetWindowSize(w, h);
    KtWnd* root = Console->GetRootWnd();
    if (KtWndHandle* handle = root ? root->RegisterChildWindow(wnd, style) : nullptr) wnd->SetHandle(handle);
    return wnd;
}

std::string ConsoleTest::JournalText() const {
    std::string s;
    for (const std::string& line : KtConsoleProbeWnd::Journal()) s += (s.empty() ? "" : "; ") + line;
    return s;
}
