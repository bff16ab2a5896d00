// The natives of UUIDATA_ITEM: the static item records by class id, the walk over the item
// table, refined item names and item sets.
#include "UUIDataClasses.h"

#include "DataNativeAnswers.h"
#include "FQxGameData.h"
#include "KConsoleWnd.h"
#include "KItemDataManager.h"
#include "KModuleState.h"
#include "KtDataManager.h"
#include "ScriptBinding.h"
#include "ScriptStructs.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIDATA_ITEM)
IMPLEMENT_AUTOCLASS(UUIDATA_ITEM)
KW_UIDATA_ITEM_NATIVES(KW_EXPORT_NATIVE, UUIDATA_ITEM)

using namespace DataNativeAnswers;

namespace {

// The static record of a class id; a negative id has none.
const GameDataItemRecord* ItemRecord(INT classID) {
    return classID >= 0 && GQxGameData ? GQxGameData->GetItemRecord(classID) : nullptr;
}

// The crystal type of the record's kind; 0 for a kind outside weapon, armour and other.
INT CrystalType(const GameDataItemRecord& r) {
    return r.Kind >= GameDataItemRecord::KIND_Weapon && r.Kind <= GameDataItemRecord::KIND_Other ? r.GetCrystalType() : 0;
}

// An item set's part: set ids from 1, parts 0 to 2.
bool IsSetPart(INT setID, INT part) { return setID >= 1 && part >= 0 && part <= 2; }

} // namespace

void UUIDATA_ITEM::execGetFirstID(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KtDataManager* store = KConsoleWnd::ModuleDataManager();
    *(INT*)Result = store ? store->ItemDataGetFirstID() : -1;
}

void UUIDATA_ITEM::execGetNextID(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KtDataManager* store = KConsoleWnd::ModuleDataManager();
    *(INT*)Result = store ? store->ItemDataGetNextID() : -1;
}

void UUIDATA_ITEM::execGetDataCount(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    *(INT*)Result = GQxGameData ? GQxGameData->GetItemCount() : 0;
}

void UUIDATA_ITEM::execGetItemName(FFrame& Stack, RESULT_DECL) { TextOr<ItemRecord, &GameDataItemRecord::Name>(Stack, Result); }
void UUIDATA_ITEM::execGetItemAdditionalName(FFrame& Stack, RESULT_DECL) {
    TextOr<ItemRecord, &GameDataItemRecord::AdditionalName>(Stack, Result);
}
void UUIDATA_ITEM::execGetItemTextureName(FFrame& Stack, RESULT_DECL) {
    TextOr<ItemRecord, &GameDataItemRecord::IconName>(Stack, Result);
}
void UUIDATA_ITEM::execGetItemDescription(FFrame& Stack, RESULT_DECL) {
    TextOr<ItemRecord, &GameDataItemRecord::Description>(Stack, Result);
}
void UUIDATA_ITEM::execGetItemClassID(FFrame& Stack, RESULT_DECL) { AnswerOr<ItemRecord, &GameDataItemRecord::ClassId, 0>(Stack, Result); }
void UUIDATA_ITEM::execGetItemWeight(FFrame& Stack, RESULT_DECL) { AnswerOr<ItemRecord, &GameDataItemRecord::Weight, 0>(Stack, Result); }
void UUIDATA_ITEM::execGetItemDataType(FFrame& Stack, RESULT_DECL) { AnswerOr<ItemRecord, &GameDataItemRecord::Kind, 0>(Stack, Result); }
void UUIDATA_ITEM::execGetItemCrystalType(FFrame& Stack, RESULT_DECL) { AnswerOr<ItemRecord, CrystalType, 0>(Stack, Result); }
void UUIDATA_ITEM::execIsCrystallizable(FFrame& Stack, RESULT_DECL) {
    FlagOf<ItemRecord, &GameDataItemRecord::Crystallizable>(Stack, Result);
}

// native function bool GetItemInfo(int ClassID, out ItemInfo Info): the listed fields from the
// record by its kind; every other field, and the whole structure for an unknown id, keep their
// values.
void UUIDATA_ITEM::execGetItemInfo(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ClassID);
    P_GET_STRUCT_REF(FItemInfo, Info);
    P_FINISH;
    const GameDataItemRecord* found = ItemRecord(ClassID);
    if (!found) {
        *(UBOOL*)Result = 0;
        return;
    }
    const GameDataItemRecord& r = *found;
    const TCHAR* name = GQxGameData->GetItemName(ClassID);
    const TCHAR* description = GQxGameData->GetItemDescription(ClassID);
    Info.Name = name ? name : u"";
    Info.AdditionalName = r.AdditionalName;
    Info.IconName = r.IconName;
    Info.Description = description ? description : u"";
    Info.ClassID = ClassID;
    Info.ItemType = 0;
    Info.ItemNum = 0;
    Info.SlotBitType = 0;
    if (r.Kind >= GameDataItemRecord::KIND_Weapon && r.Kind <= GameDataItemRecord::KIND_Other) {
        Info.Weight = r.Weight;
        Info.MaterialType = r.MaterialType;
        Info.Durability = r.Durability;
        Info.CrystalType = r.GetCrystalType();
    }
    switch (r.Kind) {
    case GameDataItemRecord::KIND_Weapon:
        Info.CurrentDurability = -1;
        Info.WeaponType = r.WeaponType;
        Info.PhysicalDamage = r.PhysicalDamage;
        Info.MagicalDamage = r.MagicalDamage;
        Info.ShieldDefense = r.ShieldDefense;
        Info.ShieldDefenseRate = r.ShieldDefenseRate;
        Info.RandomDamage = r.RandomDamage;
        Info.Critical = r.Critical;
        Info.HitModify = r.HitModify;
        Info.AttackSpeed = r.AttackSpeed;
        Info.MpConsume = r.MpConsume;
        Info.AvoidModify = r.WeaponAvoidModify;
        Info.SoulshotCount = r.SoulshotCount;
        Info.SpiritshotCount = r.SpiritshotCount;
        break;
    case GameDataItemRecord::KIND_Armor:
        Info.ArmorType = r.ArmorType;
        Info.AvoidModify = r.ArmorAvoidModify;
        Info.PhysicalDefense = r.PhysicalDefense;
        Info.MagicalDefense = r.MagicalDefense;
        break;
    case GameDataItemRecord::KIND_Other:
        Info.ConsumeType = r.ConsumeType;
        Info.ItemSubType = r.SubType;
        break;
    default: break;
    }
    *(UBOOL*)Result = 1;
}

// native function string GetRefineryItemName(string Name, int Option1, int Option2)
void UUIDATA_ITEM::execGetRefineryItemName(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_GET_INT(Option1);
    P_GET_INT(Option2);
    P_FINISH;
    KItemDataManager* items = TSingleton<KItemDataManager>::GetInstance();
    *(FString*)Result = items ? items->GetRefineryItemName(Name, Option1, Option2) : Name;
}

// native function GetSetItemIDList(int SetID, int Part, out array<int> IDs): the list is emptied,
// then holds the part's class ids in the order of the set's text.
void UUIDATA_ITEM::execGetSetItemIDList(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(SetID);
    P_GET_INT(Part);
    P_GET_TARRAY_REF(INT, IDs);
    P_FINISH;
    IDs.Empty();
    if (!IsSetPart(SetID, Part) || !GQxGameData) return;
    const FString list = GQxGameData->GetItemSetListID(SetID, Part);
    if (list.IsEmpty()) return;
    INT start = 0;
    for (INT i = 0; i <= list.Len(); ++i) {
        if (i < list.Len() && list[i] != u',') continue;
        IDs.AddItem(appAtoi(*list.Mid(start, i - start)));
        start = i + 1;
    }
}

// native function string GetSetItemEffectDescription(int SetID, int Part): no result outside the
// set ids and parts.
void UUIDATA_ITEM::execGetSetItemEffectDescription(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(SetID);
    P_GET_INT(Part);
    P_FINISH;
    if (!IsSetPart(SetID, Part) || !GQxGameData) return;
    *(FString*)Result = GQxGameData->GetItemSetEffect(SetID, Part);
}

void UUIDATA_ITEM::execGetSetItemEnchantEffectDescription(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(SetID);
    P_FINISH;
    *(FString*)Result = GQxGameData ? GQxGameData->GetItemSetEnchantEffect(SetID) : FString();
}

void UUIDATA_ITEM::execGetSetItemEnchantValue(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(SetID);
    P_FINISH;
    *(INT*)Result = GQxGameData ? GQxGameData->GetItemSetEnchantCount(SetID) : 0;
}
