// The engine's record of one item instance as the server sent it (60 bytes on the wire), and its
// parser from bytes.
#pragma once

#include "Core.h"
#include "EngineApi.h"

struct ENGINE_API ItemPacketData {
    enum : INT { WireSize = 60 };

    SWORD ItemType = -1;          // 0
    SWORD Unused2 = 0;            // 2 not read by the interface
    INT ServerId = 0;             // 4
    INT ClassId = 0;              // 8
    INT Count = 0;                // 12
    INT Price = 0;                // 16
    INT Value20 = 0;              // 20 not read by the interface
    INT SlotBitType = 0;          // 24
    _WORD Blessed = 0;            // 28
    SWORD Equipped = 0;           // 30
    INT Enchanted = 0;            // 32
    INT Damaged = 0;              // 36
    INT DefaultPrice = 0;         // 40
    INT Reserved = -1;            // 44
    INT RefineryOp1 = 0;          // 48
    INT RefineryOp2 = 0;          // 52
    INT CurrentDurability = -1;   // 56

    // Reads the record from its 60 little-endian bytes; false (and the record unchanged) when
    // fewer than 60 bytes are given.
    UBOOL FromBytes(const BYTE* bytes, INT count);
    // Writes the 60 bytes.
    void ToBytes(BYTE (&out)[WireSize]) const;
};
