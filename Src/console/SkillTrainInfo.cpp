/*
 * Destroying the record frees each item slot; deleting a null one does nothing.
 */
#include "SkillTrainInfo.h"

#include "KtItemInfo.h"

SkillTrainInfo::SkillTrainInfo() = default;

SkillTrainInfo::~SkillTrainInfo() {
    for (KtItemInfo*& item : Items) {
        delete item;
        item = nullptr;
    }
}
