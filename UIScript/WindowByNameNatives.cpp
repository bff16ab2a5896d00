// The natives of UUIAPI_WINDOW: the window found by name, then the twin's operation or the
// native's own rule.
#include "UUIAPI_WINDOW.h"

#include "KtFrameWnd.h"
#include "KtIcon.h"
#include "KtRadioButton.h"
#include "KtTextureAsker.h"
#include "KtWnd.h"
#include "ScriptBinding.h"
#include "ScriptStructs.h"
#include "UIScriptLookup.h"
#include "WindowNativeOps.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIAPI_WINDOW)
IMPLEMENT_AUTOCLASS(UUIAPI_WINDOW)
KW_UIAPI_WINDOW_NATIVES(KW_EXPORT_NATIVE, UUIAPI_WINDOW)

// The natives shared with the handle twins: the name comes first.
KW_WINDOW_TWIN_NATIVES(KW_WINDOW_NAME_TWIN, UUIAPI_WINDOW)

// The window of the native, found by name after its parameters.
#define KW_FOUND KtWnd* Found = UIScriptLookup::FindByName(Name)

// The window (through the XML UI manager) is looked up before the relative window.
void UUIAPI_WINDOW::execSetAnchor(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_GET_STR(RelativeTo);
    P_GET_STR(RelativePoint);
    P_GET_STR(AnchorPoint);
    P_GET_INT(OffsetX);
    P_GET_INT(OffsetY);
    P_FINISH;
    KtWnd* Found = UIScriptLookup::FindControl(Name);
    KtWnd* relative = WindowNativeOps::FindAnchorRelative(RelativeTo);
    WindowNativeOps::SetAnchor(Found, relative, RelativePoint, AnchorPoint, OffsetX, OffsetY);
}

// Not found: no result (the twin answers false).
void UUIAPI_WINDOW::execIsShowWindow(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_FINISH;
    KW_FOUND;
    if (Found) *(UBOOL*)Result = Found->IsShowWindow(0) ? 1 : 0;
}

// Not found: no result (the twin answers false).
void UUIAPI_WINDOW::execIsFocused(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_FINISH;
    KW_FOUND;
    if (Found) *(UBOOL*)Result = Found->IsFocused() ? 1 : 0;
}

// True when the window has its icon and that icon is shown.
void UUIAPI_WINDOW::execIsMinimizedWindow(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_FINISH;
    KW_FOUND;
    KtWnd* icon = Found ? Found->GetIcon() : nullptr;
    *(UBOOL*)Result = icon && icon->IsShowWindow(0) ? 1 : 0;
}

// Straight to the icon, which itself does nothing unless it is shown.
void UUIAPI_WINDOW::execNotifyAlarm(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_FINISH;
    KW_FOUND;
    if (KtWnd* icon = Found ? Found->GetIcon() : nullptr) icon->NotifyAlarm();
}

// Without the twin's clamp: only the low 8 bits of the int reach the window.
void UUIAPI_WINDOW::execSetAlpha(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_GET_INT(Alpha);
    P_GET_FLOAT(Seconds);
    P_FINISH;
    KW_FOUND;
    if (Found) Found->SetAlpha((BYTE)(Alpha & 0xFF), Seconds, 1);
}

// The anchored warning carries the name as the script gave it.
void UUIAPI_WINDOW::execMove(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_GET_INT(DX);
    P_GET_INT(DY);
    P_GET_FLOAT(Seconds);
    P_FINISH;
    KW_FOUND;
    WindowNativeOps::Move(Found, Name, DX, DY, Seconds);
}

// The title becomes a system string of the game data.
void UUIAPI_WINDOW::execSetWindowTitle(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_GET_INT(Number);
    P_FINISH;
    KW_FOUND;
    if (Found) Found->SetWindowTitle(Number);
}

void UUIAPI_WINDOW::execClear(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_FINISH;
    KW_FOUND;
    if (Found) Found->Clear();
}

void UUIAPI_WINDOW::execSetAlwaysOnTop(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_GET_UBOOL(OnTop);
    P_FINISH;
    KW_FOUND;
    if (!Found) return;
    if (OnTop) Found->AddWindowStyle(KWS_ALWAYSONTOP);
    else Found->RemoveWindowStyle(KWS_ALWAYSONTOP);
}

// The window's icon takes the texture and, for a number of 0 or more, that system string as its
// title; its flag is cleared. A window without an icon is left alone.
void UUIAPI_WINDOW::execIconize(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_GET_STR(Texture);
    P_GET_INT(Number);
    P_FINISH;
    KW_FOUND;
    KtTextureAsker asking(Name);
    if (KtIcon* icon = Found ? Cast<KtIcon>(Found->GetIcon()) : nullptr) icon->SetIconEnable(*Texture, Number, 0);
}

// The three windows are looked up in order; a neighbour that is not found keeps its place.
void UUIAPI_WINDOW::execSetTabOrder(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_GET_STR(PreviousName);
    P_GET_STR(NextName);
    P_FINISH;
    KtWnd* Found = UIScriptLookup::FindControl(Name);
    KtWnd* previous = UIScriptLookup::FindControl(PreviousName);
    KtWnd* next = UIScriptLookup::FindControl(NextName);
    if (Found) Found->SetTabOrder(next ? next->GetHandle() : nullptr, previous ? previous->GetHandle() : nullptr);
}

// The name of the checked radio button of the group among a frame window's direct children;
// empty for another kind of window or a group without one.
void UUIAPI_WINDOW::execGetSelectedRadioButtonName(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_GET_INT(Group);
    P_FINISH;
    *(FString*)Result = FString();
    KtFrameWnd* frame = Cast<KtFrameWnd>(UIScriptLookup::FindControl(Name));
    KtRadioButton* selected = frame ? frame->GetSelectedRadioButton(Group) : nullptr;
    if (selected) *(FString*)Result = selected->GetWindowName();
}
