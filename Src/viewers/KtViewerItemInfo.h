// What the pawn and NPC viewers copy alike from an item record of the game data into the item
// they show in their grids: the texts and ids, a weapon's fields and an other item's fields.
#pragma once

#include "FQxGameData.h"
#include "KtItemInfo.h"

// The names, icon names, description, item type and class id.
inline void KtViewerCopyItemTexts(const GameDataItemRecord& record, KtItemInfo& info) {
    KtCopyItemText(info.Name, *record.Name);
    KtCopyItemText(info.AdditionalName, *record.AdditionalName);
    KtCopyItemText(info.IconName, *record.IconName);
    KtCopyItemText(info.IconNameEx1, *record.IconNameEx[0]);
    KtCopyItemText(info.IconNameEx2, *record.IconNameEx[1]);
    KtCopyItemText(info.IconNameEx3, *record.IconNameEx[2]);
    KtCopyItemText(info.IconNameEx4, *record.IconNameEx[3]);
    KtCopyItemText(info.Description, *record.Description);
    info.ItemType = record.Kind;
    info.ClassID = record.ClassId;
}

// A weapon's type, damages, shield defence, crystal type, shot counts and body slot.
inline void KtViewerCopyWeaponFields(const GameDataItemRecord& record, KtItemInfo& info) {
    info.WeaponType = record.WeaponType;
    info.PhysicalDamage = record.PhysicalDamage;
    info.MagicalDamage = record.MagicalDamage;
    info.ShieldDefense = record.ShieldDefense;
    info.CrystalType = record.WeaponCrystalType;
    info.SoulshotCount = record.SoulshotCount;
    info.SpiritshotCount = record.SpiritshotCount;
    info.SlotBitType = record.BodyPart;
}

// An other item's crystal type, consume type and sub type, and the arrow and recipe flags of the
// sub type.
inline void KtViewerCopyOtherFields(const GameDataItemRecord& record, KtItemInfo& info) {
    info.CrystalType = record.OtherCrystalType;
    info.ConsumeType = record.ConsumeType;
    info.ItemSubType = record.SubType;
    info.Arrow = record.SubType == 2 || record.SubType == 16;
    info.Recipe = record.SubType == 5;
}
