// The script events of ManifestEvents.def as declarations for the interpreter: each event's name
// and its parameters, for script classes that stand in for compiled window scripts (the tests'
// recording script class, the host's script class). Header only: it needs nothing of the module
// but the event list.
#pragma once

#include "Core.h"
#include "ScriptEvents.h"

namespace KwScriptEventDecls {

struct FEventDecl {
    const TCHAR* Name;
    const TCHAR* Params;  // "Type, Name, Type, Name"
};

inline const TArray<FEventDecl>& Events() {
    static const TArray<FEventDecl> events = [] {
        TArray<FEventDecl> e;
#define KW_EVENT(Name, ...) e.AddItem(FEventDecl{u## #Name, u"" #__VA_ARGS__});
#include "ManifestEvents.def"
#undef KW_EVENT
        return e;
    }();
    return events;
}

// Splits "Int, X, Int, Y" into its words.
inline TArray<FString> Words(const TCHAR* text) {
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

inline FScriptParam ObjectParam(const TCHAR* name) { return FScriptParam::Of<UObject*>(name); }

// The parameters of an event; false when one of their types is a structure that is not
// registered yet (appRegisterScriptStruct), which is then left out.
inline bool MakeParams(const TCHAR* decl, TArray<FScriptParam>& params) {
    struct FTypeDecl {
        const TCHAR* Token;
        FScriptParam (*Make)(const TCHAR* name);
    };
    static const FTypeDecl types[] = {
        {u"Int", &FScriptParam::Of<INT>},       {u"Byte", &FScriptParam::Of<BYTE>},
        {u"Bool", &FScriptParam::Of<UBOOL>},    {u"String", &FScriptParam::Of<FString>},
        {u"Name", &FScriptParam::Of<FName>},    {u"WindowHandle", ObjectParam},
        {u"ButtonHandle", ObjectParam},         {u"ItemWindowHandle", ObjectParam},
        {u"AnimTextureHandle", ObjectParam},
    };
    TArray<FString> w = Words(decl);
    bool complete = true;
    for (INT i = 0; i + 1 < w.Num(); i += 2) {
        FScriptParam p;
        bool known = false;
        for (const auto& t : types)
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

}  // namespace KwScriptEventDecls
