// The check-box natives: by handle (UCheckBoxHandle) and by window name (UUIAPI_CHECKBOX), each
// written once in ControlTwinNatives.h.
#include "ControlTwinNatives.h"
#include "ScriptBinding.h"
#include "UCheckBoxHandle.h"
#include "UUIAPI_CHECKBOX.h"

IMPLEMENT_CLASS(UCheckBoxHandle)
IMPLEMENT_AUTOCLASS(UCheckBoxHandle)
#define KW_EXPORT_NATIVE(Name) IMPLEMENT_NATIVE(UCheckBoxHandle, Name)
KW_CHECKBOX_NATIVES(KW_EXPORT_NATIVE)
#undef KW_EXPORT_NATIVE

IMPLEMENT_CLASS(UUIAPI_CHECKBOX)
IMPLEMENT_AUTOCLASS(UUIAPI_CHECKBOX)
#define KW_EXPORT_NATIVE(Name) IMPLEMENT_NATIVE(UUIAPI_CHECKBOX, Name)
KW_CHECKBOX_NATIVES(KW_EXPORT_NATIVE)
#undef KW_EXPORT_NATIVE

#define KW_TWIN(Name)                                                               \
    void UCheckBoxHandle::exec##Name(FFrame& Stack, RESULT_DECL) {                  \
        ControlTwinNatives::Name(Stack, Result, FHandleTarget{this});               \
    }                                                                               \
    void UUIAPI_CHECKBOX::exec##Name(FFrame& Stack, RESULT_DECL) {                  \
        P_GET_STR(WindowName);                                                      \
        ControlTwinNatives::Name(Stack, Result, FNameTarget{WindowName});           \
    }
KW_CHECKBOX_NATIVES(KW_TWIN)
#undef KW_TWIN
