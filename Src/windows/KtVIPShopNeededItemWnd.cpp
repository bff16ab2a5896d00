/*
 * Holds the needed items as heap copies that the list owns, each paired by index with a name
 * control in the base class. ParseRecord turns a parameter text into a record and an icon name,
 * AddData resolves the icon, and AppendEntry stores the copy and makes its control. Changes to the
 * entries call NotePaintChange, and AddPaintKey describes the state that OnPaint draws from.
 */
#include "KtVIPShopNeededItemWnd.h"

#include "KtGDevice.h"
#include "KtItemInfo.h"
#include "KtParam.h"
#include "KtWndPaintCache.h"
#include "KtWndPaintKey.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtVIPShopNeededItemWnd)

namespace {
const TRegisterPaintKey<KtVIPShopNeededItemWnd> GPaintKey;
}  // namespace

INT KtVIPShopNeededItemWnd::OnDestroy() {
    // Entries and name controls go first, while the base window has not yet been torn down.
    Clear();
    return KtScrollWnd::OnDestroy();
}

void KtVIPShopNeededItemWnd::Clear() {
    for (MultiSellNeededItemRecord* entry : m_Entries) delete entry;
    m_Entries.Empty();
    // The controls go before the offset jumps back to 0, so none is left at a scrolled position.
    ClearNameCtrls();
    ScrollToTop();
    NotePaintChange();
}

MultiSellNeededItemRecord KtVIPShopNeededItemWnd::ParseRecord(const FString& param, FString& iconName) {
    MultiSellNeededItemRecord record;
    const KtParam p(param);
    FString name;
    p.GetValue(u"Name", name);
    KtCopyItemText(record.Name, *name);
    p.GetValue(u"ID", record.ID);
    p.GetValue(u"Num", record.Count);
    // Emptied first, so that a text left in the caller's string does not pass for this record's
    // icon.
    iconName = FString();
    p.GetValue(u"Icon", iconName);
    p.GetValue(u"Enchant", record.Enchant);
    p.GetValue(u"CrystalType", record.CrystalType);
    p.GetValue(u"ItemType", record.ItemType);
    return record;
}

INT KtVIPShopNeededItemWnd::AddData(MultiSellNeededItemRecord& record, const FString& iconName) {
    // A failed load leaves the record's Icon as the caller set it.
    if (UTexture* icon = KtObject::LoadTexture(iconName, 1)) record.Icon = icon;
    return AppendEntry(record);
}

INT KtVIPShopNeededItemWnd::AppendEntry(const MultiSellNeededItemRecord& record) {
    // The list has a name-control place for 50 entries: a further one is refused.
    if (m_Entries.Num() >= MaxRows) return 0;
    MultiSellNeededItemRecord* entry = new MultiSellNeededItemRecord(record);
    entry->Text[0] = 0;
    m_Entries.AddItem(entry);
    NotePaintChange();
    const INT n = m_Entries.Num();
    // The newest index serves as both place and row, which keeps control i beside entry i.
    MakeNameCtrl(n - 1, n - 1, NameWidth, entry->Name, entry->ID, entry->ItemType, entry->Enchant, entry->CrystalType,
                 entry->Count, 0);
    return 1;
}

UBOOL KtVIPShopNeededItemWnd::AddPaintKey(KtWndPaintKey& key) const {
    // The count fills the upper 32 bits and the offset the lower. The DWORD cast keeps a negative
    // offset from spreading its sign into the count: 3 entries at -36 give 0x00000003FFFFFFDC.
    key.Add((QWORD)(DWORD)m_Entries.Num() << 32 | (DWORD)GetScrollOffset());
    key.AddPointer(m_pIconBox);
    for (const MultiSellNeededItemRecord* entry : m_Entries) {
        // Names are not part of the key because OnPaint does not draw them; the child controls do.
        key.AddPointer(entry->Icon);
        key.Add((QWORD)(DWORD)entry->Count);
    }
    return 1;
}

INT KtVIPShopNeededItemWnd::OnPaint(KtGDevice* device) {
    guard(KtVIPShopNeededItemWnd::OnPaint);
    if (!device) return 0;
    BeginListPaint(device);
    if (m_Entries.Num() > 0) {
        for (INT i = 0; i < m_Entries.Num(); ++i) {
            DrawRow(device, i, m_Entries(i)->Icon);
            // The name control covers 36 i + 10 up to 36 i + 24, so the count at + 25 falls just
            // below it.
            device->DrawTextW(NameX, RowPitch * i + 25, 0xFFDCDCDC, *FString::Printf(u"x %d", m_Entries(i)->Count));
        }
        SetMaxHeight(ListHeight(m_Entries.Num()));
    }
    EndListPaint(device);
    return 1;
    unguard;
}
