// The status icon natives: by handle (UStatusIconHandle) and by window name
// (UUIAPI_STATUSICONCTRL). Each acts only on a status icon control; the counts answer 0 without
// one, and GetItem by name resets the structure first.
#include "KtStatusIconCtrl.h"
#include "ScriptBinding.h"
#include "ScriptStructs.h"
#include "UStatusIconHandle.h"
#include "UUIAPI_STATUSICONCTRL.h"
#include "WindowTwinNatives.h"

// Script calls to add, read, replace and delete status icons are turned into calls on a
// KtStatusIconCtrl. The templates take a resolver that finds the window, and Icons narrows it to
// the control type. The natives common to both script classes are bound through one list, while
// GetItem is bound by hand and SetItem and SetIconSize exist by handle only. Arguments are
// consumed before the control is looked up, so a failed lookup never leaves the frame half read.
IMPLEMENT_CLASS(UStatusIconHandle)
IMPLEMENT_AUTOCLASS(UStatusIconHandle)
KW_STATUSICONHANDLE_NATIVES(KW_EXPORT_NATIVE, UStatusIconHandle)
IMPLEMENT_CLASS(UUIAPI_STATUSICONCTRL)
IMPLEMENT_AUTOCLASS(UUIAPI_STATUSICONCTRL)
KW_UIAPI_STATUSICONCTRL_NATIVES(KW_EXPORT_NATIVE, UUIAPI_STATUSICONCTRL)

namespace StatusIconNatives {

template <class R> KtStatusIconCtrl* Icons(R resolve) { return Cast<KtStatusIconCtrl>(resolve()); }

template <class R> void AddRow(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    // The same control call serves InsertRow, which passes the script's row index where this
    // passes -1.
    if (KtStatusIconCtrl* c = Icons(resolve)) c->AddRow(-1);
}

template <class R> void InsertRow(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Row);
    P_FINISH;
    if (KtStatusIconCtrl* c = Icons(resolve)) c->AddRow(Row);
}

template <class R> void AddCol(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Row);
    P_GET_STRUCT(FStatusIconInfo, Info);
    P_FINISH;
    if (KtStatusIconCtrl* c = Icons(resolve)) c->AddCol(Row, Info);
}

template <class R> void InsertCol(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Row);
    P_GET_INT(Col);
    P_GET_STRUCT(FStatusIconInfo, Info);
    P_FINISH;
    if (KtStatusIconCtrl* c = Icons(resolve)) c->AddCol(Row, Col, Info);
}

template <class R> void GetRowCount(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    KtStatusIconCtrl* c = Icons(resolve);
    *(INT*)Result = c ? c->GetRowCount() : 0;
}

template <class R> void GetColCount(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Row);
    P_FINISH;
    KtStatusIconCtrl* c = Icons(resolve);
    *(INT*)Result = c ? c->GetColCount(Row) : 0;
}

// The reset flag is the one difference between the twins: 0 by handle leaves the script's
// structure as it was when no control is found, 1 by name clears it.
template <class R> void GetItem(FFrame& Stack, RESULT_DECL, R resolve, UBOOL reset) {
    P_GET_INT(Row);
    P_GET_INT(Col);
    P_GET_STRUCT_REF(FStatusIconInfo, Info);
    P_FINISH;
    // This comes before the lookup, so a by-name call that finds no control still hands back
    // default values.
    if (reset) Info = FStatusIconInfo();
    if (KtStatusIconCtrl* c = Icons(resolve)) c->GetItem(Row, Col, Info);
}

template <class R> void DelItem(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Row);
    P_GET_INT(Col);
    P_FINISH;
    KtStatusIconCtrl* c = Icons(resolve);
    if (!c) return;
    // For example, if row 1 holds one icon and row 2 is empty, DelItem(1, 0) drops row 1, the
    // empty row moves to index 1, and the check below removes it too.
    c->DelItem(Row, Col);
    // A script's deletion also removes an empty row found at that index: one it named, or one
    // that the removal of an emptied row moved there.
    if (c->GetColCount(Row) == 0) {
        c->GetTable().DeleteRow(Row);
        // The row was deleted on the table directly, so the control's size is worked out again
        // here.
        c->CalculateSize();
    }
}

template <class R> void Clear(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtStatusIconCtrl* c = Icons(resolve)) c->Clear();
}

}  // namespace StatusIconNatives

// The natives that the handle and the control by name share.
#define KW_STATUSICON_TWINS(X, ...) \
    X(AddRow, __VA_ARGS__)          \
    X(InsertRow, __VA_ARGS__)       \
    X(AddCol, __VA_ARGS__)          \
    X(InsertCol, __VA_ARGS__)       \
    X(GetRowCount, __VA_ARGS__)     \
    X(GetColCount, __VA_ARGS__)     \
    X(DelItem, __VA_ARGS__)         \
    X(Clear, __VA_ARGS__)
// GetItem is not in this list because its two forms pass different reset flags.
KW_STATUSICON_TWINS(KW_TWIN, UStatusIconHandle, UUIAPI_STATUSICONCTRL, StatusIconNatives)
#undef KW_STATUSICON_TWINS

void UStatusIconHandle::execGetItem(FFrame& Stack, RESULT_DECL) {
    StatusIconNatives::GetItem(Stack, Result, FHandleTarget{this}, 0);
}

void UUIAPI_STATUSICONCTRL::execGetItem(FFrame& Stack, RESULT_DECL) {
    // The window name is the first argument, so it must be read before the template reads Row, Col
    // and Info and finishes the frame.
    P_GET_STR(WindowName);
    StatusIconNatives::GetItem(Stack, Result, FNameTarget{WindowName}, 1);
}

void UStatusIconHandle::execSetItem(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Row);
    P_GET_INT(Col);
    P_GET_STRUCT(FStatusIconInfo, Info);
    P_FINISH;
    if (KtStatusIconCtrl* c = StatusIconNatives::Icons(FHandleTarget{this})) c->SetItem(Row, Col, Info);
}

void UStatusIconHandle::execSetIconSize(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Size);
    P_FINISH;
    if (KtStatusIconCtrl* c = StatusIconNatives::Icons(FHandleTarget{this})) c->SetIconSize(Size);
}
