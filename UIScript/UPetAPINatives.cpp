// The pet natives with rules of their own; the others are rows of FeatureForwards.def.
#include "FeatureNatives.h"
#include "KConsoleWnd.h"

#include "KWndUtil.h"
#include "KtDataManager.h"
#include "KtParam.h"
#include "UFeatureAPIClasses.h"
#include "XMLUIManager.h"

using namespace FeatureNatives;

// The flag travels as 1 or 0, whatever true value the script gave.
void UPetAPI::execRequestGetItemFromPet(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Item);
    P_GET_INT(Count);
    P_GET_UBOOL(Flag);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console || Item <= 0 || Count <= 0) return;
    QxParamStack stack(10);
    stack.PushBack(Item);
    stack.PushBack(Count);
    stack.PushBack(Flag ? 1 : 0);
    console->RequestGetItemFromPet(stack);
}

// Event 1060 opens the list; each item the pet carries follows as event 1070.
void UPetAPI::execRequestPetInventoryItemList(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    XMLUIManager::RaiseUIEvent(1060, FString());
    KtDataManager* store = Store();
    if (!store) return;
    KtParam param;
    for (INT i = 0; i < store->PetInventoryGetCount(); ++i) {
        const KtItem* item = store->PetInventoryGetNth(i);
        if (!item) continue;
        param.Clear();
        KWndUtil::KtItemToKtParam(item, param);
        XMLUIManager::RaiseUIEvent(1070, param.GetString());
    }
}
