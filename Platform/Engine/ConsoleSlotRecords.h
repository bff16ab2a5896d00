// Plain records that the engine hands to console slots by value.
#pragma once

#include "CoreTypes.h"

// A henna (dye) as the henna packets carry it: 17 values.
struct FHennaRecord {
    INT HennaID = 0;
    INT ClassID = 0;      // the dye item
    INT NumberOfItem = 0; // dye items needed
    INT Fee = 0;
    INT CanUse = 0;
    INT INTnow = 0, INTchange = 0;
    INT STRnow = 0, STRchange = 0;
    INT CONnow = 0, CONchange = 0;
    INT MENnow = 0, MENchange = 0;
    INT DEXnow = 0, DEXchange = 0;
    INT WITnow = 0, WITchange = 0;
};
static_assert(sizeof(FHennaRecord) == 17 * sizeof(INT), "the henna packets carry 17 values");

// The recommended character data of the character creation: 20 values.
struct FRecommandedData {
    INT Values[20] = {};
};

// The server's macro record as the engine passes it: a block of 1020 bytes, read by offset with
// bounds checks by whoever takes it apart; its first INT is the macro id.
struct FMacroRecord {
    enum { Size = 1020 };
    BYTE Bytes[Size] = {};
};

// A quick slot as the engine reports a change of it: the slot index (page x 12 + position), the
// slot kind (1 item, 2 skill, 3 action, 4 macro, 5 recipe), the id and the level.
struct FShortcutRecord {
    INT Slot = 0;
    INT Type = 0;
    INT ID = 0;
    INT Level = 0;
};
