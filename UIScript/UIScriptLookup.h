// How a native reaches its window: by window name (the console's control lookup, which is the
// XML UI manager's dotted-path lookup with no owner window and logs "mismatched window name :
// %s" for a name it cannot find), or through a script handle object's target window.
#pragma once

#include "KWindowApi.h"
#include "FString.h"

class KtWnd;
class UWindowHandle;

class KWINDOW_API UIScriptLookup {
public:
    // The window that the path names, through the engine's console pointer; null without a
    // console, for a name that finds nothing and for an empty name (which logs nothing).
    static KtWnd* FindByName(const FString& name);
    // The XML UI manager's own lookup, searching first among the owner's children when an owner
    // is given.
    static KtWnd* FindControl(const FString& name, KtWnd* owner = nullptr);
    // The handle's target window while that window is alive and still owns this handle; null
    // for a handle without a target and for one whose window was destroyed.
    static KtWnd* TargetOf(const UWindowHandle* handle);
    // Logs through the XML layer's error log.
    static void LogHandleNotFound(const FString& name);
};
