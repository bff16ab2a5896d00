// Drives the network stand-in the way the frame loop does: posts the sockets' notices, then
// delivers the posted window messages; repeated until a condition holds or the time is up.
#pragma once

#include "WinSock.h"
#include "Win32Window.h"

#include <chrono>
#include <functional>
#include <thread>

// Answers whether done() came true within timeoutMs.
inline bool PumpSocketsUntil(const std::function<bool()>& done, int timeoutMs = 2000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        const INT posted = Win32PumpSocketNotices();
        Win32PumpMessages();
        if (posted == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Pumps for a while whatever happens (to see that nothing more arrives).
inline void PumpSocketsFor(int ms)
{
    PumpSocketsUntil([] { return false; }, ms);
}
