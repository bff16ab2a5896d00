// One icon of a status icon control: an item (skill id and level in ClassID and Level, the
// remaining time shown by the tooltip in Reserved) with its remaining seconds, an optional frame,
// the blink alpha and the debuff mark.
#pragma once

#include "KtItem.h"
#include "KtRect.h"

struct FStatusIconInfo;

class KWINDOW_API KtStatusIconItem : public KtItem {
    DECLARE_CLASS(KtStatusIconItem, KtItem, 0, KWindow)
public:
    // Fills the item from the script structure: texts, textures, numbers, flags, the debuff
    // mark and the skill's own texts from the skill data.
    void CopyStatusIconInfo(const FStatusIconInfo& info);
    // Writes the item back into the script structure.
    void GetStatusIconInfo(FStatusIconInfo& out) const;
    void SetIconSize(INT size);

    INT IconSize = 24;
    INT CellSize = 26;
    INT RemainTime = 0;
    INT Alpha = 255;
    INT Shown = 1;
    INT Fading = 1;
    INT CenteredDigits = 0;
    INT ExtraFlag = 0;
    INT Debuff = 0;
    KtRect Cell;
    UTexture* FrameTexture = nullptr;
};
