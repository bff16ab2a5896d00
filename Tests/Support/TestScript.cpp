/*
 * Gathers the calls that script events make on test objects, so that a test can compare them
 * afterwards. A static object declares the events on the class at load, each with a callback that
 * adds a record to one process-wide list and then runs the handler kept under that event's name.
 * Further script classes get the same callbacks, so their calls land in the same list. Records and
 * handlers outlive a test unless Reset is called between tests.
 */
#include "TestScript.h"

#include "../../UIScript/ScriptEventDecls.h"

#include <map>
#include <string>

IMPLEMENT_CLASS(UTestScript)

namespace {

using KwScriptEventDecls::Events;
using KwScriptEventDecls::MakeParams;

TArray<FScriptEventRecord>& Records() {
    static TArray<FScriptEventRecord> records;
    return records;
}
std::map<std::u16string, UTestScript::FHandler>& Handlers() {
    static std::map<std::u16string, UTestScript::FHandler> handlers;
    return handlers;
}

// Runs during static initialisation, so the events are declared on the class before a test body
// starts.
struct FDeclareAtLoad {
    FDeclareAtLoad() { UTestScript::DeclareEvents(UTestScript::StaticClass()); }
} GDeclareAtLoad;

} // namespace

FString FScriptEventRecord::ToString() const {
    FString s = Event + u"(";
    for (INT i = 0; i < Args.Num(); ++i) s += (i ? FString(u", ") : FString()) + Args(i).ToString();
    return s + u")";
}

const TArray<FScriptEventRecord>& UTestScript::Calls() { return Records(); }

TArray<FString> UTestScript::CallTexts() {
    TArray<FString> out;
    for (const auto& r : Records()) out.AddItem(r.ToString());
    return out;
}

void UTestScript::Reset() {
    Records().Empty();
    Handlers().clear();
}

void UTestScript::SetHandler(const FString& event, FHandler handler) {
    Handlers()[std::u16string(*event)] = std::move(handler);
}

const TArray<FString>& UTestScript::EventNames() {
    static TArray<FString> names = [] {
        TArray<FString> n;
        for (const auto& e : Events()) n.AddItem(FString(e.Name));
        return n;
    }();
    return names;
}

// The name comes without its package: "Foo" is registered as "UFoo" but looked up as
// "Interface.Foo". A class found under that path is returned as it stands: base is ignored and its
// events are not declared again.
UClass* UTestScript::RegisterScriptClass(const FString& name, UClass* base) {
    check(base && name.Len());
    FString path = FString(u"Interface.") + name;
    if (auto* existing = Cast<UClass>(UObject::StaticFindObject(UClass::StaticClass(), nullptr, *path))) return existing;
    UClass* cls = appRegisterNativeClass(*(FString(u"U") + name), u"Interface", base, base->PropertiesSize, 0,
                                         base->ClassConstructor);
    DeclareEvents(cls);
    return cls;
}

void UTestScript::DeclareEvents(UClass* cls) {
    for (const auto& e : Events()) {
        TArray<FScriptParam> params;
        bool decodable = MakeParams(e.Params, params);
        FString eventName(e.Name);
        // The callback captures the name and flag by value because it outlives this loop.
        appDeclareScriptFunction(
            cls, FName(e.Name), decodable ? params : TArray<FScriptParam>(),
            [eventName, decodable](UObject* self, const FScriptFunction&, const TArray<FScriptValue>& args, void*) {
                if (!decodable)
                    GWarn->Logf(NAME_ScriptWarning, u"TestScript: the parameters of %s cannot be decoded", *eventName);
                Records().AddItem({self, eventName, args});
                // Looked up at each call, so a handler set after the declaration still takes
                // effect, for objects of every class declared here.
                auto it = Handlers().find(std::u16string(*eventName));
                if (it != Handlers().end()) {
                    FHandler handler = it->second; // the handler may replace itself
                    handler(self, args);
                }
            });
    }
}
