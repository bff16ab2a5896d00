// The natives of the gauges: the bar by handle (UBarHandle) and by window name
// (UUIAPI_BARCTRL), the timed progress bar (UUIAPI_PROGRESSCTRL) and the point and experience
// status bar (UUIAPI_STATUSBARCTRL) by window name. Each reads its parameters, finishes them and
// acts only on a control of its class; a getter writes nothing without one.
#include "UBarHandle.h"
#include "UUIAPIGaugeClasses.h"

#include "FINT64.h"
#include "KWndUtil.h"
#include "KtBarCtrl.h"
#include "KtProgressCtrl.h"
#include "KtStatusBarCtrl.h"
#include "ScriptBinding.h"
#include "ScriptStructs.h"
#include "WindowTwinNatives.h"

// Script calls on the gauges arrive here, take their arguments from the script frame and are
// passed to the control that the call names. The three bar operations are templates over a
// resolver, so a single body serves both the handle class and the by-name class, while the
// progress and status bar natives are written out because they go by name alone. In each of them
// the lookup comes after P_FINISH, so the script's arguments are fully consumed even when no
// control is found. Nothing is stored at this level: values and timing belong to the controls.
IMPLEMENT_CLASS(UBarHandle)
IMPLEMENT_AUTOCLASS(UBarHandle)
IMPLEMENT_CLASS(UUIAPI_BARCTRL)
IMPLEMENT_AUTOCLASS(UUIAPI_BARCTRL)
IMPLEMENT_CLASS(UUIAPI_PROGRESSCTRL)
IMPLEMENT_AUTOCLASS(UUIAPI_PROGRESSCTRL)
IMPLEMENT_CLASS(UUIAPI_STATUSBARCTRL)
IMPLEMENT_AUTOCLASS(UUIAPI_STATUSBARCTRL)
KW_BARHANDLE_NATIVES(KW_EXPORT_NATIVE, UBarHandle)
KW_UIAPI_BARCTRL_NATIVES(KW_EXPORT_NATIVE, UUIAPI_BARCTRL)
KW_UIAPI_PROGRESSCTRL_NATIVES(KW_EXPORT_NATIVE, UUIAPI_PROGRESSCTRL)
KW_UIAPI_STATUSBARCTRL_NATIVES(KW_EXPORT_NATIVE, UUIAPI_STATUSBARCTRL)

namespace BarNatives {

// The resolver runs only when this is called, which lets each caller finish its parameters first.
// The cast turns a window of another class into null, so one null test covers both failures.
template <class R> KtBarCtrl* Control(R resolve) { return Cast<KtBarCtrl>(resolve()); }

// The maximum comes first here, whereas execSetPoint of the status bar takes the current value
// first.
template <class R> void SetValue(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Maximum);
    P_GET_INT(Current);
    P_FINISH;
    if (KtBarCtrl* c = Control(resolve)) c->SetValue(Maximum, Current);
}

// Both are out parameters that the control fills through their addresses; without a bar they are
// left as they were.
template <class R> void GetValue(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT_REF(Maximum);
    P_GET_INT_REF(Current);
    P_FINISH;
    if (KtBarCtrl* c = Control(resolve)) c->GetValue(&Maximum, &Current);
}

template <class R> void Clear(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtBarCtrl* c = Control(resolve)) c->Clear();
}

}  // namespace BarNatives

// The natives that the bar's handle and the bar by name share.
#define KW_BAR_TWINS(X, ...) X(SetValue, __VA_ARGS__) X(GetValue, __VA_ARGS__) X(Clear, __VA_ARGS__)
KW_BAR_TWINS(KW_TWIN, UBarHandle, UUIAPI_BARCTRL, BarNatives)
#undef KW_BAR_TWINS

// The control of a by-name native, found after its parameters.
#define KW_FOUND(Class) Class* Control = Cast<Class>(UIScriptLookup::FindByName(WindowName))

void UUIAPI_PROGRESSCTRL::execSetProgressTime(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_GET_INT(Total);
    P_FINISH;
    // KW_FOUND declares the local Control and reads a variable that must be called WindowName, so
    // it fits once in a scope, after that parameter.
    KW_FOUND(KtProgressCtrl);
    // The script's signed integer becomes unsigned: -1 would arrive as 4294967295.
    if (Control) Control->SetProgressTime((DWORD)Total);
}

void UUIAPI_PROGRESSCTRL::execSetPos(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_GET_INT(Remaining);
    P_FINISH;
    KW_FOUND(KtProgressCtrl);
    if (Control) Control->SetPos((DWORD)Remaining);
}

void UUIAPI_PROGRESSCTRL::execReset(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_FINISH;
    KW_FOUND(KtProgressCtrl);
    if (Control) Control->Reset();
}

void UUIAPI_PROGRESSCTRL::execStart(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_FINISH;
    KW_FOUND(KtProgressCtrl);
    if (Control) Control->Start();
}

void UUIAPI_PROGRESSCTRL::execResume(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_FINISH;
    KW_FOUND(KtProgressCtrl);
    if (Control) Control->Resume();
}

void UUIAPI_PROGRESSCTRL::execStop(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_FINISH;
    KW_FOUND(KtProgressCtrl);
    if (Control) Control->Stop();
}

void UUIAPI_STATUSBARCTRL::execSetPoint(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_GET_INT(Current);
    P_GET_INT(Maximum);
    P_FINISH;
    KW_FOUND(KtStatusBarCtrl);
    // Widening to 64 bits keeps the sign and value of the script's 32-bit integers.
    if (Control) Control->SetPoint((SQWORD)Current, (SQWORD)Maximum);
}

void UUIAPI_STATUSBARCTRL::execSetPointPercent(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    // These three travel as FINT64 structs and become plain 64-bit integers just before the call,
    // in the same order.
    P_GET_STRUCT(FINT64, Current);
    P_GET_STRUCT(FINT64, Lower);
    P_GET_STRUCT(FINT64, Upper);
    P_FINISH;
    KW_FOUND(KtStatusBarCtrl);
    if (Control)
        Control->SetPointPercent(KWndUtil::StructToInt64(Current), KWndUtil::StructToInt64(Lower), KWndUtil::StructToInt64(Upper));
}

void UUIAPI_STATUSBARCTRL::execSetPointExp(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_GET_STRUCT(FINT64, Experience);
    P_GET_INT(Level);
    P_FINISH;
    KW_FOUND(KtStatusBarCtrl);
    if (Control) Control->SetPointExp(KWndUtil::StructToInt64(Experience), Level);
}

void UUIAPI_STATUSBARCTRL::execSetRegenInfo(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_GET_INT(First);
    P_GET_INT(Second);
    P_GET_FLOAT(Rate);
    P_FINISH;
    KW_FOUND(KtStatusBarCtrl);
    if (Control) Control->SetRegenInfo(First, Second, Rate);
}
