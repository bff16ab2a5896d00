// The inventory window: its children and their places, the order file read at show and written
// at hide (when the first grid holds items) and at destruction, byte for byte, with its missing,
// empty and damaged forms; the trash and crystallize point tests; the count text.
#include "ConsoleScriptedTest.h"

#include "FFileManager.h"
#include "FName.h"
#include "ItemPacketData.h"
#include "ItemRecordMaker.h"
#include "KWndUtil.h"
#include "GameDataBuilder.h"
#include "FQxGameData.h"
#include "KtGDevice.h"
#include "KtFrameCtrl.h"
#include "KtIcon.h"
#include "UMaterial.h"
#include "KtVirtualWndMain.h"
#include "KtButton.h"
#include "KtEquipItemWnd.h"
#include "KtInvenItemWnd.h"
#include "KtInvenWeightWnd.h"
#include "KtInventoryWnd.h"
#include "KtItem.h"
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
    // The title bar is the window's frame and names the window as its minimised icon does.
    FGameDataBuilder(*GQxGameData).SystemString(195, u"Bag");
    KtFrameCtrl* title = Cast<KtFrameCtrl>(wnd->GetFrameCtrl());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetControlID(), 242);
    EXPECT_EQ(appTrunc(title->GetRect().width), 256);
    EXPECT_EQ(title->GetTitleID(), 195);
    EXPECT_EQ(title->GetDrawnTitle(), FString(u"Bag"));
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

TEST_F(InventoryWndTest, MinimisedToItsIconSilentlyAndShownAgainInItsPlaceWithTheSelectedTab) {
    FGameDataBuilder(*GQxGameData).SystemString(195, u"Bag").SystemString(2, u"Carried").SystemString(118, u"Quest");
    UTexture* look = UTexture::Declare(u"QxUI_Tz3.MenuIcon.Menuicon2", 32, 32);
    KtInventoryWnd* wnd = MakeWindow();
    KtIcon* icon = KtProbeWnd::PlaceTestWnd(ConstructObject<KtIcon>(), "InventoryIcon", 500, 20, 32.f, 32.f, KWS_VISIBLE,
                                            Console->GetRootWnd());
    icon->HideWindow();
    wnd->SetIcon(icon);
    TakeEngineLines();
    wnd->MinimizeWindow();
    EXPECT_FALSE(wnd->IsShowWindow(0));
    EXPECT_TRUE(icon->IsShowWindow(0));
    EXPECT_EQ(icon->GetIconTexture(), look);
    EXPECT_EQ(icon->GetTitle(), FString(u"Bag"));
    EXPECT_EQ(TakeEngineLines().find("PlaySound"), std::string::npos);

    wnd->ShowWindow();
    EXPECT_TRUE(wnd->IsShowWindow(0));
    EXPECT_FALSE(icon->IsShowWindow(0));
    EXPECT_EQ(wnd->GetRect().X(), 500);
    EXPECT_EQ(wnd->GetRect().Y(), 20);
    EXPECT_EQ(appTrunc(wnd->GetRect().width), 256);
    // The first tab is selected: its grid shows, the second's is hidden.
    EXPECT_TRUE(wnd->GetGrid(0)->IsShowWindow(0));
    EXPECT_FALSE(wnd->GetGrid(1)->IsShowWindow(0));
}

// The server's item packets reach the native window: worn items go to the equipment panel, quest
// items to the second grid, the rest to the first; a change that takes an item off moves it.
TEST_F(InventoryWndTest, TheItemPacketsFillThePanelAndBothGrids) {
    FGameDataBuilder(*GQxGameData).Item(1, u"Wooden Sword").Item(57, u"Coin").Item(9000, u"Old Letter").Item(1060, u"Draught");
    KtInventoryWnd* wnd = MakeWindow();
    auto record = [](INT type, INT serverID, INT classID, INT equipped, INT mask = 0) {
        ItemPacketData item;
        item.ItemType = (SWORD)type;
        item.ServerId = serverID;
        item.ClassId = classID;
        item.Count = 1;
        item.Equipped = (SWORD)equipped;
        item.SlotBitType = mask;
        return item;
    };
    auto contents = [&] {
        std::vector<INT> out;
        for (INT i = 0; i < wnd->GetEquipWnd()->GetItemNum(); ++i) out.push_back(wnd->GetEquipWnd()->GetItemAt(i)->ServerID);
        out.push_back(0);
        for (INT second : {0, 1}) {
            for (INT i = 0; i < wnd->GetGrid(second)->GetItemNum(); ++i) out.push_back(wnd->GetGrid(second)->GetItemAt(i)->ServerID);
            out.push_back(0);
        }
        return out;
    };
    Fill(wnd->GetGrid(0), {999});  // emptied by the new list
    Console->ReceiveItemList(0);
    for (const ItemPacketData& item : {record(0, 501, 1, 1, 0x100), record(4, 502, 57, 0), record(3, 503, 9000, 0), record(2, 504, 1060, 0)})
        Console->AddInventoryItem(item);
    EXPECT_EQ(contents(), (std::vector<INT>{501, 0, 502, 504, 0, 503, 0}));
    Console->UpdateInventoryItem(2, record(0, 501, 1, 0, 0x100));
    EXPECT_EQ(contents(), (std::vector<INT>{0, 502, 504, 501, 0, 503, 0}));
    Console->UpdateInventoryItem(3, record(2, 504, 1060, 0));
    EXPECT_EQ(contents(), (std::vector<INT>{0, 502, 501, 0, 503, 0}));
    // A window that stands nowhere (destroyed) takes nothing.
    wnd->GetHandle()->root->UnRegisterKWindow(wnd->GetHandle());
    Console->AddInventoryItem(record(2, 505, 1060, 0));
}

// An update changes the one item in place: every other item object stays, the updated one shows
// its record in its place, and thousands of updates make no item object and no object name; an
// update that takes an item off or puts it on moves only that item.
TEST_F(InventoryWndTest, AnUpdateChangesTheOneItemInPlaceAndMakesNoNames) {
    FGameDataBuilder(*GQxGameData).Item(1, u"Wooden Sword").Item(1060, u"Draught");
    KtInventoryWnd* wnd = MakeWindow();
    KtInvenItemWnd* grid = wnd->GetGrid(0);
    auto record = [](INT type, INT serverID, INT classID, INT count, INT equipped = 0) {
        ItemPacketData item = MakeItemRecord(type, serverID, classID, count, equipped);
        if (equipped) item.SlotBitType = 0x100;
        return item;
    };
    auto items = [&] {
        std::vector<KtItem*> out;
        for (INT i = 0; i < grid->GetItemNum(); ++i) out.push_back(grid->GetItemAt(i));
        return out;
    };
    auto objects = [] {
        INT n = 0;
        for (TObjectIterator<KtItem> it; it; ++it) ++n;
        return n;
    };
    Console->ReceiveItemList(0);
    for (INT i = 0; i < 200; ++i) Console->AddInventoryItem(record(2, 1000 + i, 1060, 1));
    const std::vector<KtItem*> before = items();
    ASSERT_EQ(before.size(), 200u);
    Console->UpdateInventoryItem(2, record(2, 1100, 1060, 77));
    EXPECT_EQ(items(), before);
    EXPECT_EQ(grid->GetItemAt(100)->ItemNum, 77);
    const INT names = FName::GetMaxNames(), made = objects();
    for (INT n = 0; n < 2000; ++n) Console->UpdateInventoryItem(2, record(2, 1000 + n % 200, 1060, 5000 + n));
    EXPECT_EQ(FName::GetMaxNames(), names);
    EXPECT_EQ(objects(), made);
    ASSERT_EQ(items(), before);
    for (INT i = 0; i < 200; ++i) EXPECT_EQ(grid->GetItemAt(i)->ItemNum, 5000 + 1800 + i) << i;
    // Put on: the item leaves the grid for the panel; the rest keep their objects and order.
    Console->UpdateInventoryItem(2, record(0, 1005, 1, 1, 1));
    ASSERT_EQ(wnd->GetEquipWnd()->GetItemNum(), 1);
    EXPECT_EQ(wnd->GetEquipWnd()->GetItemAt(0)->ServerID, 1005);
    std::vector<KtItem*> rest = before;
    rest.erase(rest.begin() + 5);
    EXPECT_EQ(items(), rest);
    // Worn and changed: in the panel's place; taken off: to the end of the grid.
    KtItem* worn = wnd->GetEquipWnd()->GetItemAt(0);
    Console->UpdateInventoryItem(2, record(0, 1005, 1, 3, 1));
    EXPECT_EQ(wnd->GetEquipWnd()->GetItemAt(0), worn);
    EXPECT_EQ(worn->ItemNum, 3);
    Console->UpdateInventoryItem(2, record(0, 1005, 1, 3, 0));
    EXPECT_EQ(wnd->GetEquipWnd()->GetItemNum(), 0);
    ASSERT_EQ(grid->GetItemNum(), 200);
    EXPECT_EQ(grid->GetItemAt(199)->ServerID, 1005);
    // A delete takes the one item; every other stays.
    Console->UpdateInventoryItem(3, record(2, 1000, 1060, 1));
    ASSERT_EQ(grid->GetItemNum(), 199);
    EXPECT_EQ(grid->GetItemAt(0), before[1]);
    // Items that moved since their last update (two removed before them, two swapped) are still
    // the ones their updates change, and no other item changes.
    ASSERT_EQ(grid->GetItemAt(148)->ServerID, 1150);
    Console->UpdateInventoryItem(2, record(2, 1150, 1060, 9));
    EXPECT_EQ(grid->GetItemAt(148)->ItemNum, 9);
    EXPECT_EQ(grid->GetItemAt(150)->ItemNum, 5000 + 1800 + 152);
    grid->SwapItems(10, 20);
    ASSERT_EQ(grid->GetItemAt(10)->ServerID, 1022);
    Console->UpdateInventoryItem(2, record(2, 1012, 1060, 11));
    Console->UpdateInventoryItem(2, record(2, 1022, 1060, 22));
    EXPECT_EQ(grid->GetItemAt(20)->ItemNum, 11);
    EXPECT_EQ(grid->GetItemAt(10)->ItemNum, 22);
    EXPECT_EQ(grid->GetItemAt(11)->ItemNum, 5000 + 1800 + 13);
}

}  // namespace
