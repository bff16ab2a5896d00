// Records of the world tables of the engine's game data: NPCs, zones, castles, hunting zones
// and raid monsters.
#pragma once

#include "Core.h"

struct FQxNpcData {
    enum : INT { TextureCount = 4 };
    INT NpcID = 0;
    FString Name;
    TArray<INT> Properties;
    INT ShowHP = 0;  // the NPC's HP may be shown to the player
    // The NPC's pawn class ("Package.Class"), mesh and up to four skin textures (engine names).
    FString PawnClassName;
    FString MeshName;
    FString TextureNames[TextureCount];
};
// The engine's static NPC record as the viewers name it: the NPC table's entry.
using GameDataNpcRecord = FQxNpcData;

// A zone: its name and the box it covers (a position belongs to the first zone that holds it),
// and its town map: the map button's place on the world map (MapButtonX -1: no button), the
// world position of the town map's top-left corner, its size in pixels, the scale from world
// units to its pixels and the texture name (empty: the zone has no town map).
struct FQxZoneData {
    INT ZoneID = 0;
    FString Name;
    FVector Min;
    FVector Max;
    INT MapButtonX = -1;
    INT MapButtonY = 0;
    INT TownMapOriginX = 0;
    INT TownMapOriginY = 0;
    INT TownMapWidth = 0;
    INT TownMapHeight = 0;
    FLOAT TownMapScale = 0.f;
    FString TownMapName;
};

// One of the castle table's entries: a defined flag, the castle id and three texts.
struct FQxCastleData {
    INT Defined = 1;
    INT CastleID = 0;
    FString Text1;  // the castle's name
    FString Text2;
    FString Text3;
};

struct FQxHuntingZoneData {
    INT ID = 0;
    INT Type = 0;
    INT MinLevel = 0;
    INT MaxLevel = 0;
    FVector Location;
    FString Description;
    FString Name;
    INT Zone = 0;
};

struct FQxRaidData {
    INT ID = 0;
    INT MonsterID = 0;
    INT MonsterLevel = 0;
    INT MonsterZone = 0;
    FVector Location;
    FString Description;
};
