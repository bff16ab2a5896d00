/*
 * Implements and registers the handle classes that KW_HANDLE_CLASSES lists in the header, each
 * class once.
 */
#include "UScriptHandleClasses.h"

#include "ScriptBinding.h"

#define KW_IMPLEMENT_HANDLE_CLASS(TClass, TBase) \
    IMPLEMENT_CLASS(TClass)                      \
    IMPLEMENT_AUTOCLASS(TClass)
KW_HANDLE_CLASSES(KW_IMPLEMENT_HANDLE_CLASS)
