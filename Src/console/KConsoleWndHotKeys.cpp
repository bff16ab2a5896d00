// KConsoleWnd: the hot-key commands that key bindings name. A command text begins with a
// keyword, matched as a whole word without regard to case; its values follow ("Tab=",
// "Num=", "SPEED="). A text that names no keyword goes to the scripts as UI event 90.
#include "KConsoleWnd.h"

#include "AActor.h"
#include "EngineGlobals.h"
#include "KtAnnounceWnd.h"
#include "KtConsole.h"
#include "KtEulaWnd.h"
#include "KtServerSelectWnd.h"
#include "KtDataManager.h"
#include "KtOptionManager.h"
#include "KtParam.h"
#include "KtShortcutItemManager.h"
#include "KtWnd.h"
#include "Parse.h"
#include "QxParamStack.h"
#include "UCanvas.h"
#include "UViewport.h"
#include "XMLUIManager.h"

namespace {
typedef INT (*FHotKeyRun)(KConsoleWnd& console, const TCHAR* values);

// One keyword and what it does; every keyword takes the key.
struct FHotKey {
    const TCHAR* Keyword;
    FHotKeyRun Run;
};

const DWORD GNoticeColour = 0xFFB09B79;
// The pawn waits for the player to choose a location for a skill.
const INT GPawnChoosingLocation = 6;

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

// Runs a show or toggle command of the native root window, when there is one.
template <void (KtConsole::*Show)()>
INT ShowNative(KConsoleWnd& console, const TCHAR*) {
    if (KtConsole* root = console.GetConsoleWnd()) (root->*Show)();
    return 1;
}

// Builder authority 1 to 6 opens the GM windows.
bool IsGameMaster(KConsoleWnd& console) {
    const INT authority = console.GetBuilderAuthority();
    return authority >= 1 && authority <= 6;
}

// The "SPEED=" value of a camera command, or its default.
FLOAT Speed(const TCHAR* values, FLOAT fallback) {
    FLOAT speed = fallback;
    if (!Parse(values, u"SPEED=", speed)) speed = fallback;
    return speed;
}

INT UseShortcutItem(KConsoleWnd& console, const TCHAR* values) {
    INT position = -1;
    Parse(values, u"Num=", position);
    console.UseShortcutOfPage(position);
    return 1;
}

INT TargetCancel(KConsoleWnd& console, const TCHAR*) {
    APawn* pawn = console.GetPlayerPawn();
    if (pawn && pawn->ActionState == GPawnChoosingLocation) {
        pawn->ActionState = 0;
        return 1;
    }
    APlayerController* controller = console.GetFirstViewport() ? console.GetFirstViewport()->Actor : nullptr;
    if (controller && (controller->PlayerFlags & 1)) return 1;
    QxParamStack stack(1);
    stack.PushBack(0);
    console.RequestTargetCancel(stack);
    console.StopAllMacros();
    return 1;
}

INT FocusChatWindow(KConsoleWnd&, const TCHAR*) {
    KtWnd* focused = KConsoleWnd::GetFocusedWindow();
    const UBOOL typing = focused && focused->IsShowWindow(0) && focused->IsTextInputWnd();
    if (GIsEnterChatting && !typing) XMLUIManager::RaiseUIEvent(570, FString());
    return 1;
}

// In game, Tab moves the focus along a focused window's Tab order; otherwise it opens the
// inventory window.
INT TabShowInventoryWindow(KConsoleWnd& console, const TCHAR* values) {
    if (console.GetState() != 5) return 1;
    KtWnd* focused = KConsoleWnd::GetFocusedWindow();
    if (focused && (focused->GetNextOrder() || focused->GetPreOrder())) return 0;
    return ShowNative<&KtConsole::ShowInventoryWnd>(console, values);
}

INT ShowMainWindow(KConsoleWnd& console, const TCHAR* values) {
    static const TCHAR* const tabs[] = {u"STATUS", u"SKILL", u"ACTION", u"PLEDGE", u"QUEST"};
    FString name;
    Parse(values, u"Tab=", name);
    name = name.Caps();
    INT tab = -1;
    for (INT i = 0; i < (INT)(sizeof(tabs) / sizeof(tabs[0])); ++i)
        if (name == FString(tabs[i])) tab = i;
    if (KtConsole* root = console.GetConsoleWnd()) root->ShowMainWnd(tab, false);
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

INT ShowGMWindow(KConsoleWnd& console, const TCHAR* values) {
    if (IsGameMaster(console) || GIsOnlyQxConsole) return ShowNative<&KtConsole::ShowGMWnd>(console, values);
    return 1;
}

// A game master's petition window, shown and focused.
INT ShowGMPetitionWindow(KConsoleWnd& console, const TCHAR*) {
    KtConsole* root = console.GetConsoleWnd();
    KtWnd* petition = root ? root->GetGMPetitionWnd() : nullptr;
    if (petition && IsGameMaster(console)) {
        petition->ShowWindow();
        petition->SetFocus();
    }
    return 1;
}

INT RequestOpenMinimap(KConsoleWnd& console, const TCHAR*) {
    QxParamStack stack(1);
    console.RequestOpenMinimap(stack);
    return 1;
}

INT ShowPartyBuff(KConsoleWnd& console, const TCHAR*) {
    console.ToggleShowPartyBuff();
    return 1;
}

// Switches the minimum-frame-rate option with its notice, then tells the scripts.
INT ApplyMinFrame(KConsoleWnd& console, const TCHAR*) {
    if (KtOptionManager* options = console.GetOptionManager()) {
        UBOOL on = 0;
        options->GetOptionBool(u"Video", u"ISKEEPMINFRAMERATE", on);
        console.AddSystemMessage(on ? 1284 : 1283, GNoticeColour);
        options->SetOptionBool(u"Video", u"ISKEEPMINFRAMERATE", on ? 0 : 1);
    }
    XMLUIManager::RaiseUIEvent(510, FString());
    return 1;
}

INT SetShortcutPage(KConsoleWnd& console, const TCHAR* values) {
    INT page = -1;
    Parse(values, u"Num=", page);
    if (KtShortcutItemManager* slots = console.GetShortcutItemManager()) slots->SetShortcutPage(page);
    return 1;
}

INT EventMatchToggleTargetName(KConsoleWnd& console, const TCHAR*) {
    if (UCanvas* canvas = console.GetCanvasPointer()) canvas->ToggleEventMatchTargetName();
    return 1;
}

INT ShowShortcutWnd(KConsoleWnd&, const TCHAR*) {
    XMLUIManager::RaiseUIEvent(690, FString());
    return 1;
}

// The OK buttons of the licence, the announcement and the server select window: the window's OK
// handler while it is shown, after the click sound where the button has one.
template <class W, W* (KtConsole::*Get)() const, INT (W::*OK)(), INT Sound>
INT PreGameOK(KConsoleWnd& console, const TCHAR*) {
    W* window = console.GetConsoleWnd() ? (console.GetConsoleWnd()->*Get)() : nullptr;
    if (!window || !window->IsShowWindow(0)) return 1;
    if (Sound) console.PlayInterfaceSound(0);
    (window->*OK)();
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

// Moves the three view values; one that lands exactly on 0 becomes 5.
INT Perspective(KConsoleWnd& console, const TCHAR* values) {
    APlayerController* controller = console.GetFirstViewport() ? console.GetFirstViewport()->Actor : nullptr;
    if (!controller) return 1;
    const FLOAT speed = Speed(values, 1.0f);
    for (FLOAT& value : controller->ViewValues) {
        value += speed;
        if (value == 0.0f) value = 5.0f;
    }
    return 1;
}

INT CameraSpeed(KConsoleWnd& console, const TCHAR* values) {
    if (ATalvarPlayerController* controller = console.GetPlayerController())
        controller->CameraSpeed += Speed(values, 0.0f);
    return 1;
}

INT CameraViewHeightAdjust(KConsoleWnd& console, const TCHAR* values) {
    if (ATalvarPlayerController* controller = console.GetPlayerController())
        controller->CameraViewHeight += Speed(values, 2.0f);
    return 1;
}

const FHotKey GHotKeys[] = {
    {u"UseShortcutItem", &UseShortcutItem},
    {u"TargetCancel", &TargetCancel},
    {u"FocusChatWindow", &FocusChatWindow},
    {u"TabShowInventoryWindow", &TabShowInventoryWindow},
    {u"ShowInventoryWindow", &ShowNative<&KtConsole::ShowInventoryWnd>},
    {u"ShowMainWindow", &ShowMainWindow},
    {u"ShowSystemMenuWindow", &ShowNative<&KtConsole::ShowSystemMenuWnd>},
    {u"ShowTestWindow", &ShowTestWindow},
    {u"ShowBoardWindow", &ShowNative<&KtConsole::ShowBoardWnd>},
    {u"HideAllWindow", &HideAllWindow},
    {u"SetGamingState", &SetGamingState},
    {u"ShowGMWindow", &ShowGMWindow},
    {u"ShowGMPetitionWindow", &ShowGMPetitionWindow},
    {u"RequestOpenMinimap", &RequestOpenMinimap},
    {u"ShowPartyBuff", &ShowPartyBuff},
    {u"ApplyMinFrame", &ApplyMinFrame},
    {u"ShowMessengerWindow", &ShowNative<&KtConsole::ToggleMessengerWnd>},
    {u"ShowMacroListWindow", &ShowNative<&KtConsole::ShowMacroListWnd>},
    {u"SetShortcutPage", &SetShortcutPage},
    {u"EventMatchToggleTargetName", &EventMatchToggleTargetName},
    {u"EulaWndOKButton", &PreGameOK<KtEulaWnd, &KtConsole::GetEulaWnd, &KtEulaWnd::OnOkBtnClick, 1>},
    {u"ChinaWarnMsgOKButton", &PreGameOK<KtAnnounceWnd, &KtConsole::GetAnnounceWnd, &KtAnnounceWnd::OnOkBtnClick, 1>},
    {u"ServerSelectOKButton", &PreGameOK<KtServerSelectWnd, &KtConsole::GetServerSelectWnd, &KtServerSelectWnd::OnLoginBtnClick, 0>},
    {u"ShowShortcutWnd", &ShowShortcutWnd},
    {u"ShowOptionWindow", &ShowNative<&KtConsole::ShowOptionWnd>},
    {u"ShowWindow", &ShowWindow},
    {u"Perspective", &Perspective},
    {u"CameraSpeed", &CameraSpeed},
    {u"CAMERAVIEWHEIGHTADJUST", &CameraViewHeightAdjust},
};
}  // namespace

INT KConsoleWnd::ExecuteShortcutCommand(const KtShortcutCommand& command) {
    guard(KConsoleWnd::ExecuteShortcutCommand);
    // A binding of another state than the current one takes the key and does nothing.
    if (!command.State.IsEmpty() && !(command.State == GetUIState())) return 1;
    for (const FHotKey& hotKey : GHotKeys) {
        const TCHAR* values = *command.Command;
        if (ParseCommand(&values, hotKey.Keyword)) return hotKey.Run(*this, values);
    }
    INT param1 = -1, param2 = -1;
    Parse(*command.Command, u"nParam1=", param1);
    Parse(*command.Command, u"nParam2=", param2);
    KtParam param;
    param.AddOutsideText(u"Command", command.Command);
    param.AddParam(u"Param1", param1);
    param.AddParam(u"Param2", param2);
    XMLUIManager::RaiseUIEvent(90, param.GetString());
    return 1;
    unguard;
}

void KConsoleWnd::StopAllMacros() {
    if (m_pDataManager) m_pDataManager->MacroStopAllExecution();
}

void KConsoleWnd::UseShortcutOfPage(INT position) {
    guard(KConsoleWnd::UseShortcutOfPage);
    StopAllMacros();
    // A position outside the page would reach into the neighbouring page: it uses nothing.
    if (!m_pShortcutItemManager || position < 0 || position >= KtShortcutItemManager::SlotsPerPage) return;
    UseShortcut(m_pShortcutItemManager->GetShortcutPage() * KtShortcutItemManager::SlotsPerPage + position, 0, 0);
    unguard;
}
