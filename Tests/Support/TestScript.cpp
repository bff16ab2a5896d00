#include "TestScript.h"

#include <map>
#include <string>

IMPLEMENT_CLASS(UTestScript)

namespace {

struct FEventDecl {
    const TCHAR* Name;
    const TCHAR* Params; // "Type, Name, Type, Name"
};
const FEventDecl GEvents[] = {
#define KW_EVENT(Name, ...) {u## #Name, u"" #__VA_ARGS__},
#include "../../UIScript/ManifestEvents.def"
#undef KW_EVENT
};

struct FTypeDecl {
    const TCHAR* Token;
    FScriptParam (*Make)(const TCHAR* name);
};
FScriptParam ObjectParam(const TCHAR* name) { return FScriptParam::Of<UObject*>(name); }
const FTypeDecl GTypes[] = {
    {u"Int", &FScriptParam::Of<INT>},       {u"Byte", &FScriptParam::Of<BYTE>},
    {u"Bool", &FScriptParam::Of<UBOOL>},    {u"String", &FScriptParam::Of<FString>},
    {u"Name", &FScriptParam::Of<FName>},    {u"WindowHandle", ObjectParam},
    {u"ButtonHandle", ObjectParam},         {u"ItemWindowHandle", ObjectParam},
    {u"AnimTextureHandle", ObjectParam},
};

TArray<FScriptEventRecord>& Records() {
    static TArray<FScriptEventRecord> records;
    return records;
}
std::map<std::u16string, UTestScript::FHandler>& Handlers() {
    static std::map<std::u16string, UTestScript::FHandler> handlers;
    return handlers;
}

// Splits "Int, X, Int, Y" into its words.
TArray<FString> Words(const TCHAR* text) {
    TArray<FString> words;
    FString word;
    for (const TCHAR* p = text; *p; ++p) {
        if (*p == u',' || *p == u' ') {
            if (word.Len()) words.AddItem(word);
            word = FString();
        } else {
            word += FString(p, 1);
        }
    }
    if (word.Len()) words.AddItem(word);
    return words;
}

// The parameters of an event; false when one of their types is a structure not registered yet.
bool MakeParams(const TCHAR* decl, TArray<FScriptParam>& params) {
    TArray<FString> w = Words(decl);
    bool complete = true;
    for (INT i = 0; i + 1 < w.Num(); i += 2) {
        FScriptParam p;
        bool known = false;
        for (const auto& t : GTypes)
            if (w(i).Equals(t.Token)) {
                p = t.Make(*w(i + 1));
                known = true;
            }
        if (!known) {
            const FScriptParam* s = appFindScriptStruct(*w(i));
            if (!s) {
                complete = false;
                continue;
            }
            p = *s;
            p.Name = w(i + 1);
        }
        params.AddItem(p);
    }
    return complete;
}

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
        for (const auto& e : GEvents) n.AddItem(FString(e.Name));
        return n;
    }();
    return names;
}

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
    for (const auto& e : GEvents) {
        TArray<FScriptParam> params;
        bool decodable = MakeParams(e.Params, params);
        FString eventName(e.Name);
        appDeclareScriptFunction(
            cls, FName(e.Name), decodable ? params : TArray<FScriptParam>(),
            [eventName, decodable](UObject* self, const FScriptFunction&, const TArray<FScriptValue>& args, void*) {
                if (!decodable)
                    GWarn->Logf(NAME_ScriptWarning, u"TestScript: the parameters of %s cannot be decoded", *eventName);
                Records().AddItem({self, eventName, args});
                auto it = Handlers().find(std::u16string(*eventName));
                if (it != Handlers().end()) {
                    FHandler handler = it->second; // the handler may replace itself
                    handler(self, args);
                }
            });
    }
}
