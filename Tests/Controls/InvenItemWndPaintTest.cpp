// The inventory grid's paint: icons 37 pixels apart across and 35 down from (1, 1), the two
// outlines around every unselected item, the selected texture around the selected one, and the
// stop below the visible rows.
#include "ControlsWorld.h"

#include "KtInvenItemWnd.h"
#include "KtItem.h"
#include "KtItemInfo.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

class InvenItemWndPaintTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        for (const TCHAR* name : {u"Icons.Pebble", u"qxui_tz3.InventoryWnd.Inventory_OutLine_down",
                                  u"qxui_tz3.InventoryWnd.Inventory_OutLine", u"qxui.kwindow.item_click"})
            UTexture::Declare(name, 32, 32);
    }
    // The canvas calls that draw the grid's textures, lower case, "Tile"/"TileRect" and texel
    // regions dropped: "x,y wxh name".
    std::vector<std::string> Calls() {
        std::vector<std::string> out;
        std::string pass = Paint();
        for (char& c : pass) c = (char)std::tolower((unsigned char)c);
        size_t at = 0;
        while (at < pass.size()) {
            size_t end = pass.find("; ", at);
            if (end == std::string::npos) end = pass.size();
            const std::string call = pass.substr(at, end - at);
            at = end + 2;
            const size_t tex = call.find("tex=");
            if (call.rfind("tile", 0) != 0 || tex == std::string::npos || call.find("blacktexture") != std::string::npos) continue;
            const size_t place = call.find(' ') + 1;
            const std::string where = call.substr(place, call.find(' ', call.find(' ', place) + 1) - place);
            out.push_back(where + " " + call.substr(tex + 4, call.find(' ', tex) - tex - 4));
        }
        return out;
    }
};

TEST_F(InvenItemWndPaintTest, IconsAndOutlinesInTheInventoryPitch) {
    KtInvenItemWnd* grid = Place(ConstructObjectWith<KtInvenItemWnd>(2, 1, 32, 5, 3), "Bag", 0, 0, 80, 40);
    grid->SetItemLimit(3);
    for (INT i = 0; i < 3; ++i) {
        KtItemInfo info;
        info.ServerID = i + 1;
        KtCopyItemText(info.IconName, u"Icons.Pebble");
        grid->AddItem(info);
    }
    const std::vector<std::string> unselected = {
        "101,51 32x32 icons.pebble",
        "100,50 34x34 qxui_tz3.inventorywnd.inventory_outline_down",
        "100,50 35x35 qxui_tz3.inventorywnd.inventory_outline",
        "138,51 32x32 icons.pebble",
        "137,50 34x34 qxui_tz3.inventorywnd.inventory_outline_down",
        "137,50 35x35 qxui_tz3.inventorywnd.inventory_outline",
    };  // the third item is in the second row, below the one visible row
    EXPECT_EQ(Calls(), unselected);
    grid->GetItemAt(1)->SetSelected();
    const std::vector<std::string> selected = {
        unselected[0], unselected[1], unselected[2], "138,51 32x32 icons.pebble", "137,50 34x34 qxui.kwindow.item_click",
    };
    EXPECT_EQ(Calls(), selected);
}

}  // namespace
