// One member of the player's party as the server's party packets describe it. The client game
// data store keeps one record per creature id.
#pragma once

#include "FString.h"
#include "KWindowApi.h"

class KWINDOW_API KtPartyMemberInfo {
public:
    KtPartyMemberInfo() { Init(); }
    KtPartyMemberInfo(const KtPartyMemberInfo& other) { *this = other; }
    KtPartyMemberInfo& operator=(const KtPartyMemberInfo& other);

    // An empty name and every number 0.
    void Init();

    FString GetName() const { return m_Name; }
    void SetName(const FString& name) { m_Name = name; }
#define KT_PARTY_NUMBER(Name)                          \
    INT Get##Name() const { return m_n##Name; }        \
    void Set##Name(INT value) { m_n##Name = value; }
    KT_PARTY_NUMBER(CreatureID)
    KT_PARTY_NUMBER(CurHP)
    KT_PARTY_NUMBER(MaxHP)
    KT_PARTY_NUMBER(CurMP)
    KT_PARTY_NUMBER(MaxMP)
    KT_PARTY_NUMBER(CurCP)
    KT_PARTY_NUMBER(MaxCP)
    KT_PARTY_NUMBER(ClassID)
    KT_PARTY_NUMBER(Level)
#undef KT_PARTY_NUMBER

private:
    FString m_Name;
    INT m_nCreatureID = 0;
    INT m_nCurHP = 0, m_nMaxHP = 0;
    INT m_nCurMP = 0, m_nMaxMP = 0;
    INT m_nCurCP = 0, m_nMaxCP = 0;
    INT m_nClassID = 0;
    INT m_nLevel = 0;
};
