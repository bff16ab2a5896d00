// Game-data texts: ids from the server turned into words, icon names and shown values from the
// engine's static game data. Nothing here changes state. Tables indexed by a server's value
// answer the neutral value (null, -1, 0 or the base) outside their range.
#include "KConsoleWnd.h"

#include "FQxGameData.h"
#include "KMagicSkillDataManager.h"
#include "KQuestDataManager.h"
#include "KWndUtil.h"
#include "NetworkInterface.h"
#include "User.h"

#include <climits>

namespace {

// Answers null while the game data is not there, so each text built on it can be null even for a
// known value.
const TCHAR* SystemString(INT index) { return GQxGameData ? GQxGameData->GetSystemString(index) : nullptr; }

// The system string of entry value - first of a list, or null outside it.
const TCHAR* FromList(const INT* list, INT count, INT value, INT first) {
    // The value is shifted so that the list's first entry sits at 0. Weapon type 8 in a list
    // starting at 1 gives i = 7, the eighth entry; type 0 gives -1 and no text.
    const INT i = value - first;
    return i >= 0 && i < count ? SystemString(list[i]) : nullptr;
}
// Takes the length from the array itself, so adding a string number to a table needs no count
// changed elsewhere.
template <INT N>
const TCHAR* FromList(const INT (&list)[N], INT value, INT first) {
    return FromList(list, N, value, first);
}

const TCHAR* const GGradeWords[] = {u"none", u"graded", u"gradec", u"gradeb", u"gradea", u"grades"};
// Kept by hand: it must not exceed the number of words above, as GetItemGradeString relies on it
// alone to stay inside the array.
constexpr INT GGradeCount = 6;

// Class ids by class group 1 to 15; every other id is in group 0.
struct FClassGroup {
    INT Group;
    // The list does not own its ids. Their backing array lives as long as the entry it
    // initialises, here the whole program; a copied entry would still point at the original's ids.
    std::initializer_list<INT> Ids;
};
// No id stands in two groups. Groups 9 to 15 hold the ids 88 to 118 and mirror groups 0 to 6 in
// the same order, which GetClassStr relies on when it subtracts 9.
const FClassGroup GClassGroups[] = {
    {1, {9, 24, 37}},
    {2, {5, 6, 20, 33}},
    {3, {21, 34}},
    {4, {12, 13, 27, 40}},
    {5, {16, 17, 30, 43, 51, 52}},
    {6, {14, 28, 41}},
    {7, {0, 1, 4, 7, 18, 19, 22, 31, 32, 35, 44, 45, 47, 53, 54, 56}},
    {8, {10, 11, 15, 25, 26, 29, 38, 39, 42, 49, 50}},
    {9, {88, 89, 93, 101, 108, 113, 114, 117, 118}},
    {10, {92, 102, 109}},
    {11, {90, 91, 99, 106}},
    {12, {100, 107}},
    {13, {94, 95, 103, 110}},
    {14, {97, 98, 105, 112, 115, 116}},
    {15, {96, 104, 111}},
};

// The answer is 0 to 15 for whatever id comes in, and GetClassIconName indexes its icons with it
// unchecked. A new group therefore needs an icon too.
INT ClassGroup(INT classID) {
    for (const FClassGroup& g : GClassGroups)
        for (INT id : g.Ids)
            if (id == classID) return g.Group;
    return 0;
}

// Indexed by class group, so the order matters: group 0 takes the first icon, groups 7 and 8 take
// "1_1" and "1_2", and groups 9 to 15 take the names ending in "_3".
const TCHAR* const GClassIcons[16] = {
    u"QxUI_Tz3.PartyWnd.party_styleicon1",   u"QxUI_Tz3.PartyWnd.party_styleicon2",
    u"QxUI_Tz3.PartyWnd.party_styleicon3",   u"QxUI_Tz3.PartyWnd.party_styleicon4",
    u"QxUI_Tz3.PartyWnd.party_styleicon5",   u"QxUI_Tz3.PartyWnd.party_styleicon6",
    u"QxUI_Tz3.PartyWnd.party_styleicon7",   u"QxUI_Tz3.PartyWnd.party_styleicon1_1",
    u"QxUI_Tz3.PartyWnd.party_styleicon1_2", u"QxUI_Tz3.PartyWnd.party_styleicon1_3",
    u"QxUI_Tz3.PartyWnd.party_styleicon2_3", u"QxUI_Tz3.PartyWnd.party_styleicon3_3",
    u"QxUI_Tz3.PartyWnd.party_styleicon4_3", u"QxUI_Tz3.PartyWnd.party_styleicon5_3",
    u"QxUI_Tz3.PartyWnd.party_styleicon6_3", u"QxUI_Tz3.PartyWnd.party_styleicon7_3",
};

// Class steps of the class ids 0 to 57.
const INT GFirstStepClasses[] = {0, 10, 18, 25, 31, 38, 44, 49, 53};
// Together with the list above this holds exactly the ids of class groups 7 and 8. An id from 0 to
// 57 in neither list counts as step 3, so a forgotten entry shows up as a wrong step, not as -1.
const INT GSecondStepClasses[] = {1, 4, 7, 11, 15, 19, 22, 26, 29, 32, 35, 39, 42, 45, 47, 50, 54, 56};

template <INT N>
UBOOL Contains(const INT (&list)[N], INT value) {
    for (INT v : list)
        if (v == value) return 1;
    return 0;
}

// Enchant factors of the shown damage and defence by crystal grade 0 to 5; a grade outside
// answers factor 0 (the base value alone).
using FGradeTable = INT[6];
// Used for weapon types 5 and 8, and for types 1 and 2 when the slot mask is 0x4000. The index is
// the grade, and the entry is what one counted enchant step adds.
const FGradeTable GDamageA = {0, 2, 4, 4, 5, 6};
const FGradeTable GDamageB = {0, 2, 3, 3, 4, 5};
const FGradeTable GDamageC = {0, 4, 6, 6, 8, 10};
const FGradeTable GMagicDamage = {0, 2, 3, 3, 3, 4};
const FGradeTable GArmorDefense = {0, 1, 1, 1, 1, 1};

INT GradeFactor(const FGradeTable& table, INT grade) { return grade >= 0 && grade < 6 ? table[grade] : 0; }

// The table of a weapon type (null: factor 0).
const FGradeTable* DamageTable(INT weaponType, INT slotMask, const FGradeTable& a, const FGradeTable& b,
                               const FGradeTable& c) {
    // The types are numbered as in GetWeaponTypeString, 1 to 8, and each of them has a table. Only
    // types 1 and 2 look at the slot mask, which must equal 0x4000 exactly.
    switch (weaponType) {
        case 1:
        case 2: return slotMask == 0x4000 ? &a : &b;
        case 3:
        case 4:
        case 7: return &b;
        case 5:
        case 8: return &a;
        case 6: return &c;
        default: return nullptr;
    }
}

// Shared by physical and magical damage, which differ only in the three tables they pass.
INT ShownDamage(INT weaponType, INT slotMask, INT grade, INT enchant, INT base, const FGradeTable& a,
                const FGradeTable& b, const FGradeTable& c) {
    const FGradeTable* table = DamageTable(weaponType, slotMask, a, b, c);
    const INT factor = table ? GradeFactor(*table, grade) : 0;
    // Type 1 with mask 0x4000, grade 5 and enchant 5 in the physical tables: the enchant counts as
    // 7, the factor is 6, so 42 is added to the base. With another mask the factor is 5 and 35 is
    // added.
    return base + KConsoleWnd::GetWeaponEnchantedNum(enchant) * factor;
}

// A text field of the first defined castle entry, of the action entry, of the item record (no
// record for a negative id); null without the entry.
const TCHAR* CastleText(INT castleID, FString FQxCastleData::*field) {
    // The member pointer picks the field, so one lookup with one null check serves all three
    // castle texts.
    const FQxCastleData* castle = GQxGameData ? GQxGameData->GetCastleData(castleID) : nullptr;
    return castle ? *(castle->*field) : nullptr;
}
const TCHAR* ActionText(INT actionID, FString FQxActionData::*field) {
    const FQxActionData* action = GQxGameData ? GQxGameData->GetActionData(actionID) : nullptr;
    return action ? *(action->*field) : nullptr;
}
const TCHAR* ItemText(INT classID, FString GameDataItemRecord::*field) {
    // Id 0 is looked up like any other here; only HasItemAdditionalName turns it away.
    const GameDataItemRecord* item = classID >= 0 && GQxGameData ? GQxGameData->GetItemRecord(classID) : nullptr;
    return item ? *(item->*field) : nullptr;
}

}  // namespace

const TCHAR* KConsoleWnd::GetWeaponTypeString(INT weaponType) {
    static const INT strings[] = {43, 44, 45, 46, 47, 48, 49, 504};
    return FromList(strings, weaponType, 1);
}

const TCHAR* KConsoleWnd::GetAttackSpeedString(INT speed) {
    // The limits must stay in rising order, since the first one above the speed decides: 259 gives
    // string 310, 260 gives 309, and 406 or more gives 306. Every speed gets a string number,
    // negative ones included.
    if (speed < 260) return SystemString(310);
    if (speed < 309) return SystemString(309);
    if (speed < 352) return SystemString(308);
    if (speed < 406) return SystemString(307);
    return SystemString(306);
}

const TCHAR* KConsoleWnd::GetCastleName(INT castleID) { return CastleText(castleID, &FQxCastleData::Text1); }
const TCHAR* KConsoleWnd::GetCastleText2(INT castleID) { return CastleText(castleID, &FQxCastleData::Text2); }
const TCHAR* KConsoleWnd::GetCastleText3(INT castleID) { return CastleText(castleID, &FQxCastleData::Text3); }

// A class id from the server so large that its string number passes the top of INT has no text.
const TCHAR* KConsoleWnd::GetClassType(INT classID) {
    if (classID < 0) return nullptr;
    // Two runs of string numbers: id 87 gives 334, id 88 gives 1159. Ids 58 to 87 get a number
    // here although GetClassStep knows no step for them.
    if (classID <= 87) return SystemString(247 + classID);
    return classID <= INT_MAX - 1071 ? SystemString(1071 + classID) : nullptr;
}

const TCHAR* KConsoleWnd::GetManorName(INT manorID) {
    static const INT strings[] = {1049, 1052, 1053, 1057, 1060, 1059, 1248, 1247, 1056};
    const TCHAR* name = FromList(strings, manorID, 1);
    // Unlike the castle names, this answer is never null, so a caller cannot detect an unknown
    // manor by a null test.
    return name ? name : u"";
}

const TCHAR* KConsoleWnd::GetZoneNameWithZoneID(INT zoneID) {
    // Zone 1 gives string 1048 and zone 13 gives 1060. Zone 8 is left out on purpose of the two
    // ranges and answers null, and zones 14, 15 and 100 do not follow the formula.
    if (zoneID >= 1 && zoneID <= 7) return SystemString(1047 + zoneID);
    if (zoneID >= 9 && zoneID <= 13) return SystemString(1047 + zoneID);
    if (zoneID == 14) return SystemString(1247);
    if (zoneID == 15) return SystemString(1248);
    if (zoneID == 100) return SystemString(1443);
    return nullptr;
}

const TCHAR* KConsoleWnd::GetLootingMethodName(INT method) {
    static const INT strings[] = {487, 488, 798, 799, 800};
    return FromList(strings, method, 0);
}

FString KConsoleWnd::GetUserRankString(INT rank) {
    // The numbers are not consecutive: rank 1 gives 1386 but rank 2 gives 1388. A list is needed
    // rather than an offset.
    static const INT strings[] = {1385, 1386, 1388, 1389, 1390, 1391, 1392, 1393, 1394};
    const TCHAR* text = FromList(strings, rank, 0);
    return text ? FString(text) : FString();
}

INT KConsoleWnd::GetClassGroup(INT classID) { return ClassGroup(classID); }

const TCHAR* KConsoleWnd::GetClassStr(INT classID) {
    const INT group = ClassGroup(classID);
    if (group == 7) return SystemString(175);
    if (group == 8) return SystemString(176);
    // Groups 9 to 15 share the words of groups 0 to 6. Id 92 is in group 10, so it gets 874 + 1 =
    // 875, the same as id 9 in group 1.
    return SystemString(874 + (group <= 6 ? group : group - 9));
}

const TCHAR* KConsoleWnd::GetClassIconName(INT classID) { return GClassIcons[ClassGroup(classID)]; }

const TCHAR* KConsoleWnd::GetItemGradeString(INT grade) {
    // Starts at 1, so grade 0 answers null and the table's "none" is not handed out.
    return grade >= 1 && grade < GGradeCount ? GGradeWords[grade] : nullptr;
}

const TCHAR* KConsoleWnd::GetActionIcon(INT actionID) { return ActionText(actionID, &FQxActionData::IconName); }
const TCHAR* KConsoleWnd::GetActionName(INT actionID) { return ActionText(actionID, &FQxActionData::Name); }
const TCHAR* KConsoleWnd::GetIconName(INT classID) { return ItemText(classID, &GameDataItemRecord::IconName); }
const TCHAR* KConsoleWnd::GetItemName(INT classID) { return ItemText(classID, &GameDataItemRecord::Name); }

const TCHAR* KConsoleWnd::GetMSIcon(INT id, INT level) { return KMagicSkillDataManager::GetInstance()->GetMSIcon(id, level); }
const TCHAR* KConsoleWnd::GetMSName(INT id, INT level) { return KMagicSkillDataManager::GetInstance()->GetMSName(id, level); }
const TCHAR* KConsoleWnd::GetMSItemDescription(INT id, INT level) {
    return KMagicSkillDataManager::GetInstance()->GetMSItemDescription(id, level);
}
UBOOL KConsoleWnd::IsDeBuff(INT id, INT level) { return KMagicSkillDataManager::GetInstance()->IsDeBuff(id, level); }
UBOOL KConsoleWnd::IsToggleSkill(INT id, INT level) { return KMagicSkillDataManager::GetInstance()->IsToggleSkill(id, level); }
const TCHAR* KConsoleWnd::GetMSOperateType(INT id, INT level) {
    return KMagicSkillDataManager::GetInstance()->GetMSOperateType(id, level);
}
INT KConsoleWnd::GetMSHpConsume(INT id, INT level) { return KMagicSkillDataManager::GetInstance()->GetMSHpConsume(id, level); }
INT KConsoleWnd::GetMSMpConsume(INT id, INT level) { return KMagicSkillDataManager::GetInstance()->GetMSMpConsume(id, level); }
INT KConsoleWnd::GetMSCastRange(INT id, INT level) { return KMagicSkillDataManager::GetInstance()->GetMSCastRange(id, level); }

const TCHAR* KConsoleWnd::GetQuestDescrition(INT questID, INT level) {
    const FQxQuestData* quest = KQuestDataManager::GetInstance()->GetQuestData(questID, level);
    // An unknown quest gives an empty text, not null, so the result can be used as a string
    // directly.
    return quest ? *quest->Description : u"";
}

UBOOL KConsoleWnd::IsShowableJournalQuest(INT questID, INT level) {
    const FQxQuestData* quest = KQuestDataManager::GetInstance()->GetQuestData(questID, level);
    // A quest or level without data counts as not showable.
    return quest && quest->ShowJournal != 0;
}

UBOOL KConsoleWnd::IsShowableItemNumQuest(INT questID, INT level) {
    const FQxQuestData* quest = KQuestDataManager::GetInstance()->GetQuestData(questID, level);
    return quest && quest->ShowItemNum != 0;
}

const TCHAR* KConsoleWnd::GetCurrentZoneName() { return GQxGameData ? GQxGameData->GetCurrentZoneName() : nullptr; }
// The -1 can be passed on to GetZoneNameWithZoneID, which answers null for it.
INT KConsoleWnd::GetCurrentZoneID() { return GQxGameData ? GQxGameData->GetCurrentZoneID() : -1; }
INT KConsoleWnd::GetZoneID(FLOAT x, FLOAT y, FLOAT z) { return GQxGameData ? GQxGameData->GetZoneID(x, y, z) : -1; }

UBOOL KConsoleWnd::IsHPShowableNPC(INT npcID) {
    const FQxNpcData* npc = GQxGameData ? GQxGameData->GetNpcData(npcID) : nullptr;
    return npc && npc->ShowHP != 0;
}

// A kind or mask without a case leaves out as it was, so a caller that reuses the string must
// empty it first.
void KConsoleWnd::GetSlotTypeString(INT kind, INT slotMask, FString& out, INT armorType) {
    // The armour type word after " / "; the text ends with " / " for a type without a word.
    auto withArmorType = [&](INT index) {
        // Armour types 1, 2 and 3 give strings 245, 246 and 244, so the last one breaks the run.
        static const INT words[] = {245, 246, 244};
        const TCHAR* word = FromList(words, armorType, 1);
        out = FString(SystemString(index)) + u" / " + (word ? word : u"");
    };
    switch (kind) {
        case 0:
            if (slotMask == 0x80 || slotMask == 0x100) out = SystemString(242);
            else if (slotMask == 0x4000) out = SystemString(243);
            return;
        case 1:
            // The masks are compared whole: a mask with two bits set matches no case unless that
            // very value is listed.
            switch (slotMask) {
                case 0x1: out = SystemString(229); return;
                case 0x40: out = SystemString(230); return;
                case 0x80:
                case 0x100: out = SystemString(231); return;
                case 0x200: out = SystemString(232); return;
                case 0x1000: out = SystemString(233); return;
                case 0x2000: out = SystemString(234); return;
                case 0x400: withArmorType(235); return;
                case 0x800: withArmorType(236); return;
                case 0x8000: withArmorType(542); return;
                case 0x10000:
                case 0x40000:
                case 0x80000: out = SystemString(1024); return;
                default: return;
            }
        case 2: {
            // Here bits are tested, not whole values, because an earring (0x6) or ring (0x30) mask
            // may carry one or both bits of its pair. The first hit wins: 0xE gives 237, not 238.
            const INT low = slotMask & 0xFF;
            if (low & 0x6) out = SystemString(237);
            else if (low & 0x8) out = SystemString(238);
            else if (low & 0x30) out = SystemString(239);
            return;
        }
        case 3: out = SystemString(240); return;
        case 4: out = SystemString(241); return;
        default: return;
    }
}

INT KConsoleWnd::GetClassStep(INT classID) {
    // Must come first: id 60 is in neither list below and would otherwise end as step 3.
    if (classID < 0 || (classID >= 58 && classID <= 87) || classID > 118) return -1;
    if (classID >= 88) return 3;
    if (Contains(GFirstStepClasses, classID)) return 1;
    if (Contains(GSecondStepClasses, classID)) return 2;
    return 3;
}

// The step of the player's own class, or -1 while there is no player info.
INT KConsoleWnd::GetClassStep() const {
    const User* player = GetPlayerInfo();
    return player ? GetClassStep(player->ClassId) : -1;
}

void KConsoleWnd::MakeFullItemName(INT classID, FString& out) {
    const TCHAR* name = GetItemName(classID);
    // Without a name out keeps its old content; it is not cleared.
    if (!name) return;
    const TCHAR* additional = GetItemAdditionalName(classID);
    out = additional ? FString::Printf(u"%s-%s", name, additional) : FString(name);
}

UBOOL KConsoleWnd::HasItemAdditionalName(INT classID) { return classID != 0 && GetItemAdditionalName(classID) != nullptr; }

const TCHAR* KConsoleWnd::GetItemAdditionalName(INT classID) {
    const TCHAR* name = ItemText(classID, &GameDataItemRecord::AdditionalName);
    // A missing record, an empty text and the literal text "NAME_None" all count as no additional
    // name, so MakeFullItemName adds no hyphen for them.
    return name && *name && appStrcmp(name, u"NAME_None") != 0 ? name : nullptr;
}

// Each level above 3 counts twice: 3 stays 3, 4 counts as 5, 5 as 7. Both branches give 3 at level
// 3, so there is no jump.
INT KConsoleWnd::GetWeaponEnchantedNum(INT enchant) { return enchant <= 3 ? enchant : 2 * enchant - 3; }
// Each level above 3 counts three times: 4 counts as 6, 5 as 9.
INT KConsoleWnd::GetArmorEnchantedNum(INT enchant) { return enchant <= 3 ? enchant : 3 * enchant - 6; }

INT KConsoleWnd::GetPhysicalDamage(INT weaponType, INT slotMask, INT grade, INT enchant, INT base) {
    return ShownDamage(weaponType, slotMask, grade, enchant, base, GDamageA, GDamageB, GDamageC);
}

INT KConsoleWnd::GetMagicalDamage(INT weaponType, INT slotMask, INT grade, INT enchant, INT base) {
    // The same table fills all three places, so the slot mask changes nothing and the weapon type
    // matters only by being 1 to 8 or not.
    return ShownDamage(weaponType, slotMask, grade, enchant, base, GMagicDamage, GMagicDamage, GMagicDamage);
}

INT KConsoleWnd::GetArmorDefense(INT grade, INT enchant, INT base) {
    // Enchant 5 on grade 1 to 5 adds 9; on grade 0 the factor is 0 and the base stays.
    return base + GetArmorEnchantedNum(enchant) * GradeFactor(GArmorDefense, grade);
}

INT KConsoleWnd::GetEquipSlotIndex(INT slotMask, INT serverID) const {
    // A worn earring or ring is placed by the slot of its pair that holds it.
    // A slot that holds nothing (server id 0) places no item.
    const User* player = serverID != 0 ? GetPlayerInfo() : nullptr;
    if (player) {
        // The answer follows the slot where the item is actually worn, not which bit of the pair
        // is set.
        if (slotMask & 0x6) {
            if (player->EarringServerId[0] == serverID) return 8;
            if (player->EarringServerId[1] == serverID) return 9;
        }
        if (slotMask & 0x30) {
            if (player->RingServerId[0] == serverID) return 13;
            if (player->RingServerId[1] == serverID) return 14;
        }
    }
    // Pair masks are absent here, so an earring or ring that is not worn ends at -1. Slots 8, 9,
    // 13 and 14 belong to the pairs and must not be reused in this table.
    static const struct { INT Mask, Slot; } slots[] = {
        {0x1, 3},     {0x8, 4},      {0x40, 1},     {0x80, 5},    {0x100, 7},    {0x200, 10},
        {0x400, 6},   {0x800, 11},   {0x1000, 12},  {0x2000, 19}, {0x4000, 16},  {0x8000, 15},
        {0x10000, 0}, {0x20000, 17}, {0x40000, 2},  {0x80000, 18}};
    for (const auto& row : slots)
        if (row.Mask == slotMask) return row.Slot;
    return -1;
}
