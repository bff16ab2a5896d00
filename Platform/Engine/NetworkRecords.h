// Records that only the network interface hands out or takes: a server object, an item lying on
// the ground, and the character creation request.
#pragma once

#include "CoreTypes.h"

// An object of the world that the server announced (a door, a wall, a tower...).
struct FServerObjectRecord {
    INT ID = 0;
    INT Type = 0;
    INT NameID = 0;  // key of the game data's static object names
    INT HP = 0;
    INT MaxHP = 0;
    INT ShowHP = 0;
};

// An item lying on the ground.
struct FPickupRecord {
    INT ID = 0;
    INT ClassID = 0;
    INT Count = 0;
    INT Stackable = 0;  // 1 when the record counts units
};

// The character creation request (96 bytes on the way to the server).
struct CharacterCreateInfo {
    TCHAR Name[24] = {};  // zero-terminated, at most 16 characters
    INT Race = 0;
    INT ClassID = 0;
    INT Sex = 0;
    INT Recommended[6] = {};  // recommended data entries 3, 6, 9, 12, 15 and 18
    INT HairStyle = 0;
    INT HairColor = 0;
    INT Face = 0;
};
static_assert(sizeof(CharacterCreateInfo) == 96, "the creation request is 96 bytes");
