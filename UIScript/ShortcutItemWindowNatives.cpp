// The quick-slot button natives by window name: which quick slot a button shows.
#include "KtShortcutItemWnd.h"
#include "ScriptBinding.h"
#include "ScriptFrame.h"
#include "UIScriptLookup.h"
#include "UUIAPI_SHORTCUTITEMWINDOW.h"
#include "WindowTwinNatives.h"

// Both natives find a window by the name the script passes and act on it only if it is a
// KtShortcutItemWnd. The arguments are read in full before the lookup, so the script frame stays
// in step even when no button is found.
IMPLEMENT_CLASS(UUIAPI_SHORTCUTITEMWINDOW)
IMPLEMENT_AUTOCLASS(UUIAPI_SHORTCUTITEMWINDOW)
KW_SHORTCUTITEMWINDOW_NATIVES(KW_EXPORT_NATIVE, UUIAPI_SHORTCUTITEMWINDOW)

namespace {
// Null for a window of another class, so callers test it.
KtShortcutItemWnd* SlotButtonOf(const FString& windowName) {
    return Cast<KtShortcutItemWnd>(UIScriptLookup::FindByName(windowName));
}
}  // namespace

void UUIAPI_SHORTCUTITEMWINDOW::execUpdateShortcut(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_GET_INT(ShortcutID);
    P_FINISH;
    if (KtShortcutItemWnd* button = SlotButtonOf(WindowName)) button->SetItem(ShortcutID);
}

void UUIAPI_SHORTCUTITEMWINDOW::execClear(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_FINISH;
    if (KtShortcutItemWnd* button = SlotButtonOf(WindowName)) button->Clear();
}
