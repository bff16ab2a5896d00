// The game-feature request natives through the real script call frame: what each one hands to
// the server (operation and values in order), what it answers, and what it refuses, a table per
// class.
#include "ConsoleScriptedTest.h"

#include "AActor.h"
#include "EngineGlobals.h"
#include "GameDataBuilder.h"
#include "KtDataManager.h"
#include "KtEventMatchData.h"
#include "KtGMData.h"
#include "KtHennaData.h"
#include "KtShortcutItemManager.h"
#include "ScriptStructs.h"
#include "UFeatureAPIClasses.h"

#include "ItemPacketData.h"
#include "KWndUtil.h"
#include "KtParam.h"

#include <map>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

FScriptValue Int(INT v) { return FScriptValue::Int(v); }
FScriptValue Str(const TCHAR* v) { return FScriptValue::String(FString(v)); }
// Takes an INT so that a case can pass a truth value other than 1: RequestGetItemFromPet is given
// 5 and must send 1.
FScriptValue Bool(INT v) { return FScriptValue::Bool(v); }

// One row of a table: the native called by name, its arguments in script order, and the lines that
// must be observed. An empty Expected means the native refuses the call and nothing goes out.
struct FCase {
    const TCHAR* Native;
    std::vector<FScriptValue> Args;
    Lines Expected;
};

// Fixture shared by the feature classes. RunTable checks natives that send something, Answer
// checks those that return a value, and both reach the native by name through CallNative on an
// object built by Make.
class FeatureNativesTest : public ConsoleScriptedTest {
protected:
    void SetUp() override {
        ConsoleScriptedTest::SetUp();
        // The game data and the looting rule are globals. Emptying them here means a test sees
        // only the texts, bad words and actions it adds itself.
        GQxGameData->Empty();
        GQxPartyLooting = 0;
    }
    void TearDown() override {
        GQxPartyLooting = 0;
        // The GM test leaves this flag at 1, so it is put back for the tests that follow.
        GQxDisableGCLobby = 0;
        // The fixture owns the objects from Make and deletes them before the base fixture is taken
        // down. A test must not delete them itself.
        for (UObject* object : Made) delete object;
        ConsoleScriptedTest::TearDown();
    }
    UObject* Make(UClass* cls) {
        UObject* object = UObject::StaticConstructObject(cls);
        Made.push_back(object);
        return object;
    }
    // What reached the server, then what reached the engine's console interface ("console ..."),
    // in order.
    Lines Observed() const {
        // Server lines come first and console lines second, whatever order the calls were really
        // made in. Nothing is cleared here, so lines pile up until ClearObserved is called.
        Lines out = Sent();
        for (const FRecordedCall& call : Console->BaseCalls.GetCalls()) out.push_back("console " + call.ToString().ToUtf8());
        return out;
    }
    // Both recorders must be emptied together, as Observed joins them; leaving one would carry old
    // lines into the next check.
    void ClearObserved() {
        Network->Net.Recorder.ClearCalls();
        Console->BaseCalls.ClearCalls();
    }
    // Each case on a fresh recording.
    void RunTable(UClass* cls, const std::vector<FCase>& cases) {
        // One object serves the whole table, so anything a native stores on it or in the console
        // lasts into the later rows. Only the recorded calls are cleared between rows.
        UObject* object = Make(cls);
        for (const FCase& c : cases) {
            SCOPED_TRACE(FString(c.Native).ToUtf8());
            ClearObserved();
            auto out = CallNative(object, c.Native, c.Args);
            // The native must read all its arguments even when it refuses the call, so this check
            // also holds for rows that expect nothing.
            EXPECT_TRUE(out.ConsumedAll());
            EXPECT_EQ(Observed(), c.Expected);
        }
    }
    // Calls a native of the class and answers its result.
    template <class T> T Answer(UClass* cls, const TCHAR* native, FScriptCall& call, EScriptType type) {
        // The script type and T have to agree, because the result is read back as T: ST_Int goes
        // with INT, ST_Bool with UBOOL and ST_String with FString.
        FScriptResult result(type);
        CallNative(Make(cls), native, call, result.Address());
        EXPECT_TRUE(result.WroteResult()) << FString(native).ToUtf8();
        // If the native wrote no result, the check above has already failed and a default value is
        // returned instead of reading the unwritten one.
        return result.WroteResult() ? result.As<T>() : T();
    }
    std::vector<UObject*> Made;
};

TEST_F(FeatureNativesTest, PartyMatching) {
    // This text becomes the room's name when the player gives an empty one, as the row with levels
    // 80 and 79 shows.
    FGameDataBuilder(*GQxGameData).Text(u"PartyRoomTitle", u"Hunting party");
    GQxGameData->BadWords.AddItem(FString(u"grub"));
    // The looting rule is not an argument of RequestManagePartyRoom. The native takes it from this
    // global and sends it as the fifth value, which is why 3 appears in each of those rows.
    GQxPartyLooting = 3;
    // Room levels are kept within 1 to 80, and the upper one is raised to the lower: 0 and 90
    // become 1 and 80, 60 and 40 become 60 and 60. The automatic join reuses the ordinary request
    // with room 0 and moves its first argument to the end, so (1, 2, 3) is sent as (0, 2, 3, 1).
    RunTable(UPartyMatchAPI::StaticClass(), {
        {u"RequestOpenPartyMatch", {}, {"RequestPartyRoomList((1, -1, 1))"}},
        {u"RequestPartyRoomList", {Int(2), Int(3), Int(4)}, {"RequestPartyRoomList((2, 3, 4))"}},
        {u"RequestJoinPartyRoom", {Int(7)}, {"RequestJoinPartyRoom((7, 0, 0, 0))"}},
        {u"RequestJoinPartyRoomAuto", {Int(1), Int(2), Int(3)}, {"RequestJoinPartyRoom((0, 2, 3, 1))"}},
        {u"RequestManagePartyRoom", {Int(5), Int(8), Int(0), Int(90), Str(u"Cave walkers")},
         {"RequestManagePartyRoom((5, 8, 1, 80, 3, \"Cave walkers\"))"}},
        {u"RequestManagePartyRoom", {Int(5), Int(8), Int(60), Int(40), Str(u"Cave walkers")},
         {"RequestManagePartyRoom((5, 8, 60, 60, 3, \"Cave walkers\"))"}},
        {u"RequestManagePartyRoom", {Int(6), Int(4), Int(80), Int(79), Str(u"")},
         {"RequestManagePartyRoom((6, 4, 80, 80, 3, \"Hunting party\"))"}},
        {u"RequestManagePartyRoom", {Int(6), Int(4), Int(10), Int(20), Str(u"No grub here")},
         {"RequestManagePartyRoom((6, 4, 10, 20, 3, \"No *** here\"))"}},
        {u"RequestDismissPartyRoom", {Int(3)}, {"RequestDismissPartyRoom((3))"}},
        {u"RequestWithdrawPartyRoom", {Int(4)}, {"RequestWithdrawPartyRoom((4))"}},
        {u"RequestBanFromPartyRoom", {Int(9)}, {"RequestBanFromPartyRoom((9))"}},
        {u"RequestPartyMatchWaitList", {Int(1), Int(2), Int(3), Int(4)}, {"RequestPartyMatchWaitList((1, 2, 3, 4))"}},
        {u"RequestExitPartyMatchingWaitingRoom", {}, {"RequestExitPartyMatchingWaitingRoom(())"}},
        {u"RequestAskJoinPartyRoom", {Str(u"Mirela")}, {"RequestAskJoinPartyRoom((\"Mirela\"))"}},
    });
}

TEST_F(FeatureNativesTest, ARoomNameLongerThanItsBufferIsRefused) {
    // A text of 1024 characters is one over the limit. It is refused whole, not cut short, and the
    // next row shows that a refusal does not block later requests. The looting value there is 0,
    // as SetUp left it.
    Log->ExpectLine(u"RequestManagePartyRoom: refused a text of 1024 characters (at most 1023)");
    RunTable(UPartyMatchAPI::StaticClass(), {
        {u"RequestManagePartyRoom", {Int(1), Int(2), Int(3), Int(4), FScriptValue::String(FString(std::u16string(1024, u'a').c_str()))}, {}},
        {u"RequestManagePartyRoom", {Int(1), Int(2), Int(3), Int(4), Str(u"aaa")},
         {"RequestManagePartyRoom((1, 2, 3, 4, 0, \"aaa\"))"}},
    });
}

TEST_F(FeatureNativesTest, CommandChannel) {
    // The first two natives have no request of their own and go out as numbered commands, 97 and
    // 96; the other two use named requests and pass their argument on.
    RunTable(UCommandChannelAPI::StaticClass(), {
        {u"RequestCommandChannelInfo", {}, {"SendCommandToServer((97))"}},
        {u"RequestCommandChannelWithdraw", {}, {"SendCommandToServer((96))"}},
        {u"RequestCommandChannelBanParty", {Str(u"Torvald")}, {"RequestCommandChannelBanParty((\"Torvald\"))"}},
        {u"RequestCommandChannelPartyMembersInfo", {Int(6)}, {"RequestExMPCCShowPartyMembersInfo((6))"}},
    });
}

TEST_F(FeatureNativesTest, Recipes) {
    // Most IDs must be above zero, and a refused one is dropped without a log line. The last value
    // of RequestRecipeShopMakeDo is not checked, so -3 passes. The shop list is read from text:
    // Max gives the count, then ServerID_i and Price_i are read for each i below it, giving (2,
    // 11, 500, 12, 700) in the first list row. Without Max the count is 0, even if entries are
    // present.
    RunTable(URecipeAPI::StaticClass(), {
        {u"RequestRecipeBookOpen", {Int(1)}, {"RequestRecipeBookOpen((1))"}},
        {u"RequestRecipeItemDelete", {Int(0)}, {}},
        {u"RequestRecipeItemDelete", {Int(5)}, {"RequestRecipeItemDelete(5)"}},
        {u"RequestRecipeItemMakeInfo", {Int(-2)}, {}},
        {u"RequestRecipeItemMakeInfo", {Int(6)}, {"RequestRecipeItemMakeInfo(6)"}},
        {u"RequestRecipeItemMakeSelf", {Int(7)}, {"RequestRecipeItemMakeSelf(7)"}},
        {u"RequestRecipeShopMessageSet", {Str(u"Fine boots")}, {"RequestRecipeShopMessageSet(\"Fine boots\")"}},
        {u"RequestRecipeShopListSet", {Str(u"Max=2 ServerID_0=11 Price_0=500 ServerID_1=12 Price_1=700")},
         {"RequestRecipeShopListSet((2, 11, 500, 12, 700))"}},
        {u"RequestRecipeShopListSet", {Str(u"Max=0")}, {"RequestRecipeShopListSet((0))"}},
        {u"RequestRecipeShopListSet", {Str(u"ServerID_0=3")}, {"RequestRecipeShopListSet((0))"}},
        // An entry the text lacks is sent as zeros.
        {u"RequestRecipeShopListSet", {Str(u"Max=3 ServerID_0=21 Price_0=100 ServerID_2=23 Price_2=300")},
         {"RequestRecipeShopListSet((3, 21, 100, 0, 0, 23, 300))"}},
        {u"RequestRecipeShopManageQuit", {}, {"RequestRecipeShopManageQuit()"}},
        {u"RequestRecipeShopSellList", {Int(0)}, {}},
        {u"RequestRecipeShopSellList", {Int(3)}, {"RequestRecipeShopSellList(3)"}},
        {u"RequestRecipeShopMakeInfo", {Int(1), Int(0)}, {}},
        {u"RequestRecipeShopMakeInfo", {Int(1), Int(2)}, {"RequestRecipeShopMakeInfo(1, 2)"}},
        {u"RequestRecipeShopMakeDo", {Int(1), Int(0), Int(5)}, {}},
        {u"RequestRecipeShopMakeDo", {Int(1), Int(2), Int(-3)}, {"RequestRecipeShopMakeDo(1, 2, -3)"}},
    });
}

TEST_F(FeatureNativesTest, ARecipeShopCountOutsideItsEntriesIsRefused) {
    // Unlike a zero recipe ID, a bad count is logged. The count comes from the text itself, so it
    // is refused before a list of that size is sent; 512 is already too many, though the text
    // names only one entry.
    Log->ExpectLine(u"RequestRecipeShopListSet: refused the count -1");
    Log->ExpectLine(u"RequestRecipeShopListSet: refused the count 512");
    Log->ExpectLine(u"RequestRecipeShopListSet: refused the count 2000000000");
    RunTable(URecipeAPI::StaticClass(), {
        {u"RequestRecipeShopListSet", {Str(u"Max=-1 ServerID_0=11 Price_0=500")}, {}},
        {u"RequestRecipeShopListSet", {Str(u"Max=512 ServerID_0=11 Price_0=500")}, {}},
        {u"RequestRecipeShopListSet", {Str(u"Max=2000000000")}, {}},
    });
}

TEST_F(FeatureNativesTest, RefineryAndEnchant) {
    // These natives pass their values on unchecked, so 0 and -7 reach the server as they are. A
    // guard like the one in the recipe natives would break these rows.
    RunTable(URefineryAPI::StaticClass(), {
        {u"ConfirmTargetItem", {Int(0)}, {"RequestConfirmTargetItem(0)"}},
        {u"ConfirmRefinerItem", {Int(4), Int(5)}, {"RequestConfirmRefinerItem(4, 5)"}},
        {u"ConfirmGemStone", {Int(4), Int(5), Int(6), Int(7)}, {"RequestConfirmGemStone(4, 5, 6, 7)"}},
        {u"RequestRefine", {Int(4), Int(5), Int(6), Int(-7)}, {"RequestRefine(4, 5, 6, -7)"}},
        {u"ConfirmCancelItem", {Int(8)}, {"RequestConfirmCancelItem(8)"}},
        {u"RequestRefineCancel", {Int(9)}, {"RequestRefineCancel(9)"}},
    });
    RunTable(UEnchantAPI::StaticClass(), {{u"RequestEnchantItem", {Int(12)}, {"RequestEnchantItem(12)"}}});
}

TEST_F(FeatureNativesTest, PetsQuestsPetitionsSiegesAndTheRest) {
    // An item ID or an amount of 0 stops the request. The last argument of RequestGetItemFromPet
    // is a truth value, so 5 is sent as 1.
    RunTable(UPetAPI::StaticClass(), {
        {u"RequestPetUseItem", {Int(0)}, {}},
        {u"RequestPetUseItem", {Int(31)}, {"RequestPetUseItem(31)"}},
        {u"RequestGiveItemToPet", {Int(31), Int(0)}, {}},
        {u"RequestGiveItemToPet", {Int(31), Int(2)}, {"RequestGiveItemToPet((31, 2))"}},
        {u"RequestGetItemFromPet", {Int(31), Int(2), Bool(5)}, {"RequestGetItemFromPet((31, 2, 1))"}},
        {u"RequestGetItemFromPet", {Int(31), Int(2), Bool(0)}, {"RequestGetItemFromPet((31, 2, 0))"}},
        {u"RequestGetItemFromPet", {Int(0), Int(2), Bool(1)}, {}},
    });
    // Quest 0 is accepted and sent, unlike item 0 of the pet natives.
    RunTable(UQuestAPI::StaticClass(), {{u"RequestDestroyQuest", {Int(0)}, {"RequestDestroyQuest(0)"}}});
    RunTable(UPetitionAPI::StaticClass(), {
        {u"RequestPetition", {Str(u"Stuck in a wall"), Int(2)}, {"RequestPetition(\"Stuck in a wall\", 2)"}},
        {u"RequestPetitionCancel", {}, {"RequestPetitionCancel()"}},
        {u"RequestPetitionFeedBack", {Int(4), Str(u"Quick help")}, {"RequestPetitionFeedBack((4, \"Quick help\"))"}},
    });
    // The first value must be above zero in each of these natives; 0 and -1 send nothing. The
    // flags after it may be 0, as in (2, 1, 0).
    RunTable(USiegeAPI::StaticClass(), {
        {u"RequestCastleSiegeAttackerList", {Int(0)}, {}},
        {u"RequestCastleSiegeAttackerList", {Int(3)}, {"RequestCastleSiegeAttackerList((3))"}},
        {u"RequestCastleSiegeDefenderList", {Int(-1)}, {}},
        {u"RequestCastleSiegeDefenderList", {Int(1)}, {"RequestCastleSiegeDefenderList((1))"}},
        {u"RequestJoinCastleSiege", {Int(0), Int(1), Int(1)}, {}},
        {u"RequestJoinCastleSiege", {Int(2), Int(1), Int(0)}, {"RequestJoinCastleSiege((2, 1, 0))"}},
        {u"RequestConfirmCastleSiegeWaitingList", {Int(0), Int(1), Int(1)}, {}},
        {u"RequestConfirmCastleSiegeWaitingList", {Int(4), Int(7), Int(1)},
         {"RequestConfirmCastleSiegeWaitingList((4, 7, 1))"}},
        {u"RequestSetCastleSiegeTime", {Int(0), Int(20)}, {}},
        {u"RequestSetCastleSiegeTime", {Int(5), Int(20)}, {"RequestSetCastleSiegeTime((5, 20))"}},
    });
    RunTable(USSQAPI::StaticClass(), {{u"RequestSSQStatus", {Int(2)}, {"RequestSSQStatus(2)"}}});
    RunTable(UOlympiadAPI::StaticClass(), {
        {u"RequestOlympiadMatchList", {}, {"RequestOlympiadMatchList()"}},
        {u"RequestOlympiadObserverEnd", {}, {"RequestOlympiadObserverEnd()"}},
    });
    RunTable(UMiniMapAPI::StaticClass(), {
        {u"RequestCursedWeaponList", {}, {"RequestCursedWeaponList()"}},
        {u"RequestCursedWeaponLocation", {}, {"RequestCursedWeaponLocation()"}},
    });
}

TEST_F(FeatureNativesTest, HennasFromTheClientGameData) {
    KtHennaData* hennas = Console->GetDataManager()->GetHennaData();
    // Records are found by the order they were added, not by ID: index 0 is henna 41 and index 1
    // is henna 42.
    hennas->AddHennaInfo(41, 1);
    hennas->AddHennaInfo(42, 0);
    FScriptCall count;
    EXPECT_EQ(Answer<INT>(UHennaAPI::StaticClass(), u"GetHennaInfoCount", count, ST_Int), 2);
    struct Case {
        INT Index;
        UBOOL Found;
        INT ID, Active;
    } cases[] = {{0, 1, 41, 1}, {1, 1, 42, 0}, {2, 0, -1, -1}, {-1, 0, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        // Starting at 7 proves that both values are written even when the lookup fails: index 2
        // and index -1 answer 0 and set them to -1.
        INT id = 7, active = 7;
        FScriptCall call;
        call.Value(Int(c.Index)).OutRef(id).OutRef(active);
        EXPECT_EQ(Answer<UBOOL>(UHennaAPI::StaticClass(), u"GetHennaInfo", call, ST_Bool), c.Found);
        EXPECT_EQ(id, c.ID);
        EXPECT_EQ(active, c.Active);
    }
}

// Adds a running match of two teams to the feature fixture. The same five members exist twice, as
// rows of the match data and as users with pawns, because marking a member has to get from a team
// slot to a pawn.
class EventMatchNativesTest : public FeatureNativesTest {
protected:
    // Team 0 "Ravens" (score 3) with members 11 and 12 in slots 0 and 1; team 1 "Otters" (score 5)
    // with members 21, 22, 23 in slots 0, 1, 3; each member a known character with a pawn.
    void SetUp() override {
        FeatureNativesTest::SetUp();
        KtEventMatchData* match = Console->GetDataManager()->GetEventMatchData();
        match->SetMatchID(9);
        match->SetScore(0, 3);
        match->SetScore(1, 5);
        match->SetTeamName(0, u"Ravens");
        match->SetTeamName(1, u"Otters");
        const INT values[KtEventMatchData::ValueCount] = {};
        struct Member {
            INT Team, Slot, ID;
        } members[] = {{0, 0, 11}, {0, 1, 12}, {1, 0, 21}, {1, 1, 22}, {1, 3, 23}};
        // A team is filled between Start and End. Start takes the match number set above, the team
        // and its member count; each update names a slot and a member ID.
        match->UpdateTeamInfoStart(9, 0, 2);
        match->UpdateTeamInfo(0, 11, u"Ash", values);
        match->UpdateTeamInfo(1, 12, u"Birch", values);
        match->UpdateTeamInfoEnd();
        match->UpdateTeamInfoStart(9, 1, 3);
        match->UpdateTeamInfo(0, 21, u"Cedar", values);
        match->UpdateTeamInfo(1, 22, u"Dogwood", values);
        // The third member goes to slot 3, not 2, so the count of 3 and the highest slot differ
        // and slot 2 stays empty for the lookup test.
        match->UpdateTeamInfo(3, 23, u"Elm", values);
        match->UpdateTeamInfoEnd();
        for (const Member& m : members) {
            // The network is handed a pointer to this entry. A std::map does not move its entries
            // when more are added, so the pointer stays good; a vector that grows could break it.
            User& user = Users[m.ID];
            APawn* pawn = Cast<APawn>(World->Level->SpawnActor(APawn::StaticClass(), FVector(), FRotator()));
            pawn->ObjectId = m.ID;
            user.ObjectId = m.ID;
            user.Pawn = pawn;
            Network->Net.AddUser(m.ID, u"member", &user);
        }
    }
    // Whether member id carries the mark, and the effects noted on its pawn.
    std::string Mark(INT id) {
        // The ID must be one of the members from SetUp, since looking up another would add an
        // empty user to the map.
        APawn* pawn = Users[id].Pawn;
        std::string s = (pawn->MatchMarkFlags & 1) ? "marked" : "plain";
        for (const FString& line : pawn->Log.Lines) s += "|" + line.ToUtf8();
        // Clearing the log means each call reports only the effects since the last one, so a bare
        // "marked" says that nothing touched the pawn in between.
        pawn->Log.Clear();
        return s;
    }
    std::map<INT, User> Users;
};

TEST_F(EventMatchNativesTest, ScoresNamesCountsAndMembers) {
    // A team other than 0 or 1 answers with 0 or an empty name and raises no error.
    struct Case {
        INT Team;
        INT Score;
        const char* Name;
        INT Count;
    } cases[] = {{0, 3, "Ravens", 2}, {1, 5, "Otters", 3}, {2, 0, "", 0}, {-1, 0, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Team);
        // Each native gets its own call object, since a call carries the arguments of a single
        // call.
        FScriptCall score, name, count;
        score.Value(Int(c.Team));
        name.Value(Int(c.Team));
        count.Value(Int(c.Team));
        EXPECT_EQ(Answer<INT>(UEventMatchAPI::StaticClass(), u"GetScore", score, ST_Int), c.Score);
        EXPECT_EQ(Answer<FString>(UEventMatchAPI::StaticClass(), u"GetTeamName", name, ST_String).ToUtf8(), c.Name);
        EXPECT_EQ(Answer<INT>(UEventMatchAPI::StaticClass(), u"GetPartyMemberCount", count, ST_Int), c.Count);
    }
    FEventMatchData whole;
    FScriptCall all;
    all.OutRef(whole);
    EXPECT_EQ(Answer<UBOOL>(UEventMatchAPI::StaticClass(), u"GetEventMatchData", all, ST_Bool), 1);
    EXPECT_EQ(whole.TeamData[1].TeamName, FString(u"Otters"));
    EXPECT_EQ(whole.TeamData[1].UserList[3].UserID, 23);

    // An empty slot of a real team still succeeds and gives the ID -1. A slot or team out of range
    // answers 0 and leaves the caller's record alone, so the 77 set below survives.
    struct Slot {
        INT Team, Slot;
        UBOOL Found;
        INT ID;
    } slots[] = {{1, 3, 1, 23}, {1, 2, 1, -1}, {0, 9, 0, 77}, {2, 0, 0, 77}};
    for (const Slot& c : slots) {
        SCOPED_TRACE(std::to_string(c.Team) + "/" + std::to_string(c.Slot));
        FEventMatchUserData member;
        member.UserID = 77;
        FScriptCall call;
        call.Value(Int(c.Team)).Value(Int(c.Slot)).OutRef(member);
        EXPECT_EQ(Answer<UBOOL>(UEventMatchAPI::StaticClass(), u"GetUserData", call, ST_Bool), c.Found);
        EXPECT_EQ(member.UserID, c.ID);
    }
}

TEST_F(EventMatchNativesTest, TheSelectedMemberIsMarkedAndTheTeamsOthersUnmarked) {
    UObject* api = Make(UEventMatchAPI::StaticClass());
    ClearObserved();
    // Team 0 uses effect 32 and team 1 effect 16. The effect is deleted from the other members
    // even if they never had it, so member 11 logs a deletion on the very first selection.
    CallNative(api, u"SetSelectedUser", {Int(0), Int(1)});
    EXPECT_EQ(Mark(11), "plain|DeleteAppendixEffect 32");
    EXPECT_EQ(Mark(12), "marked|AddAppendixEffect 32");
    CallNative(api, u"SetSelectedUser", {Int(1), Int(3)});
    EXPECT_EQ(Mark(21), "plain|DeleteAppendixEffect 16");
    EXPECT_EQ(Mark(22), "plain|DeleteAppendixEffect 16");
    EXPECT_EQ(Mark(23), "marked|AddAppendixEffect 16");
    // Team 0 keeps its mark; a slot outside 0-8 unmarks all of team 1.
    EXPECT_EQ(Mark(12), "marked");
    CallNative(api, u"SetSelectedUser", {Int(1), Int(-1)});
    EXPECT_EQ(Mark(23), "plain|DeleteAppendixEffect 16");
    EXPECT_EQ(Mark(12), "marked");
    // Team 2 does not exist, so the call does nothing. Member 11 has logged nothing since the
    // first selection, so the calls for team 1 left it alone too.
    CallNative(api, u"SetSelectedUser", {Int(2), Int(0)});
    EXPECT_EQ(Mark(11), "plain");
    // Marking is local: none of the selections reached the server or the console interface.
    EXPECT_EQ(Observed(), Lines{});
}

TEST_F(FeatureNativesTest, GMNativesNeedBuilderAuthority) {
    UObject* gm = Make(UGMAPI::StaticClass());
    // Runs the three natives on a cleared recording, so each stage below compares the same calls
    // and differs only in the player's authority.
    auto runAll = [&] {
        ClearObserved();
        CallNative(gm, u"BeginGMChangeServer", {Int(4), FScriptValue::Vector(FVector(1.5f, 2.f, -3.f))});
        CallNative(gm, u"RequestGMCommand", {Int(2), Str(u"teleport")});
        CallNative(gm, u"RequestSnoopEnd", {Int(8)});
        return Observed();
    };
    // No player, then a player without authority: nothing is sent or begun.
    Log->ExpectLine(u"BeginGMChangeServer: refused without builder authority");
    Log->ExpectLine(u"RequestGMCommand: refused without builder authority");
    Log->ExpectLine(u"RequestSnoopEnd: refused without builder authority");
    EXPECT_EQ(runAll(), Lines{});
    MakePlayer(0);
    EXPECT_EQ(runAll(), Lines{});
    EXPECT_EQ(Console->IsGMChangeServerBegun(), 0);
    EXPECT_EQ(GQxDisableGCLobby, 0);
    // Raises the level of the player already in place, so authority has to be read at each call
    // and not remembered from the refusals above.
    Player.BuilderLevel = 1;
    // Only two lines are expected because beginning a server change sends nothing; it is stored in
    // the console and sets the lobby flag, as checked below. RequestGMCommand also swaps its
    // arguments: (2, "teleport") goes out as ("teleport", 2).
    EXPECT_EQ(runAll(), (Lines{"RequestGMCommand(\"teleport\", 2)", "RequestSnoopEnd(8)"}));
    EXPECT_EQ(Console->IsGMChangeServerBegun(), 1);
    EXPECT_EQ(Console->GetGMChangeServerID(), 4);
    EXPECT_TRUE(Console->GetGMChangeServerPoint() == FVector(1.5f, 2.f, -3.f));
    EXPECT_EQ(GQxDisableGCLobby, 1);
}

TEST_F(FeatureNativesTest, TheObservedUserIsTheGMDatasRecord) {
    FUserInfo info;
    FScriptCall first;
    first.OutRef(info);
    // Before the server names one, the GM data's initial record.
    EXPECT_EQ(Answer<UBOOL>(UGMAPI::StaticClass(), u"GetObservingUserInfo", first, ST_Bool), 1);
    User observed;
    observed.Name = u"Quill";
    observed.Level = 33;
    Console->GetDataManager()->GetGMData()->SetObservingUser(observed);
    FScriptCall second;
    second.OutRef(info);
    EXPECT_EQ(Answer<UBOOL>(UGMAPI::StaticClass(), u"GetObservingUserInfo", second, ST_Bool), 1);
    FUserInfo expected;
    // The expected record comes from the same conversion the game uses. The literal name is
    // checked as well, so two empty records could not pass as equal.
    KWndUtil::User2FUserInfo(&observed, &expected);
    EXPECT_EQ(info.Name, expected.Name);
    EXPECT_EQ(info.Name, FString(u"Quill"));
}

TEST_F(FeatureNativesTest, HeroWordsAreMaskedAndBounded) {
    // Matching ignores case, as "Grub" is caught by the word "grub", and the four letters are
    // replaced by three asterisks. An empty text is still sent.
    GQxGameData->BadWords.AddItem(FString(u"grub"));
    Log->ExpectLine(u"RequestWriteHeroWords: refused a text of 1024 characters (at most 1023)");
    RunTable(UHeroTowerAPI::StaticClass(), {
        {u"RequestWriteHeroWords", {Str(u"Grub is for the weak")}, {"RequestWriteHeroWords(\"*** is for the weak\")"}},
        {u"RequestWriteHeroWords", {Str(u"")}, {"RequestWriteHeroWords(\"\")"}},
        {u"RequestWriteHeroWords", {FScriptValue::String(FString(std::u16string(1024, u'w').c_str()))}, {}},
    });
}

TEST_F(FeatureNativesTest, PetInventoryQuestsPageAndSound) {
    Listen({640, 700, 720, 1060, 1070, 1820, 1830});
    UObject* pet = Make(UPetAPI::StaticClass());
    CallNative(pet, u"RequestPetInventoryItemList", std::vector<FScriptValue>{});
    // An empty inventory still raises the opening event 1060. After that, event 1070 carries an
    // item's data, so a listener can clear its list on the first and fill it on the second.
    EXPECT_EQ(TakeEvents(), Lines{"OnEvent(1060, \"\")"});
    ItemPacketData item;
    item.ServerId = 31;
    item.ClassId = 57;
    item.Count = 2;
    Console->GetDataManager()->PetInventoryAddItem(item);
    CallNative(pet, u"RequestPetInventoryItemList", std::vector<FScriptValue>{});
    KtParam expected;
    KWndUtil::KtItemToKtParam(Console->GetDataManager()->PetInventoryGetNth(0), expected);
    EXPECT_EQ(TakeEvents(), (Lines{"OnEvent(1060, \"\")", "OnEvent(1070, \"" + expected.GetString().ToUtf8() + "\")"}));

    UObject* quest = Make(UQuestAPI::StaticClass());
    // The target is kept in the console, where the getters below read it back. The call with a
    // leading 0 raises event 1830 and the later one with a leading 1 raises 1820.
    CallNative(quest, u"SetQuestTargetInfo",
               {Int(0), Int(1), Int(1), Str(u"Old well"), FScriptValue::Vector(FVector(10.f, 20.f, 30.f)), Int(77)});
    EXPECT_EQ(TakeEvents(), Lines{"OnEvent(1830, \"\")"});
    EXPECT_EQ(Console->GetTargetName(), FString(u"Old well"));
    EXPECT_EQ(Console->IsShowTargetInRadar(), 1);
    EXPECT_EQ(Console->IsShowArrow(), 1);
    EXPECT_EQ(Console->GetQuestID(), 77);
    FLOAT at[3] = {};
    Console->GetTargetPos(at);
    EXPECT_EQ(at[0], 10.f);
    EXPECT_EQ(at[2], 30.f);
    CallNative(quest, u"SetQuestTargetInfo", {Int(1), Int(0), Int(0), Str(u""), FScriptValue::Vector(FVector()), Int(0)});
    EXPECT_EQ(TakeEvents(), Lines{"OnEvent(1820, \"\")"});
    ClearObserved();
    // Two things happen: events 700 and 720 are raised at once, and a refresh is asked of the
    // server.
    CallNative(quest, u"RequestQuestList", std::vector<FScriptValue>{});
    EXPECT_EQ(TakeEvents(), (Lines{"OnEvent(700, \"\")", "OnEvent(720, \"\")"}));
    EXPECT_EQ(Observed(), Lines{"RequestQuestListRefresh()"});

    UObject* page = Make(UShortcutAPI::StaticClass());
    CallNative(page, u"SetShortcutPage", {Int(3)});
    EXPECT_EQ(TakeEvents(), Lines{"OnEvent(640, \"ShortcutPage=3\")"});
    // Page 10 is refused without an event, and the manager keeps page 3.
    CallNative(page, u"SetShortcutPage", {Int(10)});
    EXPECT_EQ(TakeEvents(), Lines{});
    EXPECT_EQ(Console->GetShortcutItemManager()->GetShortcutPage(), 3);

    UObject* audio = Make(UAudioAPI::StaticClass());
    World->Engine->Log.Clear();
    World->Audio->Log.Clear();
    CallNative(audio, u"PlaySound", {Str(u"ChimeSound.Bell_02")});
    // The name "None" plays nothing, so the engine's log holds only the first sound.
    CallNative(audio, u"PlaySound", {Str(u"None")});
    CallNative(audio, u"PlayMusic", {Str(u"Tunes.Harbor_Dawn"), FScriptValue::Float(0.5f), Int(3), Int(4)});
    CallNative(audio, u"StopMusic", std::vector<FScriptValue>{});
    CallNative(audio, u"StopVoice", std::vector<FScriptValue>{});
    EXPECT_EQ(TakeEngineLines(), "PlaySound ChimeSound.Bell_02");
    std::string audioLines;
    for (const FString& line : World->Audio->Log.Lines) audioLines += (audioLines.empty() ? "" : "|") + line.ToUtf8();
    // Starting music first stops what is playing, hence the StopMusic before PlayMusic. The second
    // StopMusic comes from the native of that name.
    EXPECT_EQ(audioLines, "StopMusic 0.00,0|PlayMusic Tunes.Harbor_Dawn 0.50,3,4,1.00,0|StopMusic 0.00,0|StopVoice 0.00,1");
}

class ActionNativesTest : public FeatureNativesTest {
protected:
    void SetUp() override {
        FeatureNativesTest::SetUp();
        // The last number ties a command to an action ID, which is how actions 5 and 37 come to be
        // offered with "/sit" and "/craft".
        FGameDataBuilder(*GQxGameData).Command(30, u"sit", u"Sit", 5).Command(31, u"craft", u"Craft", 37);
        // The actions cover the filters of the three lists. Types 4 and 5 are pet and summon
        // actions; an ID of -2 fits any such creature, while 12077 fits only that NPC. Actions 60
        // and 61 differ in their leading value alone, and only 61 is ever offered.
        Action(1, 5, 0, {}, u"Sit", u"icon.sit");
        Action(1, 37, 1, {}, u"Craft", u"icon.craft");
        Action(1, 70, 1, {-1}, u"Ride", u"");
        Action(1, 45, 4, {-2}, u"Fetch", u"icon.fetch");
        Action(1, 50, 4, {12077}, u"Guard", u"");
        Action(0, 52, 4, {12078}, u"Howl", u"");
        Action(0, 60, 5, {-2}, u"Rest", u"");
        Action(1, 61, 5, {-2}, u"Strike", u"");
        Listen({1300, 1310, 1320, 1330, 1340, 1350});
    }
    void Action(INT leading, INT id, INT type, std::vector<INT> ids, const TCHAR* name, const TCHAR* icon) {
        FQxActionData a;
        a.Leading = leading;
        a.ActionID = id;
        a.Type = type;
        for (INT v : ids) a.IDs.AddItem(v);
        a.Name = name;
        a.IconName = icon;
        GQxGameData->Actions.Set(id, a);
    }
    static std::string Offered(INT event, INT type, INT id, const TCHAR* name, const TCHAR* icon, const TCHAR* command) {
        // Events are compared as text, so the parameters must be added in the order the native
        // uses. An empty icon name or a null command leaves its parameter out altogether.
        KtParam p;
        p.AddParam(u"Type", type);
        p.AddParam(u"ActionID", id);
        p.AddParam(u"Name", FString(name));
        if (*icon) p.AddParam(u"IconName", FString(icon));
        if (command) p.AddParam(u"Command", FString(command));
        return "OnEvent(" + std::to_string(event) + ", \"" + p.GetString().ToUtf8() + "\")";
    }
    void GivePet(INT flags, INT npc) {
        // Stores a function that fills the pet record on request, so a later GivePet simply
        // replaces the creature. The NPC number is sent with 1000000 added: 12077 becomes 1012077.
        // Flags of 1 make a pet, 0 a summon.
        Network->Net.PetFiller = [flags, npc](FPetRecord& pet) {
            pet.Flags = flags;
            pet.ObjectId = 500;
            pet.NpcID = 1000000 + npc;
        };
    }
    Lines List(const TCHAR* native) {
        // Clearing the script's events first means the result holds one list only, from its
        // opening event to its last action.
        UTestScript::Reset();
        CallNative(Make(UActionAPI::StaticClass()), native, std::vector<FScriptValue>{});
        return TakeEvents();
    }
};

TEST_F(ActionNativesTest, ThePlayersListOffersEveryTypeButTheConditionalAndCraftingOnes) {
    // No player: the crafting action and the conditional one are left out; pet and summon
    // actions are offered, the excluded id 45 without a command.
    EXPECT_EQ(List(u"RequestActionList"), (Lines{
        "OnEvent(1300, \"\")",
        Offered(1310, 0, 5, u"Sit", u"icon.sit", u"/sit"),
        Offered(1310, 4, 45, u"Fetch", u"icon.fetch", nullptr),
        Offered(1310, 4, 50, u"Guard", u"", nullptr),
        Offered(1310, 5, 61, u"Strike", u"", nullptr),
    }));
    // A crafting player whose pawn allows the conditional actions.
    User& player = MakePlayer();
    // Class 53 brings in the crafting action and the pawn's flag brings in the conditional one,
    // which makes seven lines: the opening event and six actions. Action 70 comes before 45, so
    // the list is not sorted by ID.
    player.ClassId = 53;
    player.Pawn->ConditionalActions = 1;
    const Lines list = List(u"RequestActionList");
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[2], Offered(1310, 1, 37, u"Craft", u"icon.craft", u"/craft"));
    EXPECT_EQ(list[3], Offered(1310, 1, 70, u"Ride", u"", nullptr));
}

TEST_F(ActionNativesTest, PetAndSummonListsFollowTheCreature) {
    // With no creature, each list is just its opening event, so a window can still empty itself.
    EXPECT_EQ(List(u"RequestPetActionList"), Lines{"OnEvent(1320, \"\")"});
    EXPECT_EQ(List(u"RequestSummonedActionList"), Lines{"OnEvent(1340, \"\")"});
    GivePet(1, 12077);
    EXPECT_EQ(List(u"RequestPetActionList"), (Lines{
        "OnEvent(1320, \"\")",
        Offered(1330, 4, 45, u"Fetch", u"icon.fetch", u"Error!"),
        Offered(1330, 4, 50, u"Guard", u"", nullptr),
    }));
    // A pet of another NPC number gets the every-pet action only; a summon is no pet.
    GivePet(1, 12078);
    // Action 45 fits any pet, and 52 names NPC 12078, so both are offered while 50 drops out. The
    // leading value of 0 keeps 52 off the player's list but not off this one.
    EXPECT_EQ(List(u"RequestPetActionList"), (Lines{
        "OnEvent(1320, \"\")",
        Offered(1330, 4, 45, u"Fetch", u"icon.fetch", u"Error!"),
        Offered(1330, 4, 52, u"Howl", u"", nullptr),
    }));
    EXPECT_EQ(List(u"RequestSummonedActionList"), Lines{"OnEvent(1340, \"\")"});
    GivePet(0, 12079);
    EXPECT_EQ(List(u"RequestPetActionList"), Lines{"OnEvent(1320, \"\")"});
    // A summon fills only the summon list. Action 61 is offered and 60 is not, though both accept
    // any creature, because 60 has a leading value of 0.
    EXPECT_EQ(List(u"RequestSummonedActionList"), (Lines{"OnEvent(1340, \"\")", Offered(1350, 5, 61, u"Strike", u"", nullptr)}));
}

} // namespace
