// Packet operations of crafting: the recipe book and the result of making an item, the player's
// own recipe shop (recipes offered, fees asked) and another player's shop seen as a customer.
// Each raises one event with its values in order; the lists come as a Receive operation followed
// by one Add operation per recipe. Nothing is stored and no value is tested.
#include "KConsoleWnd.h"

#include "KPacketList.h"
#include "KtParam.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

void KConsoleWnd::ReceiveRecipeBookItemList(INT BookType, INT CurrentMP) {
    KPacketList::RaiseInts(820, {{u"Type", BookType}, {u"CurrentMP", CurrentMP}});
}

void KConsoleWnd::AddRecipeBookItem(INT RecipeID) { KPacketList::RaiseInts(830, {{u"RecipeID", RecipeID}}); }

void KConsoleWnd::ReceiveRecipeItemMakeInfo(QxParamStack& Stack) {
    KPacketReader in(Stack, u"ReceiveRecipeItemMakeInfo");
    const INT recipe = in.Int(), currentMP = in.Int(), maxMP = in.Int(), result = in.Int(), type = in.Int();
    KPacketList::RaiseInts(840, {{u"RecipeID", recipe}, {u"CurrentMP", currentMP}, {u"MaxMP", maxMP}, {u"MakingResult", result},
                    {u"Type", type}});
}

void KConsoleWnd::ReceiveRecipeShopManageList(INT ShopType, INT /*Value2*/, INT /*Value3*/) {
    KPacketList::RaiseInts(850, {{u"Type", ShopType}});
}

void KConsoleWnd::AddRecipeShopManageItem(INT RecipeID, INT /*Value2*/) { KPacketList::RaiseInts(860, {{u"RecipeID", RecipeID}}); }

void KConsoleWnd::AddRecipeShopRegisterdItem(INT RecipeID, INT CanBeMade, INT MakingFee) {
    KPacketList::RaiseInts(870, {{u"RecipeID", RecipeID}, {u"CanbeMade", CanBeMade}, {u"MakingFee", MakingFee}});
}

void KConsoleWnd::ReceiveRecipeShopSellList(INT OwnerServerID, INT CurrentMP, INT MaxMP, INT Adena) {
    KPacketList::RaiseInts(780, {{u"ServerID", OwnerServerID}, {u"CurrentMP", CurrentMP}, {u"MaxMP", MaxMP}, {u"Adena", Adena}});
}

void KConsoleWnd::AddRecipeShopSellItem(INT RecipeID, INT CanBeMade, INT MakingFee) {
    KPacketList::RaiseInts(790, {{u"RecipeID", RecipeID}, {u"CanbeMade", CanBeMade}, {u"MakingFee", MakingFee}});
}

void KConsoleWnd::ReceiveRecipeShopItemInfo(INT MerchantID, INT RecipeID, INT CurrentMP, INT MaxMP, INT MakingResult,
                                            INT Adena) {
    KPacketList::RaiseInts(800, {{u"MerchantID", MerchantID}, {u"RecipeID", RecipeID}, {u"CurrentMP", CurrentMP}, {u"MaxMP", MaxMP},
                    {u"MakingResult", MakingResult}, {u"Adena", Adena}});
}
