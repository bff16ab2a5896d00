// The item grid natives: by handle (UItemWindowHandle) and by window name (UUIAPI_ITEMWINDOW).
// Each reads its parameters, finishes them and acts only on an item grid; otherwise nothing is
// written, except SetItem by handle, which answers false.
#include "KtItem.h"
#include "KtItemWnd.h"
#include "KtTextureAsker.h"
#include "ScriptBinding.h"
#include "ScriptStructs.h"
#include "UItemWindowHandle.h"
#include "UUIAPI_ITEMWINDOW.h"
#include "WindowTwinNatives.h"

// Lets script fill, search, select in and lay out item grids. Grid casts whatever window the
// resolver returns, and the templates use it only after P_FINISH has closed the parameter list.
// KW_TWIN makes both forms of the operations that differ only in how the window is found. SetItem
// and the two searches have hand-written wrappers, because they also need a texture asker or a
// member pointer. In those name forms the window name is read before the template runs, since
// parameters leave the frame in order.
IMPLEMENT_CLASS(UItemWindowHandle)
IMPLEMENT_AUTOCLASS(UItemWindowHandle)
KW_ITEMWINDOWHANDLE_NATIVES(KW_EXPORT_NATIVE, UItemWindowHandle)
IMPLEMENT_CLASS(UUIAPI_ITEMWINDOW)
IMPLEMENT_AUTOCLASS(UUIAPI_ITEMWINDOW)
KW_UIAPI_ITEMWINDOW_NATIVES(KW_EXPORT_NATIVE, UUIAPI_ITEMWINDOW)

namespace ItemWindowNatives {

template <class R> KtItemWnd* Grid(R resolve) { return Cast<KtItemWnd>(resolve()); }

template <class R> void GetItemNum(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtItemWnd* g = Grid(resolve)) *(INT*)Result = g->GetItemNum();
}

template <class R> void GetSelectedNum(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtItemWnd* g = Grid(resolve)) *(INT*)Result = g->GetSelectedNum();
}

template <class R> void ClearSelect(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtItemWnd* g = Grid(resolve)) g->ClearSelect();
}

template <class R> void AddItem(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STRUCT(FItemInfo, Info);
    P_FINISH;
    if (KtItemWnd* g = Grid(resolve)) {
        // The script structure is converted to a KtItemInfo before it is added, whereas SetItem
        // passes its FItemInfo to the grid directly.
        KtItemInfo record;
        record.Set(Info);
        g->AddItem(record);
    }
}

template <class R> void DeleteItem(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Index);
    P_FINISH;
    if (KtItemWnd* g = Grid(resolve)) g->DeleteItem(Index);
}

// Answers 1 when the item was replaced (the handle form writes it as its result).
template <class R> UBOOL SetItem(FFrame& Stack, R resolve) {
    P_GET_INT(Index);
    P_GET_STRUCT(FItemInfo, Info);
    P_FINISH;
    KtItemWnd* g = Grid(resolve);
    // The && binds before the ?:, so this is 1 only when there is a grid and its own SetItem
    // succeeded; without a grid nothing is called.
    return g && g->SetItem(Index, Info) ? 1 : 0;
}

template <class R> void GetSelectedItem(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STRUCT_REF(FItemInfo, Info);
    P_FINISH;
    // Info refers to the script's own variable, so what the grid writes into it reaches the
    // caller, and the result tells whether there was a selected item.
    if (KtItemWnd* g = Grid(resolve)) *(UBOOL*)Result = g->GetSelectedItem(Info) ? 1 : 0;
}

template <class R> void GetItem(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Index);
    P_GET_STRUCT_REF(FItemInfo, Info);
    P_FINISH;
    if (KtItemWnd* g = Grid(resolve)) *(UBOOL*)Result = g->GetItemInfo(Index, Info) ? 1 : 0;
}

template <class R> void Clear(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtItemWnd* g = Grid(resolve)) g->Clear();
}

template <class R> void GetSelectedItemID(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtItemWnd* g = Grid(resolve)) {
        // A local structure receives the whole item although only its class id is answered. The -1
        // means a grid without a selection; with no grid the result is not written at all.
        FItemInfo info;
        *(INT*)Result = g->GetSelectedItem(info) ? info.ClassID : -1;
    }
}

// The lowest index whose item has the id (its server id, or its class id), else -1.
template <class R> void FindItem(FFrame& Stack, RESULT_DECL, R resolve, INT KtItem::*field) {
    P_GET_INT(ID);
    P_FINISH;
    KtItemWnd* g = Grid(resolve);
    if (!g) return;
    INT found = -1;
    // found is both the answer and the stop condition. With ids 5, 9, 9 and a search for 9, index
    // 0 fails, index 1 sets found to 1, and the loop ends before index 2. Null items are skipped,
    // and an empty grid leaves -1.
    for (INT i = 0; i < g->GetItemNum() && found < 0; ++i)
        if (KtItem* item = g->GetItemAt(i))
            if (item->*field == ID) found = i;
    *(INT*)Result = found;
}

template <class R> void SetFaded(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_UBOOL(Faded);
    P_FINISH;
    if (KtItemWnd* g = Grid(resolve)) g->SetFaded(Faded ? 1 : 0);
}

template <class R> void ShowScrollBar(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_UBOOL(Show);
    P_FINISH;
    if (KtItemWnd* g = Grid(resolve)) g->ShowScrollBar(Show ? 1 : 0);
}

}  // namespace ItemWindowNatives

// The operations that both classes have: the handle's form and the name's form of each.
#define KW_ITEMWINDOW_TWINS(X, ...)   \
    X(GetItemNum, __VA_ARGS__)        \
    X(GetSelectedNum, __VA_ARGS__)    \
    X(ClearSelect, __VA_ARGS__)       \
    X(AddItem, __VA_ARGS__)           \
    X(DeleteItem, __VA_ARGS__)        \
    X(GetSelectedItem, __VA_ARGS__)   \
    X(GetItem, __VA_ARGS__)           \
    X(Clear, __VA_ARGS__)             \
    X(GetSelectedItemID, __VA_ARGS__) \
    X(SetFaded, __VA_ARGS__)          \
    X(ShowScrollBar, __VA_ARGS__)
// Each row needs a template of the same name in ItemWindowNatives that takes the frame, the result
// and the resolver. SetItem and FindItem have other signatures and so are not rows.
KW_ITEMWINDOW_TWINS(KW_TWIN, UItemWindowHandle, UUIAPI_ITEMWINDOW, ItemWindowNatives)
#undef KW_ITEMWINDOW_TWINS

void UItemWindowHandle::execSetItem(FFrame& Stack, RESULT_DECL) {
    // The asker is built before the item is set and lives until the native returns, so it spans
    // the whole SetItem call, including the reading of the parameters.
    KtTextureAsker asking(UIScriptLookup::TargetOf(this));
    *(UBOOL*)Result = ItemWindowNatives::SetItem(Stack, FHandleTarget{this});
}

void UUIAPI_ITEMWINDOW::execSetItem(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    // Both the asker and the resolver need the name, so it is read first; the template then reads
    // the index and the item and finishes the frame. Its answer is dropped here, so this form
    // writes no result.
    KtTextureAsker asking(WindowName);
    ItemWindowNatives::SetItem(Stack, FNameTarget{WindowName});
}

void UItemWindowHandle::execFindItemWithServerID(FFrame& Stack, RESULT_DECL) {
    ItemWindowNatives::FindItem(Stack, Result, FHandleTarget{this}, &KtItem::ServerID);
}

void UUIAPI_ITEMWINDOW::execFindItemWithServerID(FFrame& Stack, RESULT_DECL) {
    // Must come before FindItem, which reads the id as the next parameter and then finishes the
    // frame.
    P_GET_STR(WindowName);
    ItemWindowNatives::FindItem(Stack, Result, FNameTarget{WindowName}, &KtItem::ServerID);
}

void UItemWindowHandle::execFindItemWithClassID(FFrame& Stack, RESULT_DECL) {
    ItemWindowNatives::FindItem(Stack, Result, FHandleTarget{this}, &KtItem::ClassID);
}

void UUIAPI_ITEMWINDOW::execFindItemWithClassID(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    ItemWindowNatives::FindItem(Stack, Result, FNameTarget{WindowName}, &KtItem::ClassID);
}

// ---- Handle only ----

void UItemWindowHandle::execSwapItems(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Index1);
    P_GET_INT(Index2);
    P_FINISH;
    if (KtItemWnd* g = ItemWindowNatives::Grid(FHandleTarget{this})) g->SwapItems(Index1, Index2);
}

void UItemWindowHandle::execGetIndexAt(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(X);
    P_GET_INT(Y);
    P_GET_INT(OffsetX);
    P_GET_INT(OffsetY);
    P_FINISH;
    if (KtItemWnd* g = ItemWindowNatives::Grid(FHandleTarget{this})) *(INT*)Result = g->GetIndexAt(X, Y, OffsetX, OffsetY);
}

void UItemWindowHandle::execSetDisableTex(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(TextureName);
    P_FINISH;
    KtItemWnd* g = ItemWindowNatives::Grid(FHandleTarget{this});
    if (!g) return;
    // Built from the grid itself, after the null check, and kept alive across the SetDisableTex
    // call.
    KtTextureAsker asking(g);
    g->SetDisableTex(TextureName);
}

void UItemWindowHandle::execSetRow(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Rows);
    P_FINISH;
    if (KtItemWnd* g = ItemWindowNatives::Grid(FHandleTarget{this})) g->SetRow(Rows);
}

void UItemWindowHandle::execSetCol(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Cols);
    P_FINISH;
    if (KtItemWnd* g = ItemWindowNatives::Grid(FHandleTarget{this})) g->SetCol(Cols);
}
