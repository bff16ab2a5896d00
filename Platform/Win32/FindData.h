// The record of one entry of a folder listing, as the system's file search answers it: the
// entry's attributes and its name. Only what the module reads of it is kept.
#pragma once

#include "Win32Types.h"

enum : DWORD {
    FILE_ATTRIBUTE_READONLY = 0x01,
    FILE_ATTRIBUTE_DIRECTORY = 0x10,
    FILE_ATTRIBUTE_NORMAL = 0x80,
};

struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes = 0;
    WCHAR cFileName[260] = {};
};
