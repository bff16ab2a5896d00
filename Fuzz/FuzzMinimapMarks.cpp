// The minimap's zone records and marks and the radar's marks: the bytes before a line "@@" are a
// zone table (Zone.json); the bytes after it, read as 32-bit values, drive the map model (world
// to map positions, places, sizes, grid cells, centring and navigation) and the marks of a
// minimap and a radar window (targets, grid icons, a fade). No input may crash or reach
// undefined behaviour.
#include "FuzzSupport.h"

#include "FQxGameData.h"
#include "KtMinimapMap.h"
#include "KtRadarWnd.h"

#include <cstring>
#include <string>

namespace {

class FFuzzWorld : public KtMinimapWorld {
public:
    FQxGameData Data;
    INT Player[3] = {0, 0, 0};
    void GetPlayerPosition(INT& x, INT& y, INT& z) const override {
        x = Player[0];
        y = Player[1];
        z = Player[2];
    }
    INT GetCurrentZoneID() const override { return Data.Zones.Num() ? Data.Zones(0).ZoneID : -1; }
    INT GetZoneID(INT x, INT y, INT z) const override { return Data.GetZoneID((FLOAT)x, (FLOAT)y, (FLOAT)z); }
    INT GetZoneCount() const override { return Data.Zones.Num(); }
    const FQxZoneData* GetZoneAt(INT index) const override { return &Data.Zones(index); }
    const FQxZoneData* GetZone(INT zoneID) const override { return Data.GetZoneData(zoneID); }
};

struct FReader {
    const uint8_t* Data;
    size_t Size;
    size_t At = 0;
    bool More() const { return At + 4 <= Size; }
    INT Next() {
        INT v = 0;
        if (More()) std::memcpy(&v, Data + At, 4);
        At += 4;
        return v;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    const std::string all((const char*)data, size);
    const size_t split = all.find("\n@@\n");
    const std::string zones = all.substr(0, split);
    FFuzzWorld world;
    world.Data.LoadTable(TEXT("Zone"), zones, TEXT("fuzz.json"));
    KtMinimapMap map(world);
    map.BuildTownMaps();
    KtRadarWnd* radar = ConstructObject<KtRadarWnd>();
    FReader in{data, size, split == std::string::npos ? size : split + 4};
    map.SetWindowSize((FLOAT)(in.Next() & 0x7FF), (FLOAT)(in.Next() & 0x7FF));
    while (in.More()) {
        const INT op = in.Next() & 15;
        const INT a = in.Next(), b = in.Next(), c = in.Next();
        INT x = a, y = b, cx = 0, cy = 0;
        switch (op) {
        case 0: map.GetMinimapPosition(x, y, c); break;
        case 1: map.GetMinimapLocationWithException(x, y, c, a & 1, map.GetCurrentMap()); break;
        case 2: map.GetGridNum(a, b, cx, cy); break;
        case 3: map.IsOverlapped(a, b, c, a ^ b); break;
        case 4: map.AdjustMapView(a, b, c, c & 1, c & 2); break;
        case 5: map.OpenTownMap(a); break;
        case 6: map.ReduceToWorldMap(); break;
        case 7:
            world.Player[0] = a;
            world.Player[1] = b;
            world.Player[2] = c;
            map.InitPosition();
            break;
        case 8: map.FindMapIndex(a, b, c); break;
        case 9: map.GetMapWidth(a); map.GetMapHeight(b); break;
        case 10: KtMinimapMap::CentreAxis(a, (FLOAT)b, c); break;
        case 11: radar->AddTargetLoc(a, b, c); break;
        case 12: radar->DeleteTargetLoc(a, b, c); break;
        case 13: radar->SetRadarColor((DWORD)a, (FLOAT)b / 1000.f); break;
        case 14: radar->OnTimer(KtRadarWnd::FadeTimerID); break;
        default: map.SetView(a, b); map.CentreView(c, a); break;
        }
    }
    radar->Clear();
    delete radar;
    return 0;
}
