// How a native reaches its window: by window name (the dotted-path lookup of the XML UI
// manager with no owner window, which logs "mismatched window name : %s" for a name it cannot
// find), or through a script handle object's target window.
#pragma once

#include "KWindowApi.h"
#include "FString.h"

class KtWnd;
class UWindowHandle;

class KWINDOW_API UIScriptLookup {
public:
    // The window that the path names, or null (an empty name finds nothing and logs nothing).
    static KtWnd* FindByName(const FString& name, KtWnd* owner = nullptr);
    // The handle's target window while that window is alive and still owns this handle; null
    // for a handle without a target and for one whose window was destroyed.
    static KtWnd* TargetOf(const UWindowHandle* handle);
    // Logs through the XML layer's error log.
    static void LogHandleNotFound(const FString& name);
};
