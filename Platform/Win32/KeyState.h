// The keyboard state that the program reads (GetAsyncKeyState, GetKeyState,
// GetKeyboardState) and that tests or the host set.
#pragma once

#include "Win32Types.h"

// High bit (0x8000) set while the key is down.
WIN32_API SHORT GetAsyncKeyState(INT vk);
// Negative while the key is down (high byte 0xFF); bit 0 set while it is toggled on.
WIN32_API SHORT GetKeyState(INT vk);
// 256 bytes: 0x80 for a key that is down, 0x01 for a key that is toggled on.
WIN32_API BOOL GetKeyboardState(PBYTE keys);
WIN32_API BOOL SetKeyboardState(PBYTE keys);

// Setters of the stand-in; a code outside 0-255 is ignored.
WIN32_API void Win32SetKeyDown(INT vk, BOOL down);
WIN32_API void Win32SetKeyToggled(INT vk, BOOL toggled);
void Win32ResetKeyState();
