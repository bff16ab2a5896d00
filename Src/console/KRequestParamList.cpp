/*
 * Builds the parameter stack of a list request from a named parameter text and hands it to the
 * matching console operation. Rows describes each request: the keys pushed once, the key that
 * holds the number of entries, and the keys repeated per entry. Build looks up the row, checks the
 * count and pushes the values in table order; Send calls Build and then the row's operation.
 * Values travel without their keys, so the order in the table is the order in which the operation
 * receives them.
 */
#include "KRequestParamList.h"

#include "KConsoleWnd.h"
#include "KtParam.h"
#include "QxParamStack.h"

namespace {

// Unused places in Header and Entry are null, and CountKeys relies on that to find where the keys
// end. Keys must therefore fill the arrays from the front without gaps.
struct FListRow {
    const TCHAR* Name;
    const TCHAR* Header[5];  // pushed in this order; the count key is one of them
    const TCHAR* CountKey;   // null: a fixed request without entries
    const TCHAR* Entry[6];   // "%d" stands for the entry's index, counted from 0
    void (*Request)(KConsoleWnd*, QxParamStack&);
};

// The lambda captures nothing, so it converts to the plain function pointer in the row. Whatever
// the operation returns is discarded.
#define TO(Operation) [](KConsoleWnd* c, QxParamStack& s) { c->Operation(s); }

// CountKey only tells Build how many entries to read; the count itself is sent because the same
// key also stands in Header.
const FListRow Rows[] = {
    {u"RequestSellItem", {u"merchant", u"num"}, u"num", {u"serverID%d", u"classID%d", u"count%d"}, TO(RequestSellItem)},
    {u"RequestBuyItem", {u"merchant", u"num"}, u"num", {u"classID%d", u"count%d"}, TO(RequestBuyItem)},
    {u"RequestPreviewItem", {u"npc", u"merchant", u"num"}, u"num", {u"classID%d"}, TO(RequestPreviewItem)},
    {u"RequestWarehouseDeposit", {u"num"}, u"num", {u"dbID%d", u"count%d"}, TO(RequestWarehouseDeposit)},
    {u"RequestWarehouseWithdraw", {u"num"}, u"num", {u"dbID%d", u"count%d"}, TO(RequestWarehouseWithdraw)},
    {u"RequestPackageSend", {u"targetID", u"num"}, u"num", {u"dbID%d", u"count%d"}, TO(RequestPackageSend)},
    {u"RequestMultiSellChoose", {u"ShopID", u"ItemID", u"ItemCount", u"RefineryOp1", u"RefineryOp2"}, nullptr, {},
     TO(RequestMultiSellChoose)},
    {u"buy", {u"merchantID", u"num"}, u"num", {u"serverID%d", u"count%d", u"price%d"}, TO(SendPrivateShopBuy)},
    {u"buyList", {u"num"}, u"num", {u"classID%d", u"enchanted%d", u"damaged%d", u"count%d", u"price%d"},
     TO(SendPrivateShopBuyList)},
    {u"sell", {u"merchantID", u"num"}, u"num",
     {u"serverID%d", u"classID%d", u"enchanted%d", u"damaged%d", u"count%d", u"price%d"}, TO(SendPrivateShopSell)},
    {u"sellList", {u"bulk", u"num"}, u"num", {u"serverID%d", u"count%d", u"price%d"}, TO(SendPrivateShopSellList)},
    {u"RequestBuySeed", {u"merchant", u"num"}, u"num", {u"classID%d", u"count%d"}, TO(RequestBuySeed)},
    {u"RequestProcureCrop", {u"merchant", u"num"}, u"num", {u"serverID%d", u"classID%d", u"count%d"},
     TO(RequestProcureCrop)},
    {u"RequestSetSeed", {u"ManorID", u"SeedCnt"}, u"SeedCnt", {u"SeedID%d", u"TomorrowSalesVolume%d", u"TomorrowPrice%d"},
     TO(RequestSetSeed)},
    {u"RequestSetCrop", {u"ManorID", u"CropCnt"}, u"CropCnt", {u"CropID%d", u"BuyCnt%d", u"Price%d", u"ProcureType%d"},
     TO(RequestSetCrop)},
    {u"RequestProcureCropList", {u"CropCnt"}, u"CropCnt", {u"CropServerID%d", u"CropID%d", u"ManorID%d", u"SellCount%d"},
     TO(RequestProcureCropList)},
};

#undef TO

// Letter case is ignored, and the first matching row wins.
const FListRow* FindRow(const TCHAR* name) {
    if (!name) return nullptr;
    for (const FListRow& row : Rows)
        if (appStricmp(row.Name, name) == 0) return &row;
    return nullptr;
}

// Tests the bound before the key, since a full array has no null at its end, as with the five
// header keys of RequestMultiSellChoose.
template <size_t N> INT CountKeys(const TCHAR* const (&keys)[N]) {
    INT n = 0;
    while (n < (INT)N && keys[n]) ++n;
    return n;
}

// The value of a key; 0 when the text lacks it.
INT ReadValue(const KtParam& param, const FString& key) {
    INT value = 0;
    param.GetValue(key, value);
    return value;
}

}  // namespace

// The stack is cleared first, so an unknown name or a refused count answers 0 and leaves it empty.
INT KRequestParamList::Build(const TCHAR* name, const TCHAR* paramText, QxParamStack& out) {
    out.Clear();
    const FListRow* row = FindRow(name);
    if (!row) return 0;
    // A null text is read as an empty one; the request is still built, with 0 for every value.
    const KtParam param(FString(paramText ? paramText : u""));
    const INT headerCount = CountKeys(row->Header);
    const INT entryCount = CountKeys(row->Entry);
    // The limit below is tested by division because count * entryCount could overflow for a huge
    // count. Were MaxValues 100, a row with 2 header and 3 entry keys would take at most (100 - 2)
    // / 3 = 32 entries.
    const INT count = row->CountKey ? ReadValue(param, row->CountKey) : 0;
    // The count is checked before it sizes the stack or drives the loop.
    if (count > 0 && entryCount > 0 && count > (MaxValues - headerCount) / entryCount) {
        GWarn->Logf(NAME_Warning, u"%s: a list of %d entries is longer than a request carries", row->Name, count);
        return 0;
    }
    const INT entries = count > 0 ? count : 0;
    // For RequestBuyItem with a num of 2 this is 2 + 2 * 2 = 6 values: merchant, num, classID0,
    // count0, classID1, count1.
    out = QxParamStack(headerCount + entries * entryCount);
    for (INT i = 0; i < headerCount; ++i) out.PushBack(ReadValue(param, row->Header[i]));
    for (INT entry = 0; entry < entries; ++entry)
        for (INT i = 0; i < entryCount; ++i) out.PushBack(ReadValue(param, FString::Printf(row->Entry[i], entry)));
    return 1;
}

INT KRequestParamList::Send(KConsoleWnd* console, const TCHAR* name, const TCHAR* paramText) {
    if (!console) return 0;
    QxParamStack stack;
    if (!Build(name, paramText, stack)) return 0;
    // The row cannot be null here, because Build has just found it under the same name. The answer
    // 1 means that the request was handed over, not that the operation succeeded.
    FindRow(name)->Request(console, stack);
    return 1;
}
