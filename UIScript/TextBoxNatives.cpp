// The text box natives: by handle (UTextBoxHandle) and by window name (UUIAPI_TEXTBOX), each
// written once over the resolver of WindowTwinNatives.h and acting only on a text box.
#include "KtTextBox.h"
#include "ScriptBinding.h"
#include "UTextBoxHandle.h"
#include "UUIAPI_TEXTBOX.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UTextBoxHandle)
IMPLEMENT_AUTOCLASS(UTextBoxHandle)
KW_TEXTBOXHANDLE_NATIVES(KW_EXPORT_NATIVE, UTextBoxHandle)

IMPLEMENT_CLASS(UUIAPI_TEXTBOX)
IMPLEMENT_AUTOCLASS(UUIAPI_TEXTBOX)
KW_TEXTBOX_TWIN_NATIVES(KW_EXPORT_NATIVE, UUIAPI_TEXTBOX)

namespace TextBoxNatives {

template <class R> KtTextBox* TextBoxOf(R resolve) { return Cast<KtTextBox>(resolve()); }

template <class R> void SetText(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(Text);
    P_FINISH;
    if (KtTextBox* box = TextBoxOf(resolve)) box->SetText(Text);
}

template <class R> void SetInt(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Value);
    P_FINISH;
    if (KtTextBox* box = TextBoxOf(resolve)) box->SetText(FString(appItoa(Value)));
}

template <class R> void GetText(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtTextBox* box = TextBoxOf(resolve)) *(FString*)Result = box->GetTextCopy();
}

// The colour's own alpha is not used: the text is always opaque.
template <class R> void SetTextColor(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STRUCT(FColor, Color);
    P_FINISH;
    if (KtTextBox* box = TextBoxOf(resolve))
        box->SetTextColor(0xFF000000u | ((DWORD)Color.R << 16) | ((DWORD)Color.G << 8) | (DWORD)Color.B);
}

template <class R> void SetAlign(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Align);
    P_FINISH;
    if (KtTextBox* box = TextBoxOf(resolve)) box->SetAlign(Align);
}

template <class R> void SetTooltipString(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(Text);
    P_FINISH;
    if (KtTextBox* box = TextBoxOf(resolve)) box->SetToolTipText(*Text);
}

}  // namespace TextBoxNatives

KW_TEXTBOX_TWIN_NATIVES(KW_TWIN, UTextBoxHandle, UUIAPI_TEXTBOX, TextBoxNatives)

void UTextBoxHandle::execGetTextColor(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    if (KtTextBox* box = Cast<KtTextBox>(UIScriptLookup::TargetOf(this))) *(FColor*)Result = FColor(box->GetTextColor());
}
