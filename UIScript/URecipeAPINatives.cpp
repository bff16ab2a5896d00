// The recipe shop's list; the other recipe natives are rows of FeatureForwards.def.
#include "FeatureNatives.h"
#include "KConsoleWnd.h"

#include "KRequestParamList.h"
#include "KtParam.h"
#include "OutputDevice.h"
#include "UFeatureAPIClasses.h"

using namespace FeatureNatives;

// "Max" entries of "ServerID_%d" and "Price_%d": the count, then each entry's server id and
// price, a key the text lacks read as 0. A negative "Max", or one whose list would carry more
// values than any list request does, is refused: nothing is sent.
void URecipeAPI::execRequestRecipeShopListSet(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(ParamText);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) return;
    const KtParam param(ParamText);
    INT count = 0;
    param.GetValue(u"Max", count);
    if (count < 0 || count > (KRequestParamList::MaxValues - 1) / 2) {
        GLog->Logf(u"RequestRecipeShopListSet: refused the count %d", count);
        return;
    }
    QxParamStack stack(count * 3 + 1);
    stack.PushBack(count);
    for (INT i = 0; i < count; ++i) {
        INT serverID = 0, price = 0;
        param.GetValue(FString::Printf(u"ServerID_%d", i), serverID);
        param.GetValue(FString::Printf(u"Price_%d", i), price);
        stack.PushBack(serverID);
        stack.PushBack(price);
    }
    console->RequestRecipeShopListSet(stack);
}
