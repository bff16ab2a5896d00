// The lobby, the character creation and the game start: the requests of the lobby and creation
// screens, the packet operations that fill them and switch the UI states and the engine's
// console state, and the voice lines of the screens.
#include "KConsoleWnd.h"

#include "EngineGlobals.h"
#include "FQxReplayManager.h"
#include "KtConsole.h"
#include "KtDataManager.h"
#include "KtLobbyCommon.h"
#include "KtLobbyWnd.h"
#include "KtPawnCreateWnd.h"
#include "NetworkInterface.h"
#include "NetworkRecords.h"
#include "URenderDevice.h"
#include "UEngine.h"
#include "UViewport.h"
#include "XMLUIManager.h"

namespace {
// The engine's console states of the pre-game flow.
enum : INT { StateWaiting = 1, StateCreation = 3, StateLobby = 4, StateInGame = 5 };
}  // namespace

KtLobbyWnd* KConsoleWnd::GetLobbyWnd() const { return m_pConsole ? Cast<KtLobbyWnd>(m_pConsole->GetLobbyWnd()) : nullptr; }

KtPawnCreateWnd* KConsoleWnd::GetPawnCreateWnd() const {
    return m_pConsole ? Cast<KtPawnCreateWnd>(m_pConsole->GetPawnCreateWnd()) : nullptr;
}

void KConsoleWnd::PlayLobbyVoice(const TCHAR* line) {
    const FString country = GIsNative ? GCountryCode : FString(u"e");
    PlaySystemMsgSound(*FString::Printf(u"SystemMsg_%s.%s", *country, line));
}

void KConsoleWnd::GotoCharacterSelect() {
    guard(KConsoleWnd::GotoCharacterSelect);
    SetUIState(u"CharacterSelectState");
    MoveCameraByState(0, StateLobby);
    SetState(StateLobby);
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Requests

INT KConsoleWnd::RequestGameStart(INT Slot) {
    NetworkInterface* network = GetNetwork();
    if (!network) return 0;
    // A game master's move to another server starts the character at the change's location.
    if (IsGMChangeServerBegun()) {
        const FVector& at = GetGMChangeServerPoint();
        return network->RequestGameStart(Slot, 1, appTrunc(at.X), appTrunc(at.Y), appTrunc(at.Z)) ? 1 : 0;
    }
    return network->RequestGameStart(Slot, 0, 0, 0, 0) ? 1 : 0;
}

INT KConsoleWnd::RequestCharacterDelete(INT Slot) {
    NetworkInterface* network = GetNetwork();
    if (!network || !network->RequestCharacterDelete(Slot)) return 0;
    SetState(StateWaiting);
    return 1;
}

INT KConsoleWnd::RequestCharacterRestore(INT Slot) {
    NetworkInterface* network = GetNetwork();
    if (!network || !network->RequestCharacterRestore(Slot)) return 0;
    SetState(StateWaiting);
    return 1;
}

INT KConsoleWnd::RequestCharacterCreate(const CharacterCreateInfo& Info) {
    NetworkInterface* network = GetNetwork();
    if (!network || !network->RequestCharacterCreate(Info)) return 0;
    SetState(StateWaiting);
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Packet operations

void KConsoleWnd::SetSelectedCreatureID(INT) { XMLUIManager::RaiseUIEvent(980, FString()); }

void KConsoleWnd::ReceiveCharacterInfo(INT Flag) {
    guard(KConsoleWnd::ReceiveCharacterInfo);
    if (GetUIState() == FString(u"GamingState")) return;
    GotoCharacterSelect();
    if (KtLobbyWnd* lobby = GetLobbyWnd()) lobby->ClearCharacterInfo();
    if (Flag == 0) PlayLobbyVoice(u"char_start");
    // During a game master's server change the character list is the answer to its server login.
    SetGMChangeServerState(6);
    unguard;
}

void KConsoleWnd::AddCharacterInfo(const User& Character) {
    guard(KConsoleWnd::AddCharacterInfo);
    KtLobbyWnd* lobby = GetLobbyWnd();
    // Without native windows (the XML-only modes) there is no lobby to fill.
    if (!lobby) {
        if (GLog) GLog->Logf(u"AddCharacterInfo: no lobby window, the character is not shown");
        return;
    }
    if (GetState() == StateInGame) return;
    lobby->AddCharacterInfo(Character);
    unguard;
}

void KConsoleWnd::AcceptGameStart() {
    guard(KConsoleWnd::AcceptGameStart);
    RequestManorList();
    UViewport* viewport = GetFirstViewport();
    URenderDevice* device = m_Engine ? m_Engine->GRenDev : nullptr;
    if (viewport && device && viewport->SizeX != GJovScreenX &&
        device->SetRes(viewport, GJovScreenX, GJovScreenY, GColorBits / 8, GRefreshRate, viewport->IsFullscreen(), 0, 1)) {
        GJovScreenX = viewport->SizeX;
        GJovScreenY = viewport->SizeY;
    }
    SetState(StateInGame);
    SetUIState(u"GamingState");
    unguard;
}

void KConsoleWnd::AcceptCharacterDelete(INT Result) {
    static const INT messages[] = {306, 541, 540};
    if (Result >= 1 && Result <= 3) ShowMessageWndText(*KtLobbyCommon::SystemMessage(messages[Result - 1]));
}

void KConsoleWnd::AcceptNewCharacter(INT Ok) {
    guard(KConsoleWnd::AcceptNewCharacter);
    if (!Ok) {
        SetState(StateLobby);
        ShowMessageWndText(*KtLobbyCommon::SystemMessage(128));
        return;
    }
    SetUIState(u"CharacterCreateState");
    MoveCameraByState(0, StateCreation);
    SetState(StateCreation);
    PlayLobbyVoice(u"char_creation");
    unguard;
}

void KConsoleWnd::AcceptCharacterCreate(INT Ok) {
    if (!Ok)
        ShowMessageWndText(*KtLobbyCommon::SystemMessage(128));
    else
        PlayLobbyVoice(u"char_lobby");
}

void KConsoleWnd::RefuseCharacterCreate(INT Reason) {
    guard(KConsoleWnd::RefuseCharacterCreate);
    // The message of each reason; reasons 2 to 6 also empty and focus the name, 1 clears every
    // choice.
    static const INT messages[] = {128, 77, 79, 80, 204, 1882, 2037};
    if (Reason >= 0 && Reason <= 6) {
        ShowMessageWndText(*KtLobbyCommon::SystemMessage(messages[Reason]));
        if (KtPawnCreateWnd* screen = GetPawnCreateWnd()) {
            if (Reason == 1) screen->ClearChoices();
            else if (Reason >= 2) screen->ResetName();
        }
    }
    SetState(StateCreation);
    unguard;
}

void KConsoleWnd::AddRecommandedData(const FRecommandedData& Data) {
    if (KtPawnCreateWnd* screen = GetPawnCreateWnd()) screen->AddRecommandedData(Data);
}

void KConsoleWnd::EndRecommandedData() {}

void KConsoleWnd::SetLoadingTex(FString) {}

void KConsoleWnd::ReceiveCharacterSelectedPacket() {
    guard(KConsoleWnd::ReceiveCharacterSelectedPacket);
    if (KtLobbyWnd* lobby = GetLobbyWnd()) lobby->ReceiveCharacterSelectedPacket();
    SetState(StateWaiting);
    SetUIState(u"LoadingState");
    unguard;
}

void KConsoleWnd::IgnoreEngineNotice(INT, INT, INT) {}

// In the replay mode the replay manager's state names the benchmark screen: 1 its menu, 5 its
// result, any other its play, which shows the chat window when the replay carries chat.
void KConsoleWnd::UpdateBenchMarkUIState() {
    guard(KConsoleWnd::UpdateBenchMarkUIState);
    FQxReplayManager* replay = m_Engine ? m_Engine->ReplayManager : nullptr;
    if (!GQxReplayMode || !replay) return;
    switch (replay->GetState()) {
    case 1: SetUIState(u"BenchMarkMenuState"); break;
    case 5: SetUIState(u"BenchMarkResultState"); break;
    default:
        SetUIState(u"BenchMarkPlayState");
        if (replay->UseChatData())
            if (KtWnd* chat = m_pConsole ? m_pConsole->GetChatWnd() : nullptr) chat->ShowWindow();
        break;
    }
    unguard;
}

INT KConsoleWnd::GetPartyMemberCount() { return m_pDataManager ? m_pDataManager->GetPartyMemberCount() : 0; }

FString KConsoleWnd::GetPartyMemberName(INT n) const {
    return m_pDataManager ? m_pDataManager->GetPartyMemberName(n) : FString();
}
