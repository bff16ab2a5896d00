// The button natives: by handle (UButtonHandle) and by window name (UUIAPI_BUTTON, and
// UUIAPI_EFFECTBUTTON for the effect button).
#include "ControlTwinNatives.h"
#include "KtEffectButton.h"
#include "KtTextureAsker.h"
#include "ScriptBinding.h"
#include "UButtonHandle.h"
#include "UUIAPI_BUTTON.h"
#include "UUIAPI_EFFECTBUTTON.h"

IMPLEMENT_CLASS(UButtonHandle)
IMPLEMENT_AUTOCLASS(UButtonHandle)
KW_BUTTONHANDLE_NATIVES(KW_EXPORT_NATIVE, UButtonHandle)

IMPLEMENT_CLASS(UUIAPI_BUTTON)
IMPLEMENT_AUTOCLASS(UUIAPI_BUTTON)
KW_UIAPI_BUTTON_NATIVES(KW_EXPORT_NATIVE, UUIAPI_BUTTON)

IMPLEMENT_CLASS(UUIAPI_EFFECTBUTTON)
IMPLEMENT_AUTOCLASS(UUIAPI_EFFECTBUTTON)
KW_UIAPI_EFFECTBUTTON_NATIVES(KW_EXPORT_NATIVE, UUIAPI_EFFECTBUTTON)

using ControlTwinNatives::ControlOf;

KW_TWIN(SetButtonName, UButtonHandle, UUIAPI_BUTTON, ControlTwinNatives)

void UButtonHandle::execGetButtonName(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    if (KtButton* button = ControlOf<KtButton>(FHandleTarget{this})) *(FString*)Result = button->GetButtonName();
}

// Each non-empty name replaces its texture, in the order foreground, background, highlight.
void UButtonHandle::execSetTexture(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Foreground);
    P_GET_STR(Background);
    P_GET_STR(Highlight);
    P_FINISH;
    KtButton* button = ControlOf<KtButton>(FHandleTarget{this});
    if (!button) return;
    KtTextureAsker asking(button);
    if (Foreground.Len()) button->SetForeground(Foreground);
    if (Background.Len()) button->SetBackground(Background);
    if (Highlight.Len()) button->SetHighlight(Highlight);
}

// Keeps the datum and starts the glow.
void UUIAPI_EFFECTBUTTON::execBeginEffect(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_GET_INT(Data);
    P_FINISH;
    if (KtEffectButton* button = ControlOf<KtEffectButton>(FNameTarget{Name})) button->SetData(Data);
}
