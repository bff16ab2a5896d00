// The natives of UDrawPanelHandle: each acts on the handle's target when that is a draw panel;
// any other target makes it do nothing (PreCheckPanelSize then answers 0 and 0).
#include "UDrawPanelHandle.h"

#include "KtDrawPanel.h"
#include "ScriptBinding.h"
#include "ScriptStructs.h"
#include "UIScriptLookup.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UDrawPanelHandle)
IMPLEMENT_AUTOCLASS(UDrawPanelHandle)
KW_DRAWPANELHANDLE_NATIVES(KW_EXPORT_NATIVE, UDrawPanelHandle)

namespace {
KtDrawPanel* PanelOf(const UDrawPanelHandle* handle) { return Cast<KtDrawPanel>(UIScriptLookup::TargetOf(handle)); }
}  // namespace

void UDrawPanelHandle::execInsertDrawItem(FFrame& Stack, RESULT_DECL) {
    P_GET_STRUCT(FDrawItemInfo, Item);
    P_FINISH;
    if (KtDrawPanel* panel = PanelOf(this)) panel->InsertDrawItem(Item);
}

void UDrawPanelHandle::execClear(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    if (KtDrawPanel* panel = PanelOf(this)) panel->Clear();
}

void UDrawPanelHandle::execPreCheckPanelSize(FFrame& Stack, RESULT_DECL) {
    P_GET_INT_REF(Width);
    P_GET_INT_REF(Height);
    P_FINISH;
    KtRect size;
    if (KtDrawPanel* panel = PanelOf(this)) panel->PreCheckPanelSize(&size);
    Width = appTrunc(size.width);
    Height = appTrunc(size.height);
}
