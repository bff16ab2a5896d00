#include "HostNatives.h"

#include "ScriptEvents.h"
#include "ScriptStructs.h"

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

// A tree node as a script builds one: its name, everything else as a new structure has it.
FXMLTreeNodeInfo TreeNode(const FScenarioValue& v)
{
    FXMLTreeNodeInfo node;
    node.strName = Wide(v.TextValue);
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

} // namespace

bool FHostNatives::Check(const std::string& name, std::string& error) const
{
    FString cppClass, native;
    SplitName(name, cppClass, native);
    if (!m_binder.FindAutoClass(*cppClass)) {
        error = "the module has no script class " + name.substr(0, name.find('.'));
        return false;
    }
    if (!m_binder.FindNative(*cppClass, *native)) {
        error = "the module has no native " + name;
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
                        const std::string& resultType, std::string& answer, std::string& error)
{
    FString cppClass, native;
    SplitName(name, cppClass, native);
    FScriptCall call;
    for (const FScenarioValue& v : values) {
        if (v.Kind == FScenarioValue::Record) call.Value(FScriptValue::Struct(Record(v)));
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
    }
    call.End();
    FScriptResult result(ResultType(resultType));
    if (!Invoke(self, *cppClass, *native, call, result, error)) return false;
    answer.clear();
    if (!resultType.empty()) answer = result.WroteResult() ? result.Value().ToString().ToUtf8() : "(no answer)";
    return true;
}
