// Item names and the names of refined items, from the engine's game tables. No state.
#pragma once

#include "Core.h"
#include "KWindowApi.h"

class KWINDOW_API KItemDataManager : public TSingleton<KItemDataManager> {
public:
    // The system message that names a refined item ($s1 the item, $s2 the refinement).
    enum { REFINED_ITEM_NAME_MSG = 2010 };

    // The name of the item class; "" for a negative id or one the item table lacks.
    FString GetItemName(INT classID) const;
    // The refinement's prefix: "" unless both options are non-zero keys of the variation table
    // and the pair of their effects has a name.
    FString GetRefineryPrefix(INT option1, INT option2) const;
    // The name unchanged without a prefix, else the refined item name message with both.
    FString GetRefineryItemName(const FString& name, INT option1, INT option2) const;
    // "" for an item without a name, else the refined name of its name.
    FString GetRefineryItemName(INT classID, INT option1, INT option2) const;
};
