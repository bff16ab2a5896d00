/*
 * Feeds the minimap model from the live game; while the console or the game data is absent, the
 * position is zero, the zone count is 0 and the records are null.
 */
#include "KtMinimapGameWorld.h"

#include "FQxGameData.h"
#include "KConsoleServices.h"
#include "KModuleState.h"

void KtMinimapGameWorld::GetPlayerPosition(INT& x, INT& y, INT& z) const {
    FLOAT position[3] = {0.f, 0.f, 0.f};
    // Without a console the position stays (0, 0, 0), which KtMinimapMap::AdjustMapView takes as
    // no position.
    if (KConsoleServices* console = KConsoleServices::Get()) console->GetPlayerPawnPosition(position);
    x = appTrunc(position[0]);
    y = appTrunc(position[1]);
    z = appTrunc(position[2]);
}

INT KtMinimapGameWorld::GetCurrentZoneID() const { return KConsoleServices::GetCurrentZoneID(); }

INT KtMinimapGameWorld::GetZoneID(INT x, INT y, INT z) const { return KConsoleServices::GetZoneID((FLOAT)x, (FLOAT)y, (FLOAT)z); }

INT KtMinimapGameWorld::GetZoneCount() const { return GQxGameData ? GQxGameData->Zones.Num() : 0; }

const FQxZoneData* KtMinimapGameWorld::GetZoneAt(INT index) const {
    return GQxGameData && index >= 0 && index < GQxGameData->Zones.Num() ? &GQxGameData->Zones(index) : nullptr;
}

const FQxZoneData* KtMinimapGameWorld::GetZone(INT zoneID) const {
    return GQxGameData ? GQxGameData->GetZoneData(zoneID) : nullptr;
}
