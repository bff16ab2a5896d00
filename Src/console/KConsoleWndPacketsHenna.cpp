// Packet operations of henna, the dyes a character wears: the lists of dyes that can be drawn
// and removed, the detail of one dye with the stat changes it brings, the character's own dyes
// (kept in the client game data) and the same list as a game master sees another character's.
// Dye texts come from the dye item's game data, tattoo texts from the henna's game data.
#include "KConsoleWnd.h"

#include "FQxGameData.h"
#include "HennaChangeInfo.h"
#include "KPacketList.h"
#include "KWndUtil.h"
#include "KtDataManager.h"
#include "KtHennaData.h"
#include "KtItemInfo.h"
#include "KtParam.h"
#include "XMLUIManager.h"

namespace {

// The henna record's keys, from its 17 values.
FString HennaKeys(const FHennaRecord& henna) {
    INT values[17];
    static_assert(sizeof(values) == sizeof(FHennaRecord), "the henna record is 17 values");
    memcpy(values, &henna, sizeof(values));
    KtParam param;
    KWndUtil::HennaInfoToKtParam(values, param);
    return param.GetString();
}

// One entry of the draw or removal list: three texts, then the henna's id, dye item, count and
// fee, from a work record that is cleared first.
void RaiseListEntry(INT eventId, const TCHAR* name, const TCHAR* description, const TCHAR* icon,
                    const FHennaRecord& henna) {
    HennaChangeInfo work;
    work.Reset();
    KtCopyItemText(work.Text1, name);
    KtCopyItemText(work.Description, description);
    KtCopyItemText(work.Text2, icon);
    work.Values[0] = henna.HennaID;
    work.Values[1] = henna.ClassID;
    work.Values[2] = henna.NumberOfItem;
    work.Values[3] = henna.Fee;
    KtParam param;
    param.AddParam(u"Name", work.Text1);
    param.AddParam(u"Description", work.Description);
    param.AddParam(u"IconName", work.Text2);
    param.AddParam(u"HennaID", work.Values[0]);
    param.AddParam(u"ClassID", work.Values[1]);
    param.AddParam(u"NumberOfItem", work.Values[2]);
    param.AddParam(u"Fee", work.Values[3]);
    XMLUIManager::RaiseUIEvent(eventId, param.GetString());
}

// The detail of one dye: the adena, the dye's and the tattoo's texts, the henna's numbers and
// the stat changes (the can-use flag is not written). Nothing without both the dye's item data
// and the henna's record.
void RaiseDetail(INT eventId, const FHennaRecord& henna, INT adena) {
    const FQxItemDataBase* dye = GQxGameData ? GQxGameData->GetItemData(henna.ClassID) : nullptr;
    const FQxHennaData* tattoo = GQxGameData ? GQxGameData->GetHennaData(henna.HennaID) : nullptr;
    if (!dye || !tattoo) return;
    KtParam param;
    param.AddParam(u"Adena", adena);
    param.AddParam(u"DyeIconName", dye->IconName);
    param.AddParam(u"DyeName", dye->Name);
    param.AddParam(u"HennaID", henna.HennaID);
    param.AddParam(u"ClassID", henna.ClassID);
    param.AddParam(u"NumOfItem", henna.NumberOfItem);
    param.AddParam(u"Fee", henna.Fee);
    param.AddParam(u"TattooIconName", tattoo->IconName);
    param.AddParam(u"TattooName", tattoo->Name);
    param.AddParam(u"TattooAddName", tattoo->AdditionalName);
    const std::pair<const TCHAR*, INT> stats[] = {
        {u"INTnow", henna.INTnow}, {u"INTchange", henna.INTchange}, {u"STRnow", henna.STRnow},
        {u"STRchange", henna.STRchange}, {u"CONnow", henna.CONnow}, {u"CONchange", henna.CONchange},
        {u"MENnow", henna.MENnow}, {u"MENchange", henna.MENchange}, {u"DEXnow", henna.DEXnow},
        {u"DEXchange", henna.DEXchange}, {u"WITnow", henna.WITnow}, {u"WITchange", henna.WITchange}};
    for (const auto& [key, value] : stats) param.AddParam(key, value);
    XMLUIManager::RaiseUIEvent(eventId, param.GetString());
}

void RaiseHennaInfo(INT eventId, INT hennaID, INT active) {
    KPacketList::RaiseInts(eventId, {{u"ID", hennaID}, {u"bActive", active}});
}

}  // namespace

KtHennaData* KConsoleWnd::GetHennaStore() const { return m_pDataManager ? m_pDataManager->GetHennaData() : nullptr; }

void KConsoleWnd::ReceiveHennaEquipList(INT Adena, INT /*Value2*/) { KPacketList::RaiseInts(1640, {{u"Adena", Adena}}); }

void KConsoleWnd::AddHennaEquipInfo(const FHennaRecord& Henna) {
    const FQxItemDataBase* dye = GQxGameData ? GQxGameData->GetItemData(Henna.ClassID) : nullptr;
    if (!dye) return;
    RaiseListEntry(1650, *dye->Name, *dye->AdditionalName, *dye->IconName, Henna);
}

void KConsoleWnd::ReceiveHennaItemInfo(const FHennaRecord& Henna, INT Adena) { RaiseDetail(1660, Henna, Adena); }

void KConsoleWnd::ReceiveHennaInfo(const FHennaRecord& Henna, INT /*Value2*/) {
    if (KtHennaData* store = GetHennaStore()) store->ClearHennaInfo();
    XMLUIManager::RaiseUIEvent(260, HennaKeys(Henna));
}

void KConsoleWnd::AddHennaInfo(INT HennaID, INT Active) {
    if (KtHennaData* store = GetHennaStore()) store->AddHennaInfo(HennaID, Active ? 1 : 0);
    RaiseHennaInfo(2630, HennaID, Active);
}

void KConsoleWnd::ReceiveHennaUnequipList(INT Adena, INT /*Value2*/) { KPacketList::RaiseInts(1670, {{u"Adena", Adena}}); }

void KConsoleWnd::AddHennaUnequipInfo(const FHennaRecord& Henna) {
    const FQxHennaData* tattoo = GQxGameData ? GQxGameData->GetHennaData(Henna.HennaID) : nullptr;
    if (!tattoo) return;
    RaiseListEntry(1680, *tattoo->Name, *tattoo->AdditionalName, *tattoo->IconName, Henna);
}

void KConsoleWnd::ReceiveHennaUnequipItemInfo(const FHennaRecord& Henna, INT Adena) { RaiseDetail(1690, Henna, Adena); }

void KConsoleWnd::GMAddHennaInfo(INT HennaID, INT Active) { RaiseHennaInfo(2403, HennaID, Active); }

void KConsoleWnd::GMReceiveHennaInfo(const FHennaRecord& Henna, INT /*Value2*/) {
    XMLUIManager::RaiseUIEvent(2404, HennaKeys(Henna));
}

void KConsoleWnd::EndHennaInfo() { XMLUIManager::RaiseUIEvent(2631); }
