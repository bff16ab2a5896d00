// The base of the script classes that native code serves, and so of every window script,
// handle and name-addressed control class. Its natives register scripts for numbered UI
// events and raise them, read and build parameter texts, register and switch UI states, and
// show the interface's message box.
#pragma once

#include "KWindowApi.h"
#include "ScriptFrame.h"
#include "UInteractions.h"

// The natives of the class that are built, in the order of the binding manifest.
#define KW_UIEVENTMANAGER_NATIVES(X) \
    X(RegisterEvent)                 \
    X(ExecuteEvent)                  \
    X(RegisterState)                 \
    X(SetUIState)                    \
    X(GetUIState)                    \
    X(MessageBox)                    \
    X(SMessageBox)                   \
    X(ParseString)                   \
    X(ParseInt)                      \
    X(ParseInt64)                    \
    X(ParseFloat)                    \
    X(ParamAdd)                      \
    X(ParamAddInt64)

#define KW_DECLARE_NATIVE(Name) void exec##Name(FFrame& Stack, RESULT_DECL);

class KWINDOW_API UUIEventManager : public UInteractions {
    DECLARE_CLASS(UUIEventManager, UInteractions, 0x400000, KWindow)
public:
    KW_UIEVENTMANAGER_NATIVES(KW_DECLARE_NATIVE)
};
