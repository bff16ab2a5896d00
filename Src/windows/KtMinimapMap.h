// The minimap's map model, without a window: which map is shown (0 the world map, else the zone
// id of a town map), how world positions become pixels of a map (a linear scale for the world
// map, a per-zone origin and scale for town maps, and a fixed table of places drawn at set points
// of the world map), the 61-pixel grid, the view (the map pixel at the window's top-left corner)
// and how it is centred. The world it reads (the player's position and zone, the zone of a
// position, the zone records) comes through KtMinimapWorld, so the model runs in tests alone.
#pragma once

#include "Core.h"
#include "FQxWorldData.h"

// What the map model reads of the game.
class KtMinimapWorld {
public:
    virtual ~KtMinimapWorld() = default;
    // The player pawn's position, truncated.
    virtual void GetPlayerPosition(INT& x, INT& y, INT& z) const = 0;
    // The zone the player is in, and the zone of any position (-1 for none).
    virtual INT GetCurrentZoneID() const = 0;
    virtual INT GetZoneID(INT x, INT y, INT z) const = 0;
    // The zone table in its order, and one record by id (null for none).
    virtual INT GetZoneCount() const = 0;
    virtual const FQxZoneData* GetZoneAt(INT index) const = 0;
    virtual const FQxZoneData* GetZone(INT zoneID) const = 0;
};

class KtMinimapMap {
public:
    // World map constants.
    static constexpr double WorldScale = 41.0 / 8192.0;
    static constexpr INT WorldOffsetX = 0x20000;
    static constexpr INT WorldOffsetY = 0x40000;
    static constexpr INT WorldWidth = 1804;
    static constexpr INT WorldHeight = 2624;
    static constexpr INT TileSize = 1024;
    static constexpr INT GridCell = 61;
    // The index GetExceptLocID answers for a point in none of the places.
    static constexpr INT NoExceptPlace = 8;

    // A place drawn at a set point of the world map; every range includes both ends.
    struct ExceptPlace {
        INT MaxX, MaxY, MaxZ, MinX, MinY, MinZ, MapX, MapY;
    };
    static const ExceptPlace ExceptPlaces[NoExceptPlace];

    explicit KtMinimapMap(const KtMinimapWorld& world) : m_World(world) {}

    // Settings and state.
    void SetShowTown(UBOOL on) { m_bShowTown = on; }
    void SetWindowSize(FLOAT width, FLOAT height) {
        m_fWindowWidth = width;
        m_fWindowHeight = height;
    }
    FLOAT GetWindowWidth() const { return m_fWindowWidth; }
    FLOAT GetWindowHeight() const { return m_fWindowHeight; }
    INT GetCurrentMap() const { return m_nCurrentMap; }
    void SetCurrentMap(INT map) { m_nCurrentMap = map; }
    INT GetViewX() const { return m_nViewX; }
    INT GetViewY() const { return m_nViewY; }
    void SetView(INT x, INT y) {
        m_nViewX = x;
        m_nViewY = y;
    }
    INT GetSavedViewX() const { return m_nSavedViewX; }
    INT GetSavedViewY() const { return m_nSavedViewY; }
    void SaveView() {
        m_nSavedViewX = m_nViewX;
        m_nSavedViewY = m_nViewY;
    }
    void SetSavedView(INT x, INT y) {
        m_nSavedViewX = x;
        m_nSavedViewY = y;
    }

    // The town maps: the zones of the zone table that name one, in table order; an entry's
    // place is its town-map number. Built once; a zone table entry without a record is skipped.
    void BuildTownMaps();
    INT GetTownMapCount() const { return m_TownMaps.Num(); }
    // The zone of town-map number n; -1 outside the table.
    INT GetTownMapZone(INT n) const { return n >= 0 && n < m_TownMaps.Num() ? m_TownMaps(n) : -1; }
    // The zone record of a map when that zone names a town map; null otherwise.
    const FQxZoneData* GetTownMapZoneData(INT map) const;

    // Conversions. Map positions are pixels of the map's image, (0, 0) at its top-left.
    void GetMinimapPosition(INT& x, INT& y, INT map) const;
    INT GetExceptLocID(INT x, INT y, INT z, UBOOL testZ) const;
    void GetMinimapLocationWithException(INT& x, INT& y, INT z, UBOOL testZ, INT map) const;
    void GetPlayerMinimapPosition(INT& x, INT& y, INT map) const;
    void GetTargetMinimapPosition(INT x, INT y, INT& outX, INT& outY, INT map) const;
    INT GetMapWidth(INT map) const;
    INT GetMapHeight(INT map) const;
    INT FindMapIndex(INT x, INT y, INT z) const;
    void GetGridNum(INT x, INT y, INT& cellX, INT& cellY) const;
    UBOOL IsOverlapped(INT x1, INT y1, INT x2, INT y2) const;

    // A 64-bit result held to the range of INT: positions and sizes from scripts and zone records
    // may be anywhere in it.
    static INT Saturate(SQWORD v) { return v > 0x7FFFFFFF ? 0x7FFFFFFF : v < -0x7FFFFFFF - 1 ? -0x7FFFFFFF - 1 : (INT)v; }

    // One axis of centring: p the map position, s the window's extent, m the map's.
    static INT CentreAxis(INT p, FLOAT s, INT m);
    // Centres the view on a map position of the current map.
    void CentreView(INT px, INT py);

    // Navigation. Each answers 1 when the map changed or was centred (the window then raises its
    // map event and places its buttons), 0 when it stopped early.
    UBOOL InitPosition();
    UBOOL AdjustMapView(INT x, INT y, INT z, UBOOL keepMap, UBOOL snap);
    // Back to the world map: 1 when a town map was shown.
    UBOOL ReduceToWorldMap();
    // Opens town-map number n: 1 when the map changed (the view centred on the player when the
    // player stands on the map, else at (0, 0)); 0 with nothing changed.
    enum OpenResult { OPEN_Unchanged, OPEN_Opened, OPEN_NoSize };
    OpenResult OpenTownMap(INT n);

private:
    const KtMinimapWorld& m_World;
    UBOOL m_bShowTown = 1;
    FLOAT m_fWindowWidth = 0.f;
    FLOAT m_fWindowHeight = 0.f;
    INT m_nCurrentMap = 0;
    INT m_nViewX = 0;
    INT m_nViewY = 0;
    INT m_nSavedViewX = 0;
    INT m_nSavedViewY = 0;
    TArray<INT> m_TownMaps;
};
