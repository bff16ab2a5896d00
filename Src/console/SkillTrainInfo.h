// The work record of the skill training packets: the texts of the skill shown for training,
// the item records it owns (each deleted with the record), and its numbers. The constructor
// sets the starting values.
#pragma once

#include "FString.h"
#include "KWindowApi.h"

struct KtItemInfo;

struct KWINDOW_API SkillTrainInfo {
    enum : INT { TextSize = 256, ShortTextSize = 64, ItemCount = 4, IDCount = 3, ValueCount = 6 };

    SkillTrainInfo();
    ~SkillTrainInfo();
    SkillTrainInfo(const SkillTrainInfo&) = delete;
    SkillTrainInfo& operator=(const SkillTrainInfo&) = delete;

    TCHAR Text1[TextSize] = {};
    TCHAR Text2[TextSize] = {};
    FString Description;
    TCHAR ShortText[ShortTextSize] = {};
    INT Type = 0;
    // Owned: deleted by the destructor when set.
    KtItemInfo* Items[ItemCount] = {};
    INT IDs[IDCount] = {-1, -1, -1};
    INT Values[ValueCount] = {};
    INT LastID = -1;
};
