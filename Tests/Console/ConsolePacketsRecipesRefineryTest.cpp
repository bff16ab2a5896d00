// The recipe and refinery packets: each raises one event with its values under its keys in the
// order of its arguments; trailing values the scripts do not read never reach the text, and the
// refinement's cancel fee keeps its 64-bit value.
#include "PacketFamilyTest.h"

namespace {

// Fixture for the recipe and refinery tests, which need no game data of their own: the expected
// texts are built from the arguments alone.
class ConsolePacketsRecipesRefineryTest : public PacketFamilyTest {
protected:
    void SetUp() override {
        PacketFamilyTest::SetUp();
        // The nine numbers from 780 to 870 belong to the recipe test, the rest to the refinery
        // test.
        Listen({780, 790, 800, 820, 830, 840, 850, 860, 870, 2760, 2770, 2780, 2790, 2800, 2810, 2820, 2830, 3000});
    }
};

TEST_F(ConsolePacketsRecipesRefineryTest, RecipePacketsRaiseTheirValuesInOrder) {
    // A stack holding just the recipe 56 still raises 840 with its four other keys at 0. The
    // manage list drops 777 and 888, and its item drops 999. The fee of -1 is written as it is, so
    // negative values are not clamped.
    RunCases({
        {PACKET(ReceiveRecipeBookItemList, 1, 340), {Ev(820, u"Type=1 CurrentMP=340")}},
        {PACKET(AddRecipeBookItem, 56), {Ev(830, u"RecipeID=56")}},
        {PACKET_STACK(ReceiveRecipeItemMakeInfo, 56, 300, 400, 1, 0),
         {Ev(840, u"RecipeID=56 CurrentMP=300 MaxMP=400 MakingResult=1 Type=0")}},
        {PACKET_STACK(ReceiveRecipeItemMakeInfo, 56), {Ev(840, u"RecipeID=56 CurrentMP=0 MaxMP=0 MakingResult=0 Type=0")}},
        {PACKET(ReceiveRecipeShopManageList, 1, 777, 888), {Ev(850, u"Type=1")}},
        {PACKET(AddRecipeShopManageItem, 56, 999), {Ev(860, u"RecipeID=56")}},
        {PACKET(AddRecipeShopRegisterdItem, 56, 1, 2500), {Ev(870, u"RecipeID=56 CanbeMade=1 MakingFee=2500")}},
        {PACKET(ReceiveRecipeShopSellList, 4711, 12, 400, 2000000000),
         {Ev(780, u"ServerID=4711 CurrentMP=12 MaxMP=400 Adena=2000000000")}},
        {PACKET(AddRecipeShopSellItem, 57, 0, -1), {Ev(790, u"RecipeID=57 CanbeMade=0 MakingFee=-1")}},
        {PACKET(ReceiveRecipeShopItemInfo, 4711, 57, 12, 400, 2, 90),
         {Ev(800, u"MerchantID=4711 RecipeID=57 CurrentMP=12 MaxMP=400 MakingResult=2 Adena=90")}},
    });
}

TEST_F(ConsolePacketsRecipesRefineryTest, RefineryPacketsRaiseTheirValuesInOrder) {
    // The fee 5000000000 is 1 * 4294967296 + 705032704, written as high and low halves in
    // "1/705032704"; cut to 32 bits it would lose the leading 1. The cast makes the argument 64
    // bits wide. The refine result -7 passes through unchanged, so Result is not reduced to 0 or
    // 1. The three interface packets raise their events without any text.
    RunCases({
        {PACKET(ReceiveShowPlaySceneInterface), {Ev(3000)}},
        {PACKET(ReceiveShowRefineryInterface), {Ev(2760)}},
        {PACKET(ReceiveShowRefineryCancelInterface), {Ev(2810)}},
        {PACKET(ReceiveConfirmTargetItemResult, 11, 301, 1),
         {Ev(2770, u"TargetItemServerID=11 TargetItemClassID=301 Result=1")}},
        {PACKET(ReceiveConfirmRefinerItemResult, 12, 8723, 2130, 20, 0),
         {Ev(2780, u"RefinerItemServerID=12 RefinerItemClassID=8723 GemStoneClassID=2130 GemStoneCount=20 Result=0")}},
        {PACKET(ReceiveConfirmGemStoneResult, 13, 2130, 25, 20, 1),
         {Ev(2790, u"GemStoneServerID=13 GemStoneClassID=2130 GemStoneCount=25 NecessaryGemStoneCount=20 Result=1")}},
        {PACKET(ReceiveRefineResult, 14001, 14002, -7), {Ev(2800, u"Option1=14001 Option2=14002 Result=-7")}},
        {PACKET(ReceiveConfirmCancelItemResult, 11, 301, 14001, 14002, (SQWORD)5000000000LL, 1),
         {Ev(2820, u"CancelItemServerID=11 CancelItemClassID=301 Option1=14001 Option2=14002 Adena=" +
                       Wrap(u"1/705032704") + u" Result=1")}},
        {PACKET(ReceiveRefineCancelResult, 0), {Ev(2830, u"Result=0")}},
    });
}

}  // namespace
