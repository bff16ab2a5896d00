// Item drag and drop of every window: the root routes a dragged item between windows, and each
// window tells its script what happened, with the item as the scripts' FItemInfo.
#include "KtWnd.h"

#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KWndUtil.h"
#include "KtItem.h"
#include "ScriptStructs.h"
#include "UUIScript.h"

namespace {

// Dereferences the item, so each caller tests it for null first.
FItemInfo ScriptItem(const KtItem* item) {
    FItemInfo info;
    item->ToFItemInfo(info);
    return info;
}

}  // namespace

INT KtWnd::OnDragItem(WPARAM wParam, LPARAM lParam) {
    guard(KtWnd::OnDragItem);
    KConsoleServices* console = KConsoleServices::Get();
    if (!console) return 0;
    KtItem* item = reinterpret_cast<KtItem*>(wParam);
    // Read before this window takes its place: the comparison below tells an item coming in from
    // one still moving over the same window. With no previous window, no start event is sent.
    KtWnd* previous = console->GetCurrentDraggingWnd();
    console->SetCurrentDraggingWnd(this);
    // The item has just come in from another window.
    if (previous && previous != this && item)
        if (UUIScript* script = GetUIScript()) script->eventOnDragItemStart(GetWindowName(), ScriptItem(item));
    return 0;
    unguard;
}

INT KtWnd::OnDragItemEnd(WPARAM wParam, LPARAM lParam) {
    guard(KtWnd::OnDragItemEnd);
    if (UUIScript* script = GetUIScript()) script->eventOnDragItemEnd(GetWindowName());
    return 1;
    unguard;
}

INT KtWnd::OnDropItem(WPARAM wParam, LPARAM lParam) {
    guard(KtWnd::OnDropItem);
    KtItem* item = reinterpret_cast<KtItem*>(wParam);
    UUIScript* script = GetUIScript();
    if (item && script) {
        // Recorded before the script event, so that a script handler already finds the target set.
        // Without an item or a script the target stays as it was.
        if (KConsoleServices* console = KConsoleServices::Get()) console->SetDropTargetWnd(this);
        script->eventOnDropItem(GetWindowName(), ScriptItem(item), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    }
    return 1;
    unguard;
}

INT KtWnd::OnDropItemSource(WPARAM wParam, LPARAM lParam) {
    guard(KtWnd::OnDropItemSource);
    KtItem* item = reinterpret_cast<KtItem*>(wParam);
    if (!item) return 1;
    KtWnd* target = reinterpret_cast<KtWnd*>(lParam);
    KConsoleServices* console = KConsoleServices::Get();
    FString name;
    // The root window is tested first and goes to the script under a fixed name. Another target is
    // asked for its name only if IsValidObject accepts the pointer, which came in a message and
    // may have outlived its window; otherwise the name stays empty and the script is still told.
    if (target && console && target == console->GetRootWnd()) name = TEXT("Console");
    else if (target && UObject::IsValidObject(target)) name = target->GetWindowName();
    if (UUIScript* script = GetUIScript()) script->eventOnDropItemSource(name, ScriptItem(item));
    return 1;
    unguard;
}

DWORD KtWnd::GetNumericColor(const TCHAR* text) { return KWndUtil::GetNumericColor(text); }
