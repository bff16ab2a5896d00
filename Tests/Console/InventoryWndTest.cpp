// The inventory window: its children and their places, the order file read at show and written
// at hide (when the first grid holds items) and at destruction, byte for byte, with its missing,
// empty and damaged forms; the trash and crystallize point tests; the count text.
#include "ConsoleScriptedTest.h"

#include "FFileManager.h"
#include "KWndUtil.h"
#include "KtGDevice.h"
#include "KtVirtualWndMain.h"
#include "KtButton.h"
#include "KtEquipItemWnd.h"
#include "KtInvenItemWnd.h"
#include "KtInvenWeightWnd.h"
#include "KtInventoryWnd.h"
#include "KtItemInfo.h"
#include "KtProbeWnd.h"
#include "KtTextBox.h"
#include "User.h"

#include <string>
#include <vector>

namespace {

class InventoryWndTest : public ConsoleScriptedTest {
protected:
    void BecomePlayer() {
        Player.Name = u"Hero";
        Player.InventoryLimit = 80;
        Network->Net.AddUser(7, Player.Name, &Player);
        World->SpawnPlayerPawn(7);
        Console->SetServerNo(3);
    }
    static std::string OrderFile() { return "iwo/" + KWndUtil::MakeInventoryOrderFileName(u"Hero", 3).Mid(7).ToUtf8(); }
    UBOOL OrderFileExists() const { return GFileManager->FileSize(*KWndUtil::MakeInventoryOrderFileName(u"Hero", 3)) >= 0; }
    KtInventoryWnd* MakeWindow() {
        return KtProbeWnd::PlaceTestWnd(ConstructObject<KtInventoryWnd>(), "InventoryWnd", 40, 30, 256.f, 401.f,
                                        KWS_VISIBLE, Console->GetRootWnd());
    }
    static void Fill(KtInvenItemWnd* grid, std::initializer_list<INT> classIDs) {
        grid->SetItemLimit(grid->GetItemNum() + (INT)classIDs.size());
        INT serverID = 100;
        for (INT id : classIDs) {
            KtItemInfo info;
            info.ServerID = ++serverID;
            info.ClassID = id;
            info.ItemNum = id == 57 ? 1234567 : 1;
            grid->AddItem(info);
        }
    }
    User Player;
};

TEST_F(InventoryWndTest, TheChildrenAreMadeInTheirPlaces) {
    KtInventoryWnd* wnd = MakeWindow();
    EXPECT_EQ(wnd->GetWindowName(), FString(u"InventoryWnd"));
    struct Case {
        KtWnd* Child;
        INT X, Y, W, H;
    } cases[] = {
        {wnd->GetEquipWnd(), 8, 31, 240, 122},     {wnd->GetGrid(0), 9, 189, 236, 139},
        {wnd->GetGrid(1), 9, 189, 236, 139},
        {wnd->GetWeightBar(), 117, 372, 85, 12},   {wnd->GetCrystallizeButton(), 14, 351, 34, 34},
        {wnd->GetTrashButton(), 208, 351, 34, 34}, {wnd->GetAdenaBox(), 115, 356, 84, 17},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.Child, nullptr);
        EXPECT_EQ(c.Child->GetRect().X(), 40 + c.X) << c.Child->GetClass()->GetCppName().ToUtf8();
        EXPECT_EQ(c.Child->GetRect().Y(), 30 + c.Y);
        EXPECT_EQ(appTrunc(c.Child->GetRect().width), c.W);
        EXPECT_EQ(appTrunc(c.Child->GetRect().height), c.H);
    }
    EXPECT_FALSE(wnd->GetTrashButton()->IsShowWindow(0));
}

TEST_F(InventoryWndTest, TheOrderFileIsReadAtShowAndWrittenAtHideAndDestruction) {
    BecomePlayer();
    KtInventoryWnd* wnd = MakeWindow();
    // Missing: the list stays empty and nothing is written by a hide with an empty grid.
    wnd->ShowWindow();
    EXPECT_EQ(wnd->GetOrderList().Num(), 0);
    EXPECT_EQ(wnd->GetOrderFileName(), KWndUtil::MakeInventoryOrderFileName(u"Hero", 3));
    wnd->HideWindow();
    EXPECT_FALSE(OrderFileExists());

    // Written byte for byte in the first grid's order.
    Fill(wnd->GetGrid(0), {57, 0x01020304, -1});
    Fill(wnd->GetGrid(1), {999});  // the second grid's items are not saved
    wnd->ShowWindow();
    wnd->HideWindow();
    EXPECT_EQ(ReadGameFile(OrderFile()), std::string("\x39\x00\x00\x00\x04\x03\x02\x01\xFF\xFF\xFF\xFF", 12));

    struct Case {
        std::string Bytes;
        std::vector<INT> Ids;
    } cases[] = {
        {std::string("\x39\x00\x00\x00\x04\x03\x02\x01", 8), {57, 0x01020304}},
        {std::string("\x05\x00\x00\x00\xFF\xFF\xFF\xFF\x07\x00", 10), {5, -1}},  // a partial entry is ignored
        {std::string("\x07\x00", 2), {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        WriteGameFile(OrderFile(), c.Bytes);
        wnd->ShowWindow();
        std::vector<INT> ids;
        for (INT id : wnd->GetOrderList()) ids.push_back(id);
        EXPECT_EQ(ids, c.Ids) << c.Bytes.size() << " bytes";
    }

    // Destruction writes even an empty first grid.
    wnd->GetGrid(0)->Clear();
    wnd->GetHandle()->root->UnRegisterKWindow(wnd->GetHandle());
    EXPECT_EQ(ReadGameFile(OrderFile()), "");
    EXPECT_TRUE(OrderFileExists());
}

TEST_F(InventoryWndTest, TheButtonsCountTheirEdgesAndTheCountTextShowsTheLimit) {
    KtInventoryWnd* wnd = MakeWindow();
    struct Case {
        INT X, Y;
        bool Trash, Crystallize;
    } cases[] = {{40 + 208, 30 + 351, true, false}, {40 + 242, 30 + 385, true, false}, {40 + 243, 30 + 385, false, false},
                 {40 + 14, 30 + 351, false, true},  {40 + 48, 30 + 385, false, true},   {40 + 13, 30 + 360, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(wnd->IsOnTrashButton(c.X, c.Y) != 0, c.Trash) << c.X << "," << c.Y;
        EXPECT_EQ(wnd->IsOnCrystallizeButton(c.X, c.Y) != 0, c.Crystallize) << c.X << "," << c.Y;
    }
    BecomePlayer();
    Player.CrystallizeAbility = 1;
    Fill(wnd->GetGrid(0), {57, 301});
    Fill(wnd->GetGrid(1), {302});
    KtGDevice* device = Console->GetWndMain()->GetGDevice();
    device->SetCanvas(World->Canvas);
    World->Canvas->ClearCalls();
    wnd->OnPaint(device);
    device->ReleaseCanvas();
    std::string texts;
    for (const FCanvasCall& call : World->Canvas->Calls)
        if (call.Op == CANVAS_Text) texts += call.Describe().ToUtf8() + "\n";
    EXPECT_NE(texts.find("\"(3/80)\""), std::string::npos) << texts;
    EXPECT_NE(texts.find("color=FFB09B79"), std::string::npos) << texts;
    EXPECT_EQ(wnd->GetAdenaBox()->GetText(), FString(u"1,234,567"));
    EXPECT_TRUE(wnd->GetTrashButton()->IsShowWindow(0));  // the crystallize ability shows it
}

}  // namespace
