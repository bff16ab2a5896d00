/*
 * Holds one byte per key code, with 0x80 for down and 0x01 for toggled, and answers every key
 * query from that table.
 */
#include "KeyState.h"

#include <cstring>

namespace {
const INT KeyCount = 256;
BYTE GKeys[KeyCount];

UBOOL ValidKey(INT vk) { return vk >= 0 && vk < KeyCount; }

void SetBit(INT vk, BYTE bit, BOOL on)
{
    if (!ValidKey(vk)) return;
    GKeys[vk] = on ? (BYTE)(GKeys[vk] | bit) : (BYTE)(GKeys[vk] & ~bit);
}
} // namespace

SHORT GetAsyncKeyState(INT vk)
{
    return ValidKey(vk) && (GKeys[vk] & 0x80) ? (SHORT)0x8000 : (SHORT)0;
}

SHORT GetKeyState(INT vk)
{
    if (!ValidKey(vk)) return 0;
    // Down gives 0xFF80 and down with toggle gives 0xFF81, which is -127 as a SHORT.
    WORD v = (GKeys[vk] & 0x80) ? 0xFF80 : 0;
    if (GKeys[vk] & 0x01) v |= 1;
    return (SHORT)v;
}

BOOL GetKeyboardState(PBYTE keys)
{
    if (!keys) return FALSE;
    std::memcpy(keys, GKeys, KeyCount);
    return TRUE;
}

BOOL SetKeyboardState(PBYTE keys)
{
    if (!keys) return FALSE;
    // Keeps only the two bits in use: 0xFF is stored as 0x81.
    for (INT i = 0; i < KeyCount; ++i) GKeys[i] = keys[i] & 0x81;
    return TRUE;
}

void Win32SetKeyDown(INT vk, BOOL down)
{
    SetBit(vk, 0x80, down);
}

void Win32SetKeyToggled(INT vk, BOOL toggled)
{
    SetBit(vk, 0x01, toggled);
}

void Win32ResetKeyState()
{
    std::memset(GKeys, 0, sizeof(GKeys));
}
