// The kinds of edit box, by the keywords of the definition attribute "editBoxType".
#pragma once

#include "KWindowApi.h"
#include "FArchive.h"

enum EEditBoxType : INT {
    EBT_DEFAULT = 0,
    EBT_CHAT = 1,
    EBT_PASSWORD = 2,
    EBT_NUMBER = 3,
    EBT_DATE = 4,
    EBT_TIME = 5,
    EBT_ID = 6,
};

// One 4-byte integer in the archive's byte order.
KWINDOW_API FArchive& operator<<(FArchive& ar, EEditBoxType& type);
