// The natives of the small controls that a handle class and a name-addressed class share: each
// reads its parameters after the window name (when there is one), finishes them, finds the
// window through the resolver (FHandleTarget or FNameTarget of WindowTwinNatives.h) and acts
// only when it is of the control's class (a subclass counts). Otherwise nothing happens and a
// result or an out parameter is not written.
#pragma once

#include "KtButton.h"
#include "KtCheckBox.h"
#include "ScriptFrame.h"
#include "WindowTwinNatives.h"

namespace ControlTwinNatives {

// The window of the resolver when it is a T, else null.
template <class T, class R> T* ControlOf(R resolve) { return Cast<T>(resolve()); }

// The button's name from a system string id (ignored when that string is missing).
template <class R> void SetButtonName(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(ID);
    P_FINISH;
    if (KtButton* button = ControlOf<KtButton>(resolve)) button->SetButtonName(ID);
}

template <class R> void SetTitle(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(Title);
    P_FINISH;
    if (KtCheckBox* box = ControlOf<KtCheckBox>(resolve)) box->SetTitleText(Title);
}

// The flag is stored as it is; no script event and no notification.
template <class R> void SetCheck(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_UBOOL(Checked);
    P_FINISH;
    if (KtCheckBox* box = ControlOf<KtCheckBox>(resolve)) box->SetChecked(Checked);
}

template <class R> void IsChecked(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtCheckBox* box = ControlOf<KtCheckBox>(resolve)) *(UBOOL*)Result = box->IsChecked() ? 1 : 0;
}

template <class R> void SetDisable(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_UBOOL(Disable);
    P_FINISH;
    if (KtCheckBox* box = ControlOf<KtCheckBox>(resolve)) box->SetDisabled(Disable);
}

template <class R> void IsDisable(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtCheckBox* box = ControlOf<KtCheckBox>(resolve)) *(UBOOL*)Result = box->IsDisabled() ? 1 : 0;
}

template <class R> void ToggleDisable(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtCheckBox* box = ControlOf<KtCheckBox>(resolve)) box->SetDisabled(box->IsDisabled() ? 0 : 1);
}

} // namespace ControlTwinNatives
