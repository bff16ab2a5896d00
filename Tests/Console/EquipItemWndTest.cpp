// The equipment panel: items at their positions and spans, pressing a span by its first cell,
// unequipping by double click, right press or a drag to an inventory grid (an arrow stays), and
// the drag from an inventory grid onto the panel that wears the item.
#include "ConsoleScriptedTest.h"

#include "KtEquipItemWnd.h"
#include "KtGDevice.h"
#include "KtInvenItemWnd.h"
#include "KtInventoryWnd.h"
#include "KtItem.h"
#include "KtItemInfo.h"
#include "KtProbeWnd.h"
#include "KtTooltipManager.h"
#include "TestScript.h"
#include "KtVirtualWndMain.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

// Places a real inventory window at (0, 0) under the console's root window, so the panel's offset
// of (8, 31) is also its screen position and mouse points can be written as constants. Tests drive
// the panel through its mouse handlers and read the result from the recorded canvas or from the
// calls sent to the server.
class EquipItemWndTest : public ConsoleScriptedTest {
protected:
    void SetUp() override {
        ConsoleScriptedTest::SetUp();
        for (const TCHAR* name : {u"Icons.Helm", u"Icons.Pike", u"Icons.PikeB", u"QxUI.InventoryWnd.Icon_dualcap"})
            UTexture::Declare(name, 32, 32);
    }
    KtInventoryWnd* MakeInventory() {
        return KtProbeWnd::PlaceTestWnd(ConstructObject<KtInventoryWnd>(), "InventoryWnd", 0, 0, 256.f, 401.f, KWS_VISIBLE,
                                        Console->GetRootWnd());
    }
    // Builds the smallest record the panel needs. The mask decides where the item sits, and the
    // class ID follows from the server ID, so Item(7, ...) has class 607. An empty extra icon
    // makes the main icon fill the whole span.
    static KtItemInfo Item(INT serverID, INT mask, const TCHAR* icon, const TCHAR* extra = u"") {
        KtItemInfo info;
        info.ServerID = serverID;
        info.ClassID = 600 + serverID;
        info.SlotBitType = mask;
        info.ItemNum = 1;
        KtCopyItemText(info.IconName, icon);
        KtCopyItemText(info.IconNameEx1, extra);
        return info;
    }
    // The panel's texture calls, lower case: "x,y wxh name".
    std::vector<std::string> Tiles(KtEquipItemWnd* equip) {
        // The canvas is attached only for the paint, and earlier calls are cleared first, so the
        // result holds this paint alone.
        KtGDevice* device = Console->GetWndMain()->GetGDevice();
        device->SetCanvas(World->Canvas);
        World->Canvas->ClearCalls();
        equip->OnPaint(device);
        device->ReleaseCanvas();
        std::vector<std::string> out;
        for (const FCanvasCall& call : World->Canvas->Calls) {
            std::string d = call.Describe().ToUtf8();
            for (char& c : d) c = (char)std::tolower((unsigned char)c);
            // Only textured tiles count; backgrounds, outlines and the click highlight are
            // skipped, so the expected lists name item icons and the cap tile alone.
            const size_t tex = d.find("tex=");
            if (d.rfind("tile", 0) != 0 || tex == std::string::npos || d.find("blacktexture") != std::string::npos ||
                d.find("outline") != std::string::npos || d.find("item_click") != std::string::npos)
                continue;
            // Takes the two words after the call's name, the place and the size, then the word
            // after "tex=". If the texture is the last word, find gives npos and the resulting
            // huge length makes substr run to the end.
            const size_t place = d.find(' ') + 1;
            out.push_back(d.substr(place, d.find(' ', d.find(' ', place) + 1) - place) + " " +
                          d.substr(tex + 4, d.find(' ', tex) - tex - 4));
        }
        return out;
    }
    // A screen point inside cell (x, y) of the panel at (8, 31).
    static LPARAM At(INT x, INT y) { return MAKELPARAM(8 + x + 10, 31 + y + 10); }
    // Takes everything sent so far and keeps the matching lines. Lines with other names are
    // dropped too, so a second call sees only what was sent in between.
    std::vector<std::string> SentNamed(const char* name) {
        std::vector<std::string> out;
        for (const std::string& s : TakeSent())
            if (s.find(name) != std::string::npos) out.push_back(s);
        return out;
    }
};

TEST_F(EquipItemWndTest, ItemsAreDrawnAtTheirPositionsAndSpans) {
    KtEquipItemWnd* equip = MakeInventory()->GetEquipWnd();
    ASSERT_NE(equip, nullptr);
    // Mask 0x4000 fills two cells, (7, 45) and (85, 45), which the panel's offset turns into 15,76
    // and 93,76. The cap tile is drawn over the second cell, and the item with mask 0x2000 adds no
    // tile of its own.
    for (KtItemInfo info : {Item(1, 0x40, u"Icons.Helm"), Item(2, 0x4000, u"Icons.Pike", u"Icons.PikeB"), Item(3, 0x2000, u"Icons.Helm")})
        equip->AddItem(info);
    EXPECT_EQ(Tiles(equip), (std::vector<std::string>{"54,38 32x32 icons.helm", "15,76 32x32 icons.pikeb", "93,76 32x32 icons.pikeb",
                                                      "93,76 32x32 qxui.inventorywnd.icon_dualcap"}));
    // Without extra icons the main icon fills every cell of the span.
    equip->Clear();
    KtItemInfo plain = Item(4, 0x4000, u"Icons.Pike");
    equip->AddItem(plain);
    EXPECT_EQ(Tiles(equip), (std::vector<std::string>{"15,76 32x32 icons.pike", "93,76 32x32 icons.pike",
                                                      "93,76 32x32 qxui.inventorywnd.icon_dualcap"}));

    // The span is pressed by its first cell only.
    equip->OnLButtonDown(MK_LBUTTON, At(85, 45));
    // -1 means that no item is pressed. The same item answers with index 0 once its first cell is
    // hit, as it is the only one left after Clear.
    EXPECT_EQ(equip->GetPressedItem(), -1);
    equip->OnLButtonDown(MK_LBUTTON, At(7, 45));
    EXPECT_EQ(equip->GetPressedItem(), 0);
    EXPECT_TRUE(equip->GetItemAt(0)->IsSelected());
}

TEST_F(EquipItemWndTest, DoubleClickRightPressAndADragToTheGridUnequip) {
    KtInventoryWnd* inventory = MakeInventory();
    KtEquipItemWnd* equip = inventory->GetEquipWnd();
    // Masks place the helm at (46, 7), the boots at (85, 83) and the arrows at (85, 45). The
    // request carries the mask in decimal: 0x40 is 64 and 0x1000 is 4096.
    KtItemInfo helm = Item(1, 0x40, u"Icons.Helm"), boots = Item(2, 0x1000, u"Icons.Helm"), arrows = Item(3, 0x100, u"Icons.Helm");
    arrows.Arrow = 1;
    for (KtItemInfo* info : {&helm, &boots, &arrows}) equip->AddItem(*info);
    TakeSent();

    equip->OnLButtonDblClick(0, At(46, 7));
    EXPECT_EQ(SentNamed("RequestUnequipItem"), (std::vector<std::string>{"RequestUnequipItem((64))"}));
    equip->OnLButtonDown(MK_LBUTTON, At(46, 7));  // the press after a double click only clears its marker
    equip->OnLButtonUp(0, MAKELPARAM(100, 250));
    EXPECT_TRUE(SentNamed("RequestUnequipItem").empty());
    equip->OnRButtonDown(0, At(85, 83));
    EXPECT_EQ(SentNamed("RequestUnequipItem"), (std::vector<std::string>{"RequestUnequipItem((4096))"}));

    // A drag onto the inventory grid unequips, except an arrow.
    struct Case {
        INT X, Y;
        std::vector<std::string> Sent;
    } cases[] = {{46, 7, {"RequestUnequipItem((64))"}}, {85, 45, {}}};
    // The helm can be dragged here although a double click has already asked to unequip it: the
    // request alone does not take the item off the panel.
    for (const Case& c : cases) {
        equip->OnLButtonDown(MK_LBUTTON, At(c.X, c.Y));
        equip->OnLButtonUp(0, MAKELPARAM(30, 210));  // over the first grid
        EXPECT_EQ(SentNamed("RequestUnequipItem"), c.Sent) << c.X << "," << c.Y;
    }
}

TEST_F(EquipItemWndTest, ADragFromTheGridOntoThePanelWearsTheItem) {
    KtInventoryWnd* inventory = MakeInventory();
    KtInvenItemWnd* grid = inventory->GetGrid(0);
    grid->SetItemLimit(2);
    KtItemInfo sword = Item(7, 0x100, u"Icons.Pike"), potion = Item(8, 0, u"Icons.Helm");
    potion.ItemType = 5;
    grid->AddItem(sword);
    grid->AddItem(potion);
    TakeSent();
    // The sword has an equip mask and is used by its server ID, 7; the potion's mask is 0, so
    // dropping it sends nothing.
    struct Case {
        INT Cell;
        std::vector<std::string> Sent;
    } cases[] = {{0, {"RequestUseItem((7, 0))"}}, {1, {}}};
    for (const Case& c : cases) {
        grid->SetFocus();
        // Cells are 37 pixels apart, so cell 0 is pressed at x = 15 and cell 1 at x = 52, both at
        // y = 195.
        const LPARAM cell = MAKELPARAM(9 + 1 + c.Cell * 37 + 5, 189 + 1 + 5);
        grid->OnLButtonDown(MK_LBUTTON, cell);
        // The drop lands on cell (46, 45), not on (85, 45) where mask 0x100 sits: the item need
        // not be dropped on its own place.
        grid->OnLButtonUp(0, At(46, 45));
        EXPECT_EQ(SentNamed("RequestUseItem"), c.Sent) << c.Cell;
        EXPECT_EQ(grid->GetSelectedIndex(), -1);
    }
}

TEST_F(EquipItemWndTest, ASpansTooltipShowsOverItsFirstCellOnlyAndADragStartsFromIt) {
    KtEquipItemWnd* equip = MakeInventory()->GetEquipWnd();
    KtItemInfo pike = Item(2, 0x4000, u"Icons.Pike", u"Icons.PikeB");
    KtCopyItemText(pike.Name, u"Ash Pike");
    equip->AddItem(pike);
    KtItem* item = equip->GetItemAt(0);
    Listen({KtTooltipManager::EventTooltip});
    KtGDevice* device = Console->GetWndMain()->GetGDevice();
    device->SetCanvas(World->Canvas);
    // Position 5 is the span's first cell, 7 its second: the tooltip is asked for over 5 only.
    struct Case {
        INT X, Y;
        bool Tooltip;
    } cases[] = {{85, 45, false}, {7, 45, true}};
    for (const Case& c : cases) {
        // Clears the recorded events so each case counts only its own. The tooltip is looked for
        // after both the mouse move and the post paint.
        UTestScript::Reset();
        equip->OnMouseMove(0, At(c.X, c.Y));
        equip->OnPostPaint(device);
        const std::vector<std::string> asked = Events(KtTooltipManager::EventTooltip);
        ASSERT_EQ(asked.size(), c.Tooltip ? 1u : 0u) << c.X;
        if (c.Tooltip) {
            EXPECT_NE(asked[0].find("Inventory"), std::string::npos) << asked[0];
        }
    }
    device->ReleaseCanvas();

    // Pressed on its first cell, moved with the button down: the drag starts with the item.
    equip->SetFocus();
    equip->OnLButtonDown(MK_LBUTTON, At(7, 45));
    // The press alone starts no drag; it takes the move with the button still down, here 23 pixels
    // right and 15 down.
    EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), 0);
    equip->OnMouseMove(MK_LBUTTON, At(30, 60));
    KtItem* dragged = nullptr;
    KtWnd* source = nullptr;
    EXPECT_EQ(Console->GetDragDropState(&dragged, &source), 1);
    EXPECT_EQ(dragged, item);
    EXPECT_EQ(source, equip);
    EXPECT_EQ(FString(item->GetDragSrcName()), equip->GetWindowName());
}

}  // namespace
