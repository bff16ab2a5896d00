// The recipe shop's list; the other recipe natives are rows of FeatureForwards.def.
#include "FeatureNatives.h"
#include "KConsoleWnd.h"

#include "KtParam.h"
#include "OutputDevice.h"
#include "UFeatureAPIClasses.h"

using namespace FeatureNatives;

// "Max" entries of "ServerID_%d" and "Price_%d": the count, then each entry's server id and
// price. A negative "Max", or one larger than the entries the text holds (an index without its
// server id), is refused: nothing is sent.
void URecipeAPI::execRequestRecipeShopListSet(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(ParamText);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) return;
    const KtParam param(ParamText);
    INT count = 0;
    param.GetValue(u"Max", count);
    if (count < 0) {
        GLog->Logf(u"RequestRecipeShopListSet: refused the count %d", count);
        return;
    }
    // Checked first, so that the count never runs past the text's own entries.
    for (INT i = 0; i < count; ++i) {
        INT serverID = 0;
        if (!param.GetValue(FString::Printf(u"ServerID_%d", i), serverID)) {
            GLog->Logf(u"RequestRecipeShopListSet: refused the count %d (the text holds %d entries)", count, i);
            return;
        }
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
