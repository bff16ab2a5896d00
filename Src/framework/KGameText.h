// The two texts of the engine's game data that every native window shows: the text of system
// message n (record n of the system-message table) and system string n. Both answer null for a
// number the tables do not hold, and without game data.
#pragma once

#include "FQxGameData.h"

struct KGameText {
    static const TCHAR* SystemMessage(INT number) {
        const FQxSystemMsgData* record = GQxGameData ? GQxGameData->GetSystemMsgData(number) : nullptr;
        return record ? *record->Text : nullptr;
    }
    static const TCHAR* SystemString(INT number) {
        return GQxGameData && number >= 0 ? GQxGameData->GetSystemString(number) : nullptr;
    }
    // A named fixed text of the game data ("Eula", "Warning", ...), or null.
    static const TCHAR* Named(const TCHAR* name) { return GQxGameData ? GQxGameData->GetText(name) : nullptr; }
    // True for a text that is null or empty.
    static bool IsEmpty(const TCHAR* text) { return !text || !*text; }
};
