// KConsoleWnd: the hot-key commands that key bindings name. A command text begins with a
// keyword, matched as a whole word without regard to case; its values follow ("Tab=",
// "Num=", "SPEED="). A text that names no keyword goes to the scripts as UI event 90.
#include "KConsoleWnd.h"

#include "EngineGlobals.h"
#include "KtParam.h"
#include "KtWnd.h"
#include "Parse.h"
#include "XMLUIManager.h"

namespace {
typedef INT (*FHotKeyRun)(KConsoleWnd& console, const TCHAR* values);

// One keyword and what it does; a keyword without a body is taken and does nothing until the
// window or manager it drives is part of the module.
struct FHotKey {
    const TCHAR* Keyword;
    FHotKeyRun Run;
};

// Hides a shown window, else shows it and gives it the focus.
void ToggleWindow(KtWnd* window) {
    if (!window) return;
    if (window->IsShowWindow(0)) {
        window->HideWindow();
    } else {
        window->ShowWindow();
        window->SetFocus();
    }
}

INT FocusChatWindow(KConsoleWnd&, const TCHAR*) {
    KtWnd* focused = KConsoleWnd::GetFocusedWindow();
    const UBOOL typing = focused && focused->IsShowWindow(0) && focused->IsTextInputWnd();
    if (GIsEnterChatting && !typing) XMLUIManager::RaiseUIEvent(570, FString());
    return 1;
}

// In game, Tab moves the focus along a focused window's Tab order; otherwise it opens the
// inventory window once that window is part of the module.
INT TabShowInventoryWindow(KConsoleWnd& console, const TCHAR*) {
    if (console.GetState() != 5) return 1;
    KtWnd* focused = KConsoleWnd::GetFocusedWindow();
    if (focused && (focused->GetNextOrder() || focused->GetPreOrder())) return 0;
    return 1;
}

INT ShowTestWindow(KConsoleWnd& console, const TCHAR*) {
    ToggleWindow(console.FindXMLControl(u"QuestTreeWnd"));
    return 1;
}

INT HideAllWindow(KConsoleWnd& console, const TCHAR*) {
    if (KtWnd* root = console.GetRootWnd()) {
        if (root->IsCurrentState()) root->ExitState();
        else root->EnterState();
    }
    return 1;
}

INT SetGamingState(KConsoleWnd& console, const TCHAR*) {
    console.SetUIState(u"GamingState");
    return 1;
}

INT ShowShortcutWnd(KConsoleWnd&, const TCHAR*) {
    XMLUIManager::RaiseUIEvent(690, FString());
    return 1;
}

INT ShowWindow(KConsoleWnd& console, const TCHAR* values) {
    KtParam param;
    for (const TCHAR* key : {u"MsgType", u"MsgNo", u"WindowType"}) param.AddParam(key, 1);
    param.AddParam(u"FontSize", 10);
    for (const TCHAR* key : {u"FontType", u"MsgColor", u"ShadowType", u"BackgroundType", u"LifeTime", u"AnimationType"})
        param.AddParam(key, 1);
    param.AddParam(u"Msg", u"hahaha");
    XMLUIManager::RaiseUIEvent(140, param.GetString());
    FString name(values);
    ToggleWindow(console.FindXMLControl(name.Trim().TrimTrailing()));
    return 1;
}

const FHotKey GHotKeys[] = {
    {u"UseShortcutItem", nullptr},
    {u"TargetCancel", nullptr},
    {u"FocusChatWindow", &FocusChatWindow},
    {u"TabShowInventoryWindow", &TabShowInventoryWindow},
    {u"ShowInventoryWindow", nullptr},
    {u"ShowMainWindow", nullptr},
    {u"ShowSystemMenuWindow", nullptr},
    {u"ShowTestWindow", &ShowTestWindow},
    {u"ShowBoardWindow", nullptr},
    {u"HideAllWindow", &HideAllWindow},
    {u"SetGamingState", &SetGamingState},
    {u"ShowGMWindow", nullptr},
    {u"ShowGMPetitionWindow", nullptr},
    {u"RequestOpenMinimap", nullptr},
    {u"ShowPartyBuff", nullptr},
    {u"ApplyMinFrame", nullptr},
    {u"ShowMessengerWindow", nullptr},
    {u"ShowMacroListWindow", nullptr},
    {u"SetShortcutPage", nullptr},
    {u"EventMatchToggleTargetName", nullptr},
    {u"EulaWndOKButton", nullptr},
    {u"ChinaWarnMsgOKButton", nullptr},
    {u"ServerSelectOKButton", nullptr},
    {u"ShowShortcutWnd", &ShowShortcutWnd},
    {u"ShowOptionWindow", nullptr},
    {u"ShowWindow", &ShowWindow},
    {u"Perspective", nullptr},
    {u"CameraSpeed", nullptr},
    {u"CAMERAVIEWHEIGHTADJUST", nullptr},
};
}  // namespace

INT KConsoleWnd::ExecuteShortcutCommand(const KtShortcutCommand& command) {
    guard(KConsoleWnd::ExecuteShortcutCommand);
    // A binding of another state than the current one takes the key and does nothing.
    if (!command.State.IsEmpty() && !(command.State == GetUIState())) return 1;
    for (const FHotKey& hotKey : GHotKeys) {
        const TCHAR* values = *command.Command;
        if (ParseCommand(&values, hotKey.Keyword)) return hotKey.Run ? hotKey.Run(*this, values) : 1;
    }
    INT param1 = -1, param2 = -1;
    Parse(*command.Command, u"nParam1=", param1);
    Parse(*command.Command, u"nParam2=", param2);
    KtParam param;
    param.AddParam(u"Command", command.Command);
    param.AddParam(u"Param1", param1);
    param.AddParam(u"Param2", param2);
    XMLUIManager::RaiseUIEvent(90, param.GetString());
    return 1;
    unguard;
}
