// The natives that a handle (UWindowHandle) and the name-addressed window class (UUIAPI_WINDOW)
// share: each reads its parameters after the window name (when there is one), finishes them,
// then finds its window through the resolver it is given (the handle's target, or the window
// that the name finds) and acts on it. A missing window gives each native's no-target answer.
#pragma once

#include "KtTextureAsker.h"
#include "KtWnd.h"
#include "ScriptBinding.h"
#include "ScriptFrame.h"
#include "ScriptStructs.h"
#include "UIScriptLookup.h"
#include "WindowNativeOps.h"

// The twins: (handle native, name native, shared operation).
#define KW_WINDOW_TWIN_NATIVES(X, ...)                                         \
    X(ShowWindow, ShowWindow, ShowWindow, __VA_ARGS__)                         \
    X(HideWindow, HideWindow, HideWindow, __VA_ARGS__)                         \
    X(EnableWindow, EnableWindow, EnableWindow, __VA_ARGS__)                   \
    X(DisableWindow, DisableWindow, DisableWindow, __VA_ARGS__)                \
    X(IsEnableWindow, IsEnableWindow, IsEnableWindow, __VA_ARGS__)             \
    X(SetFocus, SetFocus, SetFocus, __VA_ARGS__)                               \
    X(SetTooltipType, SetTooltipType, SetTooltipType, __VA_ARGS__)             \
    X(SetTooltipText, SetTooltipText, SetTooltipText, __VA_ARGS__)             \
    X(GetTooltipText, GetTooltipText, GetTooltipText, __VA_ARGS__)             \
    X(GetRect, GetRect, GetRect, __VA_ARGS__)                                  \
    X(SetWindowSize, SetWindowSize, SetWindowSize, __VA_ARGS__)                \
    X(SetWindowSizeRel, SetWindowSizeRel, SetWindowSizeRel, __VA_ARGS__)       \
    X(SetWindowSizeRel43, SetWindowSizeRel43, SetWindowSizeRel43, __VA_ARGS__) \
    X(SetFrameSize, SetFrameSize, SetFrameSize, __VA_ARGS__)                   \
    X(SetResizeFrameSize, SetResizeFrameSize, SetResizeFrameSize, __VA_ARGS__) \
    X(MoveTo, MoveTo, MoveTo, __VA_ARGS__)                                     \
    X(MoveEx, MoveEx, MoveEx, __VA_ARGS__)                                     \
    X(MoveShake, MoveShake, MoveShake, __VA_ARGS__)                            \
    X(ClearAnchor, ClearAnchor, ClearAnchor, __VA_ARGS__)                      \
    X(SetTimer, SetUITimer, SetUITimer, __VA_ARGS__)                           \
    X(KillTimer, KillUITimer, KillUITimer, __VA_ARGS__)                        \
    X(SetWindowTitle, SetWindowTitleByText, SetWindowTitleText, __VA_ARGS__)

// Binding a class's natives. A class lists its natives once, in the order of the binding
// manifest, as `#define KW_<CLASS>_NATIVES(X, ...) X(Name, __VA_ARGS__) ...`; the list declares
// them in the class (KW_DECLARE_NATIVE), exports them (KW_EXPORT_NATIVE) and, for a handle class
// and its name-addressed class, writes both bodies over one shared operation (KW_TWIN):
//     KW_CHECKBOX_NATIVES(KW_EXPORT_NATIVE, UCheckBoxHandle)
//     KW_CHECKBOX_NATIVES(KW_TWIN, UCheckBoxHandle, UUIAPI_CHECKBOX, ControlTwinNatives)
// Ops::Name(Stack, Result, resolve) reads the parameters after the window name, finishes them and
// acts on the window that resolve() answers (FHandleTarget or FNameTarget below).
#define KW_EXPORT_NATIVE(Native, Class) IMPLEMENT_NATIVE(Class, Native)

// A handle native over Ops::Op: the handle's target. A texture the native loads is asked for
// by the addressed window (KtTextureAsker), in both forms.
#define KW_HANDLE_NATIVE(Class, Native, Ops, Op)                   \
    void Class::exec##Native(FFrame& Stack, RESULT_DECL) {         \
        KtTextureAsker asking(UIScriptLookup::TargetOf(this));     \
        Ops::Op(Stack, Result, FHandleTarget{this});               \
    }
// A name-addressed native over Ops::Op: the window name comes first.
#define KW_NAME_NATIVE(Class, Native, Ops, Op)                     \
    void Class::exec##Native(FFrame& Stack, RESULT_DECL) {         \
        P_GET_STR(WindowName);                                     \
        KtTextureAsker asking(WindowName);                         \
        Ops::Op(Stack, Result, FNameTarget{WindowName});           \
    }
// The rows of a list on one side only, or on both.
#define KW_HANDLE_TWIN(Native, Handle, Ops) KW_HANDLE_NATIVE(Handle, Native, Ops, Native)
#define KW_NAME_TWIN(Native, ByName, Ops) KW_NAME_NATIVE(ByName, Native, Ops, Native)
#define KW_TWIN(Native, Handle, ByName, Ops) KW_HANDLE_TWIN(Native, Handle, Ops) KW_NAME_TWIN(Native, ByName, Ops)
// The rows of KW_WINDOW_TWIN_NATIVES, whose two natives may have different names.
#define KW_WINDOW_HANDLE_TWIN(HandleNative, NameNative, Op, Class) \
    KW_HANDLE_NATIVE(Class, HandleNative, WindowTwinNatives, Op)
#define KW_WINDOW_NAME_TWIN(HandleNative, NameNative, Op, Class) \
    KW_NAME_NATIVE(Class, NameNative, WindowTwinNatives, Op)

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
