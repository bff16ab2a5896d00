// The item, skill and quest look-ups over the engine's game tables.
#include "DataWorld.h"

#include "FQxGameData.h"

namespace {

using LookupManagersTest = DataTest;

// The Utf8 helper prints a null text as "(null)", so the empty strings expected here for ids -1
// and 58 mean an unknown item yields an empty name, not a null one.
TEST_F(LookupManagersTest, ItemNamesAndRefinedNames) {
    // A refined name takes two steps: each option maps to an effect (11 to 301, 12 to 302), then
    // the pair of effects names the prefix, "Hollow". The message "$s2 $s1" puts the prefix, its
    // second parameter, ahead of the item name. Option 13 has effect 303, but no pair holds it.
    Data().Item(57, u"Glimmerbit").Item(80, u"Ashen Blade").Variation(11, 301).Variation(12, 302).Variation(13, 303)
        .VariationEffect(301, 302, u"Hollow").SystemMsg(KItemDataManager::REFINED_ITEM_NAME_MSG, u"$s2 $s1");
    KItemDataManager* items = KItemDataManager::GetInstance();
    EXPECT_EQ(Utf8(items->GetItemName(57)), "Glimmerbit");
    EXPECT_EQ(Utf8(items->GetItemName(-1)), "");
    EXPECT_EQ(Utf8(items->GetItemName(58)), "");

    struct Case {
        INT Option1, Option2;
        const char* Name;
    } cases[] = {
        {11, 12, "Hollow Ashen Blade"},  // both options known, the pair of effects named
        {0, 5, "Ashen Blade"},           // an option 0: no prefix
        {11, 0, "Ashen Blade"},
        {11, 99, "Ashen Blade"},         // an option the variation table lacks
        {11, 13, "Ashen Blade"},         // a pair of effects without a name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The overload taking a name and the one taking item id 80 must agree in every case.
        EXPECT_EQ(Utf8(items->GetRefineryItemName(FString(u"Ashen Blade"), c.Option1, c.Option2)), c.Name);
        EXPECT_EQ(Utf8(items->GetRefineryItemName(80, c.Option1, c.Option2)), c.Name);
    }
    EXPECT_EQ(Utf8(items->GetRefineryPrefix(11, 12)), "Hollow");
    // Both options are valid here, yet an unknown item gives an empty text rather than the prefix
    // alone.
    EXPECT_EQ(Utf8(items->GetRefineryItemName(999, 11, 12)), "");
}

TEST_F(LookupManagersTest, SkillPropertiesAndTheirNeutralValuesForAnUnknownSkill) {
    Data().Skill(1001, 2, u"Ember Lance", u"icon.ember").SystemString(311, u"Active").SystemString(312, u"Passive")
        .SystemString(313, u"Special").SystemString(1500, u"Aura");
    // The key joins skill id and level, so this finds exactly the record added above. The fields
    // are set in place through the pointer into the table.
    FQxMagicSkillData* skill = GQxGameData->Skills.Find(FQxGameData::MakeKey(1001, 2));
    skill->Description = u"Hurls a lance of embers.";
    skill->HpConsume = 7;
    skill->MpConsume = 31;
    skill->CastRange = 600;
    skill->IsDebuff = 1;
    skill->OperateType = 3;
    KMagicSkillDataManager* skills = KMagicSkillDataManager::GetInstance();
    EXPECT_EQ(Utf8(skills->GetMSName(1001, 2)), "Ember Lance");
    EXPECT_EQ(Utf8(skills->GetMSIcon(1001, 2)), "icon.ember");
    EXPECT_EQ(Utf8(skills->GetMSItemDescription(1001, 2)), "Hurls a lance of embers.");
    EXPECT_EQ(skills->GetMSHpConsume(1001, 2), 7);
    EXPECT_EQ(skills->GetMSMpConsume(1001, 2), 31);
    EXPECT_EQ(skills->GetMSCastRange(1001, 2), 600);
    EXPECT_TRUE(skills->IsDeBuff(1001, 2));
    EXPECT_TRUE(skills->IsToggleSkill(1001, 2));

    // Level 3 of a skill known only at level 2 counts as unknown. Text getters answer null, unlike
    // the empty item names, so a caller must test for it; numbers fall back to 0 and flags to
    // false.
    EXPECT_EQ(skills->GetMSName(1001, 3), nullptr);
    EXPECT_EQ(skills->GetMSIcon(1001, 3), nullptr);
    EXPECT_EQ(skills->GetMSItemDescription(1001, 3), nullptr);
    EXPECT_EQ(skills->GetMSOperateType(1001, 3), nullptr);
    EXPECT_EQ(skills->GetMSHpConsume(1001, 3), 0);
    EXPECT_EQ(skills->GetMSMpConsume(1001, 3), 0);
    EXPECT_EQ(skills->GetMSCastRange(1001, 3), 0);
    EXPECT_FALSE(skills->IsDeBuff(1001, 3));
    EXPECT_FALSE(skills->IsToggleSkill(1001, 3));
}

TEST_F(LookupManagersTest, OperateTypeTextFollowsTheSecondKindFirst) {
    Data().Skill(5, 1, u"Skill").SystemString(311, u"Active").SystemString(312, u"Passive")
        .SystemString(313, u"Special").SystemString(1500, u"Aura");
    struct Case {
        // SecondKind decides first: 3 gives "Aura" even with OperateType 2, and 1 gives "Special".
        // Only with SecondKind 0 does OperateType count, where 2 is "Passive" and both 0 and 3 are
        // "Active".
        INT SecondKind, OperateType;
        const char* Text;
    } cases[] = {{3, 2, "Aura"}, {3, 0, "Aura"}, {1, 2, "Special"}, {0, 2, "Passive"}, {0, 0, "Active"}, {0, 3, "Active"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // The same record is edited between cases without emptying the table, so a case passes
        // only if the manager reads the current field values.
        FQxMagicSkillData* skill = GQxGameData->Skills.Find(FQxGameData::MakeKey(5, 1));
        skill->SecondKind = c.SecondKind;
        skill->OperateType = c.OperateType;
        EXPECT_EQ(Utf8(KMagicSkillDataManager::GetInstance()->GetMSOperateType(5, 1)), c.Text);
    }
}

TEST_F(LookupManagersTest, TheLastSkillAndQuestRecordAreAskedBeforeTheTable) {
    Data().Skill(1001, 2, u"Ember Lance").Skill(1001, 3, u"Ember Lance+").Quest(5, 1, u"Find the well.");
    KMagicSkillDataManager* skills = KMagicSkillDataManager::GetInstance();
    EXPECT_EQ(Utf8(skills->GetMSName(1001, 2)), "Ember Lance");
    EXPECT_EQ(Utf8(skills->GetMSName(1001, 2)), "Ember Lance");
    // SetUp zeroes this counter of table look-ups. The repeated call leaves it at 1, so the second
    // answer came from the kept record.
    EXPECT_EQ(GQxGameData->MSDataLookups, 1);
    EXPECT_EQ(Utf8(skills->GetMSName(1001, 3)), "Ember Lance+");
    EXPECT_EQ(GQxGameData->MSDataLookups, 2);
    // A skill the table lacks is not kept: the kept record stays the last one found.
    EXPECT_EQ(skills->GetMSName(7, 1), nullptr);
    EXPECT_EQ(Utf8(skills->GetMSName(1001, 3)), "Ember Lance+");
    // The miss on skill 7 made the third look-up; asking for 1001 level 3 again added none.
    EXPECT_EQ(GQxGameData->MSDataLookups, 3);

    KQuestDataManager* quests = KQuestDataManager::GetInstance();
    ASSERT_NE(quests->GetQuestData(5, 1), nullptr);
    ASSERT_NE(quests->GetQuestData(5, 1), nullptr);
    EXPECT_EQ(GQxGameData->QuestDataLookups, 1);
    EXPECT_EQ(quests->GetQuestData(5, 2), nullptr);
    // A miss costs a look-up too, taking the count from 1 to 2.
    EXPECT_EQ(GQxGameData->QuestDataLookups, 2);
}

TEST_F(LookupManagersTest, AKeptRecordOfATableThatChangedIsFetchedAgain) {
    Data().Skill(1001, 2, u"Ember Lance");
    KMagicSkillDataManager* skills = KMagicSkillDataManager::GetInstance();
    EXPECT_EQ(Utf8(skills->GetMSName(1001, 2)), "Ember Lance");
    // The table is filled anew: the kept record is gone with the old table.
    GQxGameData->Empty();
    // Filler goes in first and the skill has a new name, so neither the old position nor the old
    // text can pass for the right answer.
    Data().Skill(900, 1, u"Filler").Skill(1001, 2, u"Frost Lance");
    EXPECT_EQ(Utf8(skills->GetMSName(1001, 2)), "Frost Lance");
}

TEST_F(LookupManagersTest, TheQuestWalkGivesEachQuestIdOnce) {
    KQuestDataManager* quests = KQuestDataManager::GetInstance();
    EXPECT_EQ(quests->GetNextID(), -1);  // no walk started
    EXPECT_EQ(quests->GetFirstID(), -1); // empty table
    // Three entries of quest 5 must collapse into one step of the walk: 5, 7, then -1 for as long
    // as it is asked. They are added after the manager walked an empty table, so GetFirstID has to
    // look at the table anew.
    Data().Quest(5, 1).Quest(5, 2).Quest(5, 3).Quest(7, 1);
    EXPECT_EQ(quests->GetFirstID(), 5);
    EXPECT_EQ(quests->GetNextID(), 7);
    EXPECT_EQ(quests->GetNextID(), -1);
    EXPECT_EQ(quests->GetNextID(), -1);
    // A new walk starts at the first entry again.
    EXPECT_EQ(quests->GetFirstID(), 5);
    EXPECT_EQ(quests->GetNextID(), 7);
}

}  // namespace
