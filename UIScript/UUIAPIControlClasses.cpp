/*
 * Implements and registers the name-addressed classes that KW_UIAPI_CONTROL_CLASSES lists in the
 * header, each class once.
 */
#include "UUIAPIControlClasses.h"

#include "ScriptBinding.h"

#define KW_IMPLEMENT_UIAPI_CLASS(TClass, TBase) \
    IMPLEMENT_CLASS(TClass)                     \
    IMPLEMENT_AUTOCLASS(TClass)
KW_UIAPI_CONTROL_CLASSES(KW_IMPLEMENT_UIAPI_CLASS)
