// A game master's move to another server: restart, log in again with the kept account, fetch
// the server list, log into the target server, start the game at the kept location and switch
// the GM mode on. The frame carries out one step; the packet of the normal flow that answers it
// moves the state on.
#include "KConsoleWnd.h"

#include "EngineGlobals.h"
#include "KtConsole.h"
#include "KtLVRecord.h"
#include "KtLobbyWnd.h"
#include "KtServerSelectListCtrl.h"
#include "KtServerSelectWnd.h"
#include "QxParamStack.h"

namespace {
// Frames between the game start and the GM mode.
const INT GMModeDelayFrames = 30;
}  // namespace

void KConsoleWnd::BeginGMChangeServer(INT ServerID, FLOAT X, FLOAT Y, FLOAT Z) {
    GQxDisableGCLobby = 1;
    m_bGMChangeServer = 1;
    m_nGMChangeServerState = 1;
    m_nGMChangeServerID = ServerID;
    m_GMChangeServerPoint = FVector(X, Y, Z);
}

void KConsoleWnd::SetGMChangeServerState(INT State) {
    if (m_nGMChangeServerState != State - 1) return;
    m_nGMChangeServerState = State;
    if (GLog) GLog->Logf(u"GMChangeServer is going to next state %d", State);
}

void KConsoleWnd::GetGMChangeServerLocation(INT* X, INT* Y, INT* Z) {
    if (X) *X = (INT)m_GMChangeServerPoint.X;
    if (Y) *Y = (INT)m_GMChangeServerPoint.Y;
    if (Z) *Z = (INT)m_GMChangeServerPoint.Z;
}

void KConsoleWnd::EndGMChangeServer() {
    m_nGMChangeServerState = 0;
    m_bGMChangeServer = 0;
}

void KConsoleWnd::SetGMChangeServerID(INT ServerID) { m_nGMChangeServerID = ServerID; }

void KConsoleWnd::DecreaseGMChangeServerState() {
    // The step never goes below idle: a refused log-on outside a change leaves it at 0.
    if (m_nGMChangeServerState > 0) --m_nGMChangeServerState;
}

void KConsoleWnd::IncreaseGMChangeServerState() { ++m_nGMChangeServerState; }

void KConsoleWnd::TickGMChangeServer() {
    guard(KConsoleWnd::TickGMChangeServer);
    if (!m_bGMChangeServer || m_nGMChangeServerState == m_nGMChangeLastStep) return;
    if (--m_nGMChangeDelay > 0) return;
    m_nGMChangeDelay = 0;
    m_nGMChangeLastStep = m_nGMChangeServerState;
    switch (m_nGMChangeServerState) {
    case 1: SetGMChangeServerState(2); break;
    case 2: {
        QxParamStack stack(10);
        RequestRestart(stack);
        break;
    }
    case 3: {
        GotoLogin();
        const FString account(GetUserAccount() ? GetUserAccount() : u"");
        const FString password(GetUserPassword() ? GetUserPassword() : u"");
        RequestAuthLogin(*account, *password, GetUserOneTimePassword());
        break;
    }
    case 4: RequestServerList(); break;
    case 5: {
        KtServerSelectWnd* select = m_pConsole ? m_pConsole->GetServerSelectWnd() : nullptr;
        KtServerSelectListCtrl* list = select ? select->GetList() : nullptr;
        if (m_nGMChangeServerID <= 0 || !list) break;
        for (INT i = 0; i < list->GetRecordCount(); ++i) {
            list->SetSelectedIndex(i, 0);
            const KtLVRecord* row = list->GetLVRecord(i);
            if (row && KtServerSelectListCtrl::ServerID(*row) == m_nGMChangeServerID) select->SendServerLogin(*row);
        }
        break;
    }
    case 6:
        StartGameFromLobby();
        SetGMChangeServerState(7);
        m_nGMChangeDelay = GMModeDelayFrames;
        break;
    case 7: {
        QxParamStack stack(10);
        stack.PushBack(u"gmon");
        RequestBuilderCommand(stack);
        SetGMChangeServerState(8);
        break;
    }
    case 8: EndGMChangeServer(); break;
    default: break;
    }
    unguard;
}

// The lobby's game start: the chosen character kept, the game start sent at the change's place.
void KConsoleWnd::StartGameFromLobby() {
    if (KtLobbyWnd* lobby = GetLobbyWnd()) lobby->GameStart();
}
