// The minimap window: its marks drawn through the recording canvas, the town-map buttons and
// their click, grid icons, the drag of the view, and its natives by window name.
#include "ControlsWorld.h"

#include "FQxGameData.h"
#include "KtButton.h"
#include "KtMinimapWnd.h"
#include "UUIAPI_MINIMAPCTRL.h"

namespace {

class MinimapWndTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        FQxZoneData zone;
        zone.ZoneID = 5;
        zone.Min = FVector(10000, 20000, -1000);
        zone.Max = FVector(26000, 32000, 1000);
        zone.MapButtonX = 700;
        zone.MapButtonY = 1300;
        zone.TownMapOriginX = 10000;
        zone.TownMapOriginY = 20000;
        zone.TownMapWidth = 800;
        zone.TownMapHeight = 600;
        zone.TownMapScale = 0.05f;
        zone.TownMapName = u"harbour";
        GQxGameData->Zones.AddItem(zone);
    }
    KtMinimapWnd* Make() {
        KtMinimapWnd* map = Place(ConstructObject<KtMinimapWnd>(), "Minimap", 0, 0, 240, 240);
        Call(Script, u"RegisterEvent", {FScriptValue::Int(KtMinimapWnd::EVENT_TownMap)});
        Call(Script, u"RegisterEvent", {FScriptValue::Int(KtMinimapWnd::EVENT_WorldMap)});
        TakeEvents();
        return map;
    }
    // A point relative to the minimap, which sits at the host's corner (100, 50).
    static LPARAM At(INT x, INT y) { return MAKELPARAM(100 + x, 50 + y); }
    static FScriptValue Vec(FLOAT x, FLOAT y, FLOAT z) { return FScriptValue::Vector(FVector(x, y, z)); }
};

TEST_F(MinimapWndTest, TargetMarksAreDrawnInsideTheMarginOnly) {
    KtMinimapWnd* map = Make();
    map->GetMap().SetView(500, 1200);
    // World (0, 0) is map (656, 1312): window (156, 112). Each component must be non-zero.
    map->AddTargetLoc(2, 2, 2);
    map->AddTargetLoc(0, 2, 2);
    map->AddTargetLoc(-100000, 2, 2);  // map x 156: window x -344, outside
    EXPECT_EQ(map->GetTargets().Num(), 2);
    const std::string tiles = Paint(CANVAS_Tile);
    EXPECT_NE(tiles.find("Tile 240,131 32x32 uv=0.00,0.00,32.00,32.00 tex=Default.BlackTexture"), std::string::npos)
        << tiles;
    EXPECT_EQ(tiles.find("Tile -260,"), std::string::npos) << tiles;
    map->DeleteTargetLoc(2, 2, 2);
    map->AddTargetLoc(2, 2, 2);
    map->AddTargetLoc(2, 2, 2);
    map->DeleteTargetLoc(2, 2, 2);
    ASSERT_EQ(map->GetTargets().Num(), 1);
    EXPECT_EQ(map->GetTargets()(0).x, -100000);
}

TEST_F(MinimapWndTest, TownMapButtonOpensItsMapAndTheReduceButtonReturns) {
    KtMinimapWnd* map = Make();
    KtButton* button = map->GetTownMapButton(0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetControlID(), 0xB01000);
    EXPECT_EQ(map->OnBtnClick(0xB01000 + 32), 0);
    EXPECT_EQ(map->OnBtnClick(0xB01000 + 1), 1);  // no such town map: nothing changes
    EXPECT_EQ(map->GetMap().GetCurrentMap(), 0);
    EXPECT_EQ(TakeEvents(), "");
    EXPECT_EQ(map->DispatchWndMsg(KWM_NOTIFY, 0xB01000, 0), 1);
    EXPECT_EQ(map->GetMap().GetCurrentMap(), 5);
    EXPECT_EQ(button->IsShowWindow(0), 0);
    EXPECT_EQ(TakeEvents(), "OnEvent(1870, \"\")");
    // Back on the world map; with the player's position unknown (0, 0, 0) the view is not
    // adjusted, so no map event follows.
    EXPECT_EQ(map->ReduceBtnClick(), 1);
    EXPECT_EQ(map->GetMap().GetCurrentMap(), 0);
    EXPECT_EQ(TakeEvents(), "");
    EXPECT_NE(button->IsShowWindow(0), 0);
}

TEST_F(MinimapWndTest, GridIconsShareACellAndDragStopsAtTheMapStart) {
    KtMinimapWnd* map = Make();
    map->DrawGridIcon(u"Pics.Map.One", u"Pics.Map.Two", 0.f, 0.f, 0.f, 0, 5, 5, u"first\\nline");
    map->DrawGridIcon(u"Pics.Map.One", u"Pics.Map.Two", 2000.f, 0.f, 0.f, 0, 2, 3, u"");
    ASSERT_EQ(map->GetGridIcons().Num(), 1);
    const MinimapGridIcon& icon = map->GetGridIcons()(0);
    EXPECT_EQ(icon.CellX, 10);
    EXPECT_EQ(icon.CellY, 21);
    EXPECT_EQ(icon.X, 612);
    EXPECT_EQ(icon.Y, 1284);
    EXPECT_EQ(icon.Width, 57);
    EXPECT_EQ(icon.Height, 55);
    map->DrawGridIcon(u"Pics.Map.One", u"", 0.f, 0.f, 0.f, 0, 0, 0, u"first\\nline");
    EXPECT_TRUE(map->GetGridIcons()(0).Text.Equals(u"first\r\nline"));
    map->DeleteAllCursedWeaponIcon();
    EXPECT_EQ(map->GetGridIcons().Num(), 0);

    // A drag to the left beyond the map's start stops at 0; to the right at map width - window.
    map->GetMap().SetView(30, 0);
    map->OnLButtonDown(1, At(100, 100));
    map->OnMouseMove(1, At(200, 100));
    EXPECT_EQ(map->GetMap().GetViewX(), 0);
    map->GetMap().SetView(1500, 0);
    map->OnMouseMove(1, At(200, 100));
    map->OnMouseMove(1, At(100, 100));
    EXPECT_EQ(map->GetMap().GetViewX(), 1564);
    map->OnLButtonUp(0, At(100, 100));
}

TEST_F(MinimapWndTest, NativesByWindowName) {
    KtMinimapWnd* map = Make();
    UUIAPI_MINIMAPCTRL* api = ByName<UUIAPI_MINIMAPCTRL>();
    const FScriptValue name = FScriptValue::String(u"Minimap");
    Call(api, u"AddTarget", {name, Vec(1.9f, 2.5f, 3.2f)});
    Call(api, u"AddTarget", {name, Vec(0.5f, 2.f, 3.f)});  // x truncates to 0
    ASSERT_EQ(map->GetTargets().Num(), 1);
    EXPECT_EQ(map->GetTargets()(0).x, 1);
    EXPECT_EQ(map->GetTargets()(0).y, 2);
    Call(api, u"DeleteTarget", {name, Vec(1.f, 2.f, 3.f)});
    EXPECT_EQ(map->GetTargets().Num(), 0);
    Call(api, u"SetSSQStatus", {name, FScriptValue::Int(3)});
    EXPECT_EQ(map->GetSSQStatus(), 3);
    Call(api, u"SetShowQuest", {name, FScriptValue::Bool(1)});
    EXPECT_EQ(map->IsQuestOn(), 1);
    FScriptResult overlapped(ST_Bool);
    Call(api, u"IsOverlapped", {name, FScriptValue::Int(0), FScriptValue::Int(0), FScriptValue::Int(2000), FScriptValue::Int(0)},
         &overlapped);
    EXPECT_TRUE(overlapped.WroteResult());
    EXPECT_EQ(overlapped.Value().IntValue, 1);
    // Snapping to the cell centre: world x 0 is map x 656 in cell 10, centred at 640; the view
    // is 640 - 120.
    Call(api, u"AdjustMapView", {name, Vec(1.f, 1.f, 1.f), FScriptValue::Bool(0), FScriptValue::Bool(1)});
    EXPECT_EQ(map->GetMap().GetViewX(), 520);
    EXPECT_EQ(TakeEvents(), "OnEvent(1880, \"\")");
    Call(api, u"AdjustMapView", {name, Vec(0.f, 0.f, 0.f), FScriptValue::Bool(0), FScriptValue::Bool(0)});
    EXPECT_EQ(map->GetMap().GetViewX(), 520);
    EXPECT_EQ(TakeEvents(), "");
}

}  // namespace
