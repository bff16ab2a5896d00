// Dropping items out of the inventory window: an item of a grid or of the equipment panel released
// over the game world, over the pet's inventory or over the trash and crystallize buttons opens
// the dialog of that drop (or sends the request at once), with its message, amount field and
// reserved server id; the buttons light up while an item is dragged over them.
#include "ConsoleScriptedTest.h"

#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "KtButton.h"
#include "KtEquipItemWnd.h"
#include "KtGaraDialogBox.h"
#include "KtInvenItemWnd.h"
#include "KtInventoryWnd.h"
#include "KtItem.h"
#include "KtItemInfo.h"
#include "KtItemWnd.h"
#include "KtProbeWnd.h"
#include "UEngine.h"
#include "UMaterial.h"
#include "User.h"

#include <map>
#include <string>
#include <vector>

namespace {

// Drives real drags through the inventory window and reads back the two things a drop can cause:
// the shared dialog box and the recorded network requests. SetUp places the inventory at the
// screen origin and a pet grid beside it, so child offsets double as screen points. The table
// tests fill a grid or the equipment panel, empty the request log, press and release the mouse,
// then check dialog and requests. Dialog() and Requests() consume what they read, which keeps one
// case from leaking into the next.
class InventoryDropTest : public ConsoleScriptedTest {
protected:
    void SetUp() override {
        ConsoleScriptedTest::SetUp();
        // Each situation gets its own wording, so comparing the message text also proves which
        // system message was picked. The item's name replaces $s1.
        FGameDataBuilder(*GQxGameData)
            .SystemMsg(71, u"Drop how many $s1?")
            .SystemMsg(72, u"Give how many $s1 to the pet?")
            .SystemMsg(73, u"Destroy how many $s1?")
            .SystemMsg(74, u"Destroy $s1?")
            .SystemMsg(336, u"Crystallize $s1?")
            .SystemMsg(400, u"Drop $s1?")
            .SystemMsg(575, u"Give how many worn $s1 to the pet?")
            .SystemMsg(651, u"Drop all of $s1?")
            .Item(301, u"Iron Ring")
            .Item(302, u"Lamp Oil")
            .Item(303, u"Scroll Case");
        // Of the three classes only 301 is made crystallizable; 302 serves as the refused
        // counterpart on the same button.
        GQxGameData->ItemRecords.Find(301)->Crystallizable = 1;
        GameDataItemRecord* whole = GQxGameData->ItemRecords.Find(303);
        // Kind and SubType together make 303 an item that is dropped as a whole: its stack of 5
        // asks with message 651 and offers no amount, where 302 asks how many.
        whole->Kind = GameDataItemRecord::KIND_Other;
        whole->SubType = 8;
        for (const char* name : {"QxUI_Tz3.InventoryWnd.Inventory_trash", "QxUI_Tz3.InventoryWnd.Inventory_trash_drag",
                                 "QxUI_Tz3.InventoryWnd.Inventory_recipe", "QxUI_Tz3.InventoryWnd.Inventory_recipe_drag"})
            Looks[name] = UTexture::Declare(*FString::FromUtf8(name), 34, 34);
        // In the game: the pre-game windows of the native root window step aside, so that the
        // world point below is the world's.
        Console->SetUIState(u"GamingState");
        // Three different values, so that a mixed-up axis shows when the dialog's location is
        // compared.
        World->Engine->ItemDropLocation[0] = 40;
        World->Engine->ItemDropLocation[1] = 50;
        World->Engine->ItemDropLocation[2] = 60;
        Inventory = KtProbeWnd::PlaceTestWnd(ConstructObject<KtInventoryWnd>(), "InventoryWnd", 0, 0, 256.f, 401.f, KWS_VISIBLE,
                                             Console->GetRootWnd());
        Pet = KtProbeWnd::PlaceTestWnd(ConstructObjectWith<KtItemWnd>(4, 2, 0, 32, 5, 3), "PetInvenWnd", 600, 100, 150.f,
                                       70.f, KWS_VISIBLE, Console->GetRootWnd());
        // The window creates its trash button hidden; it has to be shown before an item can be
        // dropped on it.
        Inventory->GetTrashButton()->ShowWindow();
        Box = Console->GetSystemDialogBox(1);
    }
    void BecomePlayer(INT crystallize) { MakePlayer().CrystallizeAbility = crystallize; }
    KtItem* PutInGrid(INT serverID, INT classID, INT count, INT consume) {
        KtInvenItemWnd* grid = Inventory->GetGrid(0);
        // The grid refuses items beyond its limit, so room is made for exactly one more: an empty
        // grid gets limit 1, a grid of one gets 2.
        grid->SetItemLimit(grid->GetItemNum() + 1);
        KtItemInfo info;
        info.ServerID = serverID;
        info.ClassID = classID;
        info.ItemNum = count;
        info.ConsumeType = consume;
        // The name comes from the class id and differs from the game data's: class 302 is
        // "Item302" here but "Lamp Oil" there. The expected messages therefore show that the
        // dialog takes the name from the item itself.
        KtCopyItemText(info.Name, *FString::Printf(u"Item%d", classID));
        grid->AddItem(info);
        return grid->GetItemAt(grid->GetItemNum() - 1);
    }
    // Presses the grid's first cell and releases it at the point.
    void DragFromGrid(INT x, INT y) {
        KtInvenItemWnd* grid = Inventory->GetGrid(0);
        grid->SetFocus();
        // The grid stands at (9, 189) in a window at (0, 0), so 6 pixels further in each direction
        // lands inside its first cell.
        grid->OnLButtonDown(MK_LBUTTON, MAKELPARAM(9 + 6, 189 + 6));
        grid->OnLButtonUp(0, MAKELPARAM(x, y));
    }
    // The field order matters, since the case tables fill this by position. In those rows Kind is
    // 4 for a world drop, 5 for destroying, 6 for crystallizing and 54 for giving to the pet; All
    // is the full stack offered by the amount field, 0 when no amount is asked.
    struct Shown {
        bool Open;
        INT Kind, Reserved;
        std::string Message;
        INT All;
    };
    Shown Dialog() {
        // Everything is copied before the box is cleared, because Clear and HideWindow come next
        // and the caller still needs the old values.
        Shown s{Box && Box->IsShowWindow(0), Box ? Box->GetKind() : -1, Box ? Box->GetReserved(0) : 0,
                Box ? Box->GetMessage().ToUtf8() : "", Box ? Box->GetAllAmount() : 0};
        if (Box) {
            Box->Clear();
            Box->HideWindow();
        }
        return s;
    }

    // The dialog open now is the expected one (or none is open); it is closed.
    void ExpectShown(const Shown& expected) {
        const Shown s = Dialog();
        EXPECT_EQ(s.Open, expected.Open);
        // With no dialog expected the other fields are not compared, so the -1, 0 and "" in such
        // rows are only fillers.
        if (!expected.Open) return;
        EXPECT_EQ(s.Kind, expected.Kind);
        EXPECT_EQ(s.Reserved, expected.Reserved);
        EXPECT_EQ(s.Message, expected.Message);
        EXPECT_EQ(s.All, expected.All);
    }
    // The requests sent since the last call (without the look-ups of known characters).
    std::vector<std::string> Requests() {
        // Copied first, then cleared: the next call reports only what was sent after this one.
        std::vector<std::string> out = Sent();
        Network->Net.Recorder.ClearCalls();
        return out;
    }

    KtInventoryWnd* Inventory = nullptr;
    KtItemWnd* Pet = nullptr;
    KtGaraDialogBox* Box = nullptr;
    // Textures by name, compared by pointer. Looking up a name that SetUp did not declare yields
    // null rather than an error.
    std::map<std::string, UTexture*> Looks;
};

// Screen points: the world (no window), the pet's inventory, the trash and crystallize buttons.
constexpr INT WorldX = 900, WorldY = 700, PetX = 610, PetY = 110, TrashX = 208 + 5, TrashY = 351 + 5, CrystalX = 14 + 5,
              CrystalY = 351 + 5;

TEST_F(InventoryDropTest, AGridItemDroppedOutOfTheWindowOpensTheDialogOfItsTarget) {
    ASSERT_NE(Box, nullptr);
    BecomePlayer(1);
    struct Case {
        const char* What;
        INT ClassID, Count, Consume, X, Y;
        Shown Expected;
        const char* Sent;  // the one request sent, or none
    } cases[] = {
        {"world, one", 302, 1, 0, WorldX, WorldY, {true, 4, 41, "Drop Item302?", 0}, nullptr},
        {"world, counted", 302, 5, 2, WorldX, WorldY, {true, 4, 41, "Drop how many Item302?", 5}, nullptr},
        {"world, dropped whole", 303, 5, 2, WorldX, WorldY, {true, 4, 41, "Drop all of Item303?", 0}, nullptr},
        {"pet, one", 302, 1, 0, PetX, PetY, {false, -1, 0, "", 0}, "RequestGiveItemToPet((41, 1))"},
        {"pet, counted", 302, 5, 2, PetX, PetY, {true, 54, 41, "Give how many Item302 to the pet?", 5}, nullptr},
        {"trash, one", 302, 1, 0, TrashX, TrashY, {true, 5, 41, "Destroy Item302?", 0}, nullptr},
        {"trash, counted", 302, 5, 2, TrashX, TrashY, {true, 5, 41, "Destroy how many Item302?", 5}, nullptr},
        {"crystallize", 301, 1, 0, CrystalX, CrystalY, {true, 6, 41, "Crystallize Item301?", 0}, nullptr},
        {"crystallize, not crystallizable", 302, 1, 0, CrystalX, CrystalY, {false, -1, 0, "", 0}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The drag always starts at the first cell, so the item of the previous case must be gone
        // before the new one is added.
        Inventory->GetGrid(0)->Clear();
        PutInGrid(41, c.ClassID, c.Count, c.Consume);
        // Discards whatever the preparation sent, leaving only the drag's own requests to compare.
        TakeSent();
        DragFromGrid(c.X, c.Y);
        ExpectShown(c.Expected);
        EXPECT_EQ(Requests(), c.Sent ? std::vector<std::string>{c.Sent} : std::vector<std::string>{});
    }
    // The plain world drop goes through the grid, which knows its item dialog is open.
    Inventory->GetGrid(0)->Clear();
    PutInGrid(42, 302, 1, 0);
    DragFromGrid(WorldX, WorldY);
    EXPECT_EQ(Inventory->GetGrid(0)->HasItemDialog(), 1);
    // The dialog carries the engine's drop location as it was set in SetUp.
    EXPECT_EQ(Box->GetLocation().x, 40);
    EXPECT_EQ(Box->GetLocation().z, 60);
    Dialog();
}

TEST_F(InventoryDropTest, NothingIsDroppedOnACreatureNorCrystallizedWithoutTheAbility) {
    BecomePlayer(0);
    User foe;
    APawn* foePawn = Cast<APawn>(World->Level->SpawnActor(APawn::StaticClass(), FVector(), FRotator()));
    // Pawn, user and network entry share id 9, which ties the targeted pawn to a known character.
    foePawn->ObjectId = foe.ObjectId = 9;
    foe.Pawn = foePawn;
    Network->Net.AddUser(9, u"Foe", &foe);
    World->Controller->TargetedActor = foePawn;
    // Class 301 is crystallizable, so in the second drag only the player's missing ability can
    // stop the dialog.
    PutInGrid(41, 301, 1, 0);
    DragFromGrid(WorldX, WorldY);
    EXPECT_FALSE(Dialog().Open);
    // The target is removed so that it cannot be the reason the second drop does nothing. The
    // refused first drop left the item in its cell, ready to be dragged again.
    World->Controller->TargetedActor = nullptr;
    DragFromGrid(CrystalX, CrystalY);
    EXPECT_FALSE(Dialog().Open);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(InventoryDropTest, TheButtonsLightUpUnderADraggedItemAndGoBackOnTheDrop) {
    BecomePlayer(1);
    PutInGrid(41, 302, 1, 0);
    KtInvenItemWnd* grid = Inventory->GetGrid(0);
    grid->SetFocus();
    // One press serves all the rows: the button stays down while the moves below carry the same
    // item from place to place, so each row also checks that the previous highlight was undone.
    grid->OnLButtonDown(MK_LBUTTON, MAKELPARAM(15, 195));
    struct Case {
        INT X, Y, Trash, Crystal;
        const char* TrashLook;
        const char* CrystalLook;
    } cases[] = {
        {TrashX, TrashY, 1, 0, "QxUI_Tz3.InventoryWnd.Inventory_trash_drag", "QxUI_Tz3.InventoryWnd.Inventory_recipe"},
        {208 + 34, 351 + 34, 1, 0, "QxUI_Tz3.InventoryWnd.Inventory_trash_drag", "QxUI_Tz3.InventoryWnd.Inventory_recipe"},
        {CrystalX, CrystalY, 0, 1, "QxUI_Tz3.InventoryWnd.Inventory_trash", "QxUI_Tz3.InventoryWnd.Inventory_recipe_drag"},
        {100, 100, 0, 0, "QxUI_Tz3.InventoryWnd.Inventory_trash", "QxUI_Tz3.InventoryWnd.Inventory_recipe"},
    };
    // The second row is the trash button's far corner, 208 + 34 = 242 and 351 + 34 = 385, which
    // still counts as over it. The third goes straight from one button to the other, and the last
    // leaves both.
    for (const Case& c : cases) {
        grid->OnMouseMove(MK_LBUTTON, MAKELPARAM(c.X, c.Y));
        EXPECT_EQ(Inventory->IsOverTrash(), c.Trash) << c.X;
        EXPECT_EQ(Inventory->IsOverCrystallize(), c.Crystal) << c.X;
        EXPECT_EQ(Inventory->GetTrashButton()->GetNormalTexture(), Looks[c.TrashLook]) << c.X;
        EXPECT_EQ(Inventory->GetTrashButton()->GetPushedTexture(), Looks[c.TrashLook]) << c.X;
        EXPECT_EQ(Inventory->GetCrystallizeButton()->GetNormalTexture(), Looks[c.CrystalLook]) << c.X;
    }
    // The last row ended off the buttons, so the item is moved back to light the trash button
    // before the release; otherwise the reset checked next would prove nothing.
    grid->OnMouseMove(MK_LBUTTON, MAKELPARAM(TrashX, TrashY));
    grid->OnLButtonUp(0, MAKELPARAM(TrashX, TrashY));
    EXPECT_EQ(Inventory->IsOverTrash(), 0);
    EXPECT_EQ(Inventory->GetTrashButton()->GetNormalTexture(), Looks["QxUI_Tz3.InventoryWnd.Inventory_trash"]);
    EXPECT_TRUE(Dialog().Open);
}

TEST_F(InventoryDropTest, AWornItemDroppedOutOfThePanelOpensTheDialogOfItsTarget) {
    BecomePlayer(1);
    KtEquipItemWnd* equip = Inventory->GetEquipWnd();
    struct Case {
        const char* What;
        INT ClassID, Count, X, Y;
        Shown Expected;
        const char* Sent;  // the one request sent, or none
    } cases[] = {
        {"world, one", 301, 1, WorldX, WorldY, {true, 4, 51, "Drop Item301?", 0}, nullptr},
        {"world, counted", 301, 3, WorldX, WorldY, {true, 4, 51, "Drop how many Item301?", 3}, nullptr},
        {"pet, one", 301, 1, PetX, PetY, {false, -1, 0, "", 0}, "RequestGiveItemToPet((51, 1))"},
        {"pet, counted", 301, 3, PetX, PetY, {true, 54, 51, "Give how many worn Item301 to the pet?", 3}, nullptr},
        {"trash", 301, 1, TrashX, TrashY, {true, 5, 51, "Destroy Item301?", 0}, nullptr},
        {"crystallize", 301, 1, CrystalX, CrystalY, {true, 6, 51, "Crystallize Item301?", 0}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        equip->Clear();
        KtItemInfo info;
        info.ServerID = 51;
        info.ClassID = c.ClassID;
        // The count alone decides between the plain and the counted dialog in these rows: 3 asks
        // for an amount without a ConsumeType being set, unlike the grid's counted rows, which
        // pass 2.
        info.ItemNum = c.Count;
        info.SlotBitType = 0x40;  // the first row's second cell, at (46, 7)
        KtCopyItemText(info.Name, *FString::Printf(u"Item%d", c.ClassID));
        equip->AddItem(info);
        TakeSent();
        equip->SetFocus();
        // Panel offset (8, 31) plus cell offset (46, 7) plus 5 pixels inward gives the screen
        // point (59, 43).
        equip->OnLButtonDown(MK_LBUTTON, MAKELPARAM(8 + 46 + 5, 31 + 7 + 5));
        equip->OnLButtonUp(0, MAKELPARAM(c.X, c.Y));
        ExpectShown(c.Expected);
        EXPECT_EQ(Requests(), c.Sent ? std::vector<std::string>{c.Sent} : std::vector<std::string>{});
    }
}

}  // namespace
