// Packet operations that open and close the skill training windows and precede the skill list,
// and the item record that the training windows show for an item the server names only by its
// class id, filled from the engine's static game data.
#include "KConsoleWnd.h"

#include "FQxGameData.h"
#include "GameDataItemRecord.h"
#include "KtParam.h"
#include "QxParamStack.h"
#include "KtMagicSkillWnd.h"
#include "XMLUIManager.h"

// Each window is cleared before event 1280 goes out, so a handler of that event finds the native
// windows already empty. Objects of the class without a window handle are skipped.
void KConsoleWnd::OnSkillListBegin() {
    // A new list: the native skill windows standing in the interface are emptied for it.
    for (TObjectIterator<KtMagicSkillWnd> it; it; ++it)
        if (it->GetHandle()) it->Clear();
    XMLUIManager::RaiseUIEvent(1280);
}

void KConsoleWnd::ShowTrainListWnd(QxParamStack& Stack) {
    guard(KConsoleWnd::ShowTrainListWnd);
    const INT type = Stack.TopInt();
    // Types 0 to 3 are accepted. With -1 or 4 no event is raised, though the value has already
    // been taken from the stack.
    if (type < 0 || type > 3) return;
    KtParam param;
    param.AddParam(u"Type", type);
    XMLUIManager::RaiseUIEvent(2010, param.GetString());
    unguard;
}

// Raises both events without parameters and without checking whether a training window is open.
void KConsoleWnd::HideTrainWnd() {
    const FString empty;
    XMLUIManager::RaiseUIEvent(2050, empty);
    XMLUIManager::RaiseUIEvent(2020, empty);
}

// Builds the record by value in three steps: texts, then the caller's numbers, then the fields
// that belong to the record's kind. Fields of the other kinds keep what the KtItemInfo constructor
// gave them.
KtItemInfo KConsoleWnd::GetKtItemInfo(INT ItemType, INT ClassID, INT ItemCount, INT SlotBitType) {
    KtItemInfo info;
    // The tests run left to right, so a negative id or an absent data store never reaches the
    // lookup.
    const GameDataItemRecord* record = ClassID >= 0 && GQxGameData ? GQxGameData->GetItemRecord(ClassID) : nullptr;
    // For an unknown item even the ClassID and ItemCount passed in are left out of the result.
    if (!record) return info;
    KtCopyItemText(info.Name, GQxGameData->GetItemName(ClassID));
    KtCopyItemText(info.AdditionalName, *record->AdditionalName);
    KtCopyItemText(info.IconName, *record->IconName);
    KtCopyItemText(info.Description, GQxGameData->GetItemDescription(ClassID));
    // ItemType is stored as given and not compared with the record's Kind, which alone steers the
    // switch below.
    info.ItemType = ItemType;
    info.ClassID = ClassID;
    info.ItemNum = ItemCount;
    info.SlotBitType = SlotBitType;
    switch (record->Kind) {
    case GameDataItemRecord::KIND_Weapon:
        info.Weight = record->Weight;
        info.MaterialType = record->MaterialType;
        info.WeaponType = record->WeaponType;
        info.PhysicalDamage = record->PhysicalDamage;
        info.MagicalDamage = record->MagicalDamage;
        info.ShieldDefense = record->ShieldDefense;
        info.ShieldDefenseRate = record->ShieldDefenseRate;
        info.Durability = record->Durability;
        // Weapon, armor and other items each have their own crystal field in the record, and all
        // three feed the one CrystalType.
        info.CrystalType = record->WeaponCrystalType;
        info.RandomDamage = record->RandomDamage;
        info.Critical = record->Critical;
        info.HitModify = record->HitModify;
        info.AttackSpeed = record->AttackSpeed;
        info.MpConsume = record->MpConsume;
        info.AvoidModify = record->WeaponAvoidModify;
        break;
    case GameDataItemRecord::KIND_Armor:
        info.Weight = record->Weight;
        info.MaterialType = record->MaterialType;
        info.Durability = record->Durability;
        info.CrystalType = record->ArmorCrystalType;
        info.ArmorType = record->ArmorType;
        info.AvoidModify = record->ArmorAvoidModify;
        info.PhysicalDefense = record->PhysicalDefense;
        info.MagicalDefense = record->MagicalDefense;
        break;
    case GameDataItemRecord::KIND_Other:
        info.Weight = record->Weight;
        info.MaterialType = record->MaterialType;
        info.Durability = record->Durability;
        info.CrystalType = record->OtherCrystalType;
        info.ConsumeType = record->ConsumeType;
        info.ItemSubType = record->SubType;
        break;
    // Another kind keeps the texts and the caller's numbers, but gets no weight, material or
    // durability.
    default: break;
    }
    return info;
}
