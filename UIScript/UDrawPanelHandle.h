// The script handle of a draw panel: its natives fill, measure and clear the panel. They exist
// only by handle.
#pragma once

#include "UWindowHandle.h"

#define KW_DRAWPANELHANDLE_NATIVES(X, ...) X(InsertDrawItem, __VA_ARGS__) X(Clear, __VA_ARGS__) X(PreCheckPanelSize, __VA_ARGS__)

class KWINDOW_API UDrawPanelHandle : public UWindowHandle {
    DECLARE_CLASS(UDrawPanelHandle, UWindowHandle, 0, KWindow)
public:
    KW_DRAWPANELHANDLE_NATIVES(KW_DECLARE_NATIVE)
};
