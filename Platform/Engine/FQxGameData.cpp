/*
 * Holds the game data tables, fills them from JSON and answers look-ups by id, position or text.
 * LoadFromFolder empties the object and passes the content of the table files it finds to
 * LoadTable, which picks the loader by table name from TableList. The record loaders read entries
 * through a field table, check them and store them in a map under a unique key or in a list in
 * file order. Many look-ups return pointers into those members, so such a pointer must not be kept
 * across a load or Empty; Generation changes at both.
 */
#include "FQxGameData.h"

#include "FFileManager.h"
#include "FQxRecordReader.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using nlohmann::json;
using QxRecordReader::ReadRecord;

// The instance behind GQxGameData. The field tables below are also built during static
// initialisation, so a static initialiser in another file must not load tables through this
// pointer: they may not exist yet.
static FQxGameData GTheGameData;
FQxGameData* GQxGameData = &GTheGameData;

namespace {
// Rows of the tables whose records do not carry their own key.
struct FTextRow {
    INT ID = 0;
    FString Text;
};
// Derives from the stored type so that one field table can name ID beside the inherited members.
// The cast back to FQxSystemMsgData in the SystemMsg loader drops the ID, which lives on as the
// map key.
struct FSystemMsgRow : FQxSystemMsgData {
    INT ID = 0;
};
struct FCreditRow : FQxCreditData {
    INT Page = 0;
};

template <class Row> using TFields = std::vector<TRecordField<Row>>;

// No check beyond the field types.
struct FNoCheck {
    template <class Row> UBOOL operator()(const Row&, FString&) const { return 1; }
};

// Reads a list of objects into rows. required keys must be present in every entry; validate
// checks each row as a whole.
template <class Row, class Validate = FNoCheck>
UBOOL ReadRows(const json& doc, const TFields<Row>& fields, std::initializer_list<const char*> required, TArray<Row>& rows,
               FString& error, Validate validate = Validate()) {
    if (!doc.is_array()) {
        error = TEXT("the file must hold a list of records");
        return 0;
    }
    for (size_t i = 0; i < doc.size(); ++i) {
        const json& entry = doc[i];
        if (!entry.is_object()) {
            error = FString::Printf(TEXT("entry %d must be an object"), (INT)i);
            return 0;
        }
        // Only the presence of the key is tested: a key with the value null passes here and is
        // left for ReadRecord to judge.
        for (const char* key : required) {
            if (!entry.contains(key)) {
                error = FString::Printf(TEXT("entry %d: \"%s\" is missing"), (INT)i, *FString::FromUtf8(key));
                return 0;
            }
        }
        // A new row for each entry, so an absent key cannot take over a value from the entry
        // before.
        Row row;
        FString why;
        // The order matters: validate runs only after ReadRecord succeeded. Both put their reason
        // in why, which gets the entry number, counted from 0, in front.
        if (!ReadRecord(entry, fields, row, why) || !validate(row, why)) {
            error = FString::Printf(TEXT("entry %d: %s"), (INT)i, *why);
            return 0;
        }
        // Rows read before a bad entry stay in the array when the function returns 0, so callers
        // pass a local array and not the live table.
        rows.AddItem(row);
    }
    return 1;
}

// Puts rows into a map by key; a key given twice is an error (the second would hide the first).
template <class K, class Row, class V, class KeyOf, class ValueOf>
UBOOL FillMap(const TArray<Row>& rows, TMap<K, V>& out, KeyOf keyOf, ValueOf valueOf, FString& error) {
    // Filled apart from out, which is assigned only after the last row. With the keys 5, 7, 5 the
    // loop stops at entry 2 and out still holds the earlier table.
    TMap<K, V> map;
    for (INT i = 0; i < rows.Num(); ++i) {
        const K key = keyOf(rows(i));
        if (map.Contains(key)) {
            error = FString::Printf(TEXT("entry %d: its key is given twice"), i);
            return 0;
        }
        map.Set(key, valueOf(rows(i)));
    }
    out = map;
    return 1;
}

// Rows keyed by one of their own fields.
template <class T, class Map, class KeyOf, class Validate = FNoCheck>
UBOOL LoadKeyed(const json& doc, const TFields<T>& fields, std::initializer_list<const char*> required, KeyOf keyOf,
                Map& out, FString& error, Validate validate = Validate()) {
    // Two steps that both work on locals: ReadRows into rows, then FillMap into its own map. A bad
    // field, a failed validate or a repeated key therefore leaves out as it was.
    TArray<T> rows;
    if (!ReadRows(doc, fields, required, rows, error, validate)) return 0;
    return FillMap(rows, out, keyOf, [](const T& row) { return row; }, error);
}

// For tables kept in file order. Repeated records are not refused, and the look-ups that scan such
// a list return the first match, so an earlier record hides a later one with the same values.
template <class T, class Validate = FNoCheck>
UBOOL LoadList(const json& doc, const TFields<T>& fields, std::initializer_list<const char*> required, TArray<T>& out,
               FString& error, Validate validate = Validate()) {
    TArray<T> rows;
    if (!ReadRows(doc, fields, required, rows, error, validate)) return 0;
    out = rows;
    return 1;
}

UBOOL LoadTexts(const json& doc, TMap<INT, FString>& out, FString& error) {
    static const TFields<FTextRow> fields = {{"ID", &FTextRow::ID}, {"Text", &FTextRow::Text}};
    TArray<FTextRow> rows;
    if (!ReadRows(doc, fields, {"ID", "Text"}, rows, error)) return 0;
    return FillMap(rows, out, [](const FTextRow& r) { return r.ID; }, [](const FTextRow& r) { return r.Text; }, error);
}

// Compares only the lengths: three ids with two counts fail, two empty lists pass.
UBOOL PairedLists(INT a, INT b, const TCHAR* what, FString& why) {
    if (a == b) return 1;
    why = FString::Printf(TEXT("%s: every id needs one count"), what);
    return 0;
}

// Field tables of the records: the JSON key is the member's name.
const TFields<FQxItemDataBase> GItemFields = {
    {"ClassID", &FQxItemDataBase::ClassID}, {"Name", &FQxItemDataBase::Name},
    {"AdditionalName", &FQxItemDataBase::AdditionalName}, {"IconName", &FQxItemDataBase::IconName},
    {"Description", &FQxItemDataBase::Description}};
// One key differs from its member here: "ClassID" fills ClassId. IconNameEx and RefinedIconName
// are not listed because they are fixed arrays, which LoadItems fills through ReadIconList.
const TFields<GameDataItemRecord> GItemRecordFields = {
    {"ClassID", &GameDataItemRecord::ClassId}, {"Kind", &GameDataItemRecord::Kind},
    {"IconName", &GameDataItemRecord::IconName}, {"Name", &GameDataItemRecord::Name},
    {"AdditionalName", &GameDataItemRecord::AdditionalName},
    {"Description", &GameDataItemRecord::Description}, {"PopMsgNum", &GameDataItemRecord::PopMsgNum},
    {"Durability", &GameDataItemRecord::Durability}, {"Weight", &GameDataItemRecord::Weight},
    {"MaterialType", &GameDataItemRecord::MaterialType}, {"ConsumeType", &GameDataItemRecord::ConsumeType},
    {"SubType", &GameDataItemRecord::SubType}, {"OtherCrystalType", &GameDataItemRecord::OtherCrystalType},
    {"RandomDamage", &GameDataItemRecord::RandomDamage}, {"PhysicalDamage", &GameDataItemRecord::PhysicalDamage},
    {"MagicalDamage", &GameDataItemRecord::MagicalDamage}, {"WeaponType", &GameDataItemRecord::WeaponType},
    {"WeaponCrystalType", &GameDataItemRecord::WeaponCrystalType}, {"Critical", &GameDataItemRecord::Critical},
    {"HitModify", &GameDataItemRecord::HitModify}, {"WeaponAvoidModify", &GameDataItemRecord::WeaponAvoidModify},
    {"ShieldDefense", &GameDataItemRecord::ShieldDefense}, {"ShieldDefenseRate", &GameDataItemRecord::ShieldDefenseRate},
    {"AttackSpeed", &GameDataItemRecord::AttackSpeed}, {"MpConsume", &GameDataItemRecord::MpConsume},
    {"SoulshotCount", &GameDataItemRecord::SoulshotCount}, {"SpiritshotCount", &GameDataItemRecord::SpiritshotCount},
    {"ArmorType", &GameDataItemRecord::ArmorType}, {"ArmorCrystalType", &GameDataItemRecord::ArmorCrystalType},
    {"ArmorAvoidModify", &GameDataItemRecord::ArmorAvoidModify}, {"PhysicalDefense", &GameDataItemRecord::PhysicalDefense},
    {"MagicalDefense", &GameDataItemRecord::MagicalDefense}, {"MpBonus", &GameDataItemRecord::MpBonus},
    {"Crystallizable", &GameDataItemRecord::Crystallizable}, {"BodyPart", &GameDataItemRecord::BodyPart},
    {"WeaponHoldType", &GameDataItemRecord::WeaponHoldType}, {"WeaponOption", &GameDataItemRecord::WeaponOption}};

// The icon lists of the static item record: "IconNameEx" (four) and "RefinedIconName" (five).
template <INT N> UBOOL ReadIconList(const json& entry, const char* key, FString (&out)[N], FString& why) {
    // The key is optional: without it the array keeps the values it came with. N is taken from the
    // member's own array size, so the limit follows a change to the record.
    auto it = entry.find(key);
    if (it == entry.end()) return 1;
    TArray<FString> names;
    // The reader's own reason in why is overwritten, so a wrong type and a list that is too long
    // give the same message. For N = 4, five names fail, while two names fill out[0] and out[1]
    // and leave the other two alone.
    if (!QxRecordReader::ReadTextList(*it, names, why) || names.Num() > N) {
        why = FString::Printf(TEXT("\"%s\" must be a list of at most %d texts"), *FString::FromUtf8(key), N);
        return 0;
    }
    for (INT i = 0; i < names.Num(); ++i) out[i] = names(i);
    return 1;
}

// The item file fills the item texts and the static item records, one entry each.
UBOOL LoadItems(FQxGameData& d, const json& doc, FString& error) {
    TArray<FQxItemDataBase> texts;
    if (!ReadRows(doc, GItemFields, {"ClassID"}, texts, error)) return 0;
    TArray<GameDataItemRecord> records;
    if (!ReadRows(doc, GItemRecordFields, {"ClassID"}, records, error)) return 0;
    // ReadRows adds exactly one row per entry, in order, or fails, so records(i) belongs to
    // doc[i]. Skipping an entry in ReadRows would pair icon lists with the wrong items.
    for (INT i = 0; i < records.Num(); ++i) {
        FString why;
        if (!ReadIconList(doc[(size_t)i], "IconNameEx", records(i).IconNameEx, why) ||
            !ReadIconList(doc[(size_t)i], "RefinedIconName", records(i).RefinedIconName, why)) {
            error = FString::Printf(TEXT("entry %d: %s"), i, *why);
            return 0;
        }
    }
    // Both maps are complete before either member of d is assigned, so Items and ItemRecords
    // change together or not at all.
    TMap<INT, FQxItemDataBase> items;
    TMap<INT, GameDataItemRecord> itemRecords;
    if (!FillMap(texts, items, [](const FQxItemDataBase& r) { return r.ClassID; }, [](const FQxItemDataBase& r) { return r; }, error) ||
        !FillMap(records, itemRecords, [](const GameDataItemRecord& r) { return r.ClassId; },
                 [](const GameDataItemRecord& r) { return r; }, error))
        return 0;
    d.Items = items;
    d.ItemRecords = itemRecords;
    return 1;
}

const TFields<FQxItemSetData> GItemSetFields = {
    {"SetID", &FQxItemSetData::SetID}, {"ListIDs", &FQxItemSetData::ListIDs}, {"Effects", &FQxItemSetData::Effects},
    {"EnchantCount", &FQxItemSetData::EnchantCount}, {"EnchantEffect", &FQxItemSetData::EnchantEffect}};
const TFields<FQxVariationData> GVariationFields = {{"OptionID", &FQxVariationData::OptionID},
                                                    {"Quality", &FQxVariationData::Quality},
                                                    {"Descriptions", &FQxVariationData::Descriptions}};
const TFields<FQxVariationEffectData> GVariationEffectFields = {{"Effect1", &FQxVariationEffectData::Effect1},
                                                                {"Effect2", &FQxVariationEffectData::Effect2},
                                                                {"Text", &FQxVariationEffectData::Text}};
const TFields<FQxRecipeData> GRecipeFields = {
    {"Index", &FQxRecipeData::Index}, {"ClassID", &FQxRecipeData::ClassID}, {"Level", &FQxRecipeData::Level},
    {"ProductID", &FQxRecipeData::ProductID}, {"ProductCount", &FQxRecipeData::ProductCount},
    {"MpConsume", &FQxRecipeData::MpConsume}, {"SuccessRate", &FQxRecipeData::SuccessRate},
    {"MaterialIDs", &FQxRecipeData::MaterialIDs}, {"MaterialCounts", &FQxRecipeData::MaterialCounts}};
const TFields<FQxHennaData> GHennaFields = {{"HennaID", &FQxHennaData::HennaID}, {"Name", &FQxHennaData::Name},
                                            {"IconName", &FQxHennaData::IconName},
                                            {"AdditionalName", &FQxHennaData::AdditionalName},
                                            {"Description", &FQxHennaData::Description}};
const TFields<FQxMagicSkillData> GSkillFields = {
    {"Name", &FQxMagicSkillData::Name}, {"Description", &FQxMagicSkillData::Description},
    {"SkillID", &FQxMagicSkillData::SkillID}, {"Level", &FQxMagicSkillData::Level},
    {"OperateType", &FQxMagicSkillData::OperateType}, {"MpConsume", &FQxMagicSkillData::MpConsume},
    {"HpConsume", &FQxMagicSkillData::HpConsume}, {"CastRange", &FQxMagicSkillData::CastRange},
    {"SecondKind", &FQxMagicSkillData::SecondKind}, {"Value1", &FQxMagicSkillData::Value1}, {"Value2", &FQxMagicSkillData::Value2},
    {"Flag1", &FQxMagicSkillData::Flag1}, {"Value4", &FQxMagicSkillData::Value4},
    {"Name1", &FQxMagicSkillData::Name1}, {"Name2", &FQxMagicSkillData::Name2},
    {"IconName", &FQxMagicSkillData::IconName}, {"IsDebuff", &FQxMagicSkillData::IsDebuff},
    {"IsEnchant", &FQxMagicSkillData::IsEnchant}, {"EnchantName", &FQxMagicSkillData::EnchantName},
    {"Text2", &FQxMagicSkillData::Text2}, {"Value8", &FQxMagicSkillData::Value8},
    {"EnchantSkillLevel", &FQxMagicSkillData::EnchantSkillLevel}, {"Value9", &FQxMagicSkillData::Value9},
    {"Value10", &FQxMagicSkillData::Value10}, {"DisplayName", &FQxMagicSkillData::DisplayName},
    {"HitTime", &FQxMagicSkillData::HitTime}, {"CastFlag", &FQxMagicSkillData::CastFlag},
    {"EffectName", &FQxMagicSkillData::EffectName}};
const TFields<FQxMSCommandData> GSkillCommandFields = {{"SkillID", &FQxMSCommandData::SkillID},
                                                       {"Command", &FQxMSCommandData::Command}};
const TFields<FQxQuestData> GQuestFields = {
    {"QuestID", &FQxQuestData::QuestID}, {"Level", &FQxQuestData::Level}, {"Valid", &FQxQuestData::Valid},
    {"Name", &FQxQuestData::Name}, {"JournalName", &FQxQuestData::JournalName},
    {"TargetLoc", &FQxQuestData::TargetLoc}, {"MinLevel", &FQxQuestData::MinLevel},
    {"MaxLevel", &FQxQuestData::MaxLevel}, {"QuestType", &FQxQuestData::QuestType},
    {"TargetName", &FQxQuestData::TargetName}, {"MinimapOnly", &FQxQuestData::MinimapOnly},
    {"StartNpcID", &FQxQuestData::StartNpcID}, {"StartNpcLoc", &FQxQuestData::StartNpcLoc},
    {"Requirement", &FQxQuestData::Requirement}, {"Intro", &FQxQuestData::Intro},
    {"Description", &FQxQuestData::Description}, {"ClearedQuest", &FQxQuestData::ClearedQuest},
    {"Zone", &FQxQuestData::Zone}, {"ShowJournal", &FQxQuestData::ShowJournal},
    {"ShowItemNum", &FQxQuestData::ShowItemNum}, {"ItemIDs", &FQxQuestData::ItemIDs},
    {"ItemCounts", &FQxQuestData::ItemCounts}};
const TFields<FQxNpcData> GNpcFields = {{"NpcID", &FQxNpcData::NpcID}, {"Name", &FQxNpcData::Name},
                                        {"Properties", &FQxNpcData::Properties}, {"ShowHP", &FQxNpcData::ShowHP},
                                        {"PawnClassName", &FQxNpcData::PawnClassName}, {"MeshName", &FQxNpcData::MeshName}};
const TFields<FQxHuntingZoneData> GHuntingZoneFields = {
    {"ID", &FQxHuntingZoneData::ID}, {"Type", &FQxHuntingZoneData::Type},
    {"MinLevel", &FQxHuntingZoneData::MinLevel}, {"MaxLevel", &FQxHuntingZoneData::MaxLevel},
    {"Location", &FQxHuntingZoneData::Location}, {"Description", &FQxHuntingZoneData::Description},
    {"Name", &FQxHuntingZoneData::Name}, {"Zone", &FQxHuntingZoneData::Zone}};
const TFields<FQxRaidData> GRaidFields = {
    {"ID", &FQxRaidData::ID}, {"MonsterID", &FQxRaidData::MonsterID}, {"MonsterLevel", &FQxRaidData::MonsterLevel},
    {"MonsterZone", &FQxRaidData::MonsterZone}, {"Location", &FQxRaidData::Location},
    {"Description", &FQxRaidData::Description}};
// Min and Max are the corners of the box that GetZoneID tests; Min must not exceed Max on any
// axis, or the zone is never found by position.
const TFields<FQxZoneData> GZoneFields = {{"ZoneID", &FQxZoneData::ZoneID},
                                          {"Name", &FQxZoneData::Name},
                                          {"Min", &FQxZoneData::Min},
                                          {"Max", &FQxZoneData::Max},
                                          {"MapButtonX", &FQxZoneData::MapButtonX},
                                          {"MapButtonY", &FQxZoneData::MapButtonY},
                                          {"TownMapOriginX", &FQxZoneData::TownMapOriginX},
                                          {"TownMapOriginY", &FQxZoneData::TownMapOriginY},
                                          {"TownMapWidth", &FQxZoneData::TownMapWidth},
                                          {"TownMapHeight", &FQxZoneData::TownMapHeight},
                                          {"TownMapScale", &FQxZoneData::TownMapScale},
                                          {"TownMapName", &FQxZoneData::TownMapName}};
const TFields<FQxCastleData> GCastleFields = {{"Defined", &FQxCastleData::Defined}, {"CastleID", &FQxCastleData::CastleID},
                                              {"Text1", &FQxCastleData::Text1}, {"Text2", &FQxCastleData::Text2},
                                              {"Text3", &FQxCastleData::Text3}};
const TFields<FSystemMsgRow> GSystemMsgFields = {
    {"ID", &FSystemMsgRow::ID}, {"Defined", &FSystemMsgRow::Defined}, {"Text", &FSystemMsgRow::Text},
    {"DisplayType", &FSystemMsgRow::DisplayType}, {"Color", &FSystemMsgRow::Color},
    {"Sound", &FSystemMsgRow::Sound}, {"Sound2", &FSystemMsgRow::Sound2}, {"Values", &FSystemMsgRow::Values},
    {"Texts", &FSystemMsgRow::Texts}};
const TFields<FQxGameTipData> GGameTipFields = {{"Value1", &FQxGameTipData::Value1}, {"Value2", &FQxGameTipData::Value2},
                                                {"Value3", &FQxGameTipData::Value3}, {"Flag", &FQxGameTipData::Flag},
                                                {"Text", &FQxGameTipData::Text}};
const TFields<FCreditRow> GCreditFields = {{"Page", &FCreditRow::Page}, {"HtmlFile", &FCreditRow::HtmlFile},
                                           {"Texture", &FCreditRow::Texture}, {"Duration", &FCreditRow::Duration},
                                           {"Position", &FCreditRow::Position}};
const TFields<FQxActionData> GActionFields = {
    {"Leading", &FQxActionData::Leading}, {"ActionID", &FQxActionData::ActionID}, {"Type", &FQxActionData::Type},
    {"IDs", &FQxActionData::IDs}, {"Name", &FQxActionData::Name}, {"IconName", &FQxActionData::IconName},
    {"Description", &FQxActionData::Description}, {"SocialAction", &FQxActionData::SocialAction}};
const TFields<FQxCommandData> GCommandFields = {{"Number", &FQxCommandData::Number}, {"Command", &FQxCommandData::Command},
                                                {"Action", &FQxCommandData::Action},
                                                {"ActionID", &FQxCommandData::ActionID}};

// What a table entry must supply: fill a member of the given FQxGameData and return 1, or return 0
// with the reason in the last argument, which LoadTable logs. LoadItems fits as it stands; the
// others are wrapped in lambdas.
typedef std::function<UBOOL(FQxGameData&, const json&, FString&)> FTableLoader;
struct FTableEntry {
    const TCHAR* Name;
    FTableLoader Load;
};

// Every table that a file fills: its file is GameData\<Name>.json.
const std::vector<FTableEntry>& TableList() {
    // Built on the first call and shared afterwards. The order is the load order of LoadFromFolder
    // and the order of GetTableNames, but no loader reads another's table, so it carries no
    // dependency.
    static const std::vector<FTableEntry> tables = {
        {TEXT("SystemMsg"),
         [](FQxGameData& d, const json& j, FString& e) {
             TArray<FSystemMsgRow> rows;
             // The casts to UBOOL keep the return types of this lambda identical, which C++
             // demands when the type is deduced.
             if (!ReadRows(j, GSystemMsgFields, {"ID"}, rows, e)) return (UBOOL)0;
             // GetSystemMsgData rejects indexes outside this range, so a message with such an ID
             // could not be looked up; it is refused at load time instead, before the map is
             // touched.
             for (INT i = 0; i < rows.Num(); ++i)
                 if (rows(i).ID < 0 || rows(i).ID >= FQxGameData::MAX_SYSTEM_MESSAGES) {
                     e = FString::Printf(TEXT("entry %d: \"ID\" must be 0 to %d"), i, FQxGameData::MAX_SYSTEM_MESSAGES - 1);
                     return (UBOOL)0;
                 }
             return FillMap(rows, d.SystemMessages, [](const FSystemMsgRow& r) { return r.ID; },
                            [](const FSystemMsgRow& r) { return (FQxSystemMsgData)r; }, e);
         }},
        {TEXT("SystemString"), [](FQxGameData& d, const json& j, FString& e) { return LoadTexts(j, d.SystemStrings, e); }},
        {TEXT("Item"), LoadItems},
        {TEXT("ItemSet"),
         [](FQxGameData& d, const json& j, FString& e) {
             return LoadKeyed(j, GItemSetFields, {"SetID"}, [](const FQxItemSetData& r) { return r.SetID; }, d.ItemSets, e,
                              [](const FQxItemSetData& r, FString& why) {
                                  // Limits the lists only upwards: a set with fewer than three
                                  // parts is accepted, and the getters return an empty text for
                                  // the missing ones. The two lists may differ in length.
                                  if (r.ListIDs.Num() <= 3 && r.Effects.Num() <= 3) return (UBOOL)1;
                                  why = TEXT("a set has at most three parts");
                                  return (UBOOL)0;
                              });
         }},
        {TEXT("Variation"),
         [](FQxGameData& d, const json& j, FString& e) {
             return LoadKeyed(j, GVariationFields, {"OptionID"}, [](const FQxVariationData& r) { return r.OptionID; },
                              d.Variations, e, [](const FQxVariationData& r, FString& why) {
                                  if (r.Descriptions.Num() <= 3) return (UBOOL)1;
                                  why = TEXT("an option has at most three description lines");
                                  return (UBOOL)0;
                              });
         }},
        {TEXT("VariationEffect"),
         [](FQxGameData& d, const json& j, FString& e) {
             // The look-up key is the pair Effect1 and Effect2, which GetVariationEffectData
             // searches for. A pair given twice loads without an error and the first record is
             // used.
             return LoadList(j, GVariationEffectFields, {"Effect1", "Effect2"}, d.VariationEffects, e);
         }},
        {TEXT("Recipe"),
         [](FQxGameData& d, const json& j, FString& e) {
             // Only ClassID is required, and it may repeat with different Levels;
             // GetRecipeDataBy2Condition tells such records apart by both values.
             return LoadList(j, GRecipeFields, {"ClassID"}, d.Recipes, e, [](const FQxRecipeData& r, FString& why) {
                 return PairedLists(r.MaterialIDs.Num(), r.MaterialCounts.Num(), TEXT("materials"), why);
             });
         }},
        {TEXT("Henna"),
         [](FQxGameData& d, const json& j, FString& e) {
             return LoadKeyed(j, GHennaFields, {"HennaID"}, [](const FQxHennaData& r) { return r.HennaID; }, d.Hennas, e);
         }},
        {TEXT("Skill"),
         [](FQxGameData& d, const json& j, FString& e) {
             // The key combines SkillID and Level, so skill 3 may appear once with level 1 and
             // once with level 2, but a second record for the same skill and level fails the whole
             // table.
             return LoadKeyed(j, GSkillFields, {"SkillID", "Level"},
                              [](const FQxMagicSkillData& r) { return FQxGameData::MakeKey(r.SkillID, r.Level); }, d.Skills, e);
         }},
        {TEXT("SkillCommand"),
         [](FQxGameData& d, const json& j, FString& e) {
             return LoadList(j, GSkillCommandFields, {"SkillID", "Command"}, d.SkillCommands, e);
         }},
        {TEXT("Quest"),
         [](FQxGameData& d, const json& j, FString& e) {
             return LoadKeyed(j, GQuestFields, {"QuestID", "Level"},
                              [](const FQxQuestData& r) { return FQxGameData::MakeKey(r.QuestID, r.Level); }, d.Quests, e,
                              [](const FQxQuestData& r, FString& why) {
                                  return PairedLists(r.ItemIDs.Num(), r.ItemCounts.Num(), TEXT("quest items"), why);
                              });
         }},
        {TEXT("Npc"),
         [](FQxGameData& d, const json& j, FString& e) {
             return LoadKeyed(j, GNpcFields, {"NpcID"}, [](const FQxNpcData& r) { return r.NpcID; }, d.Npcs, e);
         }},
        {TEXT("StaticObject"), [](FQxGameData& d, const json& j, FString& e) { return LoadTexts(j, d.StaticObjectNames, e); }},
        {TEXT("HuntingZone"),
         [](FQxGameData& d, const json& j, FString& e) {
             return LoadKeyed(j, GHuntingZoneFields, {"ID"}, [](const FQxHuntingZoneData& r) { return r.ID; }, d.HuntingZones, e);
         }},
        {TEXT("Raid"),
         [](FQxGameData& d, const json& j, FString& e) {
             return LoadKeyed(j, GRaidFields, {"ID"}, [](const FQxRaidData& r) { return r.ID; }, d.Raids, e);
         }},
        {TEXT("Zone"),
         [](FQxGameData& d, const json& j, FString& e) { return LoadList(j, GZoneFields, {"ZoneID"}, d.Zones, e); }},
        {TEXT("Castle"),
         [](FQxGameData& d, const json& j, FString& e) {
             TArray<FQxCastleData> rows;
             // Loaded into a local list first: passing d.Castles here would replace the table
             // before the limit below is checked.
             if (!LoadList(j, GCastleFields, {"CastleID"}, rows, e)) return (UBOOL)0;
             // GetCastleData looks at no more than MAX_CASTLES entries, so records past that would
             // be unreachable.
             if (rows.Num() > FQxGameData::MAX_CASTLES) {
                 e = FString::Printf(TEXT("the castle table holds at most %d entries"), (INT)FQxGameData::MAX_CASTLES);
                 return (UBOOL)0;
             }
             d.Castles = rows;
             return (UBOOL)1;
         }},
        {TEXT("GameTip"),
         [](FQxGameData& d, const json& j, FString& e) { return LoadList(j, GGameTipFields, {}, d.GameTips, e); }},
        {TEXT("Credit"),
         [](FQxGameData& d, const json& j, FString& e) {
             TArray<FCreditRow> rows;
             if (!ReadRows(j, GCreditFields, {"Page"}, rows, e)) return (UBOOL)0;
             return FillMap(rows, d.Credits, [](const FCreditRow& r) { return r.Page; },
                            [](const FCreditRow& r) { return (FQxCreditData)r; }, e);
         }},
        {TEXT("ServerName"), [](FQxGameData& d, const json& j, FString& e) { return LoadTexts(j, d.ServerNames, e); }},
        {TEXT("Text"),
         [](FQxGameData& d, const json& j, FString& e) {
             // Unlike the record tables, this file is an object whose keys are the names GetText
             // looks for.
             if (!j.is_object()) {
                 e = TEXT("the file must hold an object of named texts");
                 return (UBOOL)0;
             }
             // Collected apart from d.Texts, so a bad value half way through leaves the old texts
             // in place.
             TMap<FString, FString> texts;
             for (auto it = j.begin(); it != j.end(); ++it) {
                 FString text, why;
                 if (!QxRecordReader::ReadText(it.value(), text, why)) {
                     e = FString::Printf(TEXT("\"%s\" must be %s"), *FString::FromUtf8(it.key().c_str()), *why);
                     return (UBOOL)0;
                 }
                 // No check for repeated names as in FillMap: a JSON object holds one value per
                 // key once parsed, so a name given twice has already been merged.
                 texts.Set(FString::FromUtf8(it.key().c_str()), text);
             }
             d.Texts = texts;
             return (UBOOL)1;
         }},
        {TEXT("Action"),
         [](FQxGameData& d, const json& j, FString& e) {
             return LoadKeyed(j, GActionFields, {"ActionID"}, [](const FQxActionData& r) { return r.ActionID; }, d.Actions, e);
         }},
        {TEXT("Command"),
         [](FQxGameData& d, const json& j, FString& e) {
             // Several words may share a Number or an ActionID, since a list does not refuse
             // repeats.
             return LoadList(j, GCommandFields, {"Number", "Command"}, d.Commands, e);
         }},
        {TEXT("BadWord"),
         [](FQxGameData& d, const json& j, FString& e) { return QxRecordReader::ReadTextList(j, d.BadWords, e); }},
    };
    return tables;
}
} // namespace

TArray<FString> FQxGameData::GetTableNames() {
    TArray<FString> names;
    for (const FTableEntry& t : TableList()) names.AddItem(t.Name);
    return names;
}

UBOOL FQxGameData::LoadTable(const FString& table, const std::string& jsonText, const FString& source, FString* error) {
    // Raised before anything else, so a failed load or an unknown table name counts as well. A
    // changed Generation therefore does not prove that the data differs.
    ++Generation;
    FString why;
    UBOOL ok = 0;
    const FTableEntry* entry = nullptr;
    for (const FTableEntry& t : TableList())
        if (table == t.Name) entry = &t;
    if (!entry) {
        why = FString::Printf(TEXT("no game data table is called \"%s\""), *table);
    } else {
        // With the third argument false, the parser reports bad text through is_discarded instead
        // of an exception. An empty file ends up there too, as no text is not valid JSON.
        json doc = json::parse(jsonText, nullptr, false);
        if (doc.is_discarded()) {
            why = TEXT("the text is not valid JSON");
        } else {
            // Every loader reads all rows first and replaces its table only when all were good,
            // so that a failed table keeps what it held.
            ok = entry->Load(*this, doc, why);
        }
    }
    if (!ok) {
        if (error) *error = why;
        debugf(NAME_Warning, TEXT("GameData: %s: %s"), *source, *why);
    }
    return ok;
}

UBOOL FQxGameData::LoadFromFolder(const std::string& folder) {
    // Clears first, so a table whose file is absent or too large is empty after this call, and
    // nothing survives from an earlier folder.
    Empty();
    UBOOL allOk = 1;
    for (const FTableEntry& t : TableList()) {
        const std::string path = folder + "/" + FString(t.Name).ToUtf8() + ".json";
        std::error_code ec;
        // The overload with an error code does not throw; any failure to get the size, not just a
        // missing file, skips the table without turning the result to 0.
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        if (ec) continue;  // a missing table stays empty
        // The size is checked before the file is read; such a table keeps what it held.
        if (size > (std::uintmax_t)MaxTableFileBytes) {
            debugf(NAME_Warning, TEXT("GameData: %s: the file is %lld bytes, more than the %d a table may have"),
                   *FString::FromUtf8(path.c_str()), (long long)size, (INT)MaxTableFileBytes);
            allOk = 0;
            continue;
        }
        std::ifstream file(path, std::ios::binary);
        if (!file) continue;
        std::string bytes((size_t)size, '\0');
        file.read(bytes.data(), (std::streamsize)bytes.size());
        // Cuts the buffer to what was really read. If the file shrank after its size was taken,
        // say from 100 bytes to 80, the parser gets 80 bytes and no trailing zeros. Growth beyond
        // the size is not read, so the limit holds.
        bytes.resize((size_t)file.gcount());
        // One bad table does not stop the rest; only the result of the whole call turns to 0.
        if (!LoadTable(t.Name, bytes, FString::FromUtf8(path.c_str()))) allOk = 0;
    }
    return allOk;
}

UBOOL FQxGameData::Load(INT flags) {
    std::string folder;
    if (!GFileManager || !GFileManager->GetRealPath(TEXT("GameData"), folder)) {
        debugf(NAME_Warning, TEXT("GameData: the folder \"GameData\" cannot be reached"));
        // Leaves the same state as a folder without files, so that look-ups find nothing rather
        // than data from an earlier load.
        Empty();
        return 0;
    }
    return LoadFromFolder(folder);
}

void FQxGameData::Empty() {
    // The assignment below resets Generation too, so the next value is taken beforehand; otherwise
    // the counter could return to a number already seen. Starting from 7, Empty gives 8, and a
    // LoadFromFolder that hands three files to LoadTable ends at 11.
    const INT next = Generation + 1;
    *this = FQxGameData();
    Generation = next;
}

// Look-ups.

const TCHAR* FQxGameData::GetItemName(INT classID) const {
    // An unknown ID gives nullptr rather than an empty text, so the result has to be tested before
    // use. The two getters below work the same way.
    const FQxItemDataBase* item = Items.Find(classID);
    return item ? *item->Name : nullptr;
}
const TCHAR* FQxGameData::GetItemAdditionalName(INT classID) const {
    const FQxItemDataBase* item = Items.Find(classID);
    return item ? *item->AdditionalName : nullptr;
}
const TCHAR* FQxGameData::GetItemDescription(INT classID) const {
    const FQxItemDataBase* item = Items.Find(classID);
    return item ? *item->Description : nullptr;
}

// Turns a part number that is negative or past the end into an empty text, so the getters below
// need no range check of their own. With two parts, 0 and 1 are valid and 2 gives an empty text.
static FString PartOf(const TArray<FString>& parts, INT part) { return parts.IsValidIndex(part) ? parts(part) : FString(); }

FString FQxGameData::GetItemSetListID(INT setID, INT part) const {
    const FQxItemSetData* set = ItemSets.Find(setID);
    return set ? PartOf(set->ListIDs, part) : FString();
}
FString FQxGameData::GetItemSetEffect(INT setID, INT part) const {
    const FQxItemSetData* set = ItemSets.Find(setID);
    return set ? PartOf(set->Effects, part) : FString();
}
// 0 stands both for an unknown set and for a set whose EnchantCount is 0.
INT FQxGameData::GetItemSetEnchantCount(INT setID) const {
    const FQxItemSetData* set = ItemSets.Find(setID);
    return set ? set->EnchantCount : 0;
}
FString FQxGameData::GetItemSetEnchantEffect(INT setID) const {
    const FQxItemSetData* set = ItemSets.Find(setID);
    return set ? set->EnchantEffect : FString();
}

// Only the first two arguments decide. The pair is ordered, so a record with the effects 1 and 2
// is not found by asking for 2 and 1.
const FQxVariationEffectData* FQxGameData::GetVariationEffectData(INT effect1, INT effect2, INT, INT) const {
    for (INT i = 0; i < VariationEffects.Num(); ++i)
        if (VariationEffects(i).Effect1 == effect1 && VariationEffects(i).Effect2 == effect2) return &VariationEffects(i);
    return nullptr;
}

// Counts positions in the loaded list from 0 and does not consult the record's own Index member. A
// negative or too large index gives nullptr.
const FQxRecipeData* FQxGameData::GetRecipeDataByIndex(INT index) const {
    return Recipes.IsValidIndex(index) ? &Recipes(index) : nullptr;
}
// Both values must match. Two recipes with the same ClassID and Level are not refused at load
// time, and the earlier one is returned.
const FQxRecipeData* FQxGameData::GetRecipeDataBy2Condition(INT classID, INT level) const {
    for (INT i = 0; i < Recipes.Num(); ++i)
        if (Recipes(i).ClassID == classID && Recipes(i).Level == level) return &Recipes(i);
    return nullptr;
}

const FQxMSCommandData* FQxGameData::GetMSCommandData(const TCHAR* command) const {
    if (!command) return nullptr;
    for (INT i = 0; i < SkillCommands.Num(); ++i)
        if (SkillCommands(i).Command == command) return &SkillCommands(i);
    return nullptr;
}

const TCHAR* FQxGameData::GetNpcName(INT npcID) const {
    const FQxNpcData* npc = Npcs.Find(npcID);
    return npc ? *npc->Name : nullptr;
}
const TCHAR* FQxGameData::GetStaticObjectName(INT nameID) const {
    const FString* name = StaticObjectNames.Find(nameID);
    return name ? **name : nullptr;
}

// Scans for the first record with the ID, the same one GetZoneData returns.
const TCHAR* FQxGameData::GetZoneName(INT zoneID) const {
    for (INT i = 0; i < Zones.Num(); ++i)
        if (Zones(i).ZoneID == zoneID) return *Zones(i).Name;
    return nullptr;
}
const FQxZoneData* FQxGameData::GetZoneData(INT zoneID) const {
    for (INT i = 0; i < Zones.Num(); ++i)
        if (Zones(i).ZoneID == zoneID) return &Zones(i);
    return nullptr;
}
const TCHAR* FQxGameData::GetCurrentZoneName() const { return GetZoneName(CurrentZoneID); }
// Returns the first zone in file order whose box holds the point, so a small zone inside a larger
// one must come earlier in the file to be found. Outside all boxes the answer is -1.
INT FQxGameData::GetZoneID(FLOAT x, FLOAT y, FLOAT z) const {
    for (INT i = 0; i < Zones.Num(); ++i) {
        const FQxZoneData& zone = Zones(i);
        // Both ends belong to the box. If two boxes span X from 0 to 100 and from 100 to 200 and
        // agree on the other axes, x = 100 lies in both and the earlier record wins.
        if (x >= zone.Min.X && x <= zone.Max.X && y >= zone.Min.Y && y <= zone.Max.Y && z >= zone.Min.Z && z <= zone.Max.Z)
            return zone.ZoneID;
    }
    return -1;
}

// Undefined records are passed over and do not end the search, so a later defined record with the
// same ID is still found.
const FQxCastleData* FQxGameData::GetCastleData(INT castleID) const {
    for (INT i = 0; i < Castles.Num() && i < MAX_CASTLES; ++i)
        if (Castles(i).Defined && Castles(i).CastleID == castleID) return &Castles(i);
    return nullptr;
}
const TCHAR* FQxGameData::GetCastleName(INT castleID) const {
    const FQxCastleData* castle = GetCastleData(castleID);
    return castle ? *castle->Text1 : nullptr;
}

// An index out of range, an ID that was not loaded and a record without Defined all give nullptr,
// so a caller cannot tell them apart.
const FQxSystemMsgData* FQxGameData::GetSystemMsgData(INT index) const {
    if (index < 0 || index >= MAX_SYSTEM_MESSAGES) return nullptr;
    const FQxSystemMsgData* msg = SystemMessages.Find(index);
    return msg && msg->Defined ? msg : nullptr;
}
const TCHAR* FQxGameData::GetSystemString(INT index) const {
    const FString* text = SystemStrings.Find(index);
    return text ? **text : nullptr;
}
// Tips are addressed by their position in the file, from 0, so inserting a record shifts the ones
// after it.
const FQxGameTipData* FQxGameData::GetGameTipData(INT index) const {
    return GameTips.IsValidIndex(index) ? &GameTips(index) : nullptr;
}
const TCHAR* FQxGameData::GetServerName(INT id) const {
    const FString* name = ServerNames.Find(id);
    return name ? **name : nullptr;
}
const TCHAR* FQxGameData::GetText(const FString& name) const {
    const FString* text = Texts.Find(name);
    return text ? **text : nullptr;
}

INT FQxGameData::GetCommandType(const TCHAR* command) const {
    if (!command) return -1;
    // A typed command word carries its slash ("/" or the full-width one): three slashes begin a
    // builder command of the client, two one of the server. The table may hold a word with its
    // slash or without: the word as typed is looked up first, then without its slash.
    auto slash = [](TCHAR c) { return c == u'/' || c == 0xFF0F; };
    // Decided before the table is searched, so no record can take over a word with two leading
    // slashes. "//" followed by letters gives 0x10000000, "///" gives 0x10000001. The tests run
    // left to right and stop at the terminating zero, so a short text such as "/" is not read past
    // its end.
    if (slash(command[0]) && slash(command[1])) return slash(command[2]) ? 0x10000001 : 0x10000000;
    // A full pass for the exact word comes first: if the table holds both "sit" and "/sit", typing
    // "/sit" finds the second even when the first stands earlier.
    for (INT i = 0; i < Commands.Num(); ++i)
        if (Commands(i).Command == command) return Commands(i).Number;
    // Without a slash there is nothing to strip, and none is added: typing "sit" does not find a
    // record "/sit".
    if (!slash(command[0])) return -1;
    // Skips exactly one character, whichever slash it is. A word typed with the full-width slash
    // thus finds "sit", but not a record written "/sit".
    for (INT i = 0; i < Commands.Num(); ++i)
        if (Commands(i).Command == command + 1) return Commands(i).Number;
    return -1;
}
INT FQxGameData::GetCommandTypeFromAction(const TCHAR* action) const {
    if (!action) return -1;
    // Records without an Action are left out, or an empty argument would match the first of them.
    for (INT i = 0; i < Commands.Num(); ++i)
        if (!Commands(i).Action.IsEmpty() && Commands(i).Action == action) return Commands(i).Number;
    return -1;
}
// A negative ID matches nothing, even a record that holds the same negative value; 0 is an
// ordinary ID. If several words share the action, the first one is returned.
const TCHAR* FQxGameData::GetCmdStringByActionID(INT actionID) const {
    for (INT i = 0; i < Commands.Num(); ++i)
        if (Commands(i).ActionID == actionID && actionID >= 0) return *Commands(i).Command;
    return nullptr;
}
