// The manor packets: the exact events of each, with names looked up (manors by id, seeds, crops
// and rewards by item class), reward lists joined by ",", the procure types' two readings, the
// header, clearing and closing events, and lists whose counts the stack does not bear out.
#include "PacketFamilyTest.h"

namespace {

class ConsolePacketsManorTest : public PacketFamilyTest {
protected:
    void SetUp() override {
        PacketFamilyTest::SetUp();
        Listen({2640, 2645, 2647, 2648, 2650, 2651, 2652, 2653, 2654, 2655, 2656, 2657, 2658, 2665, 2666, 2667});
        FGameDataBuilder(*GQxGameData)
            .SystemString(1049, u"Fenmarch")
            .Item(5016, u"Seed of Bramble")
            .Item(5073, u"Bramble")
            .Item(1864, u"Twine")
            .Item(1865, u"Resin")
            .Item(1866, u"Flint");
    }
};

const FString Fen = u"\x7F" u"Fenmarch\x7F";

TEST_F(ConsolePacketsManorTest, EachOperationRaisesItsHeaderItsEntriesAndItsEnd) {
    RunCases({
        // Header: who shows it (a byte), manor, one value ignored, count; a seed with one reward
        // of one item and one of three.
        {PACKET_STACK(OnShowSeedInfo, 0x1FF, 1, 77, 1, 5016, 40, 100, 9, 3, 1, 1864, 3, 1864, 1865, 1866),
         {Ev(2650, u"ManorID=1 ManorName=" + Fen + u" MerchantOrChamberlain=-1"),
          Ev(2651, u"SeedID=5016 SeedName=" + Wrap(u"Seed of Bramble") +
                       u" SeedRemainCnt=40 SeedTotalCnt=100 SeedPrice=9 SeedLevel=3 RewardType1=" + Wrap(u"Twine") +
                       u" RewardType2=" + Wrap(u"Twine,Resin,Flint"))}},
        // A reward count whose byte is 128 or more reads no ids: the next values follow at once.
        {PACKET_STACK(OnShowCropInfo, 1, 2, 0, 1, 5073, 5, 6, 7, -1, 2, 0x80, 1, 1865),
         {Ev(2652, u"ManorID=2 MerchantOrChamberlain=1"),
          Ev(2653, u"CropID=5073 CropName=" + Wrap(u"Bramble") +
                       u" CropRemainCnt=5 CropTotalCnt=6 CropPrice=7 ProcureType=0 CropLevel=2 RewardType2=" +
                       Wrap(u"Resin"))}},
        {PACKET_STACK(OnShowManorDefaultInfo, 0, 1, 5073, 4, 11, 22, 0, 0),
         {Ev(2654, u"MerchantOrChamberlain=0"),
          Ev(2655, u"CropID=5073 CropName=" + Wrap(u"Bramble") + u" CropLevel=4 SeedPrice=11 CropPrice=22")}},
        {PACKET_STACK(OnShowSeedSetting, 1, 0), {Ev(2656, u"ManorID=1 ManorName=" + Fen), Ev(2658)}},
        {PACKET_STACK(OnShowSeedSetting, 9, 1, 5016, 2, 0, 1, 1866, 500, 10, 1, 99, 300, 12, 400, 13),
         {Ev(2656, u"ManorID=9"),
          Ev(2657, u"SeedID=5016 SeedName=" + Wrap(u"Seed of Bramble") +
                       u" TodaySeedTotalCnt=300 TodaySeedPrice=12 TodayNextSeedTotalCnt=400 NextSeedPrice=13 "
                       u"MinCropPrice=1 MaxCropPrice=99 SeedLevel=2 RewardType2=" +
                       Wrap(u"Flint") + u" MaxSeedTotalCnt=500 DefaultSeedPrice=10"),
          Ev(2658)}},
        {PACKET_STACK(OnShowCropSetting, 1, 1, 5073, 3, 1, 1864, 0, 600, 20, 2, 80, 100, 21, 1, 200, 22, 2),
         {Ev(2665, u"ManorID=1 ManorName=" + Fen),
          Ev(2666, u"CropID=5073 CropName=" + Wrap(u"Bramble") +
                       u" TodayCropTotalCnt=100 TodayCropPrice=21 TodayProcureType=1 NextCropTotalCnt=200 "
                       u"NextCropPrice=22 NextProcureType=2 MinCropPrice=2 MaxCropPrice=80 CropLevel=3 RewardType1=" +
                       Wrap(u"Twine") + u" MaxCropTotalCnt=600 DefaultCropPrice=20"),
          Ev(2667)}},
        // The sell list writes a procure type of -1 as it is.
        {PACKET_STACK(OnShowSellCropList, 0, 1, 9001, 5073, 1, 0, 0, 1, 70, 30, -1, 4),
         {Ev(2640), Ev(2645, u"ManorID=1 CropID=5073 CropServerID=9001 CropName=" + Wrap(u"Bramble") + u" ManorName=" +
                                 Fen + u" CropRemainCnt=70 CropPrice=30 ProcureType=-1 MyCropCnt=4 CropLevel=1")}},
        {PACKET_STACK(OnShowProcureCropDetail, 0, 2, 1, 50, 8, 1, 12, 0, 9, 2),
         {Ev(2647), Ev(2648, u"ManorID=1 CropRemainCnt=50 CropPrice=8 ProcureType=1 ManorName=" + Fen),
          Ev(2648, u"ManorID=12 CropRemainCnt=0 CropPrice=9 ProcureType=2")}},
        // A count of 0 or below reads no entries; the clearing event still comes first.
        {PACKET_STACK(OnShowProcureCropDetail, 0, -4, 1, 2, 3, 4), {Ev(2647)}},
        {PACKET_STACK(OnShowSellCropList), {Ev(2640)}},
    });
}

TEST_F(ConsolePacketsManorTest, AListLongerThanItsPacketEndsAtTheLastWholeEntry) {
    Log->ExpectLine(u"OnShowProcureCropDetail: the packet ends after 1 of the 3 entries it announces");
    Log->ExpectLine(u"OnShowSeedInfo: the packet ends after 0 of the 2 entries it announces");
    Log->ExpectLine(u"OnShowSeedSetting: the packet ends after 1 of the 2 entries it announces");
    RunCases({
        {PACKET_STACK(OnShowProcureCropDetail, 0, 3, 1, 50, 8, 1, 2, 60),
         {Ev(2647), Ev(2648, u"ManorID=1 CropRemainCnt=50 CropPrice=8 ProcureType=1 ManorName=" + Fen)}},
        // A reward count larger than the values left: the entry is cut and dropped.
        {PACKET_STACK(OnShowSeedInfo, 0, 1, 0, 2, 5016, 1, 2, 3, 4, 0, 100, 1864, 1865, 1866, 1864, 1865),
         {Ev(2650, u"ManorID=1 ManorName=" + Fen + u" MerchantOrChamberlain=0")}},
        {PACKET_STACK(OnShowSeedSetting, 9, 2, 5016, 2, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 5016, 2, 0, 0, 1),
         {Ev(2656, u"ManorID=9"),
          Ev(2657, u"SeedID=5016 SeedName=" + Wrap(u"Seed of Bramble") +
                       u" TodaySeedTotalCnt=5 TodaySeedPrice=6 TodayNextSeedTotalCnt=7 NextSeedPrice=8 MinCropPrice=3 "
                       u"MaxCropPrice=4 SeedLevel=2 MaxSeedTotalCnt=1 DefaultSeedPrice=2"),
          Ev(2658)}},
    });
}

// A console that was not started has no native root window.
class ConsolePacketsManorUnstartedTest : public ConsoleTest {};

TEST_F(ConsolePacketsManorUnstartedTest, WithoutTheNativeRootWindowNothingIsReadOrRaised) {
    UClass* cls = UTestScript::RegisterScriptClass(u"ManorUnstartedScript", UUIScript::StaticClass());
    UUIScript* script = Cast<UUIScript>(UObject::StaticConstructObject(cls));
    script->AddToRoot();
    for (INT id : {2640, 2645, 2647, 2648, 2650, 2651, 2652, 2654, 2656, 2658, 2665, 2667})
        XMLUIManager::GetInstance()->RegisterUIEvent(id, script);
    UTestScript::Reset();
    const std::vector<std::function<void(UQxConsoleWnd*, QxParamStack&)>> calls = {
        [](UQxConsoleWnd* c, QxParamStack& s) { c->OnShowSeedInfo(s); },
        [](UQxConsoleWnd* c, QxParamStack& s) { c->OnShowCropInfo(s); },
        [](UQxConsoleWnd* c, QxParamStack& s) { c->OnShowManorDefaultInfo(s); },
        [](UQxConsoleWnd* c, QxParamStack& s) { c->OnShowSeedSetting(s); },
        [](UQxConsoleWnd* c, QxParamStack& s) { c->OnShowCropSetting(s); },
        [](UQxConsoleWnd* c, QxParamStack& s) { c->OnShowSellCropList(s); },
        [](UQxConsoleWnd* c, QxParamStack& s) { c->OnShowProcureCropDetail(s); },
    };
    for (const auto& call : calls) {
        QxParamStack stack;
        for (INT v : {1, 1, 0, 0}) stack.PushBack(v);
        call(Console, stack);
        EXPECT_EQ(stack.GetReadPos(), 0);
    }
    EXPECT_EQ(UTestScript::Calls().Num(), 0);
    XMLUIManager::GetInstance()->UnregisterUIEvent(script);
    script->RemoveFromRoot();
}

}  // namespace
