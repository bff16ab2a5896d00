// KConsoleWnd: the special modes that the engine enters (the developer viewers, replay, the
// special and GM cameras), the UI-state registration by window name, the script registration
// for UI events, and the small services the login screen and the hot keys use with them: the
// option window, the option load, the inventory question and the party-buff switch.
#include "KConsoleWnd.h"

#include "KtDataManager.h"
#include "KtInventoryManager.h"
#include "KtParam.h"
#include "KtWnd.h"
#include "XMLUIManager.h"

namespace {
// The developer viewers' codes and the state each enters (through "None", so that its windows
// show again even when the state is already current); a null state only leaves the viewer.
struct FViewerMode {
    INT Code;
    const TCHAR* State;
};
const FViewerMode GViewerModes[] = {
    {0, u"PawnViewerState"}, {3, u"NpcViewerState"}, {5, u"MSViewerState"},
    {1, nullptr},            {4, nullptr},           {6, nullptr},
};
const INT GPawnViewerConsoleState = 7;
}  // namespace

void KConsoleWnd::RegisterUIState(const FString& WindowName, const FString& StateName) {
    m_UIGameStateManager.RegisterUIState(WindowName, StateName);
}

void KConsoleWnd::PawnViewerFunction(INT Mode) {
    guard(KConsoleWnd::PawnViewerFunction);
    for (const FViewerMode& mode : GViewerModes) {
        if (mode.Code != Mode) continue;
        SetUIState(u"None");
        if (mode.State) SetUIState(mode.State);
        return;
    }
    unguard;
}

INT KConsoleWnd::InitForPawnViewer(UEngine* Engine) {
    guard(KConsoleWnd::InitForPawnViewer);
    if (!Init(Engine)) return 0;
    SetState(GPawnViewerConsoleState);
    return 1;
    unguard;
}

INT KConsoleWnd::InitReplayMode(UEngine* Engine) { return Init(Engine); }

void KConsoleWnd::ShowReplayListWindow() { SetUIState(u"ReplaySelectState"); }

void KConsoleWnd::StartSpecialCameraMode() { SetUIState(u"SpecialCameraState"); }
void KConsoleWnd::FinishSpecialCameraMode() { SetUIState(u"GamingState"); }
void KConsoleWnd::StartGMCameraMode() { SetUIState(u"GMCameraState"); }
void KConsoleWnd::FinishGMCameraMode() { SetUIState(u"GamingState"); }

void KConsoleWnd::RegisterUIEvent(INT EventID, UUIScript* Script) {
    if (XMLUIManager* manager = XMLUIManager::GetInstance()) manager->RegisterUIEvent(EventID, Script);
}

void KConsoleWnd::ShowOptionWnd() {
    guard(KConsoleWnd::ShowOptionWnd);
    KtWnd* option = FindXMLControl(u"OptionWnd");
    if (!option) return;
    if (option->IsShowWindow(0)) {
        PlayInterfaceSound(6);
        option->HideWindow();
        return;
    }
    PlayInterfaceSound(5);
    option->ShowWindow();
    option->SetFocus();
    unguard;
}

INT KConsoleWnd::LoadOption() { return 0; }

INT KConsoleWnd::HasInventoryItem(INT ClassID) {
    return m_pInventoryManager && m_pInventoryManager->GetServerID(ClassID) > 0 ? 1 : 0;
}

void KConsoleWnd::ToggleShowPartyBuff() {
    guard(KConsoleWnd::ToggleShowPartyBuff);
    // The event carries the flag as it was before the switch.
    const INT shown = m_pDataManager ? m_pDataManager->IsShowPartyBuff() : 0;
    KtParam param;
    param.AddParam(u"Show", shown ? u"1" : u"0");
    XMLUIManager::RaiseUIEvent(1000, param.GetString());
    if (m_pDataManager) m_pDataManager->SetShowPartyBuff(shown ? 0 : 1);
    unguard;
}
