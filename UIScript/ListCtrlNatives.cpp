// The list natives: the list control's by handle (UListCtrlHandle) and by window name
// (UUIAPI_LISTCTRL), each written once as a template over the resolver; the text list box's by
// handle and by name; the list box's AddString by name. A window of another class makes a native
// do nothing further: no result written, except the answers that the failure rules fix
// (GetSelectedIndex -1, ModifyRecord false).
#include "ControlTwinNatives.h"
#include "KtListCtrl.h"
#include "KtTextListBox.h"
#include "ScriptBinding.h"
#include "ScriptFrame.h"
#include "ScriptStructs.h"
#include "UUIAPI_LISTCTRL.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UListCtrlHandle)
IMPLEMENT_AUTOCLASS(UListCtrlHandle)
IMPLEMENT_CLASS(UTextListBoxHandle)
IMPLEMENT_AUTOCLASS(UTextListBoxHandle)
IMPLEMENT_CLASS(UUIAPI_LISTCTRL)
IMPLEMENT_AUTOCLASS(UUIAPI_LISTCTRL)
IMPLEMENT_CLASS(UUIAPI_LISTBOX)
IMPLEMENT_AUTOCLASS(UUIAPI_LISTBOX)
IMPLEMENT_CLASS(UUIAPI_TEXTLISTBOX)
IMPLEMENT_AUTOCLASS(UUIAPI_TEXTLISTBOX)

KW_LISTCTRL_NATIVES(KW_EXPORT_NATIVE, UListCtrlHandle)
KW_LISTCTRL_NATIVES(KW_EXPORT_NATIVE, UUIAPI_LISTCTRL)
KW_TEXTLISTBOX_NATIVES(KW_EXPORT_NATIVE, UTextListBoxHandle)
KW_TEXTLISTBOX_NATIVES(KW_EXPORT_NATIVE, UUIAPI_TEXTLISTBOX)
IMPLEMENT_NATIVE(UUIAPI_LISTBOX, AddString)

namespace {
namespace ListTwinNatives {

using ControlTwinNatives::ControlOf;

template <class R> void InsertRecord(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STRUCT(FLVDataRecord, Record);
    P_FINISH;
    if (KtListCtrl* list = ControlOf<KtListCtrl>(resolve)) list->InsertRecord(Record);
}

template <class R> void ModifyRecord(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Index);
    P_GET_STRUCT(FLVDataRecord, Record);
    P_FINISH;
    KtListCtrl* list = ControlOf<KtListCtrl>(resolve);
    *(UBOOL*)Result = list && list->ModifyRecord(Index, Record) ? 1 : 0;
}

template <class R> void DeleteRecord(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Index);
    P_FINISH;
    if (KtListCtrl* list = ControlOf<KtListCtrl>(resolve)) list->DeleteRecord(Index);
}

template <class R> void DeleteAllItem(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtListCtrl* list = ControlOf<KtListCtrl>(resolve)) list->DeleteAllItems();
}

// The result is the caller's record structure; an index without a record leaves it as it was.
template <class R> void GetRecord(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Index);
    P_FINISH;
    if (KtListCtrl* list = ControlOf<KtListCtrl>(resolve)) list->GetRecord(Index, *(FLVDataRecord*)Result);
}

template <class R> void GetSelectedRecord(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtListCtrl* list = ControlOf<KtListCtrl>(resolve)) list->GetSelectedRecord(*(FLVDataRecord*)Result);
}

template <class R> void GetRecordCount(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtListCtrl* list = ControlOf<KtListCtrl>(resolve)) *(INT*)Result = list->GetRecordCount();
}

template <class R> void GetSelectedIndex(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    KtListCtrl* list = ControlOf<KtListCtrl>(resolve);
    *(INT*)Result = list ? list->GetSelectedIndex() : -1;
}

template <class R> void SetSelectedIndex(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Index);
    P_GET_UBOOL(Show);
    P_FINISH;
    if (KtListCtrl* list = ControlOf<KtListCtrl>(resolve)) list->SetSelectedIndex(Index, Show ? 1 : 0);
}

template <class R> void ShowScrollBar(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_UBOOL(Show);
    P_FINISH;
    if (KtListCtrl* list = ControlOf<KtListCtrl>(resolve)) list->ShowScrollBar(Show ? 1 : 0);
}

// The text list box's AddString: the colour as ARGB, the reserved number -1, continuation rows
// indented by 12 pixels.
template <class R> void AddString(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(Text);
    P_GET_STRUCT(FColor, Color);
    P_FINISH;
    if (KtTextListBox* box = ControlOf<KtTextListBox>(resolve))
        box->AddString(*Text, Color.DWColor(), -1, KtTextListBox::ScriptIndent);
}

template <class R> void Clear(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtTextListBox* box = ControlOf<KtTextListBox>(resolve)) box->KtListBox::Clear();
}

}  // namespace ListTwinNatives
}  // namespace

KW_LISTCTRL_NATIVES(KW_TWIN, UListCtrlHandle, UUIAPI_LISTCTRL, ListTwinNatives)
KW_TEXTLISTBOX_NATIVES(KW_TWIN, UTextListBoxHandle, UUIAPI_TEXTLISTBOX, ListTwinNatives)

// One grey row, never wrapped, on any list box (a text list box and the chat list box too).
void UUIAPI_LISTBOX::execAddString(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_GET_STR(Text);
    P_FINISH;
    if (KtListBox* box = Cast<KtListBox>(UIScriptLookup::FindByName(WindowName))) box->KtListBox::AddString(*Text, 0xFFDCDCDC, -1);
}
