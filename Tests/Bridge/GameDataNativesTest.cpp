// The natives that turn numbers of the game data into texts, words, numbers and flags, called
// through the real frame on a window script.
#include "BridgeWorld.h"

#include "FINT64.h"
#include "GameDataBuilder.h"
#include "ItemPacketData.h"
#include "KtInventoryManager.h"
#include "KtDataManager.h"
#include "NetworkInterface.h"
#include "RecordingNetwork.h"
#include "ScriptStructs.h"
#include "User.h"

#include <memory>
#include <vector>

namespace {

// Fixture that fills the client game data and a recording network with a few known records, then
// asks the natives about them through a window script. The tests share these records and change
// the player or clan members in place where they need another state. An expected text, number or
// flag in a test therefore traces back either to a record set up here or to a rule inside the
// native.
class GameDataNativesTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        Script = MakeScript();
        // This has to run before the builder below, which dereferences GQxGameData.
        Console->GetCooltimeManager();  // makes the client game data store
        Network = std::make_unique<FRecordingNetwork>(World->Engine);
        FGameDataBuilder data(*GQxGameData);
        data.SystemString(489, u"Loot").SystemString(487, u"Finder").SystemString(488, u"Random")
            .SystemString(798, u"Finder+Spoil").SystemString(799, u"Random+Spoil").SystemString(800, u"By turn")
            .SystemString(247, u"Wanderer").SystemString(874, u"Fighters").SystemString(1385, u"Recruit")
            .SystemString(1048, u"Greenfold").SystemString(43, u"Sword").SystemString(310, u"Very slow")
            .SystemString(235, u"Top").SystemString(245, u"Heavy")
            .SystemMsg(80, u"Too far.")
            .Castle(3, u"Thornhold")
            .Item(57, u"Coin")
            .Item(80, u"Ashen Blade", u"", u"Keen");
        // Message 81 has its text but is marked as not defined. GetSystemMessage still answers
        // "Hidden" for it, so the flag must not hide the text from that native.
        data.SystemMsg(81, u"Hidden");
        GQxGameData->SystemMessages.Find(81)->Defined = 0;
        FQxSystemMsgData* info = GQxGameData->SystemMessages.Find(80);
        info->Color = FColor(10, 20, 30, 40);
        info->Sound = u"ItemSound.beep";
        info->Sound2 = u"ItemSound.boop";
        // The five numbers and two texts differ from one another, so a value copied into the wrong
        // field of the script struct shows up in the message info test.
        info->Values = {1, 2, 3, 4, 5};
        info->Texts = {u"first", u"last"};
        // Armor type 3 is what makes IsMagicalArmor true for item 90. Item 80, which is not given
        // an armor type here, is the false case.
        GameDataItemRecord robe;
        robe.ClassId = 90;
        robe.Kind = GameDataItemRecord::KIND_Armor;
        robe.ArmorType = 3;
        GQxGameData->ItemRecords.Set(90, robe);
        // Item 91 serves the amount checks: 1000000 of it is accepted and 1000001 is refused.
        GameDataItemRecord arrows;
        arrows.ClassId = 91;
        arrows.ConsumeType = 2;
        GQxGameData->ItemRecords.Set(91, arrows);
        FQxMagicSkillData curse;
        curse.SkillID = 5;
        curse.Level = 1;
        curse.IsDebuff = 1;
        // Skills are keyed by id and level together, so this entry answers for skill 5 at level 1
        // only; level 2 of the same skill finds nothing and is no debuff.
        GQxGameData->Skills.Set(FQxGameData::MakeKey(5, 1), curse);
        Clan.ClanId = 9;
        Clan.ClanName = u"Ember Wardens";
        Clan.NameValue = 1200;
        Clan.CrestId = 3;
        // The map takes the address of the fixture's own record, so a test can change Clan later
        // and the natives see the change. Only CrestId is set here, which gives the clan a crest
        // but no emblem.
        Network->Net.Clans.Set(9, &Clan);
    }
    void TearDown() override {
        // The known objects are cleared through Network, so this comes before the reset, and the
        // reset comes before the base class takes the world down.
        Network->Net.ClearKnownObjects();
        Network.reset();
        BridgeTest::TearDown();
    }
    // "Hero", of clan 9, is the player.
    void BecomePlayer() {
        Player.Name = u"Hero";
        Player.PledgeId = 9;
        // The user record and the pawn must carry the same id, 7, for the pawn to be taken as this
        // user. The record is passed by address, so later changes to Player.PledgeId take effect
        // without adding the user again.
        Network->Net.AddUser(7, Player.Name, &Player);
        World->SpawnPlayerPawn(7);
    }

    UUIScript* Script = nullptr;
    std::unique_ptr<FRecordingNetwork> Network;
    User Player;
    FClanRecord Clan;
};

// One table covers the natives that only need arguments and the state set up before it. A row
// holds the native, its arguments, the result type and the result as text. Next to the known
// numbers stand unknown ones, which must give a neutral answer: an empty text, false, 0 or, for
// GetClassStep and GetClanNameValue, -1.
TEST_F(GameDataNativesTest, EachNativeAnswersFromTheTablesAndNeutrallyOutsideThem) {
    BecomePlayer();
    Console->SetServerNo(3);
    Console->SetServerType(2);
    // Two stacks of the same class under different server ids, 1600 and 125. GetAdena and
    // GetInventoryItemCount must add them up: 1500 + 25 = 1525.
    for (INT count : {1500, 25}) {
        ItemPacketData coins;
        coins.ServerId = 100 + count;
        coins.ClassId = 57;
        coins.Count = count;
        Console->GetInventoryManager()->AddInvenItem(coins);
    }
    // A default value stands for an argument the script leaves out. In "$s1 $s2 $s3" with "a" and
    // this one, the second mark becomes empty and the third, which has no argument, loses only its
    // dollar sign: "a  s3". Arguments fill the marks in order of appearance, not by their digit,
    // so "$s2 and $s1" with x and y gives "x and y".
    const FScriptValue omitted;
    // Several rows depend on how numbers are split. Experience comes as the high and low 32 bits,
    // the low half shown signed: {0,-94967296} is 4200000000 and {1,2005032704} is 4294967296 +
    // 2005032704 = 6300000000. A race ticket holds one number in each four bits, lowest first: 35
    // is 2 * 16 + 3, shown as "3,2", and 16 has an empty first place, ",1". Lotto numbers are
    // bits, 1 to 16 in the first argument and 17 to 32 in the second: 5 and 1 give "1,3,17".
    const FNativeCase cases[] = {
        {u"GetSystemString", {I(489)}, ST_String, "Loot"},
        {u"GetSystemString", {I(99999)}, ST_String, ""},
        {u"GetSystemMessage", {I(80)}, ST_String, "Too far."},
        {u"GetSystemMessage", {I(81)}, ST_String, "Hidden"},
        {u"GetSystemMessage", {I(3000)}, ST_String, ""},
        {u"GetSystemMessage", {I(-1)}, ST_String, ""},
        {u"MakeFullSystemMsg", {S(u"$s1 $s2 $s3"), S(u"a"), omitted}, ST_String, "a  s3"},
        {u"MakeFullSystemMsg", {S(u"$s2 and $s1"), S(u"x"), S(u"y")}, ST_String, "x and y"},
        {u"GetClassStep", {I(57)}, ST_Int, "3"},
        {u"GetClassStep", {I(58)}, ST_Int, "-1"},
        {u"GetClassStep", {I(88)}, ST_Int, "3"},
        {u"GetClassType", {I(0)}, ST_String, "Wanderer"},
        {u"GetClassType", {I(3)}, ST_String, ""},
        {u"GetClassStr", {I(2)}, ST_String, "Fighters"},
        {u"GetClassIconName", {I(2)}, ST_String, "QxUI_Tz3.PartyWnd.party_styleicon1"},
        {u"GetUserRankString", {I(0)}, ST_String, "Recruit"},
        {u"GetUserRankString", {I(9)}, ST_String, ""},
        {u"GetClanName", {I(9)}, ST_String, "Ember Wardens"},
        {u"GetClanName", {I(10)}, ST_String, ""},
        {u"GetClanNameValue", {I(9)}, ST_Int, "1200"},
        {u"GetClanNameValue", {I(10)}, ST_Int, "-1"},
        {u"HasClanCrest", {}, ST_Bool, "true"},
        {u"HasClanEmblem", {}, ST_Bool, "false"},
        {u"GetExpByPlayerLevel", {I(1)}, ST_Struct, "{0,0}"},
        {u"GetExpByPlayerLevel", {I(2)}, ST_Struct, "{0,68}"},
        {u"GetExpByPlayerLevel", {I(80)}, ST_Struct, "{0,-94967296}"},
        {u"GetExpByPlayerLevel", {I(81)}, ST_Struct, "{1,2005032704}"},
        {u"GetExpByPlayerLevel", {I(100)}, ST_Struct, "{23283,276447231}"},
        {u"GetExpByPlayerLevel", {I(0)}, ST_Struct, "{0,0}"},
        {u"GetExpByPlayerLevel", {I(101)}, ST_Struct, "{0,0}"},
        {u"GetAdena", {}, ST_Int, "1525"},
        {u"GetInventoryItemCount", {I(57)}, ST_Int, "1525"},
        {u"GetInventoryItemCount", {I(58)}, ST_Int, "0"},
        {u"GetServerNo", {}, ST_Int, "3"},
        {u"GetServerType", {}, ST_Int, "2"},
        {u"GetCastleName", {I(3)}, ST_String, "Thornhold"},
        {u"GetCastleName", {I(4)}, ST_String, ""},
        {u"GetZoneNameWithZoneID", {I(1)}, ST_String, "Greenfold"},
        {u"GetZoneNameWithZoneID", {I(8)}, ST_String, ""},
        {u"GetLootingMethodName", {I(1)}, ST_String, "Random"},
        {u"GetLootingMethodName", {I(5)}, ST_String, ""},
        {u"GetRoutingString", {I(1)}, ST_String, "Loot : Random"},
        {u"GetRoutingString", {I(4)}, ST_String, "Loot : By turn"},
        {u"GetRoutingString", {I(5)}, ST_String, ""},
        {u"GetRoutingString", {I(-1)}, ST_String, ""},
        {u"GetChatPrefix", {I(3)}, ST_String, "#"},
        {u"GetChatPrefix", {I(15)}, ST_String, "``"},
        {u"GetChatPrefix", {I(5)}, ST_String, ""},
        {u"GetChatPrefix", {I(18)}, ST_String, ""},
        {u"GetChatPrefix", {I(-1)}, ST_String, ""},
        {u"IsSameChatPrefix", {I(3), S(u"#")}, ST_Bool, "true"},
        {u"IsSameChatPrefix", {I(3), S(u"\xFF03")}, ST_Bool, "true"},
        {u"IsSameChatPrefix", {I(3), S(u"#\xFF03")}, ST_Bool, "false"},
        {u"IsSameChatPrefix", {I(15), S(u"\x2018\x2018")}, ST_Bool, "true"},
        {u"IsSameChatPrefix", {I(16), S(u"``")}, ST_Bool, "false"},
        {u"IsSameChatPrefix", {I(5), S(u"")}, ST_Bool, "true"},
        {u"IsSameChatPrefix", {I(3), S(u"")}, ST_Bool, "false"},
        {u"IsSameChatPrefix", {I(18), S(u"")}, ST_Bool, "false"},
        {u"GetRaceTicketString", {I(0)}, ST_String, ""},
        {u"GetRaceTicketString", {I(16)}, ST_String, ",1"},
        {u"GetRaceTicketString", {I(35)}, ST_String, "3,2"},
        {u"GetRaceTicketString", {I(5)}, ST_String, "5"},
        {u"GetLottoString", {I(0), I(0)}, ST_String, ""},
        {u"GetLottoString", {I(5), I(1)}, ST_String, "1,3,17"},
        {u"GetLottoString", {I(32768), I(32768)}, ST_String, "16,32"},
        {u"IsStackableItem", {I(0)}, ST_Bool, "false"},
        {u"IsStackableItem", {I(1)}, ST_Bool, "true"},
        {u"IsStackableItem", {I(2)}, ST_Bool, "true"},
        {u"IsStackableItem", {I(3)}, ST_Bool, "true"},
        {u"IsStackableItem", {I(4)}, ST_Bool, "false"},
        {u"MakeFullItemName", {I(80)}, ST_String, "Ashen Blade-Keen"},
        {u"MakeFullItemName", {I(57)}, ST_String, "Coin"},
        {u"MakeFullItemName", {I(58)}, ST_String, ""},
        {u"GetItemGradeString", {I(2)}, ST_String, "gradec"},
        {u"GetItemGradeString", {I(0)}, ST_String, ""},
        {u"GetSlotTypeString", {I(1), I(0x400), I(1)}, ST_String, "Top / Heavy"},
        {u"GetSlotTypeString", {I(7), I(0x400), I(1)}, ST_String, ""},
        {u"GetWeaponTypeString", {I(1)}, ST_String, "Sword"},
        {u"GetWeaponTypeString", {I(9)}, ST_String, ""},
        {u"GetAttackSpeedString", {I(259)}, ST_String, "Very slow"},
        {u"GetPhysicalDamage", {I(1), I(0x4000), I(2), I(5), I(100)}, ST_Int, "128"},
        {u"GetPhysicalDamage", {I(1), I(0x80), I(2), I(5), I(100)}, ST_Int, "121"},
        {u"GetMagicalDamage", {I(1), I(0x4000), I(2), I(5), I(100)}, ST_Int, "121"},
        {u"GetShieldDefense", {I(1), I(5), I(50)}, ST_Int, "59"},
        {u"GetPhysicalDefense", {I(0), I(10), I(50)}, ST_Int, "50"},
        {u"GetMagicalDefense", {I(2), I(2), I(50)}, ST_Int, "52"},
        {u"IsMagicalArmor", {I(90)}, ST_Bool, "true"},
        {u"IsMagicalArmor", {I(80)}, ST_Bool, "false"},
        {u"IsDebuff", {I(5), I(1)}, ST_Bool, "true"},
        {u"IsDebuff", {I(5), I(2)}, ST_Bool, "false"},
        {u"CheckItemLimit", {I(91), I(1000000)}, ST_Bool, "true"},
        {u"CheckItemLimit", {I(91), I(-5)}, ST_Bool, "true"},
    };
    // The chat prefix rows fix three rules. Full-width forms equal the plain ones, so U+FF03
    // matches "#". The length must agree, so "#" followed by U+FF03 does not match a single "#".
    // Type 5 has an empty prefix that equals an empty text, while type 18 matches nothing,
    // although GetChatPrefix answers "" for both.
    RunCases(Script, cases);
}

TEST_F(GameDataNativesTest, ClanMarksAndAccessoriesAreFalseWithoutAPlayerOrHisClan) {
    EXPECT_EQ(Answer(Script, u"HasClanCrest", {}, ST_Bool), "false");
    EXPECT_EQ(Answer(Script, u"HasClanEmblem", {}, ST_Bool), "false");
    // Distinct values other than zero, so the check after the call shows that a false answer
    // leaves all four out parameters unwritten.
    INT slots[4] = {41, 42, 43, 44};
    FScriptCall call;
    call.OutRef(slots[0]).OutRef(slots[1]).OutRef(slots[2]).OutRef(slots[3]);
    FScriptResult result(ST_Bool);
    Invoke(Script, u"GetAccessoryServerID", call, &result);
    EXPECT_EQ(Shown(result), "false");
    EXPECT_EQ(std::vector<INT>(slots, slots + 4), (std::vector<INT>{41, 42, 43, 44}));

    // A player of a clan that has no record.
    BecomePlayer();
    Player.PledgeId = 12;
    EXPECT_EQ(Answer(Script, u"HasClanCrest", {}, ST_Bool), "false");
    // Clan id 0 is a player without a clan, which must answer like a clan without a record.
    Player.PledgeId = 0;
    EXPECT_EQ(Answer(Script, u"HasClanCrest", {}, ST_Bool), "false");
    Player.PledgeId = 9;
    // The emblem depends on LargeCrestId alone: the same clan answered false in the table test,
    // where only CrestId was set.
    Clan.LargeCrestId = 4;
    EXPECT_EQ(Answer(Script, u"HasClanEmblem", {}, ST_Bool), "true");
}

// The four values are the slots of bits 4, 2, 32 and 16, in this order.
TEST_F(GameDataNativesTest, AccessoriesComeInTheOrderOfTheirSlotBits) {
    BecomePlayer();
    Player.EarringServerId[0] = 11;  // bit 2
    Player.EarringServerId[1] = 12;  // bit 4
    Player.RingServerId[0] = 21;     // bit 16
    Player.RingServerId[1] = 22;     // bit 32
    INT slots[4] = {};
    FScriptCall call;
    call.OutRef(slots[0]).OutRef(slots[1]).OutRef(slots[2]).OutRef(slots[3]);
    FScriptResult result(ST_Bool);
    Invoke(Script, u"GetAccessoryServerID", call, &result);
    EXPECT_EQ(Shown(result), "true");
    // The higher bit of each pair comes first, so the members at index 1 precede those at index 0:
    // bit 4 gives 12, bit 2 gives 11, bit 32 gives 22 and bit 16 gives 21.
    EXPECT_EQ(std::vector<INT>(slots, slots + 4), (std::vector<INT>{12, 11, 22, 21}));
}

TEST_F(GameDataNativesTest, TheMessageInfoTakesTheListedFieldsAndLeavesTheOthers) {
    FSystemMsgData info;
    // Value3 is the field the native leaves alone. The record's second number is 2, so 77
    // surviving the call shows that it was skipped and not shifted into another field.
    info.Value3 = 77;
    FScriptCall call;
    call.Value(I(80)).OutRef(info);
    Invoke(Script, u"GetSystemMsgInfo", call, nullptr);
    // The texts cross over: Value1 takes the second text of the record and Value7 the first.
    EXPECT_EQ(info.Value1, u"last");
    EXPECT_EQ(info.Message, u"Too far.");
    EXPECT_EQ(info.Value7, u"first");
    EXPECT_EQ(info.Sound, u"ItemSound.beep");
    EXPECT_EQ(info.Sound2, u"ItemSound.boop");
    EXPECT_EQ((std::vector<INT>{info.Value2, info.Value3, info.Value4, info.Value5, info.Value6}),
              (std::vector<INT>{1, 77, 3, 4, 5}));
    EXPECT_EQ((std::vector<INT>{info.Color.R, info.Color.G, info.Color.B, info.Color.A}), (std::vector<INT>{10, 20, 30, 40}));

    // A number without a record writes nothing.
    FSystemMsgData untouched;
    untouched.Message = u"kept";
    FScriptCall unknown;
    unknown.Value(I(2999)).OutRef(untouched);
    Invoke(Script, u"GetSystemMsgInfo", unknown, nullptr);
    EXPECT_EQ(untouched.Message, u"kept");
    // -1 is what a fresh struct holds in Value2, so this also rules out a native that clears the
    // struct when it finds no record.
    EXPECT_EQ(untouched.Value2, -1);
}

TEST_F(GameDataNativesTest, TheQuestLocationIsTheArrowTargetUnlessItIsTheOrigin) {
    FVector location(7.f, 8.f, 9.f);
    // The vector is passed by reference and kept between calls, so the first, refused call can be
    // checked for leaving 7, 8, 9 in place.
    auto ask = [&](FVector& where) {
        FScriptCall call;
        call.OutRef(where);
        FScriptResult result(ST_Bool);
        Invoke(Script, u"GetQuestLocation", call, &result);
        return Shown(result);
    };
    Console->GetDataManager()->SetTargetPos(0.f, 0.f, 0.f);
    EXPECT_EQ(ask(location), "false");
    EXPECT_EQ(location, FVector(7.f, 8.f, 9.f));
    // Only the height differs from the origin. One coordinate other than zero is enough to make a
    // target, so a test of x and y alone would fail here.
    Console->GetDataManager()->SetTargetPos(0.f, 0.f, 5.f);
    EXPECT_EQ(ask(location), "true");
    EXPECT_EQ(location, FVector(0.f, 0.f, 5.f));
}

TEST_F(GameDataNativesTest, AnAmountOverTheItemsLimitOpensItsMessageAndIsRefused) {
    // One above the 1000000 that the table test accepts, so the limit itself is still allowed.
    EXPECT_EQ(Answer(Script, u"CheckItemLimit", {I(91), I(1000001)}, ST_Bool), "false");
}

TEST_F(GameDataNativesTest, CrestTexturesArePassedOnAsTheConsoleFindsThem) {
    UTexture* crest = ConstructObject<UTexture>();
    // The same texture is stored under 2 for pledges and 3 for alliances. A native that looked in
    // the other map would find nothing under its id.
    Network->Net.PledgeCrestsByID.Set(2, crest);
    Network->Net.AllianceCrestsByID.Set(3, crest);
    for (const TCHAR* native : {u"GetPledgeCrestTexFromPledgeCrestID", u"GetAllianceCrestTexFromAllianceCrestID"}) {
        FScriptResult known(ST_Object), unknown(ST_Object);
        Call(Script, native, {I(FString(native).InStr(u"Pledge") >= 0 ? 2 : 3)}, &known);
        Call(Script, native, {I(9)}, &unknown);
        EXPECT_EQ(known.As<UTexture*>(), crest) << FString(native).ToUtf8();
        // For an unknown id the native must write a null result. Checking the pointer alone could
        // not tell that from a result never written.
        EXPECT_TRUE(unknown.WroteResult());
        EXPECT_EQ(unknown.As<UTexture*>(), nullptr);
    }
}

} // namespace
