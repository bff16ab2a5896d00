/*
 * Turns item classes and refinement options into display names. A class gives a name, two options
 * give a prefix, and a system message joins them; a failed name or prefix look-up yields an empty
 * text, which the next step tests for.
 */
#include "KItemDataManager.h"

#include "FQxGameData.h"
#include "KSystemMessageManager.h"

FString KItemDataManager::GetItemName(INT classID) const {
    if (classID < 0 || !GQxGameData) return FString();
    const GameDataItemRecord* record = GQxGameData->GetItemRecord(classID);
    return record ? record->Name : FString();
}

FString KItemDataManager::GetRefineryPrefix(INT option1, INT option2) const {
    if (!option1 || !option2 || !GQxGameData) return FString();
    const FQxVariationData* v1 = GQxGameData->GetVariationData(option1);
    const FQxVariationData* v2 = GQxGameData->GetVariationData(option2);
    if (!v1 || !v2) return FString();
    // The pair is looked up by the qualities of the two records, not by the options, so different
    // options of equal quality share a prefix.
    const FQxVariationEffectData* effect = GQxGameData->GetVariationEffectData(v1->Quality, v2->Quality, 0, 0);
    return effect ? effect->Text : FString();
}

FString KItemDataManager::GetRefineryItemName(const FString& name, INT option1, INT option2) const {
    const FString prefix = GetRefineryPrefix(option1, option2);
    if (prefix.Len() == 0) return name;
    const FQxSystemMsgData* msg = GQxGameData ? GQxGameData->GetSystemMsgData(REFINED_ITEM_NAME_MSG) : nullptr;
    FString out;
    // MakeFullSystemMsg appends to what out holds, so out must start empty.
    KSystemMessageManager::MakeFullSystemMsg(out, msg ? msg->Text : FString(), name, prefix, FString());
    return out;
}

FString KItemDataManager::GetRefineryItemName(INT classID, INT option1, INT option2) const {
    const FString name = GetItemName(classID);
    return name.Len() == 0 ? name : GetRefineryItemName(name, option1, option2);
}
