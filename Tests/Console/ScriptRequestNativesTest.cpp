// The general script class's request natives of trade, shops, warehouses, items, targeting,
// clans, parties, hennas, skills, duels and manors, through the real script call frame: the
// exact request at the network interface, values in order, a table per area.
#include "ConsoleScriptedTest.h"

#include "AppExit.h"
#include "EngineGlobals.h"
#include "FClanRecord.h"
#include "GameDataBuilder.h"
#include "KtDataManager.h"
#include "KtGaraDialogBox.h"
#include "GameDataItemRecord.h"
#include "ItemPacketData.h"
#include "KWndUtil.h"
#include "KtParam.h"

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// These wrappers turn plain values into script values, so a table row can list its arguments in
// the order the script passes them.
FScriptValue Int(INT v) { return FScriptValue::Int(v); }
FScriptValue Str(const TCHAR* v) { return FScriptValue::String(FString(v)); }
FScriptValue Vec(FLOAT x, FLOAT y, FLOAT z) { return FScriptValue::Vector(FVector(x, y, z)); }

// One row: the native is found by its name, gets Args in script order, and must produce exactly
// the calls in Expected, in that order. An empty Expected is a real check too: the native must
// leave the network alone.
struct FCase {
    const TCHAR* Native;
    std::vector<FScriptValue> Args;
    Lines Expected;
};

class ScriptRequestNativesTest : public ConsoleScriptedTest {
protected:
    // The game data and the party looting mode are globals that outlive a single test, so both are
    // reset here. Otherwise items, names or system messages set up by an earlier test could change
    // which branch a native takes.
    void SetUp() override {
        ConsoleScriptedTest::SetUp();
        GQxGameData->Empty();
        GQxPartyLooting = 0;
    }
    // TearDown puts back the process-wide state the tests touch: the looting mode set by the clan
    // and party test, and the exit request that the RequestExit check leaves behind.
    void TearDown() override {
        GQxPartyLooting = 0;
        appResetExitRequests();
        ConsoleScriptedTest::TearDown();
    }
    // Runs the rows against one shared fixture, so a player or clan set up before the table stays
    // in place for each row. A mismatch is reported with the native's name and the remaining rows
    // still run.
    void RunTable(const std::vector<FCase>& cases) {
        for (const FCase& c : cases) {
            SCOPED_TRACE(FString(c.Native).ToUtf8());
            // Without this, Sent() would still hold the calls of the earlier rows and the exact
            // comparison would fail from the second sending row on.
            Network->Net.Recorder.ClearCalls();
            Run(c.Native, c.Args);
            EXPECT_EQ(Sent(), c.Expected);
        }
    }
};

// The shop natives take one "key=value" string and flatten it: header values first, then one group
// per index below num. With num=2, RequestSellItem reads serverID0, classID0, count0 and then the
// same keys with suffix 1, giving 9, 2, 31, 57, 3, 32, 58, 1. With num=0 just the header goes out.
// The output order belongs to the request, not the string: RequestPreviewItem sends npc before
// merchant.
TEST_F(ScriptRequestNativesTest, TradeShopsWarehousesAndItems) {
    // Some rows pin conversions. The shop kind is matched without regard to case, and an unknown
    // kind such as "barter" sends nothing. A bool of 7 goes out as 1. The card key text becomes a
    // number, so "0815" is sent as 815 and "abc" as 0. A restart point of -1 sends nothing, while
    // 0 is a valid choice.
    RunTable({
        {u"RequestSellItem", {Str(u"merchant=9 num=2 serverID0=31 classID0=57 count0=3 serverID1=32 classID1=58 count1=1")},
         {"RequestSellItem((9, 2, 31, 57, 3, 32, 58, 1))"}},
        {u"RequestSellItem", {Str(u"merchant=9 num=0")}, {"RequestSellItem((9, 0))"}},
        {u"RequestBuyItem", {Str(u"merchant=9 num=1 classID0=57 count0=4")}, {"RequestBuyItem((9, 1, 57, 4))"}},
        {u"RequestPreviewItem", {Str(u"merchant=9 npc=40 num=1 classID0=57")}, {"RequestPreviewItem((40, 9, 1, 57))"}},
        {u"RequestWarehouseDeposit", {Str(u"num=1 dbID0=700 count0=5")}, {"RequestWarehouseDeposit((1, 700, 5))"}},
        {u"RequestWarehouseWithdraw", {Str(u"num=1 dbID0=701 count0=6")}, {"RequestWarehouseWithdraw((1, 701, 6))"}},
        {u"RequestPackageSend", {Str(u"targetID=3 num=1 dbID0=702 count0=7")}, {"RequestPackageSend((3, 1, 702, 7))"}},
        {u"RequestMultiSellChoose", {Str(u"ShopID=1 ItemID=2 ItemCount=3 RefineryOp1=4 RefineryOp2=5")},
         {"RequestMultiSellChoose((1, 2, 3, 4, 5))"}},
        {u"SendPrivateShopList", {Str(u"buy"), Str(u"num=1 merchantID=8 serverID0=31 count0=2 price0=90")},
         {"SendPrivateShopBuy((8, 1, 31, 2, 90))"}},
        {u"SendPrivateShopList", {Str(u"BUYLIST"), Str(u"num=1 classID0=57 enchanted0=0 damaged0=0 count0=2 price0=90")},
         {"SendPrivateShopBuyList((1, 57, 0, 0, 2, 90))"}},
        {u"SendPrivateShopList", {Str(u"sellList"), Str(u"num=1 bulk=1 serverID0=31 count0=2 price0=90")},
         {"SendPrivateShopSellList((1, 1, 31, 2, 90))"}},
        {u"SendPrivateShopList", {Str(u"barter"), Str(u"num=1")}, {}},
        {u"RequestStartTrade", {Int(12)}, {"RequestTrade(12)"}},
        {u"AnswerTradeRequest", {FScriptValue::Bool(7)}, {"AnswerTradeRequest((1))"}},
        {u"AnswerTradeRequest", {FScriptValue::Bool(0)}, {"AnswerTradeRequest((0))"}},
        {u"RequestTradeDone", {Int(-1)}, {"RequestTradeDone(-1)"}},
        {u"RequestQuitPrivateShop", {Str(u"buy")}, {"RequestQuitPrivateShopBuy()"}},
        {u"RequestQuitPrivateShop", {Str(u"SELL")}, {"RequestQuitPrivateShopSell()"}},
        {u"RequestQuitPrivateShop", {Str(u"trade")}, {}},
        {u"RequestPackageSendableItemList", {Int(3)}, {"RequestPackageSendableItemList((3))"}},
        {u"RequestUnequipItem", {Int(31), Int(64)}, {"RequestUnequipItem((64))"}},
        {u"RequestCrystallizeItem", {Int(31), Int(2)}, {"RequestCrystallizeItem(31, 2)"}},
        {u"RequestItemList", {}, {"RequestItemList()"}},
        {u"RequestBBSBoard", {}, {"RequestBBSBoard(())"}},
        {u"RequestBypassToServer", {Str(u"teleport_request 3")}, {"RequestBypassToServer((\"teleport_request 3\"))"}},
        {u"RequestBypassToServer", {Str(u"")}, {}},
        {u"RequestRestartPoint", {Int(0)}, {"RequestRestartPoint((0))"}},
        {u"RequestRestartPoint", {Int(-1)}, {}},
        {u"RequestObserverModeEnd", {}, {"RequestObserverModeEnd(())"}},
        {u"RequestFishRanking", {}, {"RequestFishRanking()"}},
        {u"RequestOpenMinimap", {}, {"RequestOpenMinimap(())"}},
        {u"RequestAuthCardKeyLogin", {Int(4), Str(u"0815")}, {"RequestAuthCardKeyLogin(4, 815)"}},
        {u"RequestAuthCardKeyLogin", {Int(4), Str(u"abc")}, {"RequestAuthCardKeyLogin(4, 0)"}},
        {u"RequestSkillList", {}, {"RequestSkillList(())"}},
        {u"RequestTargetCancel", {}, {"RequestTargetCancel((1))"}},
        {u"RequestRaidRecord", {}, {"RequestGetBossRecord((0))"}},
    });
    // Checked before RequestExit runs, so the single request counted below can come from that
    // native alone and not from a row of the table.
    EXPECT_FALSE(appIsRequestingExit());
    Run(u"RequestExit", {});
    // An assertion rather than an expectation, because the next line reads element 0 and needs the
    // array to be filled.
    ASSERT_EQ(appExitRequests().Num(), 1);
    EXPECT_EQ(appExitRequests()(0), 0);
}

// The tab follows from Kind first and, for Kind 1, from BodyPart. In these rows Kind 0 gives tab 5
// and Kind 2 gives tab 6, while Kind 1 with body part 15 gives tab 0 and with body part 3 gives
// tab 6. One event per record is expected, in the order of the rows.
TEST_F(ScriptRequestNativesTest, ThePawnViewerGetsEveryItemOfTheTablesWithItsTab) {
    struct Item {
        INT ClassID, Kind, BodyPart, Tab;
    } items[] = {{101, 0, 0, 5}, {102, 1, 9, 2}, {103, 1, 15, 0}, {104, 1, 11, 1}, {105, 1, 12, 3},
                 {106, 1, 6, 4}, {107, 1, 3, 6}, {108, 2, 0, 6}};
    Lines expected;
    for (const Item& i : items) {
        GameDataItemRecord record;
        record.ClassId = i.ClassID;
        record.Kind = i.Kind;
        record.BodyPart = i.BodyPart;
        GQxGameData->ItemRecords.Set(i.ClassID, record);
        ItemPacketData packet;
        packet.ClassId = i.ClassID;
        packet.ItemType = (SWORD)i.Kind;
        KtParam param;
        // The expected text is built with the same helper that formats item packets, so this test
        // pins the tab, the number of events and their order rather than the item format itself.
        // Packet fields other than the class and type keep their defaults.
        KWndUtil::ItemInfoToKtParam(packet, param);
        // TabNum has to be added last, since the events are compared as whole strings and the
        // position of a key counts.
        param.AddParam(u"TabNum", i.Tab);
        expected.push_back("OnEvent(2910, \"" + param.GetString().ToUtf8() + "\")");
    }
    Listen({2910});
    Run(u"RequestLoadAllItem", {});
    EXPECT_EQ(Events(2910), expected);
    // The list is answered from the local item tables, so nothing may reach the network.
    EXPECT_EQ(Sent(), Lines{});
}

// The native looks for the item's server ID among the worn earrings and rings, and a match
// replaces the slot the script passed. Item 42 sits in the second earring place, so the passed 1
// goes out as 4. Item 45 is not worn there, so its 1024 is sent unchanged.
TEST_F(ScriptRequestNativesTest, TheWornAccessoryDecidesTheUnequippedSlot) {
    // This has to stay a reference: the IDs below must land in the player the native reads, not in
    // a copy.
    User& player = MakePlayer();
    player.EarringServerId[0] = 41; // bit 2
    player.EarringServerId[1] = 42; // bit 4
    player.RingServerId[0] = 43;    // bit 16
    player.RingServerId[1] = 44;    // bit 32
    RunTable({
        {u"RequestUnequipItem", {Int(41), Int(1)}, {"RequestUnequipItem((2))"}},
        {u"RequestUnequipItem", {Int(42), Int(1)}, {"RequestUnequipItem((4))"}},
        {u"RequestUnequipItem", {Int(43), Int(1)}, {"RequestUnequipItem((16))"}},
        {u"RequestUnequipItem", {Int(44), Int(1)}, {"RequestUnequipItem((32))"}},
        {u"RequestUnequipItem", {Int(45), Int(1024)}, {"RequestUnequipItem((1024))"}},
    });
}

// The declared count alone triggers the refusal, as the string holds no seed entries at all. The
// native then logs the line and sends nothing. A count of 0 is not refused: the manor ID and the
// zero still go out.
TEST_F(ScriptRequestNativesTest, ListsLongerThanARequestAreRefused) {
    Log->ExpectLine(u"RequestSetSeed: a list of 341 entries is longer than a request carries");
    RunTable({
        {u"RequestSetSeed", {Str(u"ManorID=2 SeedCnt=341")}, {}},
        {u"RequestSetCrop", {Str(u"ManorID=2 CropCnt=0")}, {"RequestSetCrop((2, 0))"}},
    });
}

// Keys missing from the string are sent as 0, not skipped: RequestProcureCrop with num=1 and no
// entry data sends 5, 1 and then three zeros. Each group therefore keeps its full width.
TEST_F(ScriptRequestNativesTest, Manors) {
    KtDataManager* store = Console->GetDataManager();
    // This single manor is what the list natives further down see: a count of 1, with index 0 as
    // the last valid index.
    store->AddManorInfo(3, u"Riverbend");
    RunTable({
        {u"RequestBuySeed", {Str(u"merchant=123 num=2 classID0=51 count0=10 classID1=52 count1=20")},
         {"RequestBuySeed((123, 2, 51, 10, 52, 20))"}},
        {u"RequestProcureCrop", {Str(u"merchant=5 num=1")}, {"RequestProcureCrop((5, 1, 0, 0, 0))"}},
        {u"RequestSetSeed", {Str(u"ManorID=2 SeedCnt=1 SeedID0=61 TomorrowSalesVolume0=100 TomorrowPrice0=30")},
         {"RequestSetSeed((2, 1, 61, 100, 30))"}},
        {u"RequestSetCrop", {Str(u"ManorID=2 CropCnt=1 CropID0=71 BuyCnt0=5 Price0=40 ProcureType0=1")},
         {"RequestSetCrop((2, 1, 71, 5, 40, 1))"}},
        {u"RequestProcureCropList", {Str(u"CropCnt=1 CropServerID0=7 CropID0=73 ManorID0=3 SellCount0=50")},
         {"RequestProcureCropList((1, 7, 73, 3, 50))"}},
    });
    FScriptResult count(ST_Int);
    Run(u"GetManorCount", {}, &count);
    EXPECT_EQ(count.As<INT>(), 1);
    // Index 1 equals the count and -1 lies below the list, so these rows cover both ends of the
    // range check. Both yield the ID -1 and the name "Invalid".
    struct Case {
        INT Index;
        INT ID;
        const char* Name;
    } cases[] = {{0, 3, "Riverbend"}, {1, -1, "Invalid"}, {-1, -1, "Invalid"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        // A fresh result for each row keeps an ID from the previous row from passing as this row's
        // answer.
        FScriptResult id(ST_Int);
        Run(u"GetManorIDInManorList", {Int(c.Index)}, &id);
        EXPECT_EQ(id.As<INT>(), c.ID);
        EXPECT_EQ(RunText(u"GetManorNameInManorList", {Int(c.Index)}), c.Name);
    }
}

// No player is made here, and the rows with an empty result depend on that. RequestAttack and
// RequestAction must give the same call for creature 12, with the trailing 0 meaning not forced.
TEST_F(ScriptRequestNativesTest, TargetingAndCombat) {
    RunTable({
        // Without a player there is nothing to target; an attack on a creature the client does
        // not know is the console's plain action, not forced.
        {u"RequestSelfTarget", {}, {}},
        {u"RequestAttack", {Int(12), Vec(1.f, 2.f, 3.f)}, {"RequestAction(12, 1.000000, 2.000000, 3.000000, 0)"}},
        {u"RequestAction", {Int(12), Vec(1.f, 2.f, 3.f)}, {"RequestAction(12, 1.000000, 2.000000, 3.000000, 0)"}},
        {u"RequestAssist", {Int(12), Vec(1.f, 2.f, 3.f)}, {}},
    });
}

TEST_F(ScriptRequestNativesTest, ClansPartiesHennasSkillsAndDuels) {
    // The script passes RequestInviteParty just a name; the second value of the request is taken
    // from this global, which is why that row expects "Fern", 2.
    GQxPartyLooting = 2;
    // Assigning and deleting a pupil share one request, told apart by its first value: 1 assigns
    // and 0 deletes. The other rows mostly check that arguments keep their order and type on the
    // way through.
    RunTable({
        {u"RequestClanMemberInfo", {Int(1), Str(u"Wren")}, {"RequestClanMemberInfo(1, \"Wren\")"}},
        {u"RequestClanGradeList", {}, {"RequestClanGradeList()"}},
        {u"RequestClanChangeGrade", {Str(u"Wren"), Int(3)}, {"RequestClanChangeGrade(\"Wren\", 3)"}},
        {u"RequestClanAssignPupil", {Str(u"Wren"), Str(u"Fern")}, {"RequestClanAssignPupil(1, \"Wren\", \"Fern\")"}},
        {u"RequestClanDeletePupil", {Str(u"Wren"), Str(u"Fern")}, {"RequestClanAssignPupil(0, \"Wren\", \"Fern\")"}},
        {u"RequestClanMemberAuth", {Int(5), Str(u"Wren")}, {"RequestClanMemberAuth(5, \"Wren\")"}},
        {u"RequestClanAskJoin", {Int(5), Int(6)}, {"RequestClanAskJoin((5, 6))"}},
        {u"RequestClanWarList", {Int(1), Int(0)}, {"RequestClanWarList(1, 0)"}},
        {u"RequestClanReorganizeMember", {Int(1), Str(u"Wren"), Int(2), Str(u"Fern")},
         {"RequestClanReorganizeMember((1, \"Wren\", 2, \"Fern\"))"}},
        {u"RequestClanDeclareWarWidhClanName", {Str(u"Gray Owls")}, {"RequestClanDeclareWar((\"Gray Owls\"))"}},
        {u"RequestClanWithdrawWarWithClanName", {Str(u"Gray Owls")}, {"RequestClanWithdrawWar((\"Gray Owls\"))"}},
        {u"RequestInviteParty", {Str(u"Fern")}, {"RequestInviteParty((\"Fern\", 2))"}},
        {u"RequestPCCafeCouponUse", {Str(u"ABCD-1234")}, {"RequestPCCafeCouponUse(\"ABCD-1234\")"}},
        {u"RequestHennaItemInfo", {Int(41)}, {"RequestHennaItemInfo(41)"}},
        {u"RequestHennaEquip", {Int(41)}, {"RequestHennaEquip(41)"}},
        {u"RequestHennaUnEquipInfo", {Int(41)}, {"RequestHennaUnEquipInfo(41)"}},
        {u"RequestHennaUnEquip", {Int(41)}, {"RequestHennaUnEquip(41)"}},
        {u"RequestHennaItemList", {}, {"RequestHennaItemList()"}},
        {u"RequestHennaUnEquipList", {}, {"RequestHennaUnEquipList()"}},
        {u"RequestAcquireSkillInfo", {Int(1), Int(2), Int(3)}, {"RequestAcquireSkillInfo((1, 2, 3))"}},
        {u"RequestAcquireSkill", {Int(1), Int(2), Int(3)}, {"RequestAcquireSkill((1, 2, 3))"}},
        {u"RequestExEnchantSkillInfo", {Int(4), Int(5)}, {"RequestExEnchantSkillInfo((4, 5))"}},
        {u"RequestExEnchantSkill", {Int(4), Int(5)}, {"RequestExEnchantSkill((4, 5))"}},
        {u"RequestDuelAnswerStart", {Int(1), Int(0), Int(1)}, {"RequestDuelAnswerStart((1, 0, 1))"}},
    });
}

// Editing and reading a grade's authority go through the same request, where the second value is 2
// for an edit and 1 for a read.
TEST_F(ScriptRequestNativesTest, ClanAuthorityFlags) {
    TArray<INT> flags;
    for (INT i = 0; i < 8; ++i) flags.AddItem(i == 5 ? 7 : 0);
    // Cleared once for both calls, so the edit is found at index 0 and the read at index 1.
    Network->Net.Recorder.ClearCalls();
    Run(u"RequestEditClanAuth", {Int(3), FScriptValue::IntArray(flags)});
    Run(u"RequestClanAuth", {Int(3)});
    const Lines sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    // rfind with start position 0 can match only at the beginning, so this is a "starts with"
    // test. The text after the grade and the mode is not compared, but it is printed on failure.
    EXPECT_EQ(sent[0].rfind("RequestClanAuth(3, 2, ", 0), 0u) << sent[0];
    EXPECT_EQ(sent[1].rfind("RequestClanAuth(3, 1, ", 0), 0u) << sent[1];
}

TEST_F(ScriptRequestNativesTest, NickNamesAndPetNamesAreChecked) {
    // The two messages are the texts a refused nickname shows in the chat window. The NPC is there
    // because a pet may not take its name.
    FGameDataBuilder(*GQxGameData)
        .SystemMsg(80, u"That is too long.")
        .SystemMsg(204, u"That word is not allowed.")
        .Npc(9001, u"Gatekeeper");
    // The lower-case entry must also catch "Grubby", so the word check ignores case and matches
    // inside a longer word.
    GQxGameData->BadWords.AddItem(FString(u"grub"));
    Listen({540, 1030});
    // Sixteen characters are still accepted and seventeen are refused, so the two alphabet rows
    // sit on either side of the limit.
    struct Case {
        const TCHAR* Nick;
        const char* Result;
    } nicks[] = {
        {u"Swift", "RequestClanChangeNickName((\"Wren\", \"Swift\"))"},
        {u"", "RequestClanChangeNickName((\"Wren\", \"\"))"},
        {u"abcdefghijklmnop", "RequestClanChangeNickName((\"Wren\", \"abcdefghijklmnop\"))"},
        {u"abcdefghijklmnopq", "That is too long."},
        {u"Grubby", "That word is not allowed."},
    };
    for (const Case& c : nicks) {
        SCOPED_TRACE(FString(c.Nick).ToUtf8());
        // Script events recorded for the previous name have to go as well as the network calls,
        // since both feed the list compared below.
        UTestScript::Reset();
        Network->Net.Recorder.ClearCalls();
        Run(u"RequestClanChangeNickName", {Str(u"Wren"), Str(c.Nick)});
        Lines seen = Sent();
        // Sent calls and chat lines are joined in one list, so a single expected line proves that
        // a name is either sent or refused, not both. Only the text before the first '|' is kept;
        // a line without one stays whole.
        for (const std::string& line : ChatWindowLines()) seen.push_back(line.substr(0, line.find('|')));
        EXPECT_EQ(seen, Lines{c.Result});
    }
    // Pet names follow the same limit of sixteen, but a refusal arrives as event 1030 with a
    // message number instead of a chat line. "Gatekeeper" fits the length and still gets 591 for
    // matching an NPC, while a name of 800 characters gets the same 80 as one of seventeen.
    struct Pet {
        std::u16string Name;
        const char* Result;
    } pets[] = {
        {u"Biscuit", "RequestChangePetName(\"Biscuit\")"},
        {u"abcdefghijklmnop", "RequestChangePetName(\"abcdefghijklmnop\")"},
        {u"abcdefghijklmnopq", "OnEvent(1030, \"ErrMsgNo=80\")"},
        {u"", "OnEvent(1030, \"ErrMsgNo=591\")"},
        {u"Gatekeeper", "OnEvent(1030, \"ErrMsgNo=591\")"},
        {std::u16string(800, u'a'), "OnEvent(1030, \"ErrMsgNo=80\")"},
    };
    for (const Pet& c : pets) {
        // The length is traced instead of the name, which keeps the 800-character row readable in
        // a failure report.
        SCOPED_TRACE(c.Name.size());
        UTestScript::Reset();
        Network->Net.Recorder.ClearCalls();
        Run(u"RequestChangePetName", {FScriptValue::String(FString(c.Name.c_str()))});
        Lines seen = Sent();
        for (const std::string& e : Events(1030)) seen.push_back(e);
        EXPECT_EQ(seen, Lines{c.Result});
    }
}

// Declaring war by user ID takes two steps: from the creature to its clan ID, then from that to
// the clan's name, which is what the request carries. Creature 12 leads to 77 and so to "Gray
// Owls". Creature 13 has no clan and 99 is unknown, so neither sends anything. The lookup
// GetClanInfo(77) shows up as well because the recorder logs calls on the network interface.
TEST_F(ScriptRequestNativesTest, ClanWarOnACreaturesClanAndTheConfirmationDialogs) {
    FClanRecord clan;
    clan.ClanId = 77;
    clan.ClanName = u"Gray Owls";
    Network->Net.Clans.Set(77, &clan);
    User other;
    other.ObjectId = 12;
    other.PledgeId = 77;
    Network->Net.AddUser(12, u"Fern", &other);
    User clanless;
    clanless.ObjectId = 13;
    Network->Net.AddUser(13, u"Moss", &clanless);
    RunTable({
        {u"RequestClanDeclareWarWithUserID", {Int(12)}, {"GetClanInfo(77)", "RequestClanDeclareWar((\"Gray Owls\"))"}},
        {u"RequestClanDeclareWarWithUserID", {Int(13)}, {}},
        {u"RequestClanDeclareWarWithUserID", {Int(99)}, {}},
    });
    FGameDataBuilder(*GQxGameData)
        .SystemMsg(1531, u"Declare war on which clan?")
        .SystemMsg(1532, u"End the war with which clan?")
        .SystemMsg(208, u"Which picture?")
        .SystemMsg(1182, u"Remove the picture?")
        .SystemMsg(1871, u"Expel $s1?");
    // These natives open a dialog box, and Kind is the number that tells which question it is
    // asking. The kinds in the table all differ, so a box left over from the row before cannot
    // match.
    struct Dialog {
        const TCHAR* Native;
        std::vector<FScriptValue> Args;
        INT Kind;
    } dialogs[] = {
        {u"RequestClanDeclareWar", {}, 18},     {u"RequestClanWithdrawWar", {}, 20},
        {u"RequestClanRegisterCrest", {}, 17},  {u"RequestClanUnregisterCrest", {}, 73},
        {u"RequestClanRegisterEmblem", {}, 84}, {u"RequestClanUnregisterEmblem", {}, 85},
        {u"RequestClanExpelMember", {Int(-1), Str(u"Moss")}, 24},
    };
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(FString(d.Native).ToUtf8());
        KtGaraDialogBox* box = Console->GetSystemDialogBox(1);
        ASSERT_NE(box, nullptr);
        // The rows share system box 1, so it is hidden first; otherwise the visibility check could
        // pass on the box opened by the previous row.
        box->HideWindow();
        Run(d.Native, d.Args);
        EXPECT_TRUE(box->IsShowWindow(0));
        EXPECT_EQ(box->GetKind(), d.Kind);
    }
}

} // namespace
