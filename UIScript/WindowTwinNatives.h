// The natives that a handle (UWindowHandle) and the name-addressed window class (UUIAPI_WINDOW)
// share: each reads its parameters after the window name (when there is one), finishes them,
// then finds its window through the resolver it is given (the handle's target, or the window
// that the name finds) and acts on it. A missing window gives each native's no-target answer.
#pragma once

#include "KtWnd.h"
#include "ScriptFrame.h"
#include "ScriptStructs.h"
#include "UIScriptLookup.h"
#include "WindowNativeOps.h"

// The twins: (handle native, name native, shared operation).
#define KW_WINDOW_TWIN_NATIVES(X)                              \
    X(ShowWindow, ShowWindow, ShowWindow)                      \
    X(HideWindow, HideWindow, HideWindow)                      \
    X(EnableWindow, EnableWindow, EnableWindow)                \
    X(DisableWindow, DisableWindow, DisableWindow)             \
    X(IsEnableWindow, IsEnableWindow, IsEnableWindow)          \
    X(SetFocus, SetFocus, SetFocus)                            \
    X(SetTooltipType, SetTooltipType, SetTooltipType)          \
    X(SetTooltipText, SetTooltipText, SetTooltipText)          \
    X(GetTooltipText, GetTooltipText, GetTooltipText)          \
    X(GetRect, GetRect, GetRect)                               \
    X(SetWindowSize, SetWindowSize, SetWindowSize)             \
    X(SetWindowSizeRel, SetWindowSizeRel, SetWindowSizeRel)    \
    X(SetWindowSizeRel43, SetWindowSizeRel43, SetWindowSizeRel43) \
    X(SetFrameSize, SetFrameSize, SetFrameSize)                \
    X(SetResizeFrameSize, SetResizeFrameSize, SetResizeFrameSize) \
    X(MoveTo, MoveTo, MoveTo)                                  \
    X(MoveEx, MoveEx, MoveEx)                                  \
    X(MoveShake, MoveShake, MoveShake)                         \
    X(ClearAnchor, ClearAnchor, ClearAnchor)                   \
    X(SetTimer, SetUITimer, SetUITimer)                        \
    X(KillTimer, KillUITimer, KillUITimer)                     \
    X(SetWindowTitle, SetWindowTitleByText, SetWindowTitleText)

// The window of a handle native: the handle's live target.
struct FHandleTarget {
    const UWindowHandle* Handle;
    KtWnd* operator()() const { return UIScriptLookup::TargetOf(Handle); }
};
// The window of a name-addressed native, looked up afresh.
struct FNameTarget {
    const FString& Name;
    KtWnd* operator()() const { return UIScriptLookup::FindByName(Name); }
};

namespace WindowTwinNatives {

template <class R> void ShowWindow(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtWnd* w = resolve()) w->ShowWindow();
}

template <class R> void HideWindow(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtWnd* w = resolve()) w->HideWindow();
}

template <class R> void EnableWindow(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtWnd* w = resolve()) w->SetEnable(1);
}

template <class R> void DisableWindow(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtWnd* w = resolve()) w->SetEnable(0);
}

template <class R> void IsEnableWindow(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    KtWnd* w = resolve();
    *(UBOOL*)Result = w && w->IsEnable() ? 1 : 0;
}

template <class R> void SetFocus(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtWnd* w = resolve()) w->SetFocus();
}

template <class R> void SetTooltipType(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(Type);
    P_FINISH;
    if (KtWnd* w = resolve()) w->SetTooltipType(Type);
}

template <class R> void SetTooltipText(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(Text);
    P_FINISH;
    if (KtWnd* w = resolve()) w->SetTooltipText(Text);
}

template <class R> void GetTooltipText(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    KtWnd* w = resolve();
    *(FString*)Result = w ? w->GetTooltipText() : FString();
}

template <class R> void GetRect(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    *(FRect*)Result = WindowNativeOps::GetRect(resolve());
}

template <class R> void SetWindowSize(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Width);
    P_GET_INT(Height);
    P_FINISH;
    if (KtWnd* w = resolve()) w->SetWindowSize((FLOAT)Width, (FLOAT)Height);
}

template <class R> void SetWindowSizeRel(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_FLOAT(WidthRate);
    P_GET_FLOAT(HeightRate);
    P_GET_INT(WidthOffset);
    P_GET_INT(HeightOffset);
    P_FINISH;
    if (KtWnd* w = resolve()) w->SetWindowSizeRel(WidthRate, HeightRate, WidthOffset, HeightOffset);
}

template <class R> void SetWindowSizeRel43(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_FLOAT(WidthRate);
    P_GET_FLOAT(HeightRate);
    P_GET_INT(WidthOffset);
    P_GET_INT(HeightOffset);
    P_FINISH;
    if (KtWnd* w = resolve()) w->SetWindowSizeRel43(WidthRate, HeightRate, WidthOffset, HeightOffset);
}

template <class R> void SetFrameSize(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Width);
    P_GET_INT(Height);
    P_FINISH;
    if (KtWnd* w = resolve()) w->SetFrameSize((FLOAT)Width, (FLOAT)Height);
}

template <class R> void SetResizeFrameSize(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Width);
    P_GET_INT(Height);
    P_FINISH;
    WindowNativeOps::SetResizeFrameSize(resolve(), Width, Height);
}

template <class R> void MoveTo(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(X);
    P_GET_INT(Y);
    P_FINISH;
    if (KtWnd* w = resolve()) w->MoveWindowAbs(X, Y, 0.f);
}

template <class R> void MoveEx(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(DX);
    P_GET_INT(DY);
    P_FINISH;
    if (KtWnd* w = resolve()) w->MoveWindowEX(DX, DY);
}

template <class R> void MoveShake(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Distance);
    P_GET_INT(Back);
    P_GET_FLOAT(Seconds);
    P_FINISH;
    WindowNativeOps::MoveShake(resolve(), Distance, Back, Seconds);
}

template <class R> void ClearAnchor(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtWnd* w = resolve()) w->ClearAnchor();
}

template <class R> void SetUITimer(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(ID);
    P_GET_INT(Interval);
    P_FINISH;
    WindowNativeOps::SetUITimer(resolve(), ID, Interval);
}

template <class R> void KillUITimer(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(ID);
    P_FINISH;
    WindowNativeOps::KillUITimer(resolve(), ID);
}

// The title of the window's frame control becomes the text; the window ignores an empty one.
template <class R> void SetWindowTitleText(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(Title);
    P_FINISH;
    if (KtWnd* w = resolve()) w->SetWindowTitle(*Title);
}

} // namespace WindowTwinNatives
