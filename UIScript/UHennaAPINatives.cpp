// The hennas that the client game data holds.
#include "FeatureNatives.h"
#include "KConsoleWnd.h"

#include "KtDataManager.h"
#include "KtHennaData.h"
#include "UFeatureAPIClasses.h"

using namespace FeatureNatives;

namespace {
KtHennaData* HennaData() {
    KtDataManager* store = Store();
    return store ? store->GetHennaData() : nullptr;
}
}  // namespace

void UHennaAPI::execGetHennaInfoCount(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KtHennaData* data = HennaData();
    *(INT*)Result = data ? data->GetHennaInfoCount() : 0;
}

// Without the entry both out values are -1 and the answer is false.
void UHennaAPI::execGetHennaInfo(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Index);
    P_GET_INT_REF(HennaID);
    P_GET_INT_REF(Active);
    P_FINISH;
    KtHennaData* data = HennaData();
    const HennaInfo* entry = data ? data->GetHennaInfo(Index) : nullptr;
    HennaID = entry ? entry->ID : -1;
    Active = entry ? entry->bActive : -1;
    *(UBOOL*)Result = entry ? 1 : 0;
}
