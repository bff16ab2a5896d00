// The text macros' names from the game data: system strings, castle texts, NPC and item names.
#pragma once

#include "HtmlNameSource.h"

class KWINDOW_API KtHtmlGameNames : public HtmlNameSource {
public:
    bool FindName(EName which, INT number, FString& out) override;
};
