// What one quick slot holds: an item of the player or the pet, a skill, an action, a macro or a
// recipe, described by the item fields (ItemSubType the slot kind, ClassID the item class,
// skill, action or macro id, ServerID the item's server id or the recipe index, Reserved the
// slot index), with the owner kind, the used flag and the automatic-use flag of the slot.
#pragma once

#include "KtItem.h"

class KWINDOW_API KtShortCutItem : public KtItem {
    DECLARE_CLASS(KtShortCutItem, KtItem, 0, KWindow)
public:
    enum : INT { TYPE_Item = 1, TYPE_Skill = 2, TYPE_Action = 3, TYPE_Macro = 4, TYPE_Recipe = 5 };
    enum : INT { OWNER_Player = 1, OWNER_Pet = 2 };

    KtShortCutItem() { Clear(); }

    // The item from the record, the owner kind, used and automatic-use flags 0.
    void Init(const KtItemInfo& info) override { Init(info, -1); }
    void Init(const KtItemInfo& info, INT ownerKind);
    // The item cleared, then the used and automatic-use flags and the lock 0.
    INT Clear();
    // The other slot's item with its icon texture and name (each when it has one), its numbers,
    // its owner kind and its flags.
    void CopyItem(const KtShortCutItem& other);

    INT IsUsed() const { return m_bUsed; }
    void SetUsed(INT used) { m_bUsed = used; }
    INT GetOwnerKind() const { return m_nOwnerKind; }
    INT IsAutoUse() const { return m_bAutoUse; }
    void SetAutoUse(INT on) { m_bAutoUse = on; }

private:
    INT m_nOwnerKind = -1;
    INT m_bUsed = 0;
    INT m_bAutoUse = 0;
};
