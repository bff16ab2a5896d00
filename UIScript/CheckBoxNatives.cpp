// The check-box natives: by handle (UCheckBoxHandle) and by window name (UUIAPI_CHECKBOX), each
// written once in ControlTwinNatives.h.
#include "ControlTwinNatives.h"
#include "ScriptBinding.h"
#include "UCheckBoxHandle.h"
#include "UUIAPI_CHECKBOX.h"

IMPLEMENT_CLASS(UCheckBoxHandle)
IMPLEMENT_AUTOCLASS(UCheckBoxHandle)
KW_CHECKBOX_NATIVES(KW_EXPORT_NATIVE, UCheckBoxHandle)

IMPLEMENT_CLASS(UUIAPI_CHECKBOX)
IMPLEMENT_AUTOCLASS(UUIAPI_CHECKBOX)
KW_CHECKBOX_NATIVES(KW_EXPORT_NATIVE, UUIAPI_CHECKBOX)

KW_CHECKBOX_NATIVES(KW_TWIN, UCheckBoxHandle, UUIAPI_CHECKBOX, ControlTwinNatives)
