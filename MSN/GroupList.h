// The groups of the contact list in the order they arrived, indexed by group id. The list
// owns its records.
#pragma once

#include "KWindowApi.h"
#include "MsnGroup.h"
#include "TArray.h"
#include "TMap.h"

class KWINDOW_API GroupList {
public:
    GroupList() = default;
    ~GroupList() { Clear(); }
    GroupList(const GroupList&) = delete;
    GroupList& operator=(const GroupList&) = delete;

    // A known id takes the new name and keeps its place; an unknown one is appended.
    void AddGroup(const MsnGroup& group);
    void RemoveGroup(INT id);
    MsnGroup* FindGroup(INT id) const;
    void Clear();

    INT Num() const { return m_Groups.Num(); }
    MsnGroup* GetGroup(INT i) const { return m_Groups.IsValidIndex(i) ? m_Groups(i) : nullptr; }

private:
    TArray<MsnGroup*> m_Groups;
    TMap<INT, MsnGroup*> m_Index;
};
