/*
 * Builds a table with one value name per key code on the first look-up and answers later look-ups
 * from that same static object, so the returned pointer stays valid.
 */
#include "EInputKey.h"

namespace {

// The codes 0 to 254: one name each (255 is no key).
constexpr INT InputKeyCount = 255;

struct FInputKeyName {
    INT Code;
    const TCHAR* Name;
};

constexpr FInputKeyName GInputKeyNames[] = {
#define INPUT_KEY(Code, Name) {Code, u"IK_" #Name},
#include "InputKeys.def"
#undef INPUT_KEY
};

FEngineEnum MakeInputKeyEnum() {
    FEngineEnum e;
    e.Name = u"EInputKey";
    for (INT code = 0; code < InputKeyCount; ++code) e.ValueNames.AddItem(FString::Printf(u"IK_Unknown%02X", code));
    // Indexing by code relies on the placeholders added above; code 7, if the list lacks it, keeps
    // IK_Unknown07.
    for (const FInputKeyName& k : GInputKeyNames) e.ValueNames(k.Code) = k.Name;
    return e;
}

} // namespace

const FEngineEnum* appFindEngineEnum(const TCHAR* className, const TCHAR* enumName) {
    static const FEngineEnum inputKeys = MakeInputKeyEnum();
    if (!className || !enumName) return nullptr;
    if (appStricmp(className, u"Interactions") == 0 && appStricmp(enumName, *inputKeys.Name) == 0) return &inputKeys;
    return nullptr;
}
