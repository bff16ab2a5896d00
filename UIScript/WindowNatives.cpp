// The natives of UWindowHandle: each acts on the handle's target window, which must be a live
// window that still owns the handle; without one the natives answer as their no-target case.
#include "UWindowHandle.h"

#include "KtTooltip.h"
#include "KtWnd.h"
#include "ScriptBinding.h"
#include "ScriptStructs.h"
#include "UIScriptLookup.h"
#include "UUIScript.h"
#include "WindowNativeOps.h"
#include "WindowTwinNatives.h"

IMPLEMENT_AUTOCLASS(UWindowHandle)
KW_WINDOWHANDLE_NATIVES(KW_EXPORT_NATIVE, UWindowHandle)

// The natives shared with the name-addressed twins.
KW_WINDOW_TWIN_NATIVES(KW_WINDOW_HANDLE_TWIN, UWindowHandle)

// The target window of the native, after its parameters.
#define KW_TARGET KtWnd* Target = UIScriptLookup::TargetOf(this)

// The window's own visible bit, whatever its ancestors show.
void UWindowHandle::execIsShowWindow(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KW_TARGET;
    *(UBOOL*)Result = Target && Target->IsShowWindow(0) ? 1 : 0;
}

void UWindowHandle::execIsMinimizedWindow(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KW_TARGET;
    *(UBOOL*)Result = Target && Target->IsMinimizedWindow() ? 1 : 0;
}

void UWindowHandle::execReleaseFocus(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KW_TARGET;
    if (Target) Target->ReleaseFocus();
}

void UWindowHandle::execIsFocused(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KW_TARGET;
    *(UBOOL*)Result = Target && Target->IsFocused() ? 1 : 0;
}

void UWindowHandle::execGetWindowName(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KW_TARGET;
    if (Target) *(FString*)Result = Target->GetWindowName();
}

void UWindowHandle::execGetParentWindowName(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KW_TARGET;
    KtWnd* parent = Target ? Target->GetParentWnd() : nullptr;
    *(FString*)Result = parent ? parent->GetWindowName() : FString();
}

void UWindowHandle::execGetParentWindowHandle(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KW_TARGET;
    if (!Target) return;
    KtWnd* parent = Target->GetParentWnd();
    if (!parent) {
        UIScriptLookup::LogHandleNotFound(Target->GetWindowName());
        return;
    }
    *(UWindowHandle**)Result = parent->GetScriptHandle();
}

// True when the other handle's window is the parent or a further ancestor; a window is not a
// child of itself.
void UWindowHandle::execIsChildOf(FFrame& Stack, RESULT_DECL) {
    P_GET_OBJECT(UWindowHandle, Other);
    P_FINISH;
    KW_TARGET;
    UBOOL answer = 0;
    if (Target && Other) {
        const KtWnd* ancestor = Other->GetTargetWnd();
        for (KtWnd* w = Target->GetParentWnd(); w && !answer; w = w->GetParentWnd()) answer = (w == ancestor);
    }
    *(UBOOL*)Result = answer;
}

void UWindowHandle::execGetScript(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KW_TARGET;
    *(UUIScript**)Result = Target ? Target->GetUIScript() : nullptr;
}

void UWindowHandle::execNotifyAlarm(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KW_TARGET;
    if (Target) Target->NotifyAlarm();
}

void UWindowHandle::execGetWindowSize(FFrame& Stack, RESULT_DECL) {
    P_GET_INT_REF(Width);
    P_GET_INT_REF(Height);
    P_FINISH;
    KW_TARGET;
    if (!Target) return;
    const FRect r = WindowNativeOps::GetRect(Target);
    Width = r.Width;
    Height = r.Height;
}

void UWindowHandle::execMove(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(DX);
    P_GET_INT(DY);
    P_GET_FLOAT(Seconds);
    P_FINISH;
    KW_TARGET;
    if (Target) WindowNativeOps::Move(Target, Target->GetWindowName(), DX, DY, Seconds);
}

// The relative window is looked up before the target is tested.
void UWindowHandle::execSetAnchor(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(RelativeTo);
    P_GET_STR(RelativePoint);
    P_GET_STR(AnchorPoint);
    P_GET_INT(OffsetX);
    P_GET_INT(OffsetY);
    P_FINISH;
    KtWnd* relative = WindowNativeOps::FindAnchorRelative(RelativeTo);
    KW_TARGET;
    WindowNativeOps::SetAnchor(Target, relative, RelativePoint, AnchorPoint, OffsetX, OffsetY);
}

void UWindowHandle::execIsAnchored(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KW_TARGET;
    *(UBOOL*)Result = Target && Target->IsAnchored() ? 1 : 0;
}

void UWindowHandle::execIsDraggable(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KW_TARGET;
    *(UBOOL*)Result = Target && (Target->GetWindowStyle() & KWS_DRAGGABLE) ? 1 : 0;
}

void UWindowHandle::execSetDraggable(FFrame& Stack, RESULT_DECL) {
    P_GET_UBOOL(Draggable);
    P_FINISH;
    KW_TARGET;
    if (!Target) return;
    const DWORD style = Target->GetWindowStyle();
    Target->SetWindowStyle(Draggable ? (style | KWS_DRAGGABLE) : (style & ~(DWORD)KWS_DRAGGABLE));
}

void UWindowHandle::execSetSettledWnd(FFrame& Stack, RESULT_DECL) {
    P_GET_UBOOL(Settled);
    P_FINISH;
    KW_TARGET;
    if (!Target) return;
    if (Settled) Target->AddWindowStyle(KWS_SETTLED);
    else Target->RemoveWindowStyle(KWS_SETTLED);
}

void UWindowHandle::execGetAlpha(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KW_TARGET;
    if (Target) *(INT*)Result = Target->GetAlpha();
}

// The alpha is clamped to 0..255 before it reaches the window's one-byte alpha.
void UWindowHandle::execSetAlpha(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Alpha);
    P_GET_FLOAT(Seconds);
    P_FINISH;
    KW_TARGET;
    if (Target) Target->SetAlpha((BYTE)Clamp(Alpha, 0, 255), Seconds, 1);
}


// The window's tooltip record from the script's tooltip; a window without a painter is left
// alone.
void UWindowHandle::execSetTooltipCustomType(FFrame& Stack, RESULT_DECL) {
    P_GET_STRUCT(FCustomTooltip, Tooltip);
    P_FINISH;
    KW_TARGET;
    if (KtTooltip* painter = Target ? Target->GetTooltip() : nullptr) painter->GetTooltipInfo().SetTooltipInfo(Tooltip);
}

// The structure's items become exactly the record's items; its other fields stay as they came.
void UWindowHandle::execGetTooltipCustomType(FFrame& Stack, RESULT_DECL) {
    P_GET_STRUCT_REF(FCustomTooltip, Tooltip);
    P_FINISH;
    KW_TARGET;
    KtTooltip* painter = Target ? Target->GetTooltip() : nullptr;
    if (!painter) return;
    Tooltip.DrawList.Empty();
    painter->GetTooltipInfo().GetCustomTooltipInfo(Tooltip);
}
