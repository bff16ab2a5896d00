/*
 * Owns heap-allocated henna records: adding allocates one, and clearing deletes them all, on
 * request or from Destroy and the destructor.
 */
#include "KtHennaData.h"

IMPLEMENT_CLASS(KtHennaData)

KtHennaData::~KtHennaData() { ClearHennaInfo(); }

void KtHennaData::Destroy() {
    ClearHennaInfo();
    UObject::Destroy();
}

INT KtHennaData::AddHennaInfo(INT id, INT active) {
    if (m_HennaList.Num() >= MaxHennas) {
        GWarn->Logf(NAME_Warning, u"Henna list: already holds %d hennas; henna %d refused", (INT)MaxHennas, id);
        return 0;
    }
    HennaInfo* info = new HennaInfo;
    info->ID = id;
    info->bActive = active ? 1 : 0;
    m_HennaList.AddItem(info);
    return 1;
}

void KtHennaData::ClearHennaInfo() {
    guard(KtHennaData::ClearHennaInfo);
    for (INT i = 0; i < m_HennaList.Num(); ++i) {
        HennaInfo* info = m_HennaList(i);
        check(info);
        delete info;
    }
    // Emptying drops the deleted pointers, so when the destructor clears again after Destroy,
    // nothing is deleted twice.
    m_HennaList.Empty();
    unguard;
}

const HennaInfo* KtHennaData::GetHennaInfo(INT n) const {
    return (n >= 0 && n < m_HennaList.Num()) ? m_HennaList(n) : nullptr;
}
