/*
 * Holds the single settings record that Win32ImeSettings lends by reference, with lookups into its
 * layout map.
 */
#include "ImeSettings.h"

#include <strings.h>

namespace {
FImeSettings GImeSettings;
}

const FImeLayout* FImeSettings::FindLayout(HKL hkl) const
{
    auto it = Layouts.find((UPTRINT)hkl);
    return it == Layouts.end() ? nullptr : &it->second;
}

const FImeLayout* FImeSettings::FindLayoutByFile(const char* fileName) const
{
    if (!fileName || !*fileName) return nullptr;
    for (auto& [hkl, layout] : Layouts)
        if (!layout.FileName.empty() && strcasecmp(layout.FileName.c_str(), fileName) == 0) return &layout;
    return nullptr;
}

FImeSettings& Win32ImeSettings()
{
    return GImeSettings;
}

void Win32ResetImeSettings()
{
    // Assigns in place: references to the record stay valid, but layout pointers from the lookups
    // do not.
    GImeSettings = FImeSettings();
}
