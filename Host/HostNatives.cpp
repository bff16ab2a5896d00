#include "HostNatives.h"

#include "HostNearest.h"

#include "NativeManifest.h"
#include "ScriptEvents.h"
#include "ScriptStructs.h"

#include <cstring>

namespace {

FString Wide(const std::string& s) { return FString::FromUtf8(s.c_str()); }

// "UIAPI_WINDOW.HideWindow" into "UUIAPI_WINDOW" and "HideWindow".
void SplitName(const std::string& name, FString& cppClass, FString& native)
{
    const size_t dot = name.find('.');
    cppClass = Wide("U" + name.substr(0, dot));
    native = Wide(name.substr(dot + 1));
}

EScriptType ResultType(const std::string& type)
{
    if (type == "int") return ST_Int;
    if (type == "bool") return ST_Bool;
    if (type == "float") return ST_Float;
    if (type == "string") return ST_String;
    if (type == "object") return ST_Object;
    return ST_Int;  // no answer expected: a slot that any plain answer fits
}

// A list-control record as a script builds one: one cell per text, the rest of the record empty.
FLVDataRecord Record(const FScenarioValue& v)
{
    FLVDataRecord record;
    for (const std::string& text : v.Cells) {
        FLVData cell;
        cell.szData = Wide(text);
        record.LVDataList.AddItem(cell);
    }
    return record;
}

// A tree node as a script builds one: its name and x offset, everything else as a new structure
// has it.
FXMLTreeNodeInfo TreeNode(const FScenarioValue& v)
{
    FXMLTreeNodeInfo node;
    node.strName = Wide(v.TextValue);
    node.OffsetX = (INT)v.IntValue;
    return node;
}

// A tree node's text item, drawn on one line in the item's default colour.
FXMLTreeNodeItemInfo TreeText(const FScenarioValue& v)
{
    FXMLTreeNodeItemInfo item;
    item.eType = 1;
    item.Text = Wide(v.TextValue);
    item.bOneLine = 1;
    item.bLineBreak = 1;
    return item;
}

// The number of the row's parameters, and how many of them come before the trailing optional
// ones: "(int ID, optional string Param)" has 2, of which 1 is required.
void CountParams(const FManifestNative& row, size_t& all, size_t& required)
{
    std::string params = row.Params;
    if (params.size() >= 2 && params.front() == '(' && params.back() == ')') params = params.substr(1, params.size() - 2);
    all = required = 0;
    for (size_t at = 0; at < params.size();) {
        size_t end = params.find(',', at);
        if (end == std::string::npos) end = params.size();
        std::string param = params.substr(at, end - at);
        param.erase(0, param.find_first_not_of(' '));
        if (!param.empty()) {
            ++all;
            if (param.rfind("optional ", 0) != 0) required = all;
        }
        at = end + 1;
    }
}

// The manifest's row of "Class.Name" (the class without its leading U), or null.
const FManifestNative* Row(const std::string& name)
{
    const size_t dot = name.find('.');
    const std::string cppClass = "U" + name.substr(0, dot), native = name.substr(dot + 1);
    return FindManifestNative(cppClass.c_str(), native.c_str());
}

// The kind of a row's answer: a text, an object (an answer named by a script class), a list
// record (which no result slot of the host holds) or a plain value.
enum class EAnswerKind { None, Text, Object, Record, Plain };
EAnswerKind AnswerKind(const FManifestNative& row)
{
    static const char* const plain[] = {"int", "bool", "float", "byte", "color", "vector"};
    if (std::strcmp(row.Answer, "none") == 0) return EAnswerKind::None;
    if (row.AnswersText()) return EAnswerKind::Text;
    if (std::strcmp(row.Answer, "FLVDataRecord") == 0) return EAnswerKind::Record;
    for (const char* p : plain)
        if (std::strcmp(row.Answer, p) == 0) return EAnswerKind::Plain;
    return row.Answer[0] == 'F' ? EAnswerKind::Plain : EAnswerKind::Object;
}

// A draw item of a draw panel or a tooltip list on a line of its own: a text (kind 1), unwrapped,
// or a texture (kind 2) drawn at its size from its whole texel region.
FDrawItemInfo DrawItem(const FScenarioValue& v)
{
    FDrawItemInfo item;
    item.bLineBreak = 1;
    if (v.Kind == FScenarioValue::DrawText) {
        item.eType = 1;
        item.Text = Wide(v.TextValue);
        item.bOneLine = 1;
        return item;
    }
    item.eType = 2;
    item.Texture = Wide(v.TextValue);
    item.Width = item.UL = v.Width;
    item.Height = item.VL = v.Height;
    return item;
}

} // namespace

bool FHostNatives::CheckAnswer(const std::string& name, const std::string& resultType, std::string& error)
{
    const FManifestNative* row = Row(name);
    if (!row) return true;
    const EAnswerKind kind = AnswerKind(*row);
    if (kind == EAnswerKind::Record) {
        error = "native " + name + " answers a list record (" + row->Answer + "), which a scenario cannot take";
        return false;
    }
    const bool asksText = resultType == "string", asksObject = resultType == "object";
    if (!resultType.empty() && kind != EAnswerKind::None &&
        (asksText != (kind == EAnswerKind::Text) || asksObject != (kind == EAnswerKind::Object))) {
        error = "native " + name + " answers " + row->Answer + ", not " + resultType;
        return false;
    }
    return true;
}

bool FHostNatives::CheckValues(const std::string& name, const std::vector<FScenarioValue>& values, std::string& error)
{
    const FManifestNative* row = Row(name);
    if (!row) return true;
    size_t all = 0, required = 0;
    CountParams(*row, all, required);
    const size_t given = values.size();
    const bool handleFirst = given > 0 && values[0].Kind == FScenarioValue::Handle;
    if ((given >= required && given <= all) || (handleFirst && given - 1 >= required && given - 1 <= all)) return true;
    const std::string wanted = required == all ? std::to_string(all) : std::to_string(required) + " to " + std::to_string(all);
    error = "native " + name + " takes " + wanted + (all == 1 && required == all ? " value " : " values ") + row->Params + ", not " +
            std::to_string(given);
    return false;
}

UObject* FHostNatives::Handle(const std::string& window, std::string& error)
{
    // The handle that a script's GetHandle answers for the window.
    FScriptCall call;
    call.Value(Wide(window)).End();
    FScriptResult answer(ST_Object);
    if (!Invoke(nullptr, u"UUIScript", u"GetHandle", call, answer, error)) return nullptr;
    UObject* handle = answer.WroteResult() ? answer.As<UObject*>() : nullptr;
    if (!handle) error = "no window is named " + window + ", so it has no handle";
    return handle;
}

bool FHostNatives::Check(const std::string& name, std::string& error) const
{
    FString cppClass, native;
    SplitName(name, cppClass, native);
    if (!m_binder.FindAutoClass(*cppClass)) {
        std::vector<std::string> classes;
        for (const FManifestClass& c : GManifestClasses) classes.push_back(std::string(c.Name).substr(1));
        const std::string wanted = name.substr(0, name.find('.'));
        error = "the module has no script class " + wanted + HostNearest::DidYouMean(wanted, classes);
        return false;
    }
    if (!m_binder.FindNative(*cppClass, *native)) {
        // The natives of the class first; a name of another class's native is nearer still.
        const std::string cls = cppClass.ToUtf8();
        std::vector<std::string> natives;
        for (const FManifestNative& n : GManifestNatives)
            if (cls == n.Class) natives.push_back(std::string(n.Class).substr(1) + "." + n.Name);
        std::string nearest = HostNearest::Name(name, natives);
        if (nearest.empty()) {
            natives.clear();
            for (const FManifestNative& n : GManifestNatives) natives.push_back(std::string(n.Class).substr(1) + "." + n.Name);
            nearest = HostNearest::Name(name, natives);
        }
        error = "the module has no native " + name + (nearest.empty() ? std::string() : "; did you mean " + nearest + "?");
        return false;
    }
    return true;
}

UObject* FHostNatives::KeptObject(UClass* cls)
{
    auto it = m_objects.find(cls);
    if (it != m_objects.end() && UObject::IsValidObject(it->second)) return it->second;
    UObject* object = UObject::StaticConstructObject(cls);
    if (object) object->AddToRoot();
    m_objects[cls] = object;
    return object;
}

bool FHostNatives::Invoke(UObject* object, const TCHAR* cppClass, const TCHAR* native, FScriptCall& call,
                          FScriptResult& result, std::string& error)
{
    UClass* cls = m_binder.FindAutoClass(cppClass);
    Native function = cls ? m_binder.FindNative(cppClass, native) : nullptr;
    if (!function) {
        error = "the module has no native " + FString(cppClass).ToUtf8().substr(1) + "." + FString(native).ToUtf8();
        return false;
    }
    if (!object || !object->IsA(cls)) object = KeptObject(cls);
    if (!object) {
        error = "no object of the script class " + FString(cppClass).ToUtf8() + " can be made";
        return false;
    }
    call.Invoke(object, function, result, native);
    return true;
}

bool FHostNatives::Call(UObject* self, const std::string& name, const std::vector<FScenarioValue>& values,
                        const std::string& resultType, std::string& answer, std::string& error, bool& refused)
{
    refused = false;
    FString cppClass, native;
    SplitName(name, cppClass, native);
    FScriptCall call;
    UClass* cls = m_binder.FindAutoClass(*cppClass);
    size_t passed = 0;  // values given as parameters (not the object the native runs on)
    for (size_t i = 0; i < values.size(); ++i) {
        const FScenarioValue& v = values[i];
        if (v.Kind == FScenarioValue::Handle) {
            UObject* handle = Handle(v.TextValue, error);
            if (!handle) return refused = true, false;
            // A handle of the native's own class first is the object the native runs on (as a
            // script calls it on the handle); any other handle is an object argument.
            if (i == 0 && cls && handle->IsA(cls)) {
                self = handle;
                continue;
            }
            call.Value(handle);
        } else if (v.Kind == FScenarioValue::DrawText || v.Kind == FScenarioValue::DrawTexture)
            call.Value(FScriptValue::Struct(DrawItem(v)));
        else if (v.Kind == FScenarioValue::Record) call.Value(FScriptValue::Struct(Record(v)));
        else if (v.Kind == FScenarioValue::Struct) {
            FScriptStructReader reader = appFindScriptStructReader(*Wide(v.StructName));
            if (!reader) {
                error = "the module reads no structure " + v.StructName + " from a text";
                return false;
            }
            call.Value(reader(Wide(v.TextValue)));
        } else if (v.Kind == FScenarioValue::TreeNode) call.Value(FScriptValue::Struct(TreeNode(v)));
        else if (v.Kind == FScenarioValue::TreeText) call.Value(FScriptValue::Struct(TreeText(v)));
        else if (v.Kind == FScenarioValue::Text) call.Value(FString::FromUtf8(v.TextValue.c_str()));
        else if (v.Kind == FScenarioValue::Float) call.Value((FLOAT)v.FloatValue);
        else call.Value((INT)(DWORD)v.IntValue);
        ++passed;
    }
    // Trailing optional parameters left out are marked omitted, as a compiled script's call
    // marks them, so the native takes their defaults.
    if (const FManifestNative* row = Row(name)) {
        size_t all = 0, required = 0;
        CountParams(*row, all, required);
        for (; passed < all; ++passed) call.Omitted();
    }
    call.End();
    // The slot is of the native's own answer where the manifest has it, so that a text or an
    // object is never written into a slot of another type.
    EScriptType slot = ResultType(resultType);
    if (const FManifestNative* row = Row(name)) {
        if (AnswerKind(*row) == EAnswerKind::Text) slot = ST_String;
        else if (AnswerKind(*row) == EAnswerKind::Object) slot = ST_Object;
    }
    FScriptResult result(slot);
    if (!Invoke(self, *cppClass, *native, call, result, error)) return false;
    answer.clear();
    if (!resultType.empty()) answer = result.WroteResult() ? result.Value().ToString().ToUtf8() : "(no answer)";
    return true;
}
