// KConsoleWnd: the party look-up, the quest target shown in the radar, the 3D arrow and the
// target name and position, all kept by the client game data store.
#include "KConsoleWnd.h"

#include "KtDataManager.h"

namespace {

// A null source writes zeros, so the getters below overwrite the caller's array even when there is
// no data store. A null array is ignored.
void WritePoint(FLOAT* out, const KtDataManager::FPosition* from) {
    if (!out) return;
    out[0] = from ? from->X : 0.f;
    out[1] = from ? from->Y : 0.f;
    out[2] = from ? from->Z : 0.f;
}

}  // namespace

INT KConsoleWnd::IsPartyMember(INT creatureID) {
    return m_pDataManager ? m_pDataManager->IsPartyMember(creatureID) : 0;
}

// Without a data store the name becomes empty and the position 0, 0, 0. The position may be null
// when only the name is wanted.
void KConsoleWnd::GetTargetInfo(FString& name, FLOAT* position) {
    name = GetTargetName();
    GetTargetPos(position);
}

INT KConsoleWnd::IsShowTargetInRadar() { return m_pDataManager ? m_pDataManager->IsShowTargetInRadar() : 0; }

void KConsoleWnd::SetShowTargetInRadar(INT on) {
    if (m_pDataManager) m_pDataManager->SetShowTargetInRadar(on);
}

INT KConsoleWnd::IsShowArrow() { return m_pDataManager ? m_pDataManager->IsShowArrow() : 0; }

void KConsoleWnd::SetShowArrow(INT on) {
    if (m_pDataManager) m_pDataManager->SetShowArrow(on);
}

FString KConsoleWnd::GetTargetName() { return m_pDataManager ? m_pDataManager->GetTargetName() : FString(); }

void KConsoleWnd::SetTargetName(const FString& name) {
    if (m_pDataManager) m_pDataManager->SetTargetName(name);
}

// The names cross here: this reads the store's quest target point, while the store's own
// GetTargetPos serves Get3DArrowTargetPos.
void KConsoleWnd::GetTargetPos(FLOAT* position) {
    WritePoint(position, m_pDataManager ? &m_pDataManager->GetQuestTargetPos() : nullptr);
}

// The quest target's point, which the 3D arrow points at too.
void KConsoleWnd::SetTargetPos(FLOAT x, FLOAT y, FLOAT z) {
    if (m_pDataManager) m_pDataManager->SetQuestTargetPos(x, y, z);
}

INT KConsoleWnd::GetQuestID() { return m_pDataManager ? m_pDataManager->GetQuestID() : 0; }

void KConsoleWnd::SetQuestID(INT questID) {
    if (m_pDataManager) m_pDataManager->SetQuestID(questID);
}

void KConsoleWnd::Get3DArrowTargetPos(FLOAT* position) {
    // The store fills a point passed by reference, so a local one is needed. Its address is handed
    // on only when the store has filled it; otherwise zeros are written.
    KtDataManager::FPosition point;
    if (m_pDataManager) m_pDataManager->GetTargetPos(point);
    WritePoint(position, m_pDataManager ? &point : nullptr);
}

void KConsoleWnd::Set3DArrowTargetPos(FLOAT x, FLOAT y, FLOAT z) {
    if (m_pDataManager) m_pDataManager->SetTargetPos(x, y, z);
}

// Replaces name, both points and quest id together. The radar and arrow switches are not set here;
// they have their own setters.
void KConsoleWnd::SetQuestTarget(const FString& name, FLOAT* position, INT questID) {
    if (!m_pDataManager) return;
    // A null position does not keep the old point but moves the target to 0, 0, 0.
    const FLOAT x = position ? position[0] : 0.f, y = position ? position[1] : 0.f, z = position ? position[2] : 0.f;
    m_pDataManager->SetTargetName(name);
    m_pDataManager->SetQuestTargetPos(x, y, z);
    m_pDataManager->SetQuestID(questID);
    // The arrow's point gets the same coordinates as the quest target. Set3DArrowTargetPos can
    // later move it through the same store call.
    m_pDataManager->SetTargetPos(x, y, z);
}
