// The minimap natives by window name.
#pragma once

#include "UUIAPI_WINDOW.h"

// AddTarget, DeleteTarget and DeleteAllTarget stand in the radar's list too, but neither class
// derives from the other, so each has its own functions. Each row but the last needs its closing
// backslash, or the list ends early.
#define KW_UIAPI_MINIMAPCTRL_NATIVES(X, ...)                                                                   \
    X(InitPosition, __VA_ARGS__) X(AdjustMapView, __VA_ARGS__) X(RequestReduceBtn, __VA_ARGS__)              \
    X(AddTarget, __VA_ARGS__) X(DeleteTarget, __VA_ARGS__) X(DeleteAllTarget, __VA_ARGS__)                   \
    X(SetShowQuest, __VA_ARGS__) X(SetSSQStatus, __VA_ARGS__) X(DrawGridIcon, __VA_ARGS__)                   \
    X(DeleteAllCursedWeaponIcon, __VA_ARGS__) X(IsOverlapped, __VA_ARGS__)

class KWINDOW_API UUIAPI_MINIMAPCTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_MINIMAPCTRL, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_UIAPI_MINIMAPCTRL_NATIVES(KW_DECLARE_NATIVE)
};
