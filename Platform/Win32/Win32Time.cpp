/*
 * Floors the core's seconds to milliseconds, wrapping at 2^32: 4294967.5 seconds gives 204.
 */
#include "Win32Time.h"

#include "AppTime.h"

#include <cmath>

DWORD GetTickCount()
{
    const DOUBLE ms = std::floor(appSeconds() * 1000.0);
    return (DWORD)(QWORD)std::fmod(ms, 4294967296.0);
}

void Sleep(DWORD milliseconds)
{
}
