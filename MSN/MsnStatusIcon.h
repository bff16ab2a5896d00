// The messenger's status icons: online, away (be right back, idle, away, at lunch), busy (busy,
// on the phone) and offline, by the status code. Each list decides how it treats the codes
// this table does not hold (hidden among them).
#pragma once

#include "FString.h"
#include "KWindowApi.h"

class UTexture;

class KWINDOW_API MsnStatusIcon {
public:
    // The icon of a status code (exactly or without regard to letter case), or null.
    static UTexture* Find(const FString& status, bool ignoreCase);
    // The texture name of a status code, or null.
    static const TCHAR* FindName(const FString& status, bool ignoreCase);
};
