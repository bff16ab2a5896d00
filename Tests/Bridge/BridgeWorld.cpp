#include "BridgeWorld.h"

#include "NativeCall.h"
#include "ScriptStructs.h"
#include "XMLUIManager.h"

void BridgeTest::SetUp() {
    KWindowTest::SetUp();
    TSingleton<XMLUIManager>::DestroyInstance();
    Console = StartConsoleWorld();
    GQxConsole = Console;
    XMLUIManager::GetInstance();
}

void BridgeTest::TearDown() {
    TSingleton<XMLUIManager>::DestroyInstance();
    // Children first: the list holds windows in the order they were made.
    for (INT i = Windows.Num() - 1; i >= 0; --i) {
        KtWnd* w = Windows(i);
        if (!UObject::IsValidObject(w)) continue;
        if (w->GetHandle() && w->GetParentWnd()) w->GetParentWnd()->UnRegisterChildWindow(w->GetHandle());
        delete w;
    }
    DestroyWindowRoot();
    GQxConsole = nullptr;
    DropConsole(Console);
    for (UObject* s : Scripts)
        if (UObject::IsValidObject(s)) delete s;
    delete World;
    ResetModule();
    KWindowTest::TearDown();
}

KtProbeWnd* BridgeTest::MakeWnd(const char* name, KtWnd* parent, FLOAT w, FLOAT h) {
    KtProbeWnd* wnd = KtProbeWnd::Make(name, 0, 0, w, h, KWS_VISIBLE, parent ? parent : RootWnd);
    Windows.AddItem(wnd);
    return wnd;
}

void BridgeTest::DestroyWnd(KtWnd* w) {
    Windows.RemoveItem(w);
    if (w->GetParentWnd()) w->GetParentWnd()->UnRegisterChildWindow(w->GetHandle());
    delete w;
}

std::string BridgeTest::Text(const FScriptResult& r) {
    if (!r.WroteResult()) return "none";
    if (r.Type() == ST_Struct) {
        const FRect& rect = r.As<FRect>();
        return std::to_string(rect.X) + "," + std::to_string(rect.Y) + " " + std::to_string(rect.Width) + "x" +
               std::to_string(rect.Height);
    }
    if (r.Type() == ST_Bool) return r.As<UBOOL>() ? "true" : "false";
    return r.Value().ToString().ToUtf8();
}

UUIScript* BridgeTest::MakeScript() {
    UUIScript* script = KWindowWorldTest::MakeScript("BridgeScript");
    script->Initialize();
    Scripts.AddItem(script);
    return script;
}

FScriptCall::FOutcome BridgeTest::Invoke(UObject* object, const TCHAR* native, FScriptCall& call, FScriptResult* result) {
    return CallNative(object, native, call, result ? result->Address() : nullptr);
}

FScriptCall::FOutcome BridgeTest::Call(UObject* object, const TCHAR* native, std::initializer_list<FScriptValue> args,
                                       FScriptResult* result) {
    return CallNative(object, native, args, result ? result->Address() : nullptr);
}
