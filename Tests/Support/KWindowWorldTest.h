// Shared base fixture of the module's test areas that build a window world: an engine world,
// the console as the module's console, the native window root (KtVirtualWndMain) as the
// console's window main, and a 1024 x 768 root window named "Console" under it. Each area's
// fixture makes the engine world and the test console (KTestConsole), and calls these steps in
// the order its set-up and tear-down need. Its windows are probes (KtProbeWnd), its window
// scripts of the recording script class (ScriptClass, MakeScript).
//
// Header only: the support library does not link the module, the areas that include this do.
#pragma once

#include "EngineTestWorld.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KWindowTestEnv.h"
#include "KTestConsole.h"
#include "KtProbeWnd.h"
#include "KtVirtualWndMain.h"
#include "KtWnd.h"
#include "TestScript.h"
#include "UUIScript.h"

class KWindowWorldTest : public KWindowTest {
protected:
    // The console becomes the module's console; the root set keeps it, as the engine keeps its
    // console.
    static void AdoptConsole(KConsoleWnd* console) {
        console->AddToRoot();
        KModule().Console = console;
    }

    // The native window root as the console's window main, and the root window ("Console",
    // 1024 x 768, visible and passing input through) registered with it as the console's root
    // window.
    void BuildWindowRoot(KConsoleWnd* console) {
        Root = ConstructObject<KtVirtualWndMain>();
        console->SetWndMain(Root);
        RootWnd = ConstructObject<KtWnd>();
        RootWnd->SetWindowName(TEXT("Console"));
        RootWnd->SetWindowSize(1024.f, 768.f);
        RootWnd->SetHandle(Root->RegisterKWindow(RootWnd, KWS_VISIBLE | KWS_PASSTHROUGH, nullptr));
        console->SetRootWnd(RootWnd);
    }

    // The common start of a console world: the module, the probes and the script records from
    // their start, a fresh engine world, and a test console on its engine adopted as the
    // module's console with the window root built under it.
    KTestConsole* StartConsoleWorld() {
        KModule().Reset();
        KtProbeWnd::Reset();
        UTestScript::Reset();
        World = new FEngineTestWorld(GameDir());
        KTestConsole* console = ConstructObject<KTestConsole>();
        console->m_Engine = World->Engine;
        AdoptConsole(console);
        BuildWindowRoot(console);
        return console;
    }

    // Unregisters and deletes the root window, then every top-level window a test left
    // registered, then the native window root.
    void DestroyWindowRoot() {
        if (RootWnd && RootWnd->GetHandle()) Root->UnRegisterKWindow(RootWnd->GetHandle());
        delete RootWnd;
        while (Root->GetTopWindows().Num() > 0) {
            KtWndHandle* h = Root->GetTopWindows()(0);
            KtWnd* w = h->window;
            Root->UnRegisterKWindow(h);
            delete w;
        }
        delete Root;
    }

    // The module forgets its console, which goes.
    static void DropConsole(KConsoleWnd* console) {
        KModule().Console = nullptr;
        delete console;
    }

    // After the world is gone: every object freed, the module's state, the script records and
    // the probes' journal and switches back to their start.
    static void ResetModule() {
        appResetObjects();
        KModule().Reset();
        UTestScript::Reset();
        KtProbeWnd::Reset();
    }

    // The recording script class "Interface.<name>" (see UTestScript) on the module's window
    // script class, its events declared afresh.
    static UClass* ScriptClass(const char* name = "TestWindowScript") {
        UClass* cls = UTestScript::RegisterScriptClass(FString::FromUtf8(name), UUIScript::StaticClass());
        UTestScript::DeclareEvents(cls);
        return cls;
    }
    // A window script of that class (not initialised).
    static UUIScript* MakeScript(const char* name = "TestWindowScript") {
        return Cast<UUIScript>(UObject::StaticConstructObject(ScriptClass(name)));
    }

    FEngineTestWorld* World = nullptr;
    KtVirtualWndMain* Root = nullptr;
    KtWnd* RootWnd = nullptr;
};
