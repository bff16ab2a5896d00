// The minimap window: its marks drawn through the recording canvas, the town-map buttons and
// their click, grid icons, the drag of the view, and its natives by window name.
#include "ControlsWorld.h"

#include "FQxGameData.h"
#include "KModuleState.h"
#include "KtButton.h"
#include "KtDataManager.h"
#include "KtGDevice.h"
#include "KtPartyMemberInfo.h"
#include "KtTooltip.h"
#include "RecordingNetwork.h"
#include "UEngine.h"
#include "ULevel.h"
#include "KtMinimapWnd.h"
#include "UUIAPI_MINIMAPCTRL.h"
#include "User.h"

#include <memory>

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

TEST_F(MinimapWndTest, AtMostEightKnownPartyMembersInRangeGetAButton) {
    KtMinimapWnd* map = Make();
    map->GetMap().SetView(500, 1200);
    FRecordingNetwork network(World->Engine);
    Console->CreateManagers();
    KtDataManager* data = Console->GetDataManager();
    ASSERT_NE(data, nullptr);
    // World x = 1000 k maps to window x 156 + 5 k (truncated), y 0 to window y 112.
    for (INT k = 0; k < 11; ++k) {
        FPartyMemberMark mark;
        mark.CreatureID = 300 + k;
        mark.X = 1000 * k;
        mark.Y = 0;
        if (k == 1) {
            // Position unknown, of a member the client knows (member 0, so the nine members still
            // fit one party).
            mark.CreatureID = 300;
            mark.X = mark.Y = -1;
        }
        network.Net.PartyMemberMarks.AddItem(mark);
        if (k == 1) continue;              // member 0, already known
        if (k == 2) continue;              // not a party member the client knows
        KtPartyMemberInfo member;
        member.SetCreatureID(300 + k);
        member.SetName(FString::Printf(u"Member%d", k));
        data->AddPartyMember(member);
    }
    Paint();
    // Members 0 and 3 to 9 take the eight buttons in table order; member 10 finds none left.
    const INT placed[] = {0, 3, 4, 5, 6, 7, 8, 9};
    for (INT i = 0; i < KtMinimapWnd::PartyButtonCount; ++i) {
        SCOPED_TRACE(i);
        KtButton* button = map->GetPartyButton(i);
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->IsShowWindow(0), 0);
        EXPECT_EQ(button->GetRect().position.x, 100 + 156 + appTrunc((1000 * placed[i] + 131072) * 0.0050048828125) - 656);
        EXPECT_EQ(button->GetRect().position.y, 50 + 112);
        EXPECT_FLOAT_EQ(button->GetRect().width, 16.f);
    }
    // With the view further right member 0 falls left of the margin (x 6): members 3 to 10 take
    // the buttons.
    map->GetMap().SetView(650, 1200);
    Paint();
    for (INT i = 0; i < KtMinimapWnd::PartyButtonCount; ++i) EXPECT_NE(map->GetPartyButton(i)->IsShowWindow(0), 0) << i;
    EXPECT_EQ(map->GetPartyButton(0)->GetRect().position.x, 100 + appTrunc((3000 + 131072) * 0.0050048828125) - 650);
    EXPECT_EQ(map->GetPartyButton(7)->GetRect().position.x, 100 + appTrunc((10000 + 131072) * 0.0050048828125) - 650);
    network.Net.PartyMemberMarks.Empty();
    Paint();
    for (INT i = 0; i < KtMinimapWnd::PartyButtonCount; ++i) EXPECT_EQ(map->GetPartyButton(i)->IsShowWindow(0), 0);
}

TEST_F(MinimapWndTest, APaintAtANewGameMinuteTellsTheScripts) {
    KtMinimapWnd* map = Make();
    (void)map;
    Call(Script, u"RegisterEvent", {FScriptValue::Int(KtMinimapWnd::EVENT_GameTime)});
    ASSERT_NE(World->Engine->Level, nullptr);
    const struct {
        FLOAT Hours;
        const char* Event;
    } steps[] = {
        {13.5f, "OnEvent(1890, \"GameHour=13 GameMinute=30\")"},
        {13.51f, ""},  // the same minute
        {13.75f, "OnEvent(1890, \"GameHour=13 GameMinute=45\")"},
        {14.0f, "OnEvent(1890, \"GameHour=14 GameMinute=0\")"},
        {14.0f, ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Hours);
        World->Engine->Level->TimeOfDay = step.Hours;
        Paint();
        EXPECT_EQ(TakeEvents(), step.Event);
    }
    // A hidden minimap is not painted and says nothing.
    map->HideWindow();
    TakeEvents();
    World->Engine->Level->TimeOfDay = 15.25f;
    Paint();
    EXPECT_EQ(TakeEvents(), "");
}

TEST_F(MinimapWndTest, AGridIconUnderThePointerGivesItsTooltipOnTheWorldMapOnly) {
    Console->CreateManagers();
    KtMinimapWnd* map = Make();
    Call(Script, u"RegisterEvent", {FScriptValue::Int(2920)});
    map->GetMap().SetView(500, 1200);
    // World (0, 0) is in cell (10, 21): map (610, 1281), window (110, 81).
    map->DrawGridIcon(u"Pics.Map.One", u"", 0.f, 0.f, 0.f, 0, 0, 0, u"Cursed blade\\nheld here");
    ASSERT_NE(map->GetIconTooltip(), nullptr);
    KModule().Canvas = World->Canvas;  // the canvas that texts are measured on
    map->OnMouseMove(0, At(120, 90));
    EXPECT_EQ(map->IsIconTooltipShown(), 1);
    // The tooltip manager asks the scripts for the tooltip of the icon's text, its escape a line
    // break.
    EXPECT_EQ(TakeEvents(), "OnEvent(2920, \"SourceType=0 TooltipType=\x7FText\x7F Text=\x7F"
                            "Cursed blade\r\nheld here\x7F\")");
    // The box is as wide as the icon's text (its escape a line break) measures: its wider line.
    KtSize measured;
    KtGDevice::GetTextSize(measured, u"Cursed blade\r\nheld here");
    ASSERT_GT(measured.width, 0);
    EXPECT_EQ(map->GetIconTooltip()->GetTooltipInfo().GetFullSize().width, (FLOAT)measured.width);
    KModule().Canvas = nullptr;
    map->OnMouseMove(0, At(20, 20));
    EXPECT_EQ(map->IsIconTooltipShown(), 0);
    map->OnMouseMove(0, At(171, 90));  // the cell's last column is 170, its last row 141
    EXPECT_EQ(map->IsIconTooltipShown(), 0);
    map->OnMouseMove(0, At(170, 142));
    EXPECT_EQ(map->IsIconTooltipShown(), 0);
    map->OnMouseMove(0, At(170, 141));
    EXPECT_EQ(map->IsIconTooltipShown(), 1);
    // On a town map the tooltip state stays as it is.
    ASSERT_EQ(map->OnBtnClick(KtMinimapWnd::TownMapButtonBase), 1);
    map->OnMouseMove(0, At(20, 20));
    EXPECT_EQ(map->IsIconTooltipShown(), 1);
}

TEST_F(MinimapWndTest, HoveringThePlayersMarkNamesThePlayerInAFramedBox) {
    KtMinimapWnd* map = Make();
    map->AddWindowStyle(KWS_TOOLTIP);  // as its definition record gives it
    map->GetMap().SetView(500, 1200);
    FRecordingNetwork network(World->Engine);
    User player;
    player.Name = u"Tamsin";
    network.Net.AddUser(7, player.Name, &player);
    World->SpawnPlayerPawn(7);  // at the world's origin: window (156, 112)
    Paint();
    map->OnMouseMove(0, At(150, 118));
    ASSERT_EQ(map->IsMyLocationHover(), 1);
    // The post-paint goes to the window under the pointer.
    World->Viewport->MouseX = 100 + 150;
    World->Viewport->MouseY = 50 + 118;
    const std::string pass = Paint();
    // The box's corner is 10 below the mark; the name's inner area starts 8 further in.
    EXPECT_NE(pass.find("Text 264,180 color=FFDCDCDC \"Tamsin\""), std::string::npos) << pass;
    EXPECT_NE(pass.find("TileRect 256,172 8x8"), std::string::npos) << pass;
    map->OnMouseMove(0, At(150, 130));  // 18 below the mark: too far
    EXPECT_EQ(map->IsMyLocationHover(), 0);
    EXPECT_EQ(Paint().find("\"Tamsin\""), std::string::npos);
    network.Net.ClearKnownObjects();
}

TEST_F(MinimapWndTest, TheMapPackagesComeFromTheLocalizationFileOrTheirDefaults) {
    // The country's section names the world map's package; the town maps keep the default.
    WriteGameFile("System/localization.ini", "[Korea]\r\nKorea_minimap=SampleMaps.World.tile\r\n");
    EXPECT_EQ(KtMinimapWnd::WorldMapPackage().ToUtf8(), "SampleMaps.World.tile");
    EXPECT_EQ(KtMinimapWnd::TownMapPackage().ToUtf8(), "QxFont.TownMap");
}

}  // namespace
