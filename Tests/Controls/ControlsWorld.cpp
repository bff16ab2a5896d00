/*
 * Starts a console world with a probe host window before each control test and takes it apart
 * afterwards, and gives tests a way to paint, to let time pass and to read what was recorded.
 * Paint runs one WM_PAINT of the root over the recording canvas; Frame ticks the console first and
 * then paints. TakeNotes and TakeEvents empty two separate logs, the host's journal and the
 * script's calls, so reading one leaves the other as it was.
 */
#include "ControlsWorld.h"

#include "NativeCall.h"
#include "UWindowHandle.h"
#include "XMLUIManager.h"

void ControlsTest::SetUp() {
    KWindowTest::SetUp();
    // An instance left from before is dropped here, and the next GetInstance comes only after
    // GQxConsole is set, so the new manager is created with this test's console in place.
    TSingleton<XMLUIManager>::DestroyInstance();
    Console = StartConsoleWorld();
    GQxConsole = Console;
    XMLUIManager::GetInstance();
    Script = MakeScript("ControlsScript");
    Script->AddToRoot();
    Host = KtProbeWnd::Make("Host", 100, 50, 400, 300, KWS_VISIBLE, RootWnd);
    Host->Script = Script;
    KtProbeWnd::Watched().push_back(KWM_NOTIFY);
}

void ControlsTest::TearDown() {
    TSingleton<XMLUIManager>::DestroyInstance();
    DestroyWindowRoot();
    GQxConsole = nullptr;
    DropConsole(Console);
    delete World;
    ResetModule();
    KWindowTest::TearDown();
}

std::string ControlsTest::Paint(ECanvasOp op) {
    World->Canvas->ClearCalls();
    Root->SetGDevice(World->Canvas);
    Root->DispatchWndMsg(WM_PAINT, 0, 0);
    Root->ReleaseGDevice();
    std::string s;
    // CANVAS_OpCount, the default argument, is no operation but stands for "no filter".
    const TArray<FString> lines = op == CANVAS_OpCount ? World->Canvas->Describe() : World->Canvas->Describe(op);
    for (const FString& line : lines) s += (s.empty() ? "" : "; ") + line.ToUtf8();
    return s;
}

std::string ControlsTest::Frame(FLOAT seconds, ECanvasOp op) {
    Console->Tick(seconds);
    return Paint(op);
}

std::string ControlsTest::TakeNotes() {
    std::string s = KtProbeWnd::JournalText();
    KtProbeWnd::Journal().clear();
    return s;
}

std::string ControlsTest::TakeEvents() {
    std::string s;
    for (const FString& text : UTestScript::CallTexts()) s += (s.empty() ? "" : "; ") + text.ToUtf8();
    UTestScript::Reset();
    return s;
}

FScriptCall::FOutcome ControlsTest::Invoke(UObject* object, const TCHAR* native, FScriptCall& call, FScriptResult* result) {
    return CallNative(object, native, call, result ? result->Address() : nullptr);
}

FScriptCall::FOutcome ControlsTest::Call(UObject* object, const TCHAR* native, std::initializer_list<FScriptValue> args,
                                         FScriptResult* result) {
    return CallNative(object, native, args, result ? result->Address() : nullptr);
}
