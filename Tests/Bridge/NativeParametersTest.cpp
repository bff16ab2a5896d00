// Every native of the manifest reads exactly the parameters that its row gives: the same number,
// in the same order, each of the row's type, optional where the row says optional and an out
// parameter where the row says out. The page of natives (docs/natives.md) is written from these
// rows, so it cannot drift from the code. Each native is called through the bridge with a frame
// built from its row (a value of each type; a variable of it for an out parameter) while the
// frame's parameter handlers record how the native reads each one.
#include "BridgeWorld.h"

#include "FINT64.h"
#include "ScriptStructs.h"
#include "UUIScript.h"

#include "../../UIScript/NativeManifest.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A script type of the rows: how the frame reads it, and a value of it for a call (with a
// variable holding the value for an out parameter).
struct FRowType {
    EScriptType Type;
    const std::type_info* Struct; // the C++ type of a structure, else null
    std::function<void(FScriptCall&, bool out, std::vector<std::shared_ptr<void>>& keep)> Pass;
};

template <class T> FRowType Typed() {
    FRowType t;
    t.Type = TScriptTypeOf<T>::Value;
    t.Struct = t.Type == ST_Struct ? &typeid(T) : nullptr;
    t.Pass = [](FScriptCall& call, bool out, std::vector<std::shared_ptr<void>>& keep) {
        auto var = std::make_shared<T>();
        keep.push_back(var);
        if (out) call.OutRef(*var);
        else call.Value(*var);
    };
    return t;
}
FRowType Object() {
    FRowType t;
    t.Type = ST_Object;
    t.Struct = nullptr;
    t.Pass = [](FScriptCall& call, bool out, std::vector<std::shared_ptr<void>>& keep) {
        auto var = std::make_shared<UObject*>(nullptr);
        keep.push_back(var);
        if (out) call.OutRef(*var);
        else call.Value(FScriptValue::Object(nullptr));
    };
    return t;
}

const std::map<std::string, FRowType>& RowTypes() {
    static const std::map<std::string, FRowType> types = {
        {"int", Typed<INT>()},
        {"float", Typed<FLOAT>()},
        {"byte", Typed<BYTE>()},
        {"bool", Typed<UBOOL>()},
        {"string", Typed<FString>()},
        {"name", Typed<FName>()},
        {"color", Typed<FColor>()},
        {"vector", Typed<FVector>()},
        {"array<int>", Typed<TArray<INT>>()},
        {"array<string>", Typed<TArray<FString>>()},
        {"array<FResolutionInfo>", Typed<TArray<FResolutionInfo>>()},
        {"FINT64", Typed<FINT64>()},
        {"FItemInfo", Typed<FItemInfo>()},
        {"FStatusIconInfo", Typed<FStatusIconInfo>()},
        {"FUserInfo", Typed<FUserInfo>()},
        {"FPetInfo", Typed<FPetInfo>()},
        {"FSkillInfo", Typed<FSkillInfo>()},
        {"FLVDataRecord", Typed<FLVDataRecord>()},
        {"FCustomTooltip", Typed<FCustomTooltip>()},
        {"FXMLTreeNodeInfo", Typed<FXMLTreeNodeInfo>()},
        {"FXMLTreeNodeItemInfo", Typed<FXMLTreeNodeItemInfo>()},
        {"FSystemMsgData", Typed<FSystemMsgData>()},
        {"FMacroInfo", Typed<FMacroInfo>()},
        {"FGameTipData", Typed<FGameTipData>()},
        {"FEventMatchData", Typed<FEventMatchData>()},
        {"FEventMatchUserData", Typed<FEventMatchUserData>()},
        {"FDrawItemInfo", Typed<FDrawItemInfo>()},
        {"WindowHandle", Object()},
        {"Texture", Object()},
        {"Material", Object()},
    };
    return types;
}

// One parameter of a row: "[optional] [out] type Name".
struct FRowParam {
    std::string Text, Type, Name;
    BYTE Flags = SPF_None;
};

// The row's parameters; error names what cannot be read.
std::vector<FRowParam> ParseParams(const std::string& text, std::string& error) {
    std::vector<FRowParam> params;
    if (text.size() < 2 || text.front() != '(' || text.back() != ')') {
        error = "the parameters are not in parentheses: " + text;
        return params;
    }
    const std::string inner = text.substr(1, text.size() - 2);
    size_t at = 0;
    while (at < inner.size()) {
        size_t end = inner.find(',', at);
        if (end == std::string::npos) end = inner.size();
        FRowParam p;
        p.Text = inner.substr(at, end - at);
        while (!p.Text.empty() && p.Text.front() == ' ') p.Text.erase(0, 1);
        std::vector<std::string> words;
        for (size_t w = 0; w < p.Text.size();) {
            const size_t space = p.Text.find(' ', w);
            words.push_back(p.Text.substr(w, space == std::string::npos ? std::string::npos : space - w));
            if (space == std::string::npos) break;
            w = space + 1;
        }
        size_t i = 0;
        for (; i < words.size(); ++i) {
            if (words[i] == "optional") p.Flags |= SPF_Optional;
            else if (words[i] == "out") p.Flags |= SPF_Out;
            else break;
        }
        if (words.size() != i + 2) {
            error = "a parameter is not \"[optional] [out] type Name\": " + p.Text;
            return params;
        }
        p.Type = words[i];
        p.Name = words[i + 1];
        params.push_back(p);
        at = end + 1;
    }
    return params;
}

// How the native read one parameter, as the frame saw it.
struct FRead {
    EScriptType Type;
    const std::type_info* Struct;
    BYTE Flags;
};
std::vector<FRead>* GReads = nullptr;
FScriptHandler GForward[256];

void RecordRead(UObject* context, FFrame& Stack, RESULT_DECL) {
    if (GReads) GReads->push_back({Stack.ExpectedType, Stack.ExpectedStruct, Stack.ExpectedFlags});
    GForward[Stack.Code[-1]](context, Stack, Result);
}

// The parameter codes of the frame, recorded while it lives.
class FReadRecorder {
public:
    explicit FReadRecorder(std::vector<FRead>& reads) {
        GReads = &reads;
        for (BYTE code : Codes) {
            GForward[code] = GNatives[code];
            GNatives[code] = RecordRead;
        }
    }
    ~FReadRecorder() {
        for (BYTE code : Codes) GNatives[code] = GForward[code];
        GReads = nullptr;
    }

private:
    static constexpr BYTE Codes[] = {EX_ScriptValue, EX_ScriptOutRef, EX_ScriptOmitted, EX_EndFunctionParms};
};

// The C++ type only tells structures apart: a colour or a vector may be read with or without it.
bool SameType(const FRowType& type, const FRead& read) {
    return read.Type == type.Type && (type.Type != ST_Struct || read.Struct == type.Struct);
}
bool SameRead(const FRowParam& row, const FRowType& type, const FRead& read) {
    return SameType(type, read) && read.Flags == row.Flags;
}

std::string Described(const FRead& r) {
    std::string text;
    if (r.Flags & SPF_Optional) text += "optional ";
    if (r.Flags & SPF_Out) text += "out ";
    for (const auto& [name, type] : RowTypes())
        if (SameType(type, r)) return text + (r.Type == ST_Object ? "object" : name);
    return text + FString(appScriptTypeName(r.Type)).ToUtf8() + (r.Struct ? std::string(" ") + r.Struct->name() : "");
}

class NativeParametersTest : public BridgeTest {};

TEST_F(NativeParametersTest, EveryNativeReadsTheParametersOfItsManifestRow) {
    GLog->RemoveAll();
    GWarn->RemoveAll();
    std::vector<std::string> faults;
    for (const FManifestNative& n : GManifestNatives) {
        const std::string native = std::string(n.Class) + "." + n.Name;
        std::string error;
        const std::vector<FRowParam> params = ParseParams(n.Params, error);
        for (const FRowParam& p : params)
            if (!RowTypes().count(p.Type)) error = "the type of \"" + p.Text + "\" is not a script type of the manifest";
        if (!error.empty()) {
            faults.push_back(native + ": " + error);
            continue;
        }
        const FString path = FString(u"KWindow.") + FString::FromUtf8(n.Class + 1);
        UClass* cls = UObject::StaticLoadClass(UObject::StaticClass(), nullptr, *path);
        Native func = cls ? cls->FindNative(FName(FString::FromUtf8(n.Name))) : nullptr;
        if (!func) continue; // not bound: the binding test speaks for it

        FScriptCall call;
        std::vector<std::shared_ptr<void>> keep;
        for (const FRowParam& p : params) RowTypes().at(p.Type).Pass(call, (p.Flags & SPF_Out) != 0, keep);
        call.End().DebugInfo();
        UObject* object = UObject::StaticConstructObject(cls);
        Scripts.AddItem(object);
        FScriptResult result(n.AnswersText() ? ST_String : ST_Struct, 64);
        std::vector<FRead> reads;
        FScriptCall::FOutcome outcome;
        {
            FReadRecorder recorder(reads);
            outcome = call.Invoke(object, func, result, u"");
        }

        std::string found;
        for (size_t i = 0; i < reads.size() || i < params.size(); ++i) {
            if (i >= params.size()) found += "; reads parameter " + std::to_string(i + 1) + " (" + Described(reads[i]) + "), which the row does not have";
            else if (i >= reads.size()) found += "; does not read parameter " + std::to_string(i + 1) + " (" + params[i].Text + ")";
            else if (!SameRead(params[i], RowTypes().at(params[i].Type), reads[i]))
                found += "; parameter " + std::to_string(i + 1) + " is \"" + params[i].Text + "\" in the row, the body reads " + Described(reads[i]);
        }
        if (found.empty() && (outcome.TypeMismatches != 0 || !outcome.ConsumedAll()))
            found = "; the frame built from the row was not read to its end without a type refused";
        if (!found.empty()) faults.push_back(native + found);
    }
    std::string list;
    for (const std::string& f : faults) list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << "natives whose body and manifest row disagree on the parameters:" << list;
}

// The reading that the test relies on: a row's words, and the frame's record of a native's reads
// (an optional, an out and a plain parameter, and one that the caller left missing).
TEST_F(NativeParametersTest, RowsAndReadsAreTakenApartAsWritten) {
    std::string error;
    const std::vector<FRowParam> params = ParseParams("(int ID, optional out string Text, FINT64 Value)", error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(params.size(), 3u);
    EXPECT_EQ(params[0].Type, "int");
    EXPECT_EQ(params[0].Name, "ID");
    EXPECT_EQ(params[0].Flags, SPF_None);
    EXPECT_EQ(params[1].Type, "string");
    EXPECT_EQ(params[1].Flags, SPF_Optional | SPF_Out);
    EXPECT_EQ(params[2].Type, "FINT64");
    EXPECT_TRUE(ParseParams("()", error).empty());
    EXPECT_EQ(error, "");
    ParseParams("(int)", error);
    EXPECT_EQ(error, "a parameter is not \"[optional] [out] type Name\": int");

    // ParseInt64 reads two strings and an out FINT64; given one value only, it reads the other
    // two as missing, and the record still shows how it asked for each.
    UUIScript* script = MakeScript();
    Log->ExpectLine(u"ParseInt64: parameter 2 is missing");
    Log->ExpectLine(u"ParseInt64: parameter 3 is missing");
    std::vector<FRead> reads;
    FScriptCall call;
    call.Value(FString(u"a=1")).End().DebugInfo();
    FScriptResult result(ST_Bool);
    {
        FReadRecorder recorder(reads);
        call.Invoke(script, script->GetClass()->FindNative(FName(u"ParseInt64")), result, u"ParseInt64");
    }
    ASSERT_EQ(reads.size(), 3u);
    EXPECT_EQ(Described(reads[0]), "string");
    EXPECT_EQ(Described(reads[1]), "string");
    EXPECT_EQ(Described(reads[2]), "out FINT64");
    EXPECT_FALSE(SameRead(params[2], RowTypes().at("FINT64"), reads[2])); // the row's FINT64 is not out
}

} // namespace
