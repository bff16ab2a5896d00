// The edit-box natives, by handle (UEditBoxHandle) and by window name (UUIAPI_EDITBOX), each
// written once, and the multi-line edit natives by window name (UUIAPI_MULTIEDITBOX).
#include "KtEditBox.h"
#include "KtMultiEdit.h"
#include "ScriptBinding.h"
#include "ScriptFrame.h"
#include "UEditBoxHandle.h"
#include "UUIAPI_EDITBOX.h"
#include "UUIAPI_MULTIEDITBOX.h"
#include "WindowTwinNatives.h"

// Lets script read, replace and configure edit controls. Each template takes its parameters off
// the script frame, closes the list with P_FINISH and only then asks the resolver for the window,
// so the frame is fully consumed even when no edit box is found. The KW_TWIN line below the
// templates gives each of them a handle form and a name form. The length limit is written out for
// handles only, and the multi-line pair for window names only. Natives with a result answer an
// empty string or 0 when the target is missing or of another class.
IMPLEMENT_CLASS(UEditBoxHandle)
IMPLEMENT_AUTOCLASS(UEditBoxHandle)
KW_EDITBOX_NATIVES(KW_EXPORT_NATIVE, UEditBoxHandle)
IMPLEMENT_NATIVE(UEditBoxHandle, SetMaxLength)
IMPLEMENT_NATIVE(UEditBoxHandle, GetMaxLength)

IMPLEMENT_CLASS(UUIAPI_EDITBOX)
IMPLEMENT_AUTOCLASS(UUIAPI_EDITBOX)
KW_EDITBOX_NATIVES(KW_EXPORT_NATIVE, UUIAPI_EDITBOX)

IMPLEMENT_CLASS(UUIAPI_MULTIEDITBOX)
IMPLEMENT_AUTOCLASS(UUIAPI_MULTIEDITBOX)
IMPLEMENT_NATIVE(UUIAPI_MULTIEDITBOX, GetString)
IMPLEMENT_NATIVE(UUIAPI_MULTIEDITBOX, SetString)

namespace EditTwinNatives {

template <class R> KtEditBox* BoxOf(R resolve) { return Cast<KtEditBox>(resolve()); }

template <class R> void GetString(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    KtEditBox* box = BoxOf(resolve);
    // Two nulls end in the same empty string: no edit box, and a box whose buffer pointer is null.
    const TCHAR* text = box ? box->GetBuffer() : nullptr;
    *(FString*)Result = text ? FString(text) : FString();
}

template <class R> void SetString(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(Text);
    P_FINISH;
    if (KtEditBox* box = BoxOf(resolve)) {
        // Clearing first is what makes this a replacement; the same AddString call without it is
        // the AddString native below.
        box->Clear();
        box->AddString(*Text, 1);
    }
}

template <class R> void AddString(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(Text);
    P_FINISH;
    if (KtEditBox* box = BoxOf(resolve)) box->AddString(*Text, 1);
}

template <class R> void Clear(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtEditBox* box = BoxOf(resolve)) box->Clear();
}

// "normal", "number" and "password", without regard to case; any other word leaves the type.
template <class R> void SetEditType(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(Type);
    P_FINISH;
    KtEditBox* box = BoxOf(resolve);
    if (!box) return;
    static const struct {
        const TCHAR* Word;
        INT Type;
    } types[] = {{TEXT("normal"), EBT_DEFAULT}, {TEXT("number"), EBT_NUMBER}, {TEXT("password"), EBT_PASSWORD}};
    // Each word is wrapped in an FString so that the comparison ignores case. "Password" fails on
    // the first two rows, matches the third and sets EBT_PASSWORD; "digits" matches no row and the
    // loop ends without a call.
    for (const auto& t : types)
        if (Type == FString(t.Word)) {
            box->SetEditType(t.Type);
            return;
        }
}

template <class R> void SetHighLight(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_UBOOL(On);
    P_FINISH;
    if (KtEditBox* box = BoxOf(resolve)) box->SetHighLight(On ? 1 : 0);
}

template <class R> void SimulateBackspace(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    // Sends only a key-down through the box's own message dispatch, so the effect is whatever the
    // box does for that key.
    if (KtEditBox* box = BoxOf(resolve)) box->DispatchWndMsg(WM_KEYDOWN, VK_BACK, 0);
}

}  // namespace EditTwinNatives

KW_EDITBOX_NATIVES(KW_TWIN, UEditBoxHandle, UUIAPI_EDITBOX, EditTwinNatives)

void UEditBoxHandle::execSetMaxLength(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Count);
    P_FINISH;
    if (KtEditBox* box = EditTwinNatives::BoxOf(FHandleTarget{this})) box->SetLimitedCharNum(Count);
}

void UEditBoxHandle::execGetMaxLength(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KtEditBox* box = EditTwinNatives::BoxOf(FHandleTarget{this});
    *(INT*)Result = box ? box->GetLimitedCharNum() : 0;
}

void UUIAPI_MULTIEDITBOX::execGetString(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_FINISH;
    KtMultiEdit* edit = Cast<KtMultiEdit>(FNameTarget{WindowName}());
    const TCHAR* text = edit ? edit->GetString() : nullptr;
    *(FString*)Result = text ? FString(text) : FString();
}

void UUIAPI_MULTIEDITBOX::execSetString(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_GET_STR(Text);
    P_FINISH;
    if (KtMultiEdit* edit = Cast<KtMultiEdit>(FNameTarget{WindowName}())) {
        edit->Clear();
        edit->SetString(*Text);
    }
}
