/*
 * Copies and empties one party member's record; since the copy constructor runs the assignment
 * here, a field added to the class must join both functions or it is lost in copies and left stale
 * by a reset.
 */
#include "KtPartyMemberInfo.h"

KtPartyMemberInfo& KtPartyMemberInfo::operator=(const KtPartyMemberInfo& other) {
    SetName(other.GetName());
    SetCreatureID(other.GetCreatureID());
    SetCurHP(other.GetCurHP());
    SetMaxHP(other.GetMaxHP());
    SetCurMP(other.GetCurMP());
    SetMaxMP(other.GetMaxMP());
    SetCurCP(other.GetCurCP());
    SetMaxCP(other.GetMaxCP());
    SetClassID(other.GetClassID());
    SetLevel(other.GetLevel());
    return *this;
}

void KtPartyMemberInfo::Init() {
    m_Name = FString();
    m_nCreatureID = m_nCurHP = m_nMaxHP = m_nCurMP = m_nMaxMP = m_nCurCP = m_nMaxCP = m_nClassID = m_nLevel = 0;
}
