// Packet operations of the manor windows: the seeds and crops a manor trades today, the default
// table, the lord's settings for today and the next period, the crops the player can sell and
// where a crop is bought. Each reads its stack, writes the scripts' keys and raises a header
// event, one event per entry and, for some, a clearing or closing event. Names are looked up:
// manors by id, seeds, crops and rewards by item class id. Nothing is stored.
#include "KConsoleWnd.h"

#include "FQxGameData.h"
#include "KPacketList.h"
#include "KtParam.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

namespace {

// A reward list: a count (signed 8-bit) and that many item class ids, written as their names
// joined by ","; a count of 0 or below reads no ids, and the list stops where the stack ends.
FString ReadRewards(KPacketReader& in) {
    const INT count = in.Byte();
    FString names;
    for (INT i = 0; i < count; ++i) {
        const INT id = in.Int();
        // The check sits between the read and the append: only after reading an id is it known
        // whether the stack still held one, and a missing id must not add a name or a comma.
        if (in.IsShort()) break;
        const TCHAR* name = GQxGameData ? GQxGameData->GetItemName(id) : nullptr;
        // The comma depends on the index, not on what was written before, so an id without a name
        // keeps its place. Three ids whose second is unknown give "A,,C", and an unknown first of
        // two gives ",B".
        if (i) names += u",";
        names += name ? name : u"";
    }
    return names;
}

// Turns a missing game data object or an unknown class id into an empty text, so callers can pass
// the result on without a null check and the name key is still written.
const TCHAR* ItemName(INT classID) {
    const TCHAR* name = GQxGameData ? GQxGameData->GetItemName(classID) : nullptr;
    return name ? name : u"";
}

// The header of the seed and crop lists: manor, its name and who shows it.
FString ManorHead(INT manorID, INT merchantOrChamberlain) {
    KtParam param;
    param.AddParam(u"ManorID", manorID);
    // Called without an object, so this helper depends on GetManorName staying a static member.
    param.AddParam(u"ManorName", KConsoleWnd::GetManorName(manorID));
    param.AddParam(u"MerchantOrChamberlain", merchantOrChamberlain);
    return param.GetString();
}

// The entries vary in length with their reward lists: the count is held to the list's limit,
// and each entry is checked whole after it is read.
INT EntryCount(KPacketReader& in) { return in.Count(in.Int(), 0, KPacketReader::ListLimit); }

}  // namespace

// Raises one header event for the manor and then one event per seed. The reads must follow the
// packet's layout exactly, since a value skipped or read twice shifts everything after it.
void KConsoleWnd::OnShowSeedInfo(QxParamStack& Stack) {
    guard(KConsoleWnd::OnShowSeedInfo);
    // Without a console the handler leaves before it reads the stack or raises an event.
    if (!m_pConsole) return;
    KPacketReader in(Stack, u"OnShowSeedInfo");
    const INT who = in.Byte();
    const INT manorID = in.Int();
    // This value is not used, but it has to be read: otherwise EntryCount would take it for the
    // number of entries.
    in.Int();
    // Raised before the count is read, so an empty list still tells the scripts which manor is
    // shown, with no 2651 event after it.
    XMLUIManager::RaiseUIEvent(2650, ManorHead(manorID, who));
    const INT count = EntryCount(in);
    for (INT i = 0; i < count; ++i) {
        // Declarators in one declaration are initialised from left to right, so these reads keep
        // the packet's order. The same reads written as arguments of a single call would have no
        // guaranteed order.
        const INT seed = in.Int(), remain = in.Int(), total = in.Int(), price = in.Int(), level = in.Int();
        const FString reward1 = ReadRewards(in), reward2 = ReadRewards(in);
        // An entry cut short ends the loop before its event is raised, so the scripts get no
        // half-read seed. Events already raised for earlier entries stand.
        if (in.EndsEntry(i, count)) break;
        KtParam param;
        param.AddParam(u"SeedID", seed);
        param.AddParam(u"SeedName", ItemName(seed));
        param.AddParam(u"SeedRemainCnt", remain);
        param.AddParam(u"SeedTotalCnt", total);
        param.AddParam(u"SeedPrice", price);
        param.AddParam(u"SeedLevel", level);
        param.AddParam(u"RewardType1", reward1);
        param.AddParam(u"RewardType2", reward2);
        XMLUIManager::RaiseUIEvent(2651, param.GetString());
    }
    unguard;
}

// Works as OnShowSeedInfo does, with its own pair of events and one more value per entry, the
// procure type, which stands as a byte between the price and the level.
void KConsoleWnd::OnShowCropInfo(QxParamStack& Stack) {
    guard(KConsoleWnd::OnShowCropInfo);
    if (!m_pConsole) return;
    KPacketReader in(Stack, u"OnShowCropInfo");
    const INT who = in.Byte();
    const INT manorID = in.Int();
    in.Int();
    XMLUIManager::RaiseUIEvent(2652, ManorHead(manorID, who));
    const INT count = EntryCount(in);
    for (INT i = 0; i < count; ++i) {
        const INT crop = in.Int(), remain = in.Int(), total = in.Int(), price = in.Int();
        const INT procure = in.Byte(), level = in.Int();
        const FString reward1 = ReadRewards(in), reward2 = ReadRewards(in);
        if (in.EndsEntry(i, count)) break;
        KtParam param;
        param.AddParam(u"CropID", crop);
        param.AddParam(u"CropName", ItemName(crop));
        param.AddParam(u"CropRemainCnt", remain);
        param.AddParam(u"CropTotalCnt", total);
        param.AddParam(u"CropPrice", price);
        // The byte is signed, so 0xFF is read as -1 and goes out as 0. The other manor events pass
        // their procure type on as it was read.
        param.AddParam(u"ProcureType", procure < 0 ? 0 : procure);
        param.AddParam(u"CropLevel", level);
        param.AddParam(u"RewardType1", reward1);
        param.AddParam(u"RewardType2", reward2);
        XMLUIManager::RaiseUIEvent(2653, param.GetString());
    }
    unguard;
}

// This table belongs to no single manor: the header carries only who shows it, there is no manor
// id to read, and the entry count follows that byte directly.
void KConsoleWnd::OnShowManorDefaultInfo(QxParamStack& Stack) {
    guard(KConsoleWnd::OnShowManorDefaultInfo);
    if (!m_pConsole) return;
    KPacketReader in(Stack, u"OnShowManorDefaultInfo");
    KtParam head;
    head.AddParam(u"MerchantOrChamberlain", in.Byte());
    XMLUIManager::RaiseUIEvent(2654, head.GetString());
    const INT count = EntryCount(in);
    for (INT i = 0; i < count; ++i) {
        const INT crop = in.Int(), level = in.Int(), seedPrice = in.Int(), cropPrice = in.Int();
        const FString reward1 = ReadRewards(in), reward2 = ReadRewards(in);
        if (in.EndsEntry(i, count)) break;
        KtParam param;
        param.AddParam(u"CropID", crop);
        param.AddParam(u"CropName", ItemName(crop));
        param.AddParam(u"CropLevel", level);
        param.AddParam(u"SeedPrice", seedPrice);
        param.AddParam(u"CropPrice", cropPrice);
        param.AddParam(u"RewardType1", reward1);
        param.AddParam(u"RewardType2", reward2);
        XMLUIManager::RaiseUIEvent(2655, param.GetString());
    }
    unguard;
}

// The event order is 2656 with the manor, 2657 for each seed, then 2658 to close. Unlike the two
// info lists, no byte for who shows it comes first and no unused value stands before the count.
void KConsoleWnd::OnShowSeedSetting(QxParamStack& Stack) {
    guard(KConsoleWnd::OnShowSeedSetting);
    if (!m_pConsole) return;
    KPacketReader in(Stack, u"OnShowSeedSetting");
    const INT manorID = in.Int();
    KtParam head;
    head.AddParam(u"ManorID", manorID);
    head.AddParam(u"ManorName", GetManorName(manorID));
    XMLUIManager::RaiseUIEvent(2656, head.GetString());
    const INT count = EntryCount(in);
    for (INT i = 0; i < count; ++i) {
        const INT seed = in.Int(), level = in.Int();
        const FString reward1 = ReadRewards(in), reward2 = ReadRewards(in);
        // These eight values lie behind two lists of varying length, so they can be found only
        // once both lists have been read. The order of the keys below differs from the order of
        // the reads, which is why everything goes into locals first.
        const INT maxTotal = in.Int(), defaultPrice = in.Int(), minCrop = in.Int(), maxCrop = in.Int();
        const INT todayTotal = in.Int(), todayPrice = in.Int(), nextTotal = in.Int(), nextPrice = in.Int();
        // Leaves only the loop, so the closing event below is still raised after a short entry.
        if (in.EndsEntry(i, count)) break;
        KtParam param;
        param.AddParam(u"SeedID", seed);
        param.AddParam(u"SeedName", ItemName(seed));
        param.AddParam(u"TodaySeedTotalCnt", todayTotal);
        param.AddParam(u"TodaySeedPrice", todayPrice);
        param.AddParam(u"TodayNextSeedTotalCnt", nextTotal);
        param.AddParam(u"NextSeedPrice", nextPrice);
        param.AddParam(u"MinCropPrice", minCrop);
        param.AddParam(u"MaxCropPrice", maxCrop);
        param.AddParam(u"SeedLevel", level);
        param.AddParam(u"RewardType1", reward1);
        param.AddParam(u"RewardType2", reward2);
        param.AddParam(u"MaxSeedTotalCnt", maxTotal);
        param.AddParam(u"DefaultSeedPrice", defaultPrice);
        XMLUIManager::RaiseUIEvent(2657, param.GetString());
    }
    // Raised once for any list, including one with no entries, so a script can wait for it before
    // it treats the list as complete.
    XMLUIManager::RaiseUIEvent(2658);
    unguard;
}

// Follows the same pattern as the seed settings, with events 2665, 2666 and 2667. Today and the
// next period each have three values here instead of two.
void KConsoleWnd::OnShowCropSetting(QxParamStack& Stack) {
    guard(KConsoleWnd::OnShowCropSetting);
    if (!m_pConsole) return;
    KPacketReader in(Stack, u"OnShowCropSetting");
    const INT manorID = in.Int();
    KtParam head;
    head.AddParam(u"ManorID", manorID);
    head.AddParam(u"ManorName", GetManorName(manorID));
    XMLUIManager::RaiseUIEvent(2665, head.GetString());
    const INT count = EntryCount(in);
    for (INT i = 0; i < count; ++i) {
        const INT crop = in.Int(), level = in.Int();
        const FString reward1 = ReadRewards(in), reward2 = ReadRewards(in);
        const INT maxTotal = in.Int(), defaultPrice = in.Int(), minCrop = in.Int(), maxCrop = in.Int();
        // The procure type is a full integer in this packet, not a byte as in OnShowCropInfo;
        // reading it with Byte would not match the layout.
        const INT todayTotal = in.Int(), todayPrice = in.Int(), todayProcure = in.Int();
        const INT nextTotal = in.Int(), nextPrice = in.Int(), nextProcure = in.Int();
        if (in.EndsEntry(i, count)) break;
        KtParam param;
        param.AddParam(u"CropID", crop);
        param.AddParam(u"CropName", ItemName(crop));
        param.AddParam(u"TodayCropTotalCnt", todayTotal);
        param.AddParam(u"TodayCropPrice", todayPrice);
        param.AddParam(u"TodayProcureType", todayProcure);
        param.AddParam(u"NextCropTotalCnt", nextTotal);
        param.AddParam(u"NextCropPrice", nextPrice);
        param.AddParam(u"NextProcureType", nextProcure);
        param.AddParam(u"MinCropPrice", minCrop);
        param.AddParam(u"MaxCropPrice", maxCrop);
        param.AddParam(u"CropLevel", level);
        param.AddParam(u"RewardType1", reward1);
        param.AddParam(u"RewardType2", reward2);
        param.AddParam(u"MaxCropTotalCnt", maxTotal);
        param.AddParam(u"DefaultCropPrice", defaultPrice);
        XMLUIManager::RaiseUIEvent(2666, param.GetString());
    }
    XMLUIManager::RaiseUIEvent(2667);
    unguard;
}

void KConsoleWnd::OnShowSellCropList(QxParamStack& Stack) {
    guard(KConsoleWnd::OnShowSellCropList);
    if (!m_pConsole) return;
    // Raised without values before anything is read, so it reaches the scripts even when no entry
    // follows.
    XMLUIManager::RaiseUIEvent(2640);
    KPacketReader in(Stack, u"OnShowSellCropList");
    // Read only to move past it; the entry count comes next.
    in.Int();
    const INT count = EntryCount(in);
    for (INT i = 0; i < count; ++i) {
        const INT serverID = in.Int(), crop = in.Int(), level = in.Int();
        const FString reward1 = ReadRewards(in), reward2 = ReadRewards(in);
        // Each entry names its own manor, because the player's crops may belong to different ones.
        // That is why the manor's id and name go into every 2645 event and not into a header.
        const INT manorID = in.Int(), remain = in.Int(), price = in.Int(), procure = in.Byte(), mine = in.Int();
        if (in.EndsEntry(i, count)) break;
        KtParam param;
        param.AddParam(u"ManorID", manorID);
        param.AddParam(u"CropID", crop);
        param.AddParam(u"CropServerID", serverID);
        param.AddParam(u"CropName", ItemName(crop));
        param.AddParam(u"ManorName", GetManorName(manorID));
        param.AddParam(u"CropRemainCnt", remain);
        param.AddParam(u"CropPrice", price);
        param.AddParam(u"ProcureType", procure);
        param.AddParam(u"MyCropCnt", mine);
        param.AddParam(u"CropLevel", level);
        param.AddParam(u"RewardType1", reward1);
        param.AddParam(u"RewardType2", reward2);
        XMLUIManager::RaiseUIEvent(2645, param.GetString());
    }
    unguard;
}

// Lists the manors that buy a crop, one 2648 event each. The entries carry no crop id or reward
// lists.
void KConsoleWnd::OnShowProcureCropDetail(QxParamStack& Stack) {
    guard(KConsoleWnd::OnShowProcureCropDetail);
    if (!m_pConsole) return;
    XMLUIManager::RaiseUIEvent(2647);
    KPacketReader in(Stack, u"OnShowProcureCropDetail");
    in.Int();
    // An entry here has a fixed size, so the count is bounded by the 4 values that the loop reads
    // per entry and needs no EndsEntry check. A value added to the loop must raise this 4 as well.
    // The inner Int is read before Count runs.
    const INT count = in.Count(in.Int(), 4, KPacketReader::ListLimit);
    for (INT i = 0; i < count; ++i) {
        const INT manorID = in.Int(), remain = in.Int(), price = in.Int(), procure = in.Int();
        KtParam param;
        param.AddParam(u"ManorID", manorID);
        param.AddParam(u"CropRemainCnt", remain);
        param.AddParam(u"CropPrice", price);
        param.AddParam(u"ProcureType", procure);
        param.AddParam(u"ManorName", GetManorName(manorID));
        XMLUIManager::RaiseUIEvent(2648, param.GetString());
    }
    unguard;
}
