// Packet operations of the gauges and of combat: the HP, MP and CP of a creature named by its
// server id, the level difference to the target and a change of the target's status; the
// clearing of the three abnormal-status lists; the targeting actions; the notices of skills and
// attacks, of updated player and pet information, and two result codes. Nothing but the
// player's buff list is kept: each raises its event for the scripts.
#include "KConsoleWnd.h"

#include "AActor.h"
#include "KtDataManager.h"
#include "KtParam.h"
#include "User.h"
#include "XMLUIManager.h"

namespace {
// The range of the targeting actions.
const INT GTargetRange = 200;

// One gauge event: the creature's server id and the value under the gauge's key.
void RaiseGauge(INT eventID, const TCHAR* key, INT serverID, INT value) {
    KtParam param;
    param.AddParam(u"ServerID", serverID);
    param.AddParam(key, value);
    XMLUIManager::RaiseUIEvent(eventID, param.GetString());
}

// A list announced with no entries: the scripts empty it.
void RaiseEmptyList(INT eventID) {
    KtParam param;
    param.AddParam(u"Max", 0);
    XMLUIManager::RaiseUIEvent(eventID, param.GetString());
}
}  // namespace

void KConsoleWnd::ReceiveTargetLevelDiff(INT LevelDiff) {
    KtParam param;
    param.AddParam(u"LevelDiff", LevelDiff);
    XMLUIManager::RaiseUIEvent(300, param.GetString());
}

void KConsoleWnd::OnUpdateMPbarEachWindow(INT ServerID, INT CurrentMP) { RaiseGauge(210, u"CurrentMP", ServerID, CurrentMP); }
void KConsoleWnd::OnUpdateHPbarEachWindow(INT ServerID, INT CurrentHP) { RaiseGauge(190, u"CurrentHP", ServerID, CurrentHP); }
void KConsoleWnd::OnUpdateCPbarEachWindow(INT ServerID, INT CurrentCP) { RaiseGauge(230, u"CurrentCP", ServerID, CurrentCP); }
void KConsoleWnd::OnUpdateMaxMPbarEachWindow(INT ServerID, INT MaxMP) { RaiseGauge(220, u"MaxMP", ServerID, MaxMP); }
void KConsoleWnd::OnUpdateMaxHPbarEachWindow(INT ServerID, INT MaxHP) { RaiseGauge(200, u"MaxHP", ServerID, MaxHP); }
void KConsoleWnd::OnUpdateMaxCPbarEachWindow(INT ServerID, INT MaxCP) { RaiseGauge(240, u"MaxCP", ServerID, MaxCP); }

// Only the selected target's status concerns the target window.
void KConsoleWnd::OnTargetStatusUpdate(INT CreatureID) {
    if (CreatureID >= 1 && CreatureID == GetSelectedCreatureID()) XMLUIManager::RaiseUIEvent(980);
}

// The list of the player's abnormal statuses is also kept in the client game data: it is
// emptied there too, so that a script reading the buffs from its handler finds none.
void KConsoleWnd::ClearAbnormalStatusList() {
    if (m_pDataManager) m_pDataManager->BuffClearList();
    RaiseEmptyList(950);
}

void KConsoleWnd::ClearTimedAbnormalStatusList() { RaiseEmptyList(970); }

void KConsoleWnd::ClearUntimedAbnormalStatusList() { RaiseEmptyList(960); }

void KConsoleWnd::DoTargetAction(INT ActionID) {
    guard(KConsoleWnd::DoTargetAction);
    switch (ActionID) {
    case 4: {
        // The next target other than the one selected now.
        User* selected = GetSelectedActor();
        RequestNextTargetInRange(GTargetRange, selected && selected->Pawn ? selected->Pawn->ObjectId : -1);
        return;
    }
    case 5: RequestTargetInRange(GTargetRange, -1); return;
    case 6: RequestAssistSelected(); return;
    default: return;
    }
    unguard;
}

// What the selected target itself targets: the assist request of its creature id.
INT KConsoleWnd::RequestAssistSelected() {
    User* selected = GetSelectedActor();
    if (!selected || !selected->Pawn) return 0;
    return RequestAssist(selected->Pawn->ObjectId, 0.f, 0.f, 0.f);
}

// The notices of skills and attacks concern the native windows' owners only while the native
// root window exists; a record the engine could not give (null) is no notice.
void KConsoleWnd::OnReceiveMagicSkillUse(User* Attacker, User* Defender, INT SkillID) {
    guard(KConsoleWnd::OnReceiveMagicSkillUse);
    if (!m_pConsole || !Attacker || !Defender) return;
    KtParam param;
    param.AddParam(u"AttackerID", Attacker->ObjectId);
    param.AddParam(u"DefenderID", Defender->ObjectId);
    param.AddParam(u"SkillID", SkillID);
    XMLUIManager::RaiseUIEvent(290, param.GetString());
    unguard;
}

void KConsoleWnd::OnAttack(User* Attacker, User* Defender, INT Miss, INT ShieldDefence, INT Critical) {
    guard(KConsoleWnd::OnAttack);
    if (!m_pConsole || !Attacker || !Defender) return;
    KtParam param;
    param.AddParam(u"AttackerID", Attacker->ObjectId);
    param.AddParam(u"AttackerName", Attacker->Name);
    param.AddParam(u"DefenderID", Defender->ObjectId);
    param.AddParam(u"DefenderName", Defender->Name);
    param.AddParam(u"Miss", Miss);
    param.AddParam(u"ShieldDefense", ShieldDefence);
    param.AddParam(u"Critical", Critical);
    XMLUIManager::RaiseUIEvent(280, param.GetString());
    unguard;
}

void KConsoleWnd::OnUserInfoUpdate(INT) { XMLUIManager::RaiseUIEvent(180); }

void KConsoleWnd::OnPetInfoUpdate(INT) { XMLUIManager::RaiseUIEvent(250); }

void KConsoleWnd::ReceiveResultCodeA(INT Code) {
    if (Code == 0) XMLUIManager::RaiseUIEvent(2470);
}

// -1 is answered as 0 through the console's interface, so that a console derived from this one
// receives the call.
void KConsoleWnd::ReceiveResultCodeB(INT Code) {
    if (Code == -1) {
        ReceiveResultCodeB(0);
        return;
    }
    if (Code == 0) XMLUIManager::RaiseUIEvent(2480);
}
