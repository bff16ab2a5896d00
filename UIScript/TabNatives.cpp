// The tab natives by handle (UTabHandle) and by window name (UUIAPI_TABCTRL), each written once
// as a template over the resolver, and the slider natives by window name. A window of another
// class makes a native do nothing further: no result written.
#include "ControlTwinNatives.h"
#include "KtSliderCtrl.h"
#include "KtTabControl.h"
#include "ScriptBinding.h"
#include "UUIAPI_TABCTRL.h"
#include "UIScriptLookup.h"

// Tab and slider natives read their arguments, find the window and call the matching control
// method if the class fits. The tab templates are bound to both script classes by the KW_TWIN
// line, with ControlOf doing the lookup and the type check. MergeTab exists by handle only and the
// slider natives by name only, so these are written out directly.
IMPLEMENT_CLASS(UTabHandle)
IMPLEMENT_AUTOCLASS(UTabHandle)
IMPLEMENT_CLASS(UUIAPI_TABCTRL)
IMPLEMENT_AUTOCLASS(UUIAPI_TABCTRL)
IMPLEMENT_CLASS(UUIAPI_SLIDERCTRL)
IMPLEMENT_AUTOCLASS(UUIAPI_SLIDERCTRL)

KW_TABCTRL_NATIVES(KW_EXPORT_NATIVE, UTabHandle)
IMPLEMENT_NATIVE(UTabHandle, MergeTab)
KW_TABCTRL_NATIVES(KW_EXPORT_NATIVE, UUIAPI_TABCTRL)
IMPLEMENT_NATIVE(UUIAPI_SLIDERCTRL, GetCurrentTick)
IMPLEMENT_NATIVE(UUIAPI_SLIDERCTRL, SetCurrentTick)

namespace {
namespace TabTwinNatives {

using ControlTwinNatives::ControlOf;

template <class R> void InitTabCtrl(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    // Equivalent to a script calling SetTopOrder with index 0 and notification on.
    if (KtTabControl* tabs = ControlOf<KtTabControl>(resolve)) tabs->SetTopOrder(0, true);
}

template <class R> void SetTopOrder(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Index);
    P_GET_UBOOL(Notify);
    P_FINISH;
    // A script bool arrives as a 32-bit value, so the comparison turns any nonzero value into
    // true.
    if (KtTabControl* tabs = ControlOf<KtTabControl>(resolve)) tabs->SetTopOrder(Index, Notify != 0);
}

template <class R> void GetTopIndex(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    // The result slot is written only when a tab control is found; otherwise it keeps whatever it
    // held before the call.
    if (KtTabControl* tabs = ControlOf<KtTabControl>(resolve)) *(INT*)Result = tabs->GetTopIndex();
}

template <class R> void SetDisable(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Index);
    P_GET_UBOOL(Disable);
    P_FINISH;
    if (KtTabControl* tabs = ControlOf<KtTabControl>(resolve)) tabs->SetDisable(Index, Disable ? 1 : 0);
}

}  // namespace TabTwinNatives
}  // namespace

KW_TABCTRL_NATIVES(KW_TWIN, UTabHandle, UUIAPI_TABCTRL, TabTwinNatives)

void UTabHandle::execMergeTab(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Index);
    P_FINISH;
    // With no by-name twin to share code with, the handle target is built here rather than passed
    // in as a resolver.
    if (KtTabControl* tabs = ControlTwinNatives::ControlOf<KtTabControl>(FHandleTarget{this})) tabs->MergeTab(Index);
}

void UUIAPI_SLIDERCTRL::execGetCurrentTick(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_FINISH;
    // As with GetTopIndex, the caller's result slot stays untouched if the name does not lead to a
    // slider.
    if (KtSliderCtrl* slider = Cast<KtSliderCtrl>(UIScriptLookup::FindByName(WindowName)))
        *(INT*)Result = slider->GetCurrentTick();
}

void UUIAPI_SLIDERCTRL::execSetCurrentTick(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_GET_INT(Tick);
    P_FINISH;
    if (KtSliderCtrl* slider = Cast<KtSliderCtrl>(UIScriptLookup::FindByName(WindowName))) slider->SetCurrentTick(Tick);
}
