// Why a definition document failed to load: the file the parser names, its reason and the line.
#pragma once

#include "Core.h"

struct XMLParseError {
    FString File;
    FString Reason;
    INT Line = -1;
    void Reset() {
        File = u"";
        Reason = u"";
        Line = -1;
    }
};
