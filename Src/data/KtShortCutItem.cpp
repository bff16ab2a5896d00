/*
 * Fills, empties and copies what a quick slot holds, each time through the base item first and
 * then the slot's own flags.
 */
#include "KtShortCutItem.h"

IMPLEMENT_CLASS(KtShortCutItem)

void KtShortCutItem::Init(const KtItemInfo& info, INT ownerKind) {
    KtItem::Init(info);
    m_nOwnerKind = ownerKind;
    m_bUsed = 0;
    m_bAutoUse = 0;
}

INT KtShortCutItem::Clear() {
    KtItem::Clear();
    // The owner kind keeps its old value here; Init sets it for the next item.
    m_bUsed = 0;
    m_bAutoUse = 0;
    Lock = 0;
    return 0;
}

void KtShortCutItem::CopyItem(const KtShortCutItem& other) {
    KtItem::CopyItem(other);
    // A source without an icon or name leaves what the base copy put there.
    if (other.GetIconTexture()) Textures[0] = other.GetIconTexture();
    if (other.Name[0]) KtCopyItemText(Name, other.Name);
    ItemType = other.ItemType;
    ServerID = other.ServerID;
    ClassID = other.ClassID;
    ItemNum = other.ItemNum;
    Level = other.Level;
    Enchanted = other.Enchanted;
    ConsumeType = other.ConsumeType;
    Reserved = other.Reserved;
    CrystalType = other.CrystalType;
    ItemSubType = other.ItemSubType;
    Lock = other.Lock;
    m_nOwnerKind = other.m_nOwnerKind;
    m_bUsed = other.m_bUsed;
    m_bAutoUse = other.m_bAutoUse;
}
