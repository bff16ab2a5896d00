// A measured size in pixels: width, then height.
#pragma once

#include "KWindowApi.h"

struct KtSize {
    INT width = 0;
    INT height = 0;
};
