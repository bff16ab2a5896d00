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

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

FScriptValue Int(INT v) { return FScriptValue::Int(v); }
FScriptValue Str(const TCHAR* v) { return FScriptValue::String(FString(v)); }
FScriptValue Bool(INT v) { return FScriptValue::Bool(v); }

struct FCase {
    const TCHAR* Native;
    std::vector<FScriptValue> Args;
    Lines Expected;
};

class FeatureNativesTest : public ConsoleScriptedTest {
protected:
    void SetUp() override {
        ConsoleScriptedTest::SetUp();
        GQxGameData->Empty();
        GQxPartyLooting = 0;
    }
    void TearDown() override {
        GQxPartyLooting = 0;
        GQxDisableGCLobby = 0;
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
        Lines out = Sent();
        for (const FRecordedCall& call : Console->BaseCalls.GetCalls()) out.push_back("console " + call.ToString().ToUtf8());
        return out;
    }
    void ClearObserved() {
        Network->Net.Recorder.ClearCalls();
        Console->BaseCalls.ClearCalls();
    }
    // Each case on a fresh recording.
    void RunTable(UClass* cls, const std::vector<FCase>& cases) {
        UObject* object = Make(cls);
        for (const FCase& c : cases) {
            SCOPED_TRACE(FString(c.Native).ToUtf8());
            ClearObserved();
            auto out = CallNative(object, c.Native, c.Args);
            EXPECT_TRUE(out.ConsumedAll());
            EXPECT_EQ(Observed(), c.Expected);
        }
    }
    // Calls a native of the class and answers its result.
    template <class T> T Answer(UClass* cls, const TCHAR* native, FScriptCall& call, EScriptType type) {
        FScriptResult result(type);
        CallNative(Make(cls), native, call, result.Address());
        EXPECT_TRUE(result.WroteResult()) << FString(native).ToUtf8();
        return result.WroteResult() ? result.As<T>() : T();
    }
    std::vector<UObject*> Made;
};

TEST_F(FeatureNativesTest, PartyMatching) {
    FGameDataBuilder(*GQxGameData).Text(u"PartyRoomTitle", u"Hunting party");
    GQxGameData->BadWords.AddItem(FString(u"grub"));
    GQxPartyLooting = 3;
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
    Log->ExpectLine(u"RequestManagePartyRoom: refused a text of 1024 characters (at most 1023)");
    RunTable(UPartyMatchAPI::StaticClass(), {
        {u"RequestManagePartyRoom", {Int(1), Int(2), Int(3), Int(4), FScriptValue::String(FString(std::u16string(1024, u'a').c_str()))}, {}},
        {u"RequestManagePartyRoom", {Int(1), Int(2), Int(3), Int(4), Str(u"aaa")},
         {"RequestManagePartyRoom((1, 2, 3, 4, 0, \"aaa\"))"}},
    });
}

TEST_F(FeatureNativesTest, CommandChannel) {
    RunTable(UCommandChannelAPI::StaticClass(), {
        {u"RequestCommandChannelInfo", {}, {"SendCommandToServer((97))"}},
        {u"RequestCommandChannelWithdraw", {}, {"SendCommandToServer((96))"}},
        {u"RequestCommandChannelBanParty", {Str(u"Torvald")}, {"RequestCommandChannelBanParty((\"Torvald\"))"}},
        {u"RequestCommandChannelPartyMembersInfo", {Int(6)}, {"RequestExMPCCShowPartyMembersInfo((6))"}},
    });
}

TEST_F(FeatureNativesTest, Recipes) {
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
    Log->ExpectLine(u"RequestRecipeShopListSet: refused the count -1");
    Log->ExpectLine(u"RequestRecipeShopListSet: refused the count 3 (the text holds 2 entries)");
    Log->ExpectLine(u"RequestRecipeShopListSet: refused the count 2000000000 (the text holds 0 entries)");
    RunTable(URecipeAPI::StaticClass(), {
        {u"RequestRecipeShopListSet", {Str(u"Max=-1 ServerID_0=11 Price_0=500")}, {}},
        {u"RequestRecipeShopListSet", {Str(u"Max=3 ServerID_0=11 Price_0=500 ServerID_1=12 Price_1=700")}, {}},
        {u"RequestRecipeShopListSet", {Str(u"Max=2000000000")}, {}},
    });
}

TEST_F(FeatureNativesTest, RefineryAndEnchant) {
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
    RunTable(UPetAPI::StaticClass(), {
        {u"RequestPetUseItem", {Int(0)}, {}},
        {u"RequestPetUseItem", {Int(31)}, {"RequestPetUseItem(31)"}},
        {u"RequestGiveItemToPet", {Int(31), Int(0)}, {}},
        {u"RequestGiveItemToPet", {Int(31), Int(2)}, {"RequestGiveItemToPet((31, 2))"}},
        {u"RequestGetItemFromPet", {Int(31), Int(2), Bool(5)}, {"RequestGetItemFromPet((31, 2, 1))"}},
        {u"RequestGetItemFromPet", {Int(31), Int(2), Bool(0)}, {"RequestGetItemFromPet((31, 2, 0))"}},
        {u"RequestGetItemFromPet", {Int(0), Int(2), Bool(1)}, {}},
    });
    RunTable(UQuestAPI::StaticClass(), {{u"RequestDestroyQuest", {Int(0)}, {"RequestDestroyQuest(0)"}}});
    RunTable(UPetitionAPI::StaticClass(), {
        {u"RequestPetition", {Str(u"Stuck in a wall"), Int(2)}, {"RequestPetition(\"Stuck in a wall\", 2)"}},
        {u"RequestPetitionCancel", {}, {"RequestPetitionCancel()"}},
        {u"RequestPetitionFeedBack", {Int(4), Str(u"Quick help")}, {"RequestPetitionFeedBack((4, \"Quick help\"))"}},
    });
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

} // namespace
