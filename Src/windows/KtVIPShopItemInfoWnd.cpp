/*
 * Fills item slots from a script's records, completes them from the game data and paints them: a
 * single set slot as a detail page, several as rows. The detail's layout exists once, in
 * LayItemDetail, and speaks to an FDetailOut; one implementation draws, the other writes the paint
 * key, so both see the same sequence of pictures and texts. Painting and keying walk slots 0 to
 * count - 1, so a script has to fill the slots from 0 upwards without gaps.
 */
#include "KtVIPShopItemInfoWnd.h"

#include "FQxGameData.h"
#include "GameDataItemRecord.h"
#include "KConsoleWnd.h"
#include "KWndUtil.h"
#include "KtGDevice.h"
#include "KtItemCell.h"
#include "KtItem.h"
#include "KtSize.h"
#include "KtWndPaintCache.h"
#include "KtWndPaintKey.h"
#include "ScriptStructs.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtVIPShopItemInfoWnd)

namespace {
const TRegisterPaintKey<KtVIPShopItemInfoWnd> GPaintKey;
}  // namespace

namespace {
enum : DWORD { LabelColour = 0xFFA3A3A3, PlainColour = 0xFFDCDCDC, ValueColour = 0xFFB09B79, DescriptionColour = 0xFFB2BECF };
enum : INT { DescriptionWidth = 200 };

// Answers an empty text instead of null, so callers can format and measure the result without a
// test.
const TCHAR* SystemString(INT index) {
    const TCHAR* text = GQxGameData ? GQxGameData->GetSystemString(index) : nullptr;
    return text ? text : u"";
}
}  // namespace

INT KtVIPShopItemInfoWnd::OnCreate() {
    guard(KtVIPShopItemInfoWnd::OnCreate);
    KtVIPShopListWnd::OnCreate();
    // The slots are made once and live until OnDestroy; setting and clearing only change their
    // contents, which lets the paint use them without a null test.
    for (KtItem*& item : m_pItems) {
        item = ConstructObject<KtItem>();
        check(item);
    }
    return 1;
    unguard;
}

INT KtVIPShopItemInfoWnd::OnDestroy() {
    ClearNameCtrls();
    for (KtItem*& item : m_pItems) {
        delete item;
        // A SetItemInfo that comes after this finds a null slot and returns.
        item = nullptr;
    }
    return KtScrollWnd::OnDestroy();
}

void KtVIPShopItemInfoWnd::ShowWindow() {
    ScrollToTop();
    KtScrollWnd::ShowWindow();
}

void KtVIPShopItemInfoWnd::Clear() {
    for (KtItem* item : m_pItems)
        if (item) item->Clear();
    // The flags and the count are reset together; a flag left set would keep its slot from being
    // counted when it is filled again.
    for (UBOOL& set : m_bSet) set = 0;
    ClearNameCtrls();
    m_nCount = 0;
    ScrollToTop();
    NotePaintChange();
}

void KtVIPShopItemInfoWnd::SetItemInfo(INT index, const FItemInfo& info) {
    KtItem* temporary = ConstructObjectWith<KtItem>(info);
    if (!temporary) return;
    // Each icon name that is given is loaded into its slot.
    const TCHAR* names[] = {temporary->IconName, temporary->IconNameEx1, temporary->IconNameEx2, temporary->IconNameEx3,
                            temporary->IconNameEx4};
    // The names and the textures are parallel: names[2], the second extra name, loads into
    // Textures[2]. An empty name leaves its texture as constructed.
    for (INT i = 0; i < 5; ++i)
        if (names[i][0]) temporary->Textures[i] = KtObject::LoadTexture(names[i], 0);
    SetItemInfo(index, temporary);
    // The overload copies the item into the slot, so the temporary is still owned here.
    delete temporary;
}

void KtVIPShopItemInfoWnd::SetItemInfo(INT index, KtItem* source) {
    guard(KtVIPShopItemInfoWnd::SetItemInfo);
    // Slots 0 to 49 only; a negative index would name no slot.
    if (index < 0 || index >= MaxRows || !source || !m_pItems[index]) return;
    // The count is of slots set: a slot set again does not grow it past the 50 slots.
    if (!m_bSet[index]) {
        m_bSet[index] = 1;
        ++m_nCount;
    }
    KtItem* item = m_pItems[index];
    item->CopyItem(*source);
    NotePaintChange();
    // Without a record for the class ID, the slot keeps the values copied from the source and
    // counts as set, but no name control is made for it.
    if (item->ClassID < 0 || !GQxGameData || !GQxGameData->GetItemRecord(item->ClassID)) return;
    const GameDataItemRecord& record = *GQxGameData->GetItemRecord(item->ClassID);
    // Names, icon, description and the values of the item's kind from the game data; the
    // source's own type, slot bits, enchant level and refinery options stay.
    KtItemInfo fromData = KConsoleWnd::GetKtItemInfo(source->ItemType, item->ClassID, item->ItemNum, source->SlotBitType);
    KtCopyItemText(item->Name, fromData.Name);
    // When the data has no additional name, the one copied from the source stays.
    if (const TCHAR* additional = KConsoleWnd::GetItemAdditionalName(item->ClassID)) KtCopyItemText(item->AdditionalName, additional);
    KtCopyItemText(item->IconName, fromData.IconName);
    KtCopyItemText(item->Description, fromData.Description);
// Copies one field from the data's record to the field of the same name in the slot. The four
// taken before the switch serve every kind; fields that the item's kind does not list keep the
// source's values.
#define KT_TAKE(F) item->F = fromData.F;
    KT_TAKE(Weight) KT_TAKE(MaterialType) KT_TAKE(Durability) KT_TAKE(CrystalType)
    switch (record.Kind) {
    case GameDataItemRecord::KIND_Weapon:
        KT_TAKE(WeaponType) KT_TAKE(PhysicalDamage) KT_TAKE(MagicalDamage) KT_TAKE(ShieldDefense)
        KT_TAKE(ShieldDefenseRate) KT_TAKE(RandomDamage) KT_TAKE(Critical) KT_TAKE(HitModify) KT_TAKE(AttackSpeed)
        KT_TAKE(MpConsume) KT_TAKE(AvoidModify)
        item->SoulshotCount = record.SoulshotCount;
        item->SpiritshotCount = record.SpiritshotCount;
        break;
    case GameDataItemRecord::KIND_Armor:
        KT_TAKE(ArmorType) KT_TAKE(AvoidModify) KT_TAKE(PhysicalDefense) KT_TAKE(MagicalDefense)
        item->MpBonus = record.MpBonus;
        break;
    case GameDataItemRecord::KIND_Other:
        KT_TAKE(ConsumeType)
        item->Arrow = (record.SubType == 2 || record.SubType == 16) ? 1 : 0;
        break;
    default: break;
    }
#undef KT_TAKE
    item->ItemType = source->ItemType;
    item->SlotBitType = source->SlotBitType;
    item->Enchanted = source->Enchanted;
    item->RefineryOp1 = source->RefineryOp1;
    item->RefineryOp2 = source->RefineryOp2;
    // Comes last because it reads the name and crystal type just taken from the game data.
    MakeNameCtrl(index, index, NameWidth, item->Name, item->ClassID, item->ItemType, item->Enchanted, item->CrystalType,
                 item->ItemNum, 1);
    unguard;
}

// Where the detail's pictures and texts go: drawn by the paint, written into the paint key.
class KtVIPShopItemInfoWnd::FDetailOut {
public:
    virtual ~FDetailOut() = default;
    virtual void Picture(INT x, INT y, INT size, UTexture* texture) = 0;
    // A text at (x, y), wrapped within width when width > 0.
    virtual void Text(INT x, INT y, DWORD colour, const FString& text, INT width = 0) = 0;
};

namespace {
class FDrawDetail : public KtVIPShopItemInfoWnd::FDetailOut {
public:
    explicit FDrawDetail(KtGDevice* device) : m_device(device) {}
    void Picture(INT x, INT y, INT size, UTexture* texture) override {
        m_device->DrawTexture(x, y, size, size, 0, 0, size, size, texture, 255, 1);
    }
    void Text(INT x, INT y, DWORD colour, const FString& text, INT width) override {
        // A width of 0 or less selects the call without wrapping.
        if (width > 0) m_device->DrawTextW(x, y, colour, *text, width);
        else m_device->DrawTextW(x, y, colour, *text);
    }

private:
    KtGDevice* m_device;
};

// Takes the place of the device when the key is built: each argument that would affect the picture
// is added instead of drawn. Texts are added by content, since many are temporaries whose
// addresses would say nothing.
class FKeyDetail : public KtVIPShopItemInfoWnd::FDetailOut {
public:
    explicit FKeyDetail(KtWndPaintKey& key) : m_key(key) {}
    void Picture(INT x, INT y, INT size, UTexture* texture) override {
        m_key.Add((QWORD)(DWORD)x << 32 | (DWORD)y);
        m_key.Add((QWORD)(DWORD)size);
        m_key.AddPointer(texture);
    }
    void Text(INT x, INT y, DWORD colour, const FString& text, INT width) override {
        m_key.Add((QWORD)(DWORD)x << 32 | (DWORD)y);
        m_key.Add((QWORD)colour << 32 | (DWORD)width);
        m_key.AddText(text);
    }

private:
    KtWndPaintKey& m_key;
};
}  // namespace

INT KtVIPShopItemInfoWnd::DrawItemDetail(KtGDevice* device, KtItem* item, INT x, INT y) {
    FDrawDetail out(device);
    return LayItemDetail(out, item, x, y);
}

// Walks down the page with two cursors: column, where a line starts, and line, its y. With y = 4
// and a character height of 12, the type line is at 4 + 12 + 8 = 24, the first value at 44, and
// each further value 16 lower. The answer becomes the scroll height in OnPaint.
INT KtVIPShopItemInfoWnd::LayItemDetail(FDetailOut& out, const KtItem* item, INT x, INT y) const {
    guard(KtVIPShopItemInfoWnd::LayItemDetail);
    if (!item) return y;
    if (m_pIconBox) out.Picture(x - 1, y - 1, IconBoxSize, m_pIconBox);
    if (UTexture* icon = item->GetIconTexture()) out.Picture(x, y, IconSize, icon);
    KtSize a;
    KtGDevice::GetCharSize(a, u'A');
    const INT h = a.height;
    FString description;
    KWndUtil::GetNewLineString(FString(item->Description), description);
    FString slot;
    KConsoleWnd::GetSlotTypeString(item->ItemType, item->SlotBitType, slot, item->ArmorType);
    INT column = NameX;
    INT line = y + h + 8;
    // Writes a label, a colon and a value in three colours, so each part is placed by measuring
    // the text before it. If the label is 40 wide and the label with its colon 52, the colon goes
    // to column + 40 and the value to column + 52. column and line are captured by reference, so
    // later changes to them apply.
    auto labelled = [&](INT label, const FString& value, UBOOL advance) {
        const TCHAR* text = SystemString(label);
        out.Text(column, line, LabelColour, FString::Printf(u"%s", text));
        KtSize labelSize, withColon;
        KtGDevice::GetTextSize(labelSize, text);
        out.Text(column + labelSize.width, line, PlainColour, FString(u" : "));
        KtGDevice::GetTextSize(withColon, *FString::Printf(u"%s : ", text));
        out.Text(column + withColon.width, line, ValueColour, value);
        if (advance) line += h + 4;
    };
    auto number = [](const TCHAR* format, INT value) { return FString::Printf(format, value); };
    const INT grade = item->CrystalType, enchant = item->Enchanted;
    switch (item->ItemType) {
    case 0:
        out.Text(NameX, line, ValueColour,
                 FString::Printf(u"%s / %s", KConsoleWnd::GetWeaponTypeString(item->WeaponType), *slot));
        line += 20;
        // The type line stands to the right of the icon; the lines after it start at the left edge
        // below.
        column = x;
        labelled(94, number(u"%d", KConsoleWnd::GetPhysicalDamage(item->WeaponType, item->SlotBitType, grade, enchant, item->PhysicalDamage)), 1);
        labelled(98, number(u"%d", KConsoleWnd::GetMagicalDamage(item->WeaponType, item->SlotBitType, grade, enchant, item->MagicalDamage)), 1);
        labelled(111, FString::Printf(u"%s", KConsoleWnd::GetAttackSpeedString(item->AttackSpeed)), 1);
        labelled(404, number(u"X %d", item->SoulshotCount), 1);
        labelled(496, number(u"X %d", item->SpiritshotCount), 1);
        break;
    case 1:
        out.Text(NameX, line, ValueColour, slot);
        line += 20;
        column = x;
        // Either bit selects the shield's defence, rate and avoid values; other armour shows its
        // physical defence, preceded by the MP bonus when it is magical.
        if (item->SlotBitType & (0x100 | 0x80)) {
            labelled(95, number(u"%d", KConsoleWnd::GetArmorDefense(grade, enchant, item->ShieldDefense)), 1);
            labelled(317, number(u"%d", item->ShieldDefenseRate), 1);
            labelled(97, number(u"%d", item->AvoidModify), 1);
        } else {
            if (KConsoleWnd::IsMagicalArmor(item->ClassID)) labelled(388, number(u"%d", item->MpBonus), 1);
            labelled(95, number(u"%d", KConsoleWnd::GetArmorDefense(grade, enchant, item->PhysicalDefense)), 1);
        }
        break;
    case 2:
        out.Text(NameX, line, ValueColour, slot);
        line += 20;
        column = x;
        labelled(99, number(u"%d", KConsoleWnd::GetArmorDefense(grade, enchant, item->MagicalDefense)), 1);
        break;
    case 3: out.Text(NameX, line, ValueColour, slot); break;
    default: break;
    }
    // Type 5 has no case in the switch, so its weight stands at NameX on the first line. No
    // advance is made here, because the description adds its own step of h + 4.
    if (item->ItemType == 0 || item->ItemType == 1 || item->ItemType == 2 || item->ItemType == 5)
        labelled(52, number(u"%d", item->Weight), 0);
    if (!description.IsEmpty()) {
        const INT top = line + h + 4;
        out.Text(x, top, DescriptionColour, description, DescriptionWidth);
        KtSize size;
        KtGDevice::GetTextSize(size, *description, DescriptionWidth, 0, 1);
        return top + size.height;
    }
    return line;
    unguard;
}

UBOOL KtVIPShopItemInfoWnd::AddPaintKey(KtWndPaintKey& key) const {
    if (!key.IsOutsideOnly()) {
        key.Add((QWORD)(DWORD)m_nCount << 32 | (DWORD)GetScrollOffset());
        key.AddPointer(m_pIconBox);
        if (m_nCount > 1) {
            for (INT i = 0; i < m_nCount && i < MaxRows; ++i) key.AddPointer(m_pItems[i]->GetIconTexture());
            return 1;
        }
    }
    // Reached with several products only on outside-only calls; then, as with an empty window,
    // nothing more is added.
    if (m_nCount != 1) return 1;
    // One product in detail: its lines are the game's strings and values worked out from its
    // tables, taken each time as the paint lays them out.
    key.ReadsOutside();
    FKeyDetail out(key);
    // The slot and the position (10, 4) must match the call in OnPaint, since the key stands for
    // exactly that drawing.
    LayItemDetail(out, m_pItems[0], 10, 4);
    return 1;
}

INT KtVIPShopItemInfoWnd::OnPaint(KtGDevice* device) {
    guard(KtVIPShopItemInfoWnd::OnPaint);
    if (!device) return 0;
    BeginListPaint(device);
    // With no slot set, neither branch runs: only the list's begin and end are painted, and the
    // maximum height stays as it was.
    if (m_nCount == 1) {
        SetMaxHeight(DrawItemDetail(device, m_pItems[0], 10, 4));
    } else if (m_nCount > 1) {
        for (INT i = 0; i < m_nCount && i < MaxRows; ++i) DrawRow(device, i, m_pItems[i]->GetIconTexture());
        SetMaxHeight(ListHeight(m_nCount));
    }
    EndListPaint(device);
    return 1;
    unguard;
}
