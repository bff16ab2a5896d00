/*
 * Chooses the map to show, turns world positions into its pixels and centres the view on them. The
 * navigation methods settle m_nCurrentMap first, then convert the position, then call CentreView.
 * That order matters: the table of fixed places applies only while the world map is current, and
 * CentreView takes its limits from the current map. The saved view lets ReduceToWorldMap go back
 * to where the world map stood.
 */
#include "KtMinimapMap.h"

// Each row gives the maxima before the minima: the first covers x 40459 to 50172, y 241581 to
// 251111 and z -6874 to -4874, drawn at (100, 2478).
const KtMinimapMap::ExceptPlace KtMinimapMap::ExceptPlaces[NoExceptPlace] = {
    {50172, 251111, -4874, 40459, 241581, -6874, 100, 2478},
    {-40000, -236000, -3780, -58000, -256000, -9000, 875, 2034},
    {-6600, -238000, -3780, -27000, -254000, -9000, 1042, 1704},
    {24000, -243000, -3780, 8000, -250000, -10000, 1229, 1731},
    {-8340, -34817, -9174, -24556, -57286, -10890, 842, 1053},
    {-65536, -196609, 0, -98304, -229377, -5000, 552, 1203},
    {-65536, -229377, 0, -98304, -262145, -5000, 552, 1203},
    {-98304, -196609, 0, -131072, -229377, -5000, 552, 1203},
};

void KtMinimapMap::BuildTownMaps() {
    m_TownMaps.Empty();
    for (INT i = 0; i < m_World.GetZoneCount(); ++i) {
        const FQxZoneData* zone = m_World.GetZoneAt(i);
        if (zone && zone->TownMapName.Len() > 0) m_TownMaps.AddItem(zone->ZoneID);
    }
}

const FQxZoneData* KtMinimapMap::GetTownMapZoneData(INT map) const {
    const FQxZoneData* zone = map != 0 ? m_World.GetZone(map) : nullptr;
    return zone && zone->TownMapName.Len() > 0 ? zone : nullptr;
}

// World origin (0, 0) becomes (656, 1312) on the world map: 131072 * 41 / 8192 and 262144 * 41 /
// 8192. A map without a zone record gives (-1, -1).
void KtMinimapMap::GetMinimapPosition(INT& x, INT& y, INT map) const {
    if (map == 0) {
        x = appSaturateInt(((double)x + WorldOffsetX) * WorldScale);
        y = appSaturateInt(((double)y + WorldOffsetY) * WorldScale);
        return;
    }
    const FQxZoneData* zone = m_World.GetZone(map);
    if (!zone) {
        x = y = -1;
        return;
    }
    x = appSaturateInt(((double)x - zone->TownMapOriginX) * (double)zone->TownMapScale);
    y = appSaturateInt(((double)y - zone->TownMapOriginY) * (double)zone->TownMapScale);
}

INT KtMinimapMap::GetExceptLocID(INT x, INT y, INT z, UBOOL testZ) const {
    for (INT i = 0; i < NoExceptPlace; ++i) {
        const ExceptPlace& p = ExceptPlaces[i];
        if (x < p.MinX || x > p.MaxX || y < p.MinY || y > p.MaxY) continue;
        if (testZ && (z < p.MinZ || z > p.MaxZ)) continue;
        return i;
    }
    return NoExceptPlace;
}

// The fixed places are tried by the map shown (m_nCurrentMap), not by the map argument, so callers
// must set the current map before converting.
void KtMinimapMap::GetMinimapLocationWithException(INT& x, INT& y, INT z, UBOOL testZ, INT map) const {
    if (m_nCurrentMap == 0) {
        const INT place = GetExceptLocID(x, y, z, testZ);
        if (place >= 0 && place < NoExceptPlace) {
            x = ExceptPlaces[place].MapX;
            y = ExceptPlaces[place].MapY;
            return;
        }
    }
    GetMinimapPosition(x, y, map);
}

void KtMinimapMap::GetPlayerMinimapPosition(INT& x, INT& y, INT map) const {
    INT z = 0;
    m_World.GetPlayerPosition(x, y, z);
    GetMinimapLocationWithException(x, y, z, 1, map);
}

// Targets are matched to the fixed places by x and y alone. World (45000, 245000) lands on (100,
// 2478) here, while a player there at z 0 is outside the z range and gets (881, 2538).
void KtMinimapMap::GetTargetMinimapPosition(INT x, INT y, INT& outX, INT& outY, INT map) const {
    outX = x;
    outY = y;
    GetMinimapLocationWithException(outX, outY, 0, 0, map);
}

INT KtMinimapMap::GetMapWidth(INT map) const {
    const FQxZoneData* zone = GetTownMapZoneData(map);
    return zone ? zone->TownMapWidth : WorldWidth;
}

INT KtMinimapMap::GetMapHeight(INT map) const {
    const FQxZoneData* zone = GetTownMapZoneData(map);
    return zone ? zone->TownMapHeight : WorldHeight;
}

INT KtMinimapMap::FindMapIndex(INT x, INT y, INT z) const {
    if (!m_bShowTown) return 0;
    INT px = 0, py = 0, pz = 0;
    m_World.GetPlayerPosition(px, py, pz);
    // The player's own position takes the zone the game already tracks; any other position needs a
    // lookup.
    const INT zone = (x == px && y == py && z == pz) ? m_World.GetCurrentZoneID() : m_World.GetZoneID(x, y, z);
    if (zone == -1) return 0;
    return GetTownMapZoneData(zone) ? zone : 0;
}

// The world origin, at pixel (656, 1312), falls in cell (10, 21).
void KtMinimapMap::GetGridNum(INT x, INT y, INT& cellX, INT& cellY) const {
    INT mx = 0, my = 0;
    GetTargetMinimapPosition(x, y, mx, my, 0);
    cellX = mx / GridCell;
    cellY = my / GridCell;
}

UBOOL KtMinimapMap::IsOverlapped(INT x1, INT y1, INT x2, INT y2) const {
    INT ax = 0, ay = 0, bx = 0, by = 0;
    GetGridNum(x1, y1, ax, ay);
    GetGridNum(x2, y2, bx, by);
    return ax == bx && ay == by ? 1 : 0;
}

// With a 400 pixel window on the 1804 pixel map, p 100 gives 0, p 900 gives 700 and p 1700 gives
// 1404, so the view stops at the map's edges.
INT KtMinimapMap::CentreAxis(INT p, FLOAT s, INT m) {
    if ((FLOAT)p < s / 2.f) return 0;
    if ((FLOAT)m - s / 2.f < (FLOAT)p) return appTrunc((FLOAT)m - s);
    return appTrunc((FLOAT)p - s / 2.f);
}

void KtMinimapMap::CentreView(INT px, INT py) {
    m_nViewX = CentreAxis(px, m_fWindowWidth, GetMapWidth(m_nCurrentMap));
    m_nViewY = CentreAxis(py, m_fWindowHeight, GetMapHeight(m_nCurrentMap));
}

UBOOL KtMinimapMap::InitPosition() {
    INT x = 0, y = 0, z = 0;
    m_World.GetPlayerPosition(x, y, z);
    m_nCurrentMap = FindMapIndex(x, y, z);
    // The map is already switched when this stops, so a 0 result does not mean that nothing
    // changed.
    if (GetMapWidth(m_nCurrentMap) < 1 || GetMapHeight(m_nCurrentMap) < 1) return 0;
    INT px = 0, py = 0;
    GetPlayerMinimapPosition(px, py, m_nCurrentMap);
    CentreView(px, py);
    return 1;
}

UBOOL KtMinimapMap::AdjustMapView(INT x, INT y, INT z, UBOOL keepMap, UBOOL snap) {
    if (x == 0 && y == 0 && z == 0) return 0;
    const INT zone = FindMapIndex(x, y, z);
    if (!keepMap) {
        // Only the world map's view is worth saving; it must be stored before CentreView below
        // overwrites it.
        if (m_nCurrentMap == 0) SaveView();
        m_nCurrentMap = zone;
    } else if (m_nCurrentMap != zone) {
        // With keepMap a town map stays only while the position lies in its zone; otherwise the
        // world map takes over.
        m_nCurrentMap = 0;
    }
    if (GetMapWidth(m_nCurrentMap) < 1 || GetMapHeight(m_nCurrentMap) < 1) return 0;
    GetMinimapLocationWithException(x, y, z, 1, m_nCurrentMap);
    if (snap) {
        // Moves the position to the middle of its grid cell: 656 is in cell 10 and becomes 640.
        x = Saturate((SQWORD)(x / GridCell) * GridCell + GridCell / 2);
        y = Saturate((SQWORD)(y / GridCell) * GridCell + GridCell / 2);
    }
    CentreView(x, y);
    return 1;
}

UBOOL KtMinimapMap::ReduceToWorldMap() {
    if (m_nCurrentMap == 0) return 0;
    m_nCurrentMap = 0;
    m_nViewX = m_nSavedViewX;
    m_nViewY = m_nSavedViewY;
    return 1;
}

KtMinimapMap::OpenResult KtMinimapMap::OpenTownMap(INT n) {
    const INT zoneID = GetTownMapZone(n);
    const FQxZoneData* zone = zoneID == -1 ? nullptr : m_World.GetZone(zoneID);
    if (!zone) return OPEN_Unchanged;
    m_nCurrentMap = zoneID;
    // The view still holds the previous map's place here, so it is saved before it is centred or
    // reset.
    SaveView();
    INT px = 0, py = 0, pz = 0;
    m_World.GetPlayerPosition(px, py, pz);
    GetMinimapPosition(px, py, m_nCurrentMap);
    if (GetMapWidth(m_nCurrentMap) < 1 || GetMapHeight(m_nCurrentMap) < 1) return OPEN_NoSize;
    if (px >= 0 && px <= zone->TownMapWidth && py >= 0 && py <= zone->TownMapHeight)
        CentreView(px, py);
    else
        SetView(0, 0);
    return OPEN_Opened;
}
