// The base of the script classes that native code serves, and so of every window script,
// handle and name-addressed control class. Its natives register scripts for numbered UI
// events and raise them, read and build parameter texts, register and switch UI states, and
// show the interface's message box.
#pragma once

#include "KWindowApi.h"
#include "ScriptFrame.h"
#include "UInteractions.h"

// The natives of the class that are built, in the order of the binding manifest.
#define KW_UIEVENTMANAGER_NATIVES(X, ...) \
    X(RegisterEvent, __VA_ARGS__)         \
    X(ExecuteEvent, __VA_ARGS__)          \
    X(RegisterState, __VA_ARGS__)         \
    X(SetUIState, __VA_ARGS__)            \
    X(GetUIState, __VA_ARGS__)            \
    X(MessageBox, __VA_ARGS__)            \
    X(SMessageBox, __VA_ARGS__)           \
    X(ParseString, __VA_ARGS__)           \
    X(ParseInt, __VA_ARGS__)              \
    X(ParseInt64, __VA_ARGS__)            \
    X(ParseFloat, __VA_ARGS__)            \
    X(ParamAdd, __VA_ARGS__)              \
    X(ParamAddInt64, __VA_ARGS__)

#define KW_DECLARE_NATIVE(Name, ...) void exec##Name(FFrame& Stack, RESULT_DECL);

class KWINDOW_API UUIEventManager : public UInteractions {
    DECLARE_CLASS(UUIEventManager, UInteractions, 0x400000, KWindow)
public:
    KW_UIEVENTMANAGER_NATIVES(KW_DECLARE_NATIVE)
};
