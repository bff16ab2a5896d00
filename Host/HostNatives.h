// Calls the module's bound natives by their script names ("UIAPI_WINDOW.HideWindow"), through the
// module's exported natives and the interpreter's call frame, as a compiled script would. A
// native runs on the script object given when that object is of the native's class, else on one
// object of the class that the host keeps for such calls.
#pragma once

#include "Scenario.h"
#include "ScriptBinding.h"
#include "ScriptCallBuilder.h"

#include <map>
#include <string>

class FHostNatives {
public:
    explicit FHostNatives(FScriptBinder& binder) : m_binder(binder) {}

    // Whether name ("Class.Name") is a native that the module exports; error says why not.
    bool Check(const std::string& name, std::string& error) const;
    // Whether the answer asked as resultType (empty: not asked) is of the kind that the native's
    // row of the binding manifest gives (a text, an object or a plain value), and whether the host
    // can hold the native's answer at all; error says why not.
    static bool CheckAnswer(const std::string& name, const std::string& resultType, std::string& error);
    // Whether the number of values fits the parameters of the native's row of the binding
    // manifest (every parameter but the optional ones at the end; a handle first may be the
    // object the native runs on instead of a value); a native without a row passes.
    static bool CheckValues(const std::string& name, const std::vector<FScenarioValue>& values, std::string& error);
    // Calls the native with the values (numbers as int or float, texts as strings). With a result
    // type (int, bool, float, string, object) the answer's text is set, else it stays empty.
    // refused is set when the call was not made because a value names no window (a handle).
    bool Call(UObject* self, const std::string& name, const std::vector<FScenarioValue>& values,
              const std::string& resultType, std::string& answer, std::string& error, bool& refused);
    // Calls cppClass's native on object (or on the kept object of the class) with the call built.
    bool Invoke(UObject* object, const TCHAR* cppClass, const TCHAR* native, FScriptCall& call, FScriptResult& result,
                std::string& error);
    // The module's class exported under cppClass, or null.
    UClass* Class(const TCHAR* cppClass) const { return m_binder.FindAutoClass(cppClass); }

private:
    UObject* KeptObject(UClass* cls);
    // The script handle of the window named (as GetHandle answers it); null and error when no
    // window has that name.
    UObject* Handle(const std::string& window, std::string& error);
    FScriptBinder& m_binder;
    std::map<UClass*, UObject*> m_objects;
};
