/*
 * Keeps each group as one heap record that the array, in order of arrival, and the id index both
 * point to; adding, removing and clearing change the two together.
 */
#include "GroupList.h"

void GroupList::AddGroup(const MsnGroup& group)
{
    if (MsnGroup* known = FindGroup(group.GetId())) {
        known->SetName(group.GetName());
        return;
    }
    MsnGroup* copy = new MsnGroup(group);
    m_Index.Set(copy->GetId(), copy);
    m_Groups.AddItem(copy);
}

void GroupList::RemoveGroup(INT id)
{
    // The index entry goes first, so it never points to a freed record.
    m_Index.Remove(id);
    for (INT i = 0; i < m_Groups.Num(); ++i)
        if (m_Groups(i)->GetId() == id) {
            delete m_Groups(i);
            m_Groups.Remove(i);
            return;
        }
}

MsnGroup* GroupList::FindGroup(INT id) const
{
    MsnGroup* const* found = m_Index.Find(id);
    return found ? *found : nullptr;
}

void GroupList::Clear()
{
    for (MsnGroup* g : m_Groups) delete g;
    m_Groups.Empty();
    m_Index.Empty();
}
