// Registration of the feature request classes and the export of each of their natives under
// its binding name; a native without a body fails the link.
#include "UFeatureAPIClasses.h"

#include "ScriptBinding.h"
#include "WindowTwinNatives.h"

#define KW_FEATURE_CLASS_IMPL(TClass, TBase, NATIVES) \
    IMPLEMENT_CLASS(TClass)                           \
    IMPLEMENT_AUTOCLASS(TClass)                       \
    NATIVES(KW_EXPORT_NATIVE, TClass)
KW_FEATURE_CLASSES(KW_FEATURE_CLASS_IMPL)
KW_FEATURE_CLASS_IMPL(UMacroAPI, UObject, KW_UMACROAPI_NATIVES)
#undef KW_FEATURE_CLASS_IMPL
