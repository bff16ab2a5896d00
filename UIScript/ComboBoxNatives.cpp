// The combo-box natives by handle (UComboBoxHandle) and by window name (UUIAPI_COMBOBOX), each
// written once as a template over the resolver. A window of another class makes a native do
// nothing further: no result written.
#include "ControlTwinNatives.h"
#include "KtComboBox.h"
#include "ScriptBinding.h"
#include "UIScriptLookup.h"
#include "UUIAPI_COMBOBOX.h"

// Both combo-box classes run the same template bodies, which differ only in the resolver that
// finds the window. Each body reads its parameters, closes the list with P_FINISH, then asks
// ControlOf for a KtComboBox and forwards the call if there is one. The item count is the
// exception, as it exists by name only and does its own lookup.
IMPLEMENT_CLASS(UComboBoxHandle)
IMPLEMENT_AUTOCLASS(UComboBoxHandle)
IMPLEMENT_CLASS(UUIAPI_COMBOBOX)
IMPLEMENT_AUTOCLASS(UUIAPI_COMBOBOX)

KW_COMBOBOX_NATIVES(KW_EXPORT_NATIVE, UComboBoxHandle)
KW_COMBOBOX_NATIVES(KW_EXPORT_NATIVE, UUIAPI_COMBOBOX)
IMPLEMENT_NATIVE(UUIAPI_COMBOBOX, GetNumOfItems)

namespace {
namespace ComboTwinNatives {

using ControlTwinNatives::ControlOf;

template <class R> void AddString(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(Text);
    P_FINISH;
    // The pointer leads into the local Text, so it is good only until this native returns.
    if (KtComboBox* box = ControlOf<KtComboBox>(resolve)) box->AddString(*Text);
}

template <class R> void SYS_AddString(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(ID);
    P_FINISH;
    // An integer argument selects the overload that takes an id instead of text.
    if (KtComboBox* box = ControlOf<KtComboBox>(resolve)) box->AddString(ID);
}

template <class R> void AddStringWithReserved(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(Text);
    P_GET_INT(Reserved);
    P_FINISH;
    if (KtComboBox* box = ControlOf<KtComboBox>(resolve)) box->AddStringWithReserved(*Text, Reserved);
}

template <class R> void SYS_AddStringWithReserved(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(ID);
    P_GET_INT(Reserved);
    P_FINISH;
    // The variant with an id goes through the two-argument AddString, not AddStringWithReserved.
    if (KtComboBox* box = ControlOf<KtComboBox>(resolve)) box->AddString(ID, Reserved);
}

// An index without an entry (or an entry whose id names nothing) gives the empty text.
template <class R> void GetString(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Index);
    P_FINISH;
    if (KtComboBox* box = ControlOf<KtComboBox>(resolve)) {
        // The null test comes before an FString is built from the pointer. Once a box is found
        // Result is written either way.
        const TCHAR* text = box->GetString(Index);
        *(FString*)Result = text ? FString(text) : FString();
    }
}

template <class R> void GetReserved(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Index);
    P_FINISH;
    // The index is passed on unchecked, so the box decides what one out of range gives.
    if (KtComboBox* box = ControlOf<KtComboBox>(resolve)) *(INT*)Result = box->GetReserved(Index);
}

template <class R> void GetSelectedNum(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtComboBox* box = ControlOf<KtComboBox>(resolve)) *(INT*)Result = box->GetSelectedNum();
}

template <class R> void SetSelectedNum(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Index);
    P_FINISH;
    if (KtComboBox* box = ControlOf<KtComboBox>(resolve)) box->SetSelectedNum(Index);
}

template <class R> void Clear(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtComboBox* box = ControlOf<KtComboBox>(resolve)) box->Clear();
}

}  // namespace ComboTwinNatives
}  // namespace

// The list that exported the natives also generates their bodies, so a new entry there needs a
// template of that name in ComboTwinNatives.
KW_COMBOBOX_NATIVES(KW_TWIN, UComboBoxHandle, UUIAPI_COMBOBOX, ComboTwinNatives)

void UUIAPI_COMBOBOX::execGetNumOfItems(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_FINISH;
    if (KtComboBox* box = Cast<KtComboBox>(UIScriptLookup::FindByName(WindowName))) *(INT*)Result = box->GetNumOfItems();
}
