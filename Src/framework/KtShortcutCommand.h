// One key binding's record: the normalised UI state it holds in (empty: every state) and the
// command text the console runs for it.
#pragma once

#include "FString.h"
#include "KWindowApi.h"

struct KtShortcutCommand {
    FString State;
    FString Command;
};
