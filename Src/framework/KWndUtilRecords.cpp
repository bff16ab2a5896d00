// The record writers: the parameter texts that every script event about an item or a henna
// carries, always under the same keys in the same order, and the character record as the
// scripts' structure.
#include "KWndUtil.h"

#include "AActor.h"
#include "FQxGameData.h"
#include "ItemPacketData.h"
#include "KtItem.h"
#include "KtParam.h"
#include "ScriptStructs.h"
#include "User.h"

// Copies the text one character at a time, dropping the wrap character and turning '=' into the
// fullwidth equals sign U+FF1D, so that neither reserved character is left in the value: "a=b"
// comes out as three characters with U+FF1D in the middle. A null pointer gives an empty string.
FString KWndUtil::RecordText(const TCHAR* value) {
    FString out;
    if (!value) return out;
    for (const TCHAR* c = value; *c; ++c) {
        if (*c == KtParam::WrapChar) continue;
        out += (*c == '=') ? (TCHAR)0xFF1D : *c;
    }
    return out;
}

// Only the value is filtered; the key is passed as it stands, so it must be free of '=' and the
// wrap character already. A null value still reaches AddParam as an empty text, so the key is not
// skipped here.
void KWndUtil::AddRecordText(KtParam& out, const TCHAR* key, const TCHAR* value) {
    out.AddParam(FString(key), RecordText(value));
}

namespace {

// The weapon and armour values of a static record, as both server-record writers write them.
void AddWeaponOrArmor(const GameDataItemRecord& r, KtParam& out) {
    // A record of neither kind writes nothing here, which lets KtItemToKtParam pass whatever is
    // not the "other" kind without a further test.
    if (r.Kind == GameDataItemRecord::KIND_Weapon) {
        const struct { const TCHAR* key; INT value; } rows[] = {
            {u"weight", r.Weight}, {u"materialType", r.MaterialType}, {u"weaponType", r.WeaponType},
            {u"physicalDamage", r.PhysicalDamage}, {u"magicalDamage", r.MagicalDamage},
            {u"shieldDefense", r.ShieldDefense}, {u"shieldDefenseRate", r.ShieldDefenseRate},
            {u"durability", r.Durability}, {u"crystalType", r.WeaponCrystalType},
            {u"randomDamage", r.RandomDamage}, {u"critical", r.Critical}, {u"hitModify", r.HitModify},
            {u"attackSpeed", r.AttackSpeed}, {u"mpConsume", r.MpConsume}, {u"avoidModify", r.WeaponAvoidModify},
            {u"soulshotCount", r.SoulshotCount}, {u"spiritshotCount", r.SpiritshotCount}};
        for (const auto& row : rows) out.AddParam(FString(row.key), row.value);
    } else if (r.Kind == GameDataItemRecord::KIND_Armor) {
        // Some keys are shared with the weapon rows but read from armour fields: "crystalType"
        // takes ArmorCrystalType here and WeaponCrystalType above, and "avoidModify" is split in
        // the same way. Rows are written in table order, so moving one changes the order in the
        // parameter text.
        const struct { const TCHAR* key; INT value; } rows[] = {
            {u"weight", r.Weight}, {u"materialType", r.MaterialType}, {u"durability", r.Durability},
            {u"crystalType", r.ArmorCrystalType}, {u"armorType", r.ArmorType},
            {u"avoidModify", r.ArmorAvoidModify}, {u"physicalDefense", r.PhysicalDefense},
            {u"magicalDefense", r.MagicalDefense}, {u"mpBonus", r.MpBonus}};
        for (const auto& row : rows) out.AddParam(FString(row.key), row.value);
    }
}

// The "other" kind's common values; the last key differs between the two writers.
void AddOther(const GameDataItemRecord& r, const TCHAR* subTypeKey, KtParam& out) {
    // The caller's key names the final row: ItemInfoToKtParam passes "ItemSubType" and
    // KtItemToKtParam passes "etcItemType", both for the same SubType value.
    const struct { const TCHAR* key; INT value; } rows[] = {
        {u"weight", r.Weight}, {u"materialType", r.MaterialType}, {u"durability", r.Durability},
        {u"crystalType", r.OtherCrystalType}, {u"consumeType", r.ConsumeType}, {subTypeKey, r.SubType}};
    for (const auto& row : rows) out.AddParam(FString(row.key), row.value);
}

// A negative id or absent game data gives null without a lookup. A record in hand therefore also
// proves that GQxGameData is set, and the callers rely on that when they ask it for names and
// descriptions.
const GameDataItemRecord* StaticRecord(INT classID) {
    return (classID >= 0 && GQxGameData) ? GQxGameData->GetItemRecord(classID) : nullptr;
}

}  // namespace

// Joins two sources: texts and kind values come from the static record of the class, while count,
// enchantment, price and the like come from the packet. Answers 0 before anything is written when
// the class has no record, and 1 otherwise. The parameters are added without clearing out first,
// so a caller that wants only this item must pass an empty one.
BOOL KWndUtil::ItemInfoToKtParam(const ItemPacketData& item, KtParam& out) {
    guard(KWndUtil::ItemInfoToKtParam);
    const GameDataItemRecord* r = StaticRecord(item.ClassId);
    if (!r) return 0;
    out.AddParam(u"classID", item.ClassId);
    AddRecordText(out, u"name", GQxGameData->GetItemName(item.ClassId));
    AddRecordText(out, u"additionalName", *r->AdditionalName);
    AddRecordText(out, u"iconName", *r->IconName);
    // The array counts from 0 and the keys from 1: IconNameEx[0] is written as "iconNameEx1" and
    // IconNameEx[3] as "iconNameEx4".
    for (INT i = 0; i < 4; ++i)
        AddRecordText(out, *FString::Printf(u"iconNameEx%d", i + 1), *r->IconNameEx[i]);
    AddRecordText(out, u"description", GQxGameData->GetItemDescription(item.ClassId));
    const struct { const TCHAR* key; INT value; } fields[] = {
        {u"itemType", item.ItemType}, {u"serverID", item.ServerId}, {u"itemNum", item.Count},
        {u"slotBitType", item.SlotBitType}, {u"enchanted", item.Enchanted}, {u"blessed", (INT)item.Blessed},
        {u"damaged", item.Damaged}, {u"equipped", item.Equipped}, {u"price", item.Price},
        {u"reserved", item.Reserved}, {u"defaultPrice", item.DefaultPrice}, {u"refineryOp1", item.RefineryOp1},
        {u"refineryOp2", item.RefineryOp2}, {u"currentDurability", item.CurrentDurability}};
    for (const auto& f : fields) out.AddParam(FString(f.key), f.value);
    // Each path writes "ItemSubType" once: the real SubType for the "other" kind, through
    // AddOther, and a fixed 1 for weapons, armour and unlisted kinds. A new kind needs its own
    // case if its values are to be written.
    switch (r->Kind) {
    case GameDataItemRecord::KIND_Weapon:
    case GameDataItemRecord::KIND_Armor:
        AddWeaponOrArmor(*r, out);
        out.AddParam(u"ItemSubType", 1);
        break;
    case GameDataItemRecord::KIND_Other:
        AddOther(*r, u"ItemSubType", out);
        // These flags are present only when they apply, and as the text "1" rather than a number.
        // A SubType of 16 gives "ItemSubType" 16 plus "arrow", a SubType of 5 gives "recipe", and
        // a SubType of 3 gives neither key.
        if (r->SubType == 2 || r->SubType == 16) out.AddParam(u"arrow", u"1");
        if (r->SubType == 5) out.AddParam(u"recipe", u"1");
        break;
    default: out.AddParam(u"ItemSubType", 1); break;
    }
    return 1;
    unguard;
}

// Unlike ItemInfoToKtParam, this takes both names from the item itself and only the icon,
// description and kind values from the static record. A null item or a class without a record
// leaves out as it was, and the caller gets no answer that tells it so.
void KWndUtil::KtItemToKtParam(const KtItem* item, KtParam& out) {
    guard(KWndUtil::KtItemToKtParam);
    if (!item) return;
    const GameDataItemRecord* r = StaticRecord(item->ClassID);
    if (!r) return;
    out.AddParam(u"classID", item->ClassID);
    AddRecordText(out, u"name", item->Name);
    AddRecordText(out, u"additionalName", item->AdditionalName);
    AddRecordText(out, u"iconName", *r->IconName);
    AddRecordText(out, u"description", GQxGameData->GetItemDescription(item->ClassID));
    const struct { const TCHAR* key; INT value; } fields[] = {
        {u"itemType", item->ItemType}, {u"serverID", item->ServerID}, {u"itemNum", item->ItemNum},
        {u"slotBitType", item->SlotBitType}, {u"enchanted", item->Enchanted}, {u"blessed", (INT)item->siBlessed},
        {u"damaged", item->Damaged}, {u"equipped", item->Equipped}, {u"price", item->Price},
        {u"reserved", item->Reserved}, {u"defaultPrice", item->DefaultPrice}};
    for (const auto& f : fields) out.AddParam(FString(f.key), f.value);
    if (r->Kind == GameDataItemRecord::KIND_Other) AddOther(*r, u"etcItemType", out);
    else AddWeaponOrArmor(*r, out);
    unguard;
}

// Writes the item's own fields without consulting the static record, so an item whose class is
// unknown to the game data is still written. The keys begin with a capital apart from "siBlessed",
// where the two writers above use "classID" or "itemNum", so a reader must know which writer
// filled the record.
void KWndUtil::KtItemOnlyToKtParam(const KtItem* item, KtParam& out) {
    guard(KWndUtil::KtItemOnlyToKtParam);
    if (!item) return;
    const KtItem& i = *item;
    const struct { const TCHAR* key; const TCHAR* value; } texts[] = {
        {u"Name", i.Name}, {u"AdditionalName", i.AdditionalName}, {u"IconName", i.IconName},
        {u"IconNameEx1", i.IconNameEx1}, {u"IconNameEx2", i.IconNameEx2}, {u"IconNameEx3", i.IconNameEx3},
        {u"IconNameEx4", i.IconNameEx4}, {u"ForeTexture", i.ForeTexture}, {u"Description", i.Description},
        {u"FullName", i.FullName}, {u"DragSrcName", i.DragSrcName}};
    for (const auto& t : texts) AddRecordText(out, t.key, t.value);
    // Added between two texts to hold its place in the key order, which is why it is not a row of
    // a table.
    out.AddParam(u"DragSrcReserved", i.DragSrcReserved);
    AddRecordText(out, u"MacroCommand", i.MacroCommand);
    const struct { const TCHAR* key; INT value; } first[] = {
        {u"ItemType", i.ItemType}, {u"ItemSubType", i.ItemSubType}, {u"ServerID", i.ServerID},
        {u"ClassID", i.ClassID}, {u"Level", i.Level}, {u"ItemNum", i.ItemNum}, {u"Price", i.Price},
        {u"SlotBitType", i.SlotBitType}, {u"Weight", i.Weight}, {u"MaterialType", i.MaterialType},
        {u"WeaponType", i.WeaponType}, {u"Reserved", i.Reserved}, {u"Enchanted", i.Enchanted},
        {u"siBlessed", (INT)i.siBlessed}, {u"ConsumeType", i.ConsumeType}, {u"Equipped", i.Equipped}};
    for (const auto& f : first) out.AddParam(FString(f.key), f.value);
    // Passed on its own so that AddParam receives it in its declared type instead of as an INT
    // row. It also divides the numbers into two tables, since "Count" has to come after "Equipped"
    // and before "Selected".
    out.AddParam(u"Count", i.Count);
    const struct { const TCHAR* key; INT value; } rest[] = {
        {u"Selected", i.Selected}, {u"Durability", i.Durability}, {u"CrystalType", i.CrystalType},
        {u"RandomDamage", i.RandomDamage}, {u"Critical", i.Critical}, {u"HitModify", i.HitModify},
        {u"AttackSpeed", i.AttackSpeed}, {u"MpConsume", i.MpConsume}, {u"ArmorType", i.ArmorType},
        {u"AvoidModify", i.AvoidModify}, {u"Damaged", i.Damaged}, {u"PhysicalDamage", i.PhysicalDamage},
        {u"MagicalDamage", i.MagicalDamage}, {u"PhysicalDefense", i.PhysicalDefense},
        {u"MagicalDefense", i.MagicalDefense}, {u"ShieldDefense", i.ShieldDefense},
        {u"ShieldDefenseRate", i.ShieldDefenseRate}, {u"Arrow", i.Arrow}, {u"Recipe", i.Recipe},
        {u"MpBonus", i.MpBonus}, {u"SoulshotCount", i.SoulshotCount}, {u"SpiritshotCount", i.SpiritshotCount},
        {u"DefaultPrice", i.DefaultPrice}, {u"PopMsgNum", i.PopMsgNum}, {u"BodyPart", i.BodyPart},
        {u"RefineryOp1", i.RefineryOp1}, {u"RefineryOp2", i.RefineryOp2},
        {u"CurrentDurability", i.CurrentDurability}, {u"Lock", i.Lock}, {u"AllItemCount", i.AllItemCount},
        {u"ReuseDelayShareGroupID", i.ReuseDelayShareGroupID}, {u"ShowCount", i.ShowCount},
        {u"Disabled", i.Disabled}};
    for (const auto& f : rest) out.AddParam(FString(f.key), f.value);
    unguard;
}

// The array is positional: henna[0] goes under "HennaID", henna[5] under "INTnow" and henna[6]
// under "INTchange". The parameter is really a pointer, so the caller must supply all 17 values;
// the size in the brackets is not checked.
void KWndUtil::HennaInfoToKtParam(const INT henna[17], KtParam& out) {
    static const TCHAR* const keys[17] = {u"HennaID", u"ClassID", u"Num",       u"Fee",       u"CanUse",   u"INTnow",
                                          u"INTchange", u"STRnow", u"STRchange", u"CONnow",    u"CONchange", u"MENnow",
                                          u"MENchange", u"DEXnow", u"DEXchange", u"WITnow",    u"WITchange"};
    // Cleared before the null test, so a null array leaves an empty record rather than the
    // previous henna's values. The item writers do not clear.
    out.Clear();
    if (!henna) return;
    for (INT i = 0; i < 17; ++i) out.AddParam(FString(keys[i]), henna[i]);
}

// Copies field by field into the scripts' structure and does nothing when either pointer is null.
// The pairing of source and target is fixed by hand, so a field added to FUserInfo stays unset
// until it gets a line here.
void KWndUtil::User2FUserInfo(const User* user, FUserInfo* out) {
    guard(KWndUtil::User2FUserInfo);
    if (!user || !out) return;
    const User& u = *user;
    FUserInfo& o = *out;
    o.ID = u.ObjectId;
    o.Name = u.Name;
    o.Value1 = u.SecondText;
    o.Level = u.Level;
    o.ClassID = u.ClassId;
    o.Class = u.ClassStep;
    o.Value2 = u.Value218;
    o.HP = u.HP;
    o.MaxHP = u.MaxHP;
    o.MP = u.MP;
    o.MaxMP = u.MaxMP;
    o.Value3 = u.Value2C8;
    o.Value4 = u.Value2C4;
    Int64ToStruct(u.Exp, o.EXP);
    o.UserRank = u.Rank;
    o.Value5 = u.Value284;
    o.Value6 = u.Value28C;
    o.MaxCarryWeight = u.MaxCarryWeight;
    o.CarryWeight = u.CarryWeight;
    o.Value7 = u.Value224;
    o.Value8 = u.Value22C;
    o.Value9 = u.Value21C;
    o.Value10 = u.Value220;
    o.Value11 = u.Value228;
    o.Value12 = u.Value234;
    o.Value13 = u.Value238;
    o.Value14 = u.Value230;
    o.Value15 = u.Values1A4[0];
    o.Value16 = u.Values1A4[1];
    o.Value17 = u.Values1A4[2];
    o.Value18 = u.Values1A4[3];
    o.Value19 = u.Value19C;
    o.Value20 = u.Value1A0;
    o.Value21 = (FLOAT)u.Value1C4;
    o.Value22 = u.Value23C;
    o.Value23 = u.Values64[0];
    o.Value24 = u.Values64[1];
    o.Value25 = u.Values64[2];
    o.Value26 = u.Values64[3];
    o.Value27 = u.Values64[4];
    o.Value28 = u.Values64[5];
    o.Value29 = u.CriminalRate;
    o.Value30 = u.Value2B8;
    o.Value31 = u.Value2B4;
    o.Value32 = u.Value2E2;
    o.Value33 = u.Value2E0;
    // Only the lowest bit of each of these flags is kept, so the scripts see 0 or 1: a stored 3
    // gives 1 and a stored 2 gives 0.
    o.IsHero = u.IsHero & 1;
    o.Value34 = u.Value2F8 & 1;
    o.IsNpc = u.IsNpc & 1;
    o.IsPet = u.IsPet & 1;
    o.CanBeAttacked = u.CanBeAttacked & 1;
    // Without a pawn the location is left alone, so out keeps whatever the caller had in it.
    if (const AActor* pawn = u.Pawn) o.Location = pawn->Location;
    unguard;
}
