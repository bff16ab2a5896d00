// What the system knows about its input methods: the active keyboard layout, the input
// method file of each layout (and whether it exports "GetReadingString"), the answers of that
// export, whether imm32.dll lends its private functions, and a record of the calls made to
// the input method (ImmNotifyIME, context gets and releases).
#pragma once

#include "Win32Types.h"
#include "FString.h"
#include "TArray.h"

#include <map>
#include <string>
#include <vector>

struct FImeLayout {
    std::string FileName;  // empty: a layout without input method
    BOOL ExportsReadingString = FALSE;
};

struct FImeNotifyCall {
    HIMC Context;
    DWORD Action;
    DWORD Index;
    DWORD Value;
    bool operator==(const FImeNotifyCall&) const = default;
};

struct WIN32_API FImeSettings {
    HKL Layout = (HKL)(UPTRINT)0x04120412;
    std::map<UPTRINT, FImeLayout> Layouts;
    // Answers of "GetReadingString".
    FString ReadingString;
    INT ReadingErrorIndex = 0;
    BOOL ReadingVertical = FALSE;
    UINT ReadingMaxLength = 4;
    BOOL PrivateFunctionsAvailable = TRUE;

    std::vector<FImeNotifyCall> NotifyCalls;
    // ImmGetContext answers not yet given back with ImmReleaseContext.
    INT OutstandingContexts = 0;

    // The layout entry of hkl, or null.
    const FImeLayout* FindLayout(HKL hkl) const;
    // The layout entry whose input method file is named so (case ignored), or null.
    const FImeLayout* FindLayoutByFile(const char* fileName) const;
};

WIN32_API FImeSettings& Win32ImeSettings();
void Win32ResetImeSettings();
