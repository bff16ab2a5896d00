// The name-to-window map of the windows made from top-level definitions (names ignore case,
// entries keep their order).
#pragma once

#include "Core.h"

class KtWnd;
typedef TMap<FString, KtWnd*> XMLWindowMap;
