// The minimap's map model alone: conversions, places, sizes, the grid, centring and navigation,
// over a small world of two zones.
#include "FQxGameData.h"
#include "KtMinimapMap.h"

#include <gtest/gtest.h>

namespace {

class FTestWorld : public KtMinimapWorld {
public:
    INT PlayerX = 0, PlayerY = 0, PlayerZ = 0;
    INT CurrentZone = -1;
    FQxGameData Data;

    void GetPlayerPosition(INT& x, INT& y, INT& z) const override {
        x = PlayerX;
        y = PlayerY;
        z = PlayerZ;
    }
    INT GetCurrentZoneID() const override { return CurrentZone; }
    INT GetZoneID(INT x, INT y, INT z) const override { return Data.GetZoneID((FLOAT)x, (FLOAT)y, (FLOAT)z); }
    INT GetZoneCount() const override { return Data.Zones.Num(); }
    const FQxZoneData* GetZoneAt(INT index) const override { return &Data.Zones(index); }
    const FQxZoneData* GetZone(INT zoneID) const override { return Data.GetZoneData(zoneID); }
};

// Zone 5 has a town map 800 x 600 whose corner is world (10000, 20000), 0.05 pixels per unit;
// zone 6 has none; zone 7 has a town map without a button.
FQxZoneData Zone(INT id, const TCHAR* townMap, INT buttonX, FVector min, FVector max) {
    FQxZoneData z;
    z.ZoneID = id;
    z.Min = min;
    z.Max = max;
    z.TownMapName = townMap;
    z.MapButtonX = buttonX;
    z.MapButtonY = 500;
    z.TownMapOriginX = 10000;
    z.TownMapOriginY = 20000;
    z.TownMapWidth = 800;
    z.TownMapHeight = 600;
    z.TownMapScale = 0.05f;
    return z;
}

class MinimapMapTest : public ::testing::Test {
protected:
    MinimapMapTest() : Map(World) {
        World.Data.Zones.AddItem(Zone(5, TEXT("harbour"), 700, FVector(10000, 20000, -1000), FVector(26000, 32000, 1000)));
        World.Data.Zones.AddItem(Zone(6, TEXT(""), 100, FVector(-1000, -1000, -1000), FVector(1000, 1000, 1000)));
        World.Data.Zones.AddItem(Zone(7, TEXT("fort"), -1, FVector(50000, 50000, -1000), FVector(60000, 60000, 1000)));
        Map.BuildTownMaps();
        Map.SetWindowSize(240.f, 240.f);
    }
    FTestWorld World;
    KtMinimapMap Map;
};

TEST_F(MinimapMapTest, WorldAndTownPositions) {
    struct Case {
        INT x, y, map, mx, my;
    } cases[] = {
        {-131072, -262144, 0, 0, 0},
        {0, 0, 0, 656, 1312},
        {-131071, -262143, 0, 0, 0},  // truncation toward zero
        {12000, 21000, 5, 100, 50},
        {9000, 19000, 5, -50, -50},
        {12000, 21000, 99, -1, -1},  // no zone record
    };
    for (const Case& c : cases) {
        INT x = c.x, y = c.y;
        Map.GetMinimapPosition(x, y, c.map);
        EXPECT_EQ(x, c.mx) << c.x << "," << c.y << " on " << c.map;
        EXPECT_EQ(y, c.my) << c.x << "," << c.y << " on " << c.map;
    }
}

TEST_F(MinimapMapTest, ExceptionalPlaces) {
    struct Case {
        INT x, y, z;
        UBOOL testZ;
        INT place;
    } cases[] = {
        {-70000, -200000, -100, 1, 5}, {-70000, -200000, 100, 1, 8}, {-70000, -200000, 100, 0, 5},
        {40459, 241581, -6874, 1, 0},  {50172, 251111, -4874, 1, 0},  {50173, 251111, -4874, 1, 8},
        {-70000, -250000, -1, 1, 6},   {-100000, -200000, 0, 1, 7},   {-20000, -50000, -10000, 1, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(Map.GetExceptLocID(c.x, c.y, c.z, c.testZ), c.place) << c.x << "," << c.y << "," << c.z;

    // The player inside place 6 is drawn at its point while the world map is shown; above its z
    // range the linear formula holds.
    World.PlayerX = -70000;
    World.PlayerY = -200000;
    World.PlayerZ = -100;
    INT x = 0, y = 0;
    Map.GetPlayerMinimapPosition(x, y, 0);
    EXPECT_EQ(x, 552);
    EXPECT_EQ(y, 1203);
    World.PlayerZ = 100;
    Map.GetPlayerMinimapPosition(x, y, 0);
    EXPECT_EQ(x, (INT)((-70000 + 131072) * 0.0050048828125));
    EXPECT_EQ(y, (INT)((-200000 + 262144) * 0.0050048828125));
    // Not while a town map is shown, whichever map the caller names.
    Map.SetCurrentMap(5);
    World.PlayerZ = -100;
    Map.GetPlayerMinimapPosition(x, y, 0);
    EXPECT_EQ(x, (INT)((-70000 + 131072) * 0.0050048828125));
}

TEST_F(MinimapMapTest, MapSizesAndTownMaps) {
    EXPECT_EQ(Map.GetMapWidth(0), 1804);
    EXPECT_EQ(Map.GetMapHeight(0), 2624);
    EXPECT_EQ(Map.GetMapWidth(5), 800);
    EXPECT_EQ(Map.GetMapHeight(5), 600);
    EXPECT_EQ(Map.GetMapWidth(6), 1804);  // no town map
    EXPECT_EQ(Map.GetMapWidth(99), 1804);
    ASSERT_EQ(Map.GetTownMapCount(), 2);
    EXPECT_EQ(Map.GetTownMapZone(0), 5);
    EXPECT_EQ(Map.GetTownMapZone(1), 7);
    EXPECT_EQ(Map.GetTownMapZone(2), -1);
    EXPECT_EQ(Map.GetTownMapZone(-1), -1);
}

TEST_F(MinimapMapTest, FindMapIndex) {
    World.PlayerX = 1;
    World.PlayerY = 2;
    World.PlayerZ = 3;
    World.CurrentZone = 7;
    EXPECT_EQ(Map.FindMapIndex(12000, 21000, 0), 5);
    EXPECT_EQ(Map.FindMapIndex(0, 0, 0), 0);      // zone 6 has no town map
    EXPECT_EQ(Map.FindMapIndex(-90000, 0, 0), 0); // no zone
    EXPECT_EQ(Map.FindMapIndex(1, 2, 3), 7);      // the player's position: the current zone
    Map.SetShowTown(0);
    EXPECT_EQ(Map.FindMapIndex(12000, 21000, 0), 0);
    EXPECT_EQ(Map.FindMapIndex(1, 2, 3), 0);
}

TEST_F(MinimapMapTest, CentringAndGrid) {
    struct Case {
        INT p;
        FLOAT s;
        INT m, view;
    } cases[] = {{100, 240.f, 1804, 0}, {1700, 240.f, 1804, 1564}, {900, 240.f, 1804, 780}, {120, 240.f, 1804, 0},
                 {1684, 240.f, 1804, 1564}, {1685, 240.f, 1804, 1564}, {50, 240.f, 100, 0}, {150, 240.f, 100, -140}};
    for (const Case& c : cases) EXPECT_EQ(KtMinimapMap::CentreAxis(c.p, c.s, c.m), c.view) << c.p;

    INT cx = 0, cy = 0;
    Map.GetGridNum(0, 0, cx, cy);  // map (656, 1312)
    EXPECT_EQ(cx, 10);
    EXPECT_EQ(cy, 21);
    // (656, 1312) and a point 2000 units further (10 pixels) share cell (10, 21); 5000 further in x, or 12000 in y, does not.
    EXPECT_EQ(Map.IsOverlapped(0, 0, 2000, 0), 1);
    EXPECT_EQ(Map.IsOverlapped(0, 0, 5000, 0), 0);
    EXPECT_EQ(Map.IsOverlapped(0, 0, 0, 12000), 0);
}

TEST_F(MinimapMapTest, InitPositionShowsThePlayersMap) {
    World.PlayerX = 20000;
    World.PlayerY = 30000;
    World.CurrentZone = 5;
    ASSERT_EQ(Map.InitPosition(), 1);
    EXPECT_EQ(Map.GetCurrentMap(), 5);
    // Town pixel (500, 500) on 800 x 600: x centred at 380, y at the far edge 360.
    EXPECT_EQ(Map.GetViewX(), 380);
    EXPECT_EQ(Map.GetViewY(), 360);

    World.CurrentZone = 6;
    World.PlayerX = 0;
    World.PlayerY = 0;
    ASSERT_EQ(Map.InitPosition(), 1);
    EXPECT_EQ(Map.GetCurrentMap(), 0);
    EXPECT_EQ(Map.GetViewX(), 656 - 120);
    EXPECT_EQ(Map.GetViewY(), 1312 - 120);
}

TEST_F(MinimapMapTest, AdjustMapViewSwitchesKeepsAndSnaps) {
    Map.SetView(11, 22);
    EXPECT_EQ(Map.AdjustMapView(0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Map.GetViewX(), 11);

    // Switching to the town map saves the world view.
    ASSERT_EQ(Map.AdjustMapView(12000, 21000, 0, 0, 0), 1);
    EXPECT_EQ(Map.GetCurrentMap(), 5);
    EXPECT_EQ(Map.GetSavedViewX(), 11);
    EXPECT_EQ(Map.GetSavedViewY(), 22);
    EXPECT_EQ(Map.GetViewX(), 0);  // town pixel (100, 50)
    EXPECT_EQ(Map.GetViewY(), 0);

    // Keeping the map: another zone's location sends the view back to the world map.
    ASSERT_EQ(Map.AdjustMapView(-20000, 1000, 0, 1, 0), 1);
    EXPECT_EQ(Map.GetCurrentMap(), 0);
    EXPECT_EQ(Map.GetSavedViewX(), 11);

    // Snapping: world-map pixel x 1000 lies in cell 16 and is centred as 16 * 61 + 30 = 1006.
    const INT worldX = (INT)(1000 / 0.0050048828125) - 131072 + 1;
    ASSERT_EQ(Map.AdjustMapView(worldX, 1000, 0, 1, 1), 1);
    EXPECT_EQ(Map.GetViewX(), 1006 - 120);
    ASSERT_EQ(Map.AdjustMapView(worldX, 1000, 0, 1, 0), 1);
    EXPECT_EQ(Map.GetViewX(), 1000 - 120);
}

TEST_F(MinimapMapTest, TownMapButtonAndBack) {
    World.PlayerX = 20000;
    World.PlayerY = 30000;
    Map.SetView(300, 400);
    EXPECT_EQ(Map.OpenTownMap(2), KtMinimapMap::OPEN_Unchanged);
    EXPECT_EQ(Map.GetCurrentMap(), 0);
    EXPECT_EQ(Map.OpenTownMap(0), KtMinimapMap::OPEN_Opened);
    EXPECT_EQ(Map.GetCurrentMap(), 5);
    EXPECT_EQ(Map.GetSavedViewX(), 300);
    EXPECT_EQ(Map.GetViewX(), 380);
    // A player off the town map: the view at (0, 0).
    World.PlayerX = 90000;
    EXPECT_EQ(Map.OpenTownMap(1), KtMinimapMap::OPEN_Opened);
    EXPECT_EQ(Map.GetCurrentMap(), 7);
    EXPECT_EQ(Map.GetViewX(), 0);
    EXPECT_EQ(Map.GetViewY(), 0);

    EXPECT_EQ(Map.ReduceToWorldMap(), 1);
    EXPECT_EQ(Map.GetCurrentMap(), 0);
    EXPECT_EQ(Map.GetViewX(), 380);  // the view saved when the second town map opened
    EXPECT_EQ(Map.ReduceToWorldMap(), 0);

    // A town map of no size opens but is not centred.
    World.Data.Zones(0).TownMapWidth = 0;
    EXPECT_EQ(Map.OpenTownMap(0), KtMinimapMap::OPEN_NoSize);
    EXPECT_EQ(Map.GetCurrentMap(), 5);
}

TEST_F(MinimapMapTest, PositionsAtTheEndsOfTheRangeAreHeldToIt) {
    // Script locations and zone records may hold any value: results stay in range.
    World.Data.Zones(0).TownMapScale = 1e30f;
    struct Case {
        INT x, y, map, mx, my;
    } cases[] = {
        {0x7FFFFFFF, -0x7FFFFFFF - 1, 0, (INT)((0x7FFFFFFF + 131072.0) * 0.0050048828125),
         (INT)((-2147483648.0 + 262144.0) * 0.0050048828125)},
        {12000, 9000, 5, 0x7FFFFFFF, -0x7FFFFFFF - 1},
    };
    for (const Case& c : cases) {
        INT x = c.x, y = c.y;
        Map.GetMinimapPosition(x, y, c.map);
        EXPECT_EQ(x, c.mx);
        EXPECT_EQ(y, c.my);
    }
    EXPECT_EQ(KtMinimapMap::Saturate(0x100000000LL), 0x7FFFFFFF);
    EXPECT_EQ(KtMinimapMap::Saturate(-0x100000000LL), -0x7FFFFFFF - 1);
    Map.SetCurrentMap(0);
    ASSERT_EQ(Map.AdjustMapView(0x7FFFFFFF, 0x7FFFFFFF, 1, 1, 1), 1);
    EXPECT_EQ(Map.GetViewX(), 1804 - 240);
    EXPECT_EQ(Map.GetViewY(), 2624 - 240);
}

}  // namespace
