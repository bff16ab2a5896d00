// The game as the minimap's map model reads it: the player pawn's position and zone through the
// console, the zone records through the engine's game data.
#pragma once

#include "KWindowApi.h"
#include "KtMinimapMap.h"

class KWINDOW_API KtMinimapGameWorld : public KtMinimapWorld {
public:
    void GetPlayerPosition(INT& x, INT& y, INT& z) const override;
    INT GetCurrentZoneID() const override;
    INT GetZoneID(INT x, INT y, INT z) const override;
    INT GetZoneCount() const override;
    const FQxZoneData* GetZoneAt(INT index) const override;
    const FQxZoneData* GetZone(INT zoneID) const override;
};
