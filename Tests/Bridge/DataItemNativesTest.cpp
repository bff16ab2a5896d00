// The data classes of items, recipes, refinement options and hennas, answering from game tables
// loaded from the JSON texts below, through the real frame.
#include "DataNativesWorld.h"

#include "ScriptStructs.h"

#include <vector>

namespace {

// Four records, one per kind 0, 1 and 2 plus a kind of 7 that has no fields of its own. Durability
// -1 and WeaponAvoidModify -3 check that signs survive loading. The ids 77, 99, 57 and 58 used
// elsewhere have no record here.
const char* const GItemTable = R"([
  {"ClassID": 1, "Kind": 0, "Name": "Thornreed Blade", "AdditionalName": "Keen", "IconName": "TestIcon.blade",
   "Description": "A light blade.", "Durability": 95, "Weight": 1500, "MaterialType": 3, "Crystallizable": 1,
   "RandomDamage": 10, "PhysicalDamage": 24, "MagicalDamage": 9, "WeaponType": 1, "WeaponCrystalType": 2,
   "Critical": 8, "HitModify": 4, "WeaponAvoidModify": -3, "ShieldDefense": 6, "ShieldDefenseRate": 12,
   "AttackSpeed": 379, "MpConsume": 2, "SoulshotCount": 1, "SpiritshotCount": 3},
  {"ClassID": 2, "Kind": 1, "Name": "Mossweave Tunic", "IconName": "TestIcon.tunic", "Description": "Warm.",
   "Durability": 80, "Weight": 2200, "MaterialType": 5, "ArmorType": 2, "ArmorCrystalType": 1,
   "ArmorAvoidModify": 1, "PhysicalDefense": 43, "MagicalDefense": 7},
  {"ClassID": 3, "Kind": 2, "Name": "Ember Flask", "IconName": "TestIcon.flask", "Description": "Glows.",
   "Durability": -1, "Weight": 20, "MaterialType": 1, "ConsumeType": 2, "SubType": 4, "OtherCrystalType": 3},
  {"ClassID": 4, "Kind": 7, "Name": "Odd Relic", "Weight": 5}
])";
// The last entry of ListIDs is an empty text, so a part that exists but names no items can be told
// from a part past the end.
const char* const GItemSetTable =
    R"([{"SetID": 1, "ListIDs": ["1,2", "57,58", ""], "Effects": ["P0", "P1", "P2"], "EnchantCount": 6, "EnchantEffect": "Glimmers"}])";
// Option 12 has no Descriptions, and the qualities 301 and 302 are what links the options to the
// effect table.
const char* const GVariationTable =
    R"([{"OptionID": 11, "Quality": 301, "Descriptions": ["Str +1", "Con -1"]}, {"OptionID": 12, "Quality": 302}])";
// The effect is tied to an ordered pair of qualities, so the first option must supply 301 and the
// second 302.
const char* const GVariationEffectTable = R"([{"Effect1": 301, "Effect2": 302, "Text": "Hollow"}])";
// The message puts its second argument first, which is why the effect text ends up before the item
// name.
const char* const GSystemMsgTable = R"([{"ID": 2010, "Text": "$s2 $s1"}])";
// Recipe 0 belongs to item 3, which has a record; recipe 1 belongs to item 77, which has none.
// This splits the natives that need the item from those that read the recipe alone.
const char* const GRecipeTable = R"([
  {"Index": 0, "ClassID": 3, "Level": 1, "ProductID": 900, "ProductCount": 2, "MpConsume": 30, "SuccessRate": 100,
   "MaterialIDs": [57, 58], "MaterialCounts": [10, 1]},
  {"Index": 1, "ClassID": 77, "Level": 2, "ProductID": 901, "ProductCount": 1, "MpConsume": 40, "SuccessRate": 70,
   "MaterialIDs": [57], "MaterialCounts": [5]}
])";
const char* const GHennaTable =
    R"([{"HennaID": 5, "Name": "Sigil of Oak", "IconName": "TestIcon.sigil", "Description": "Str +1 Dex -1"}])";

// Holds one data object per script class and the tables they read. The tests below use these ids
// and texts directly, so changing a table means changing the expected values with it.
class DataItemNativesTest : public DataNativesTest {
protected:
    // Runs before each test, so a test that alters the game data, by emptying it or growing a
    // recipe, does so after its own load. The base fixture comes first because the loading and the
    // objects rely on its helpers.
    void SetUp() override {
        DataNativesTest::SetUp();
        LoadTables({{u"Item", GItemTable},
                    {u"ItemSet", GItemSetTable},
                    {u"Variation", GVariationTable},
                    {u"VariationEffect", GVariationEffectTable},
                    {u"SystemMsg", GSystemMsgTable},
                    {u"Recipe", GRecipeTable},
                    {u"Henna", GHennaTable}});
        Item = MakeData<UUIDATA_ITEM>();
        Recipe = MakeData<UUIDATA_RECIPE>();
        Option = MakeData<UUIDATA_REFINERYOPTION>();
        Henna = MakeData<UUIDATA_HENNA>();
    }
    UObject* Item = nullptr;
    UObject* Recipe = nullptr;
    UObject* Option = nullptr;
    UObject* Henna = nullptr;
};

TEST_F(DataItemNativesTest, ItemNativesAnswerTheRecordsAndNeutralValuesForUnknownIds) {
    // The crystal type comes from a different field per kind: 2 from the weapon field, 1 from the
    // armor field, 3 from the other one, and 0 for kind 7. For the refined name, options 11 and 12
    // lead to qualities 301 and 302, hence "Hollow"; swapped or unknown options leave "Blade"
    // alone. Set effects differ in how they fail: set 0 or an index past the three effects writes
    // no result ("none"), while unknown set 2 gives an empty string.
    const FNativeCase cases[] = {
        {u"GetDataCount", {}, ST_Int, "4"},
        {u"GetItemName", {I(1)}, ST_String, "Thornreed Blade"},
        {u"GetItemName", {I(99)}, ST_String, ""},
        {u"GetItemName", {I(-1)}, ST_String, ""},
        {u"GetItemAdditionalName", {I(1)}, ST_String, "Keen"},
        {u"GetItemAdditionalName", {I(3)}, ST_String, ""},
        {u"GetItemTextureName", {I(2)}, ST_String, "TestIcon.tunic"},
        {u"GetItemTextureName", {I(99)}, ST_String, ""},
        {u"GetItemDescription", {I(3)}, ST_String, "Glows."},
        {u"GetItemDescription", {I(99)}, ST_String, ""},
        {u"GetItemClassID", {I(2)}, ST_Int, "2"},
        {u"GetItemClassID", {I(99)}, ST_Int, "0"},
        {u"GetItemWeight", {I(1)}, ST_Int, "1500"},
        {u"GetItemWeight", {I(99)}, ST_Int, "0"},
        {u"GetItemDataType", {I(2)}, ST_Int, "1"},
        {u"GetItemDataType", {I(4)}, ST_Int, "7"},
        {u"GetItemDataType", {I(99)}, ST_Int, "0"},
        {u"GetItemCrystalType", {I(1)}, ST_Int, "2"},
        {u"GetItemCrystalType", {I(2)}, ST_Int, "1"},
        {u"GetItemCrystalType", {I(3)}, ST_Int, "3"},
        {u"GetItemCrystalType", {I(4)}, ST_Int, "0"},
        {u"GetItemCrystalType", {I(99)}, ST_Int, "0"},
        {u"IsCrystallizable", {I(1)}, ST_Bool, "true"},
        {u"IsCrystallizable", {I(2)}, ST_Bool, "false"},
        {u"IsCrystallizable", {I(99)}, ST_Bool, "false"},
        {u"GetRefineryItemName", {S(u"Blade"), I(11), I(12)}, ST_String, "Hollow Blade"},
        {u"GetRefineryItemName", {S(u"Blade"), I(0), I(12)}, ST_String, "Blade"},
        {u"GetRefineryItemName", {S(u"Blade"), I(11), I(99)}, ST_String, "Blade"},
        {u"GetRefineryItemName", {S(u"Blade"), I(12), I(11)}, ST_String, "Blade"},
        {u"GetSetItemEffectDescription", {I(1), I(1)}, ST_String, "P1"},
        {u"GetSetItemEffectDescription", {I(1), I(3)}, ST_String, "none"},
        {u"GetSetItemEffectDescription", {I(0), I(0)}, ST_String, "none"},
        {u"GetSetItemEffectDescription", {I(2), I(0)}, ST_String, ""},
        {u"GetSetItemEnchantEffectDescription", {I(1)}, ST_String, "Glimmers"},
        {u"GetSetItemEnchantEffectDescription", {I(2)}, ST_String, ""},
        {u"GetSetItemEnchantValue", {I(1)}, ST_Int, "6"},
        {u"GetSetItemEnchantValue", {I(2)}, ST_Int, "0"},
    };
    RunCases(Item, cases);
}

// The walk over the item table is the data store's: -1 before its start and after its end.
TEST_F(DataItemNativesTest, TheItemIdsComeInTableOrderOnce) {
    // Asking for the next id before the first must not start the walk by itself.
    EXPECT_EQ(Answer(Item, u"GetNextID", {}, ST_Int), "-1");
    std::vector<std::string> ids = {Answer(Item, u"GetFirstID", {}, ST_Int)};
    // Five steps for three remaining items: 2, 3 and 4, then -1 twice, so going on past the end
    // neither wraps round nor fails.
    for (INT i = 0; i < 5; ++i) ids.push_back(Answer(Item, u"GetNextID", {}, ST_Int));
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3", "4", "-1", "-1"}));
    // GetFirstID starts the walk over, even after it has run out.
    EXPECT_EQ(Answer(Item, u"GetFirstID", {}, ST_Int), "1");
    // With an empty table the first id is -1 as well, so a script loop that stops at -1 does not
    // run at all.
    GQxGameData->Empty();
    EXPECT_EQ(Answer(Item, u"GetFirstID", {}, ST_Int), "-1");
}

// GetItemInfo writes into the caller's struct instead of replacing it. The tests put marker values
// into fields that the item's kind does not use and expect them back unchanged.
TEST_F(DataItemNativesTest, ItemInfoFillsTheFieldsOfTheKindAndLeavesTheRest) {
    auto info = [&](INT classID, FItemInfo& out) {
        FScriptCall call;
        call.Value(I(classID)).OutRef(out);
        FScriptResult result(ST_Bool);
        Invoke(Item, u"GetItemInfo", call, &result);
        return Shown(result);
    };
    FItemInfo blade;
    // ServerID, Enchanted and IconNameEx1 have no counterpart in the item table, and ArmorType
    // does not apply to a weapon, so these four must come back as set here.
    blade.ServerID = 5001;
    blade.Enchanted = 3;
    blade.IconNameEx1 = u"kept";
    blade.ArmorType = 77;
    EXPECT_EQ(info(1, blade), "true");
    EXPECT_EQ((std::vector<FString>{blade.Name, blade.AdditionalName, blade.IconName, blade.Description, blade.IconNameEx1}),
              (std::vector<FString>{u"Thornreed Blade", u"Keen", u"TestIcon.blade", u"A light blade.", u"kept"}));
    // The two lists match by position, so a field added to one needs its value at the same place
    // in the other. AvoidModify is -3 here, taken from the weapon's field; for armor it comes from
    // ArmorAvoidModify.
    EXPECT_EQ((std::vector<INT>{blade.ClassID, blade.ItemType, blade.ItemNum, blade.SlotBitType, blade.Weight,
                                blade.MaterialType, blade.Durability, blade.CurrentDurability, blade.WeaponType,
                                blade.PhysicalDamage, blade.MagicalDamage, blade.ShieldDefense, blade.ShieldDefenseRate,
                                blade.CrystalType, blade.RandomDamage, blade.Critical, blade.HitModify, blade.AttackSpeed,
                                blade.MpConsume, blade.AvoidModify, blade.SoulshotCount, blade.SpiritshotCount,
                                blade.ServerID, blade.Enchanted, blade.ArmorType}),
              (std::vector<INT>{1, 0, 0, 0, 1500, 3, 95, -1, 1, 24, 9, 6, 12, 2, 10, 8, 4, 379, 2, -3, 1, 3, 5001, 3, 77}));

    // The armor keeps the 40 put into CurrentDurability, while the weapon above is expected to
    // show -1 there. WeaponType 9 is a marker that armor must not touch.
    FItemInfo tunic;
    tunic.CurrentDurability = 40;
    tunic.WeaponType = 9;
    EXPECT_EQ(info(2, tunic), "true");
    EXPECT_EQ((std::vector<INT>{tunic.Weight, tunic.MaterialType, tunic.Durability, tunic.CrystalType, tunic.ArmorType,
                                tunic.AvoidModify, tunic.PhysicalDefense, tunic.MagicalDefense, tunic.CurrentDurability,
                                tunic.WeaponType}),
              (std::vector<INT>{2200, 5, 80, 1, 2, 1, 43, 7, 40, 9}));

    // The third kind has its own fields: ConsumeType 2, and SubType 4, which arrives as
    // ItemSubType. Its Durability of -1 is passed on as it is, and CurrentDurability keeps 12.
    FItemInfo flask;
    flask.CurrentDurability = 12;
    EXPECT_EQ(info(3, flask), "true");
    EXPECT_EQ((std::vector<INT>{flask.Weight, flask.MaterialType, flask.Durability, flask.CrystalType, flask.ConsumeType,
                                flask.ItemSubType, flask.CurrentDurability}),
              (std::vector<INT>{20, 1, -1, 3, 2, 4, 12}));

    // A kind outside the three sets only the texts and the identity.
    FItemInfo relic;
    relic.Weight = 99;
    EXPECT_EQ(info(4, relic), "true");
    EXPECT_EQ(relic.Name, u"Odd Relic");
    EXPECT_EQ(relic.Weight, 99);

    // An id past the table and a negative one both answer false, and the struct keeps even the
    // fields that are filled for known items of whatever kind, such as Name and ItemType.
    for (INT unknown : {99, -1}) {
        FItemInfo kept;
        kept.Name = u"kept";
        kept.ItemType = 5;
        EXPECT_EQ(info(unknown, kept), "false");
        EXPECT_EQ(kept.Name, u"kept");
        EXPECT_EQ(kept.ItemType, 5);
    }
}

// A set's part is picked by a zero-based index into ListIDs, and its comma-separated text becomes
// an array of numbers.
TEST_F(DataItemNativesTest, ASetPartListsItsClassIdsInTextOrder) {
    auto list = [&](INT setID, INT part) {
        TArray<INT> ids;
        // The array starts with a 9 that is in no expected list. It shows that the native empties
        // the array first, also when it finds nothing to add.
        ids.AddItem(9);
        FScriptCall call;
        // The set id comes before the part index, and the native is called without a result object
        // because the answer is the array itself.
        call.Value(I(setID)).Value(I(part)).OutRef(ids);
        Invoke(Item, u"GetSetItemIDList", call, nullptr);
        return std::vector<INT>(ids.begin(), ids.end());
    };
    EXPECT_EQ(list(1, 0), (std::vector<INT>{1, 2}));
    EXPECT_EQ(list(1, 1), (std::vector<INT>{57, 58}));
    // Four ways to get an empty list: a part with empty text, a part past the end, set 0 and an
    // unknown set 2.
    EXPECT_EQ(list(1, 2), std::vector<INT>{});
    EXPECT_EQ(list(1, 3), std::vector<INT>{});
    EXPECT_EQ(list(0, 0), std::vector<INT>{});
    EXPECT_EQ(list(2, 0), std::vector<INT>{});
}

TEST_F(DataItemNativesTest, RecipeNativesAnswerByIndexAndByTheTwoConditions) {
    // Name, icon, description and crystal type come from the item whose id is the recipe's
    // ClassID, not from the product. So recipe 1 gives empty texts and crystal type -1 for lack of
    // item 77, yet its own fields such as level 2 and rate 70 still answer. Missing numbers are -1
    // here, not 0 as for items. The two conditions are ClassID and then Level: 3 with 1 matches, 3
    // with 2 does not, and neither does the swapped pair 1 and 3.
    const FNativeCase cases[] = {
        {u"GetRecipeIconName", {I(0)}, ST_String, "TestIcon.flask"},
        {u"GetRecipeIconName", {I(1)}, ST_String, ""},
        {u"GetRecipeIconName", {I(5)}, ST_String, ""},
        {u"GetRecipeDescription", {I(0)}, ST_String, "Glows."},
        {u"GetRecipeDescription", {I(1)}, ST_String, ""},
        {u"GetRecipeCrystalType", {I(0)}, ST_Int, "3"},
        {u"GetRecipeCrystalType", {I(1)}, ST_Int, "-1"},
        {u"GetRecipeCrystalType", {I(5)}, ST_Int, "-1"},
        {u"GetRecipeProductID", {I(0)}, ST_Int, "900"},
        {u"GetRecipeProductID", {I(1)}, ST_Int, "901"},
        {u"GetRecipeProductID", {I(5)}, ST_Int, "-1"},
        {u"GetRecipeProductNum", {I(0)}, ST_Int, "2"},
        {u"GetRecipeProductNum", {I(-1)}, ST_Int, "-1"},
        {u"GetRecipeMpConsume", {I(1)}, ST_Int, "40"},
        {u"GetRecipeMpConsume", {I(2)}, ST_Int, "-1"},
        {u"GetRecipeLevel", {I(1)}, ST_Int, "2"},
        {u"GetRecipeLevel", {I(2)}, ST_Int, "-1"},
        {u"GetRecipeIndex", {I(1)}, ST_Int, "1"},
        {u"GetRecipeIndex", {I(2)}, ST_Int, "-1"},
        {u"GetRecipeClassID", {I(1)}, ST_Int, "77"},
        {u"GetRecipeClassID", {I(2)}, ST_Int, "-1"},
        {u"GetRecipeSuccessRate", {I(1)}, ST_Int, "70"},
        {u"GetRecipeSuccessRate", {I(2)}, ST_Int, "-1"},
        {u"GetRecipeNameBy2Condition", {I(3), I(1)}, ST_String, "Ember Flask"},
        {u"GetRecipeNameBy2Condition", {I(77), I(2)}, ST_String, ""},
        {u"GetRecipeNameBy2Condition", {I(3), I(2)}, ST_String, ""},
        {u"GetRecipeIconNameBy2Condition", {I(3), I(1)}, ST_String, "TestIcon.flask"},
        {u"GetRecipeIconNameBy2Condition", {I(77), I(2)}, ST_String, ""},
        {u"GetRecipeDescriptionBy2Condition", {I(3), I(1)}, ST_String, "Glows."},
        {u"GetRecipeDescriptionBy2Condition", {I(1), I(3)}, ST_String, ""},
    };
    RunCases(Recipe, cases);
}

// Each list replaces the last in the one shared result, which the script reads in push order.
TEST_F(DataItemNativesTest, MaterialListsFillTheSharedResult) {
    // The result is an object reference to the shared result of the data manager, so the reference
    // is checked first and the values are then read from that object.
    FScriptResult first(ST_Object);
    Call(Recipe, u"GetRecipeMaterialItem", {I(0)}, &first);
    ASSERT_TRUE(first.WroteResult());
    EXPECT_EQ((UObject*)first.As<UObject*>(), (UObject*)UUIDataManager::GetSharedResult());
    // The first value is the number of materials, followed by an id and a count for each: 2
    // materials, 57 ten times and 58 once.
    EXPECT_EQ(SharedValues(), "(2, 57, 10, 58, 1)");

    FScriptResult second(ST_Object);
    Call(Recipe, u"GetRecipeMaterialItemBy2Condition", {I(3), I(1)}, &second);
    // Both calls hand out the same object, so a script must read one list before it asks for the
    // next; the values behind the first reference are gone by now.
    EXPECT_EQ(second.As<UObject*>(), first.As<UObject*>());
    // This variant pushes three values per material, with a 100 between id and count. A reader
    // must step by three here and by two for the index variant.
    EXPECT_EQ(SharedValues(), "(2, 57, 100, 10, 58, 100, 1)");

    // No result for an unknown recipe, or one whose item record is absent (By2Condition).
    EXPECT_EQ(Answer(Recipe, u"GetRecipeMaterialItem", {I(5)}, ST_Object), "none");
    EXPECT_EQ(Answer(Recipe, u"GetRecipeMaterialItemBy2Condition", {I(77), I(2)}, ST_Object), "none");
    EXPECT_EQ(Answer(Recipe, u"GetRecipeMaterialItemBy2Condition", {I(3), I(9)}, ST_Object), "none");
    // The index variant does not need the item record.
    Call(Recipe, u"GetRecipeMaterialItem", {I(1)}, &first);
    // One material gives three values. The longer list from before must leave nothing behind at
    // the end.
    EXPECT_EQ(SharedValues(), "(1, 57, 5)");
}

// Pins the limit of the shared result from both sides. A list that does not fit is turned down as
// a whole, with a warning and no result, instead of being cut short.
TEST_F(DataItemNativesTest, AMaterialListLargerThanTheSharedResultIsRefused) {
    // A reference into the loaded table, so the changes below are what the native sees on its next
    // call.
    FQxRecipeData& big = GQxGameData->Recipes(0);
    // Recipe 0 already has 2 materials, and 48 more make 50. Ids and counts grow together because
    // the two arrays are paired by index.
    for (INT i = 0; i < 48; ++i) {
        big.MaterialIDs.AddItem(100 + i);
        big.MaterialCounts.AddItem(1);
    }
    // 50 materials need 101 values in the index variant.
    ExpectWarning(u"GetRecipeMaterialItem: a result of 101 values does not fit the shared result of 100");
    EXPECT_EQ(Answer(Recipe, u"GetRecipeMaterialItem", {I(0)}, ST_Object), "none");
    // With one material fewer the list takes 1 + 2 * 49 = 99 values and fits. The index variant
    // produces odd sizes, so exactly 100 cannot occur.
    big.MaterialIDs.Remove(big.MaterialIDs.Num() - 1);
    big.MaterialCounts.Remove(big.MaterialCounts.Num() - 1);
    EXPECT_NE(Answer(Recipe, u"GetRecipeMaterialItem", {I(0)}, ST_Object), "none");
}

TEST_F(DataItemNativesTest, RefinementOptionsAnswerTheirQualityAndLines) {
    const FNativeCase cases[] = {
        {u"GetQuality", {I(11)}, ST_Int, "301"},
        {u"GetQuality", {I(99)}, ST_Int, "-1"},
    };
    RunCases(Option, cases);
    // The three texts start with different words, so a caller can tell a line that was emptied
    // from one that was not written.
    auto lines = [&](INT optionID, std::vector<FString>& out) {
        FString t1 = u"one", t2 = u"two", t3 = u"three";
        FScriptCall call;
        call.Value(I(optionID)).OutRef(t1).OutRef(t2).OutRef(t3);
        FScriptResult result(ST_Bool);
        Invoke(Option, u"GetOptionDescription", call, &result);
        out = {t1, t2, t3};
        return Shown(result);
    };
    std::vector<FString> got;
    EXPECT_EQ(lines(11, got), "true");
    // Option 11 has two descriptions. The third text is cleared on success, otherwise "three"
    // would remain and look like a line of the option.
    EXPECT_EQ(got, (std::vector<FString>{u"Str +1", u"Con -1", u""}));
    // An unknown option answers false and leaves the three texts alone, unlike the henna natives,
    // which empty theirs.
    EXPECT_EQ(lines(99, got), "false");
    EXPECT_EQ(got, (std::vector<FString>{u"one", u"two", u"three"}));
}

// The three natives share one form: a henna id in, a text out and a Bool that says whether the
// henna was found.
TEST_F(DataItemNativesTest, HennaTextsGoToTheOutTextAndAnUnknownHennaEmptiesIt) {
    const struct {
        const TCHAR* Native;
        INT HennaID;
        const char* Result;
        const char* Text;
    } cases[] = {
        {u"GetItemName", 5, "true", "Sigil of Oak"},
        {u"GetDescription", 5, "true", "Str +1 Dex -1"},
        {u"GetIconTex", 5, "true", "TestIcon.sigil"},
        {u"GetItemName", 6, "false", ""},
        {u"GetDescription", 6, "false", ""},
        {u"GetIconTex", 6, "false", ""},
    };
    for (const auto& c : cases) {
        // Set anew for each case, so an empty text for henna 6 is the native's own doing and not
        // left over from an earlier case.
        FString text = u"before";
        FScriptCall call;
        call.Value(I(c.HennaID)).OutRef(text);
        FScriptResult result(ST_Bool);
        Invoke(Henna, c.Native, call, &result);
        EXPECT_EQ(Shown(result), c.Result) << FString(c.Native).ToUtf8() << " " << c.HennaID;
        EXPECT_EQ(text.ToUtf8(), c.Text) << FString(c.Native).ToUtf8() << " " << c.HennaID;
    }
}

} // namespace
