#include "ConsoleWorld.h"

#include "EditorCommandlet.h"
#include "FFileManager.h"
#include "Imm.h"
#include "KtIMEManager.h"
#include "KtParam.h"
#include "TestScript.h"
#include "XMLUIManager.h"
#include "XmlCom.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {
// Every probe notes its key presses and releases ("<name> keydown <key>", "<name> keyup <key>"),
// its wheel turns ("<name> wheel <delta>", answered TakesWheel), and its notifications and drag
// ends ("<name> msg <number> <wParam> <lParam>", answered 1).
std::optional<INT> NoteConsoleInput(KtProbeWnd& probe, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
        probe.Note((message == WM_KEYDOWN ? "keydown " : "keyup ") + std::to_string((INT)wParam));
        return std::nullopt;
    case WM_MOUSEWHEEL:
        probe.Note("wheel " + std::to_string((long long)wParam));
        return probe.TakesWheel;
    case KWM_NOTIFY:
    case KWM_DRAGEND:
        probe.Note("msg " + std::to_string(message) + " " + std::to_string((long long)wParam) + " " +
                   std::to_string((long long)lParam));
        return 1;
    default:
        return std::nullopt;
    }
}
}  // namespace

// ---------------------------------------------------------------------------------------------

std::string ConsoleTest::SourceDir() {
    // This file is Tests/Console/ConsoleWorld.cpp under the source folder.
    std::string file = __FILE__;
    return file.substr(0, file.rfind("/Tests/Console/"));
}

void ConsoleTest::SetUp() {
    KWindowTest::SetUp();
    KModule().Reset();
    KtProbeWnd::Reset();
    KtProbeWnd::Notes = KtProbeWnd::NOTE_Paint | KtProbeWnd::NOTE_Timer;
    KtProbeWnd::MessageHook = NoteConsoleInput;
    UTestScript::Reset();
    UMakeCommandlet::ResetOutcome();
    UMakeCommandlet::SetOutcome({1, FString(), 0});
    XmlComResetState();
    TSingleton<XMLUIManager>::DestroyInstance();
    World = new FEngineTestWorld(GameDir());
    GFileManager->SetRoot(FString::FromUtf8(GameDir().c_str()));
    UClass* cls = UObject::StaticLoadClass(UQxConsoleWnd::StaticClass(), nullptr, u"KWindowTests.TestConsole");
    Console = Cast<KTestConsole>(UObject::StaticConstructObject(cls));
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
    KtProbeWnd::Reset();
    appResetFileSystem();
    KWindowTest::TearDown();
}

std::vector<std::string> ConsoleTest::ChatWindowLines() {
    std::vector<std::string> lines;
    for (const FScriptEventRecord& call : UTestScript::Calls()) {
        if (call.Event != FString(u"OnEvent") || call.Args.Num() < 2 || call.Args(0).IntValue != 540) continue;
        const KtParam param(call.Args(1).StrValue);
        FString text;
        INT type = 0, r = 0, g = 0, b = 0, sys = 0;
        param.GetValue(u"Msg", text);
        param.GetValue(u"Type", type);
        param.GetValue(u"ColorR", r);
        param.GetValue(u"ColorG", g);
        param.GetValue(u"ColorB", b);
        param.GetValue(u"SysType", sys);
        char colour[16];
        snprintf(colour, sizeof(colour), "FF%02X%02X%02X", r, g, b);
        lines.push_back(text.ToUtf8() + "|" + colour + "|" + std::to_string(type) + "|" + std::to_string(sys));
    }
    return lines;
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
    // The login window focuses its account box as the login state begins; the tests of this area
    // start without a focused window (the login screen's tests focus it themselves).
    // Its English-only box also left the game window without its input context: it is given back.
    if (KtWnd* focused = KConsoleWnd::GetFocusedWindow()) focused->ReleaseFocus();
    ImmAssociateContext(KModule().GameWindow, KtIMEManager::GetKeptContext());
}

void ConsoleTest::StartWithoutInterface() {
    Log->ExpectLine(u"Failed to import MetaData!!");
    Log->ExpectLine(u"KConsoleWnd:Failed to load XML");
    Log->ExpectLine(u"ERROR - Initializing XMLUI failed!!");
    Start();
}

KtProbeWnd* ConsoleTest::MakeWnd(const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style) {
    return KtProbeWnd::Make(name, x, y, w, h, style, Console->GetRootWnd());
}
