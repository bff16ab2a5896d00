// The world of the messenger window tests: the console started as the engine starts it (without
// interface definitions), so that its native root window has made the messenger main window with
// its two pages, the dialogs, the alarm and the option window; game texts of our own for the
// system strings and messages the windows show; frames of a given length; the recording network
// interface; and a paint pass whose canvas calls the tests read.
#pragma once

#include "EditorCommandlet.h"
#include "EngineGlobals.h"
#include "EngineTestWorld.h"
#include "FFileManager.h"
#include "FQxGameData.h"
#include "FQxTextData.h"
#include "GameDataBuilder.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KTestConsole.h"
#include "KWindowTestEnv.h"
#include "KtButton.h"
#include "KtConsole.h"
#include "KtProbeWnd.h"
#include "KtVirtualWndMain.h"
#include "MessengerWnd.h"
#include "Msn.h"
#include "MsnWnd.h"
#include "RecordingNetwork.h"
#include "TestScript.h"
#include "UCanvas.h"
#include "UUIScript.h"
#include "XMLUIManager.h"
#include "NetSettings.h"
#include "Win32State.h"
#include "XmlCom.h"

#include <cxxabi.h>
#include <memory>
#include <typeinfo>
#include <string>

class MsnPageTest : public KWindowTest {
protected:
    static constexpr INT GlyphWidth = 6;

    void SetUp() override {
        KWindowTest::SetUp();
        Win32ResetState();
        Win32NetResetState();
        KModule().Reset();
        KtProbeWnd::Reset();
        UTestScript::Reset();
        UMakeCommandlet::ResetOutcome();
        UMakeCommandlet::SetOutcome({1, FString(), 0});
        XmlComResetState();
        TSingleton<XMLUIManager>::DestroyInstance();
        World = new FEngineTestWorld(GameDir());
        GFileManager->SetRoot(FString::FromUtf8(GameDir().c_str()));
        Network = std::make_unique<FRecordingNetwork>(World->Engine);
        UClass* cls = UObject::StaticLoadClass(UQxConsoleWnd::StaticClass(), nullptr, u"KWindowTests.TestConsole");
        Console = Cast<KTestConsole>(UObject::StaticConstructObject(cls));
        ASSERT_NE(Console, nullptr);
        Console->AddToRoot();
        GQxConsole = Console;
        GMsnOldVersion = 0;
        GMsnLoginAlarm = GMsnMessageAlarm = GMsnNewEMailAlarm = GMsnSoundAlarm = 1;
        GMsnDontDisturb = GMsnHideAll = 0;
        // The messenger's texts, made before the windows that name them: system string n is
        // "S<n>", system message n "M<n>".
        for (INT id = 100; id < 1100; ++id) SetString(id, *FString::Printf(u"S%d", id));
        for (INT id = 1300; id < 1400; ++id) SetMessage(id, *FString::Printf(u"M%d", id));
        Log->ExpectLine(u"Failed to import MetaData!!");
        Log->ExpectLine(u"KConsoleWnd:Failed to load XML");
        Log->ExpectLine(u"ERROR - Initializing XMLUI failed!!");
        Log->ExpectLine(u"script not found ,event id : 660");
        Log->ExpectLine(u"script not found ,event id : 160");
        ASSERT_EQ(Console->Init(World->Engine), 1);
        Root = Console->GetConsoleWnd();
        ASSERT_NE(Root, nullptr);
        Main = Cast<MessengerWnd>(Root->GetMessengerWnd());
        ASSERT_NE(Main, nullptr);
        Page = Main->GetMsnWnd();
        ASSERT_NE(Page, nullptr);
        Client = Page->GetMsn();
        ASSERT_NE(Client, nullptr);
        // A script hears the input-method mode notices of focused edit boxes (event 1500) ...
        UClass* scriptClass = UTestScript::RegisterScriptClass(u"MsnPageScript", UUIScript::StaticClass());
        Script = Cast<UUIScript>(UObject::StaticConstructObject(scriptClass));
        ASSERT_NE(Script, nullptr);
        Script->AddToRoot();
        XMLUIManager::GetInstance()->RegisterUIEvent(1500, Script);
        // ... and the messenger's status changes (event 571).
        XMLUIManager::GetInstance()->RegisterUIEvent(571, Script);
        // Glyphs 6 pixels wide and 12 high, so that fitted texts have known widths.
        UTestGlyphFont::Glyphs().clear();
        FQxGlyphEx glyph;
        glyph.Width = GlyphWidth;
        glyph.Height = 12;
        for (TCHAR c = 32; c < 127; ++c) UTestGlyphFont::Glyphs()[c] = glyph;
        World->Canvas->SetFont(0, ConstructObject<UTestGlyphFont>());
        KModule().Canvas = World->Canvas;
    }
    void TearDown() override {
        if (World) World->Canvas->SetFont(0, nullptr);
        UTestGlyphFont::Glyphs().clear();
        if (Script) {
            if (TSingleton<XMLUIManager>::HasInstance()) XMLUIManager::GetInstance()->UnregisterUIEvent(Script);
            Script->RemoveFromRoot();
            Script = nullptr;
        }
        if (Console) {
            Console->RemoveFromRoot();
            delete Console;  // finalizes through Destroy
            Console = nullptr;
        }
        Network.reset();
        GQxConsole = nullptr;
        TSingleton<XMLUIManager>::DestroyInstance();
        delete World;
        XmlComResetState();
        appResetObjects();
        KModule().Reset();
        UTestScript::Reset();
        KtProbeWnd::Reset();
        appResetFileSystem();
        Win32NetResetState();
        Win32ResetState();
        KWindowTest::TearDown();
    }

    static void SetString(INT id, const TCHAR* text) { FGameDataBuilder(*GQxGameData).SystemString(id, text); }
    static void SetMessage(INT id, const TCHAR* text) { FGameDataBuilder(*GQxGameData).SystemMsg(id, text); }
    // Frames of the console, each of the given length.
    void Frames(INT count, FLOAT seconds) {
        for (INT i = 0; i < count; ++i) Console->Tick(seconds);
    }
    // The canvas calls of one window's paint handler, one Describe() line each, joined by "; ".
    std::string PaintOf(KtWnd* window) {
        World->Canvas->ClearCalls();
        KtVirtualWndMain* main = Console->GetWndMain();
        main->SetGDevice(World->Canvas);
        window->OnPaint(main->GetGDevice());
        main->ReleaseGDevice();
        std::string s;
        for (const FString& line : World->Canvas->Describe()) s += (s.empty() ? "" : "; ") + line.ToUtf8();
        return s;
    }
    // One paint pass of the window-manager root (which lays the trees' items out).
    void PaintAll() {
        KtVirtualWndMain* main = Console->GetWndMain();
        main->SetGDevice(World->Canvas);
        main->DispatchWndMsg(WM_PAINT, 0, 0);
        main->ReleaseGDevice();
    }
    // The network calls sent so far, "Name(args)" each.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const FRecordedCall& call : Network->Net.Recorder.GetCalls()) out.push_back(call.ToString().ToUtf8());
        return out;
    }
    // Signs the page in as the client reports it: the client's sign-in report with the own record.
    void SignIn(const char* account = "me@home.example", const char* nickname = "Me") {
        Main->ShowWindow();
        Client->NotifyLogin(MsnFriend(FString::FromUtf8(account), FString::FromUtf8(nickname)));
    }
    static MsnFriend Contact(const char* account, const char* nickname, const char* status, INT group = 0) {
        MsnFriend contact(FString::FromUtf8(account), FString::FromUtf8(nickname));
        contact.SetStatus(FString::FromUtf8(status));
        contact.SetGroupId(group);
        return contact;
    }
    static bool Shown(KtWnd* window) { return window && window->IsShowWindow(0); }
    // A child as a row of its window's table: "<class> <control id> <x>,<y> <w>x<h>" with the
    // place relative to the window, and " <caption id>" for a button.
    static std::string ChildRow(KtWnd* child, KtWnd* window) {
        const KtRect& c = child->GetRect();
        const KtRect& w = window->GetRect();
        std::string row = ClassName(child);
        const KControl* control = Cast<KControl>(child);
        row += " " + std::to_string(control ? control->GetControlID() : -1);
        row += " " + std::to_string(c.position.x - w.position.x) + "," + std::to_string(c.position.y - w.position.y);
        row += " " + std::to_string(appTrunc(c.width)) + "x" + std::to_string(appTrunc(c.height));
        if (const KtButton* button = Cast<KtButton>(child)) row += " " + std::to_string(button->GetButtonNameID());
        return row;
    }
    // The C++ class of a window.
    static std::string ClassName(KtWnd* window) {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(*window).name(), nullptr, nullptr, &status);
        std::string out = status == 0 && name ? name : typeid(*window).name();
        free(name);
        return out;
    }
    // The child of the window with the control id.
    static KtWnd* ChildById(KtWnd* window, INT id) {
        TArray<KtWnd*> children;
        window->GetChildren(children);
        for (KtWnd* child : children)
            if (const KControl* control = Cast<KControl>(child))
                if (control->GetControlID() == id) return child;
        return nullptr;
    }
    // The rows of the window's children, in the order they were made.
    static std::vector<std::string> ChildRows(KtWnd* window) {
        TArray<KtWnd*> children;
        window->GetChildren(children);
        std::vector<std::string> rows;
        for (KtWnd* child : children) rows.push_back(ChildRow(child, window));
        return rows;
    }

    FEngineTestWorld* World = nullptr;
    std::unique_ptr<FRecordingNetwork> Network;
    KTestConsole* Console = nullptr;
    KtConsole* Root = nullptr;
    MessengerWnd* Main = nullptr;
    MsnWnd* Page = nullptr;
    Msn* Client = nullptr;
    UUIScript* Script = nullptr;
};
