/*
 * Builds item objects from records, script structures, server packets or other items, and keeps
 * the window that shows them informed of changes. Each way of filling an item starts from Clear,
 * so fields its source lacks hold the cleared values. KtCopyItemFields then moves the shared texts
 * and numbers, while flags, textures and tooltip are copied separately where a path takes them.
 * Refilling an item ends in NotePaintChange, which does nothing until a paint owner is set.
 */
#include "KtItem.h"

#include "FQxGameData.h"
#include "ItemPacketData.h"
#include "KConsoleServices.h"
#include "KtWnd.h"
#include "ScriptStructs.h"

IMPLEMENT_CLASS(KtItem)

KtItem::KtItem() {
    // The flag keeps the engine's garbage collector away from the item, whose lifetime belongs to
    // its owner. Every constructor sets it and Destroy removes it.
    SetFlags(RF_NotForGC);
    Clear();
}

KtItem::KtItem(const KtItemInfo& info) {
    SetFlags(RF_NotForGC);
    Init(info);
}

KtItem::KtItem(const FItemInfo& info) {
    SetFlags(RF_NotForGC);
    // The script structure brings names but no texture pointers, so the textures stay null until
    // LoadIconTex runs.
    Clear();
    KtCopyItemFields(*this, info);
    DragSrcReserved = info.DragSrcReserved;
    Equipped = info.Equipped;
    Recipe = info.Recipe;
    Arrow = info.Arrow;
    ShowCount = info.ShowCount;
    Disabled = info.Disabled;
}

KtItem::KtItem(const ItemPacketData& packet) {
    SetFlags(RF_NotForGC);
    Clear();
    const GameDataItemRecord* record =
        (packet.ClassId >= 0 && GQxGameData) ? GQxGameData->GetItemRecord(packet.ClassId) : nullptr;
    // A negative or unknown class id leaves a fully cleared item: even the packet's own ids and
    // count are not taken.
    if (!record) return;
    // Game-data texts may be longer than the fields: each is cut to its field.
    KtCopyItemText(Name, *record->Name);
    KtCopyItemText(AdditionalName, *record->AdditionalName);
    KtCopyItemText(IconName, *record->IconName);
    KtCopyItemText(IconNameEx1, *record->IconNameEx[0]);
    KtCopyItemText(IconNameEx2, *record->IconNameEx[1]);
    KtCopyItemText(IconNameEx3, *record->IconNameEx[2]);
    KtCopyItemText(IconNameEx4, *record->IconNameEx[3]);
    KtCopyItemText(Description, GQxGameData->GetItemDescription(packet.ClassId));
    ItemType = packet.ItemType;
    ServerID = packet.ServerId;
    ClassID = packet.ClassId;
    ItemNum = packet.Count;
    SlotBitType = packet.SlotBitType;
    Enchanted = packet.Enchanted;
    siBlessed = packet.Blessed;
    Damaged = packet.Damaged;
    Equipped = packet.Equipped;
    PopMsgNum = record->PopMsgNum;
    // These three fields are taken only for the kinds listed here; for another kind they keep the
    // values from Clear.
    const bool listedKind = record->Kind == GameDataItemRecord::KIND_Weapon ||
                            record->Kind == GameDataItemRecord::KIND_Armor || record->Kind == GameDataItemRecord::KIND_Other;
    if (listedKind) {
        Weight = record->Weight;
        MaterialType = record->MaterialType;
        Durability = record->Durability;
    }
    // The record holds separate crystal types per kind, and separate avoid modifiers for weapons
    // and armour; each case picks its own into the item's single field.
    switch (record->Kind) {
    case GameDataItemRecord::KIND_Weapon:
        WeaponType = record->WeaponType;
        PhysicalDamage = record->PhysicalDamage;
        MagicalDamage = record->MagicalDamage;
        ShieldDefense = record->ShieldDefense;
        ShieldDefenseRate = record->ShieldDefenseRate;
        CrystalType = record->WeaponCrystalType;
        RandomDamage = record->RandomDamage;
        Critical = record->Critical;
        HitModify = record->HitModify;
        AttackSpeed = record->AttackSpeed;
        MpConsume = record->MpConsume;
        AvoidModify = record->WeaponAvoidModify;
        SoulshotCount = record->SoulshotCount;
        SpiritshotCount = record->SpiritshotCount;
        break;
    case GameDataItemRecord::KIND_Armor:
        CrystalType = record->ArmorCrystalType;
        ArmorType = record->ArmorType;
        AvoidModify = record->ArmorAvoidModify;
        PhysicalDefense = record->PhysicalDefense;
        MagicalDefense = record->MagicalDefense;
        MpBonus = record->MpBonus;
        break;
    case GameDataItemRecord::KIND_Other:
        CrystalType = record->OtherCrystalType;
        ConsumeType = record->ConsumeType;
        ItemSubType = record->SubType;
        // Arrow and Recipe are not in the packet data used here but follow from the sub type: 2
        // and 16 mark an arrow, 5 a recipe.
        if (ItemSubType == 2 || ItemSubType == 16) Arrow = 1;
        if (ItemSubType == 5) Recipe = 1;
        break;
    default: break;
    }
}

// ConditionalDestroy has to run in this destructor, while the KtItem part still exists, so that
// this class's Destroy is the one reached.
KtItem::~KtItem() { ConditionalDestroy(); }

void KtItem::Destroy() {
    UObject::Destroy();
    ClearFlags(RF_NotForGC);
}

void KtItem::Init(const KtItemInfo& info) {
    Clear();
    // Only the pointers are copied; nothing is loaded, so the record must already hold the
    // textures it wants shown.
    for (INT i = 0; i < TextureCount; ++i) Textures[i] = info.Textures[i];
    KtCopyItemFields(*this, info);
    DragSrcReserved = info.DragSrcReserved;
    Equipped = info.Equipped;
    Arrow = info.Arrow;
    Recipe = info.Recipe;
    Lock = info.Lock;
    ShowCount = info.ShowCount;
    Disabled = info.Disabled;
    ReuseDelayShareGroupID = info.ReuseDelayShareGroupID;
    NotePaintChange();
}

// The tooltip, the paint owner and IconIndex are not touched, so a cleared item still reports to
// the window that shows it. Fields where 0 could be a real value, such as the types and the level,
// are cleared to -1.
INT KtItem::Clear() {
    const INT disabled = Disabled;
    for (UTexture*& t : Textures) t = nullptr;
// Setting the first character to zero is enough to make a zero-terminated text empty; the rest of
// the buffer keeps its old characters.
#define KT_CLEAR_TEXT(F) F[0] = 0;
    KT_ITEM_TEXTS(KT_CLEAR_TEXT)
#undef KT_CLEAR_TEXT
    FullName[0] = 0;
    DragSrcReserved = 0;
    ItemType = ItemSubType = -1;
    ServerID = ClassID = 0;
    Level = -1;
    ItemNum = Price = SlotBitType = Weight = 0;
    MaterialType = WeaponType = Reserved = -1;
    Enchanted = 0;
    siBlessed = 0;
    ConsumeType = Equipped = 0;
    Count = 0;
    Selected = Durability = CrystalType = 0;
    RandomDamage = Critical = HitModify = AttackSpeed = MpConsume = 0;
    ArmorType = -1;
    AvoidModify = Damaged = 0;
    PhysicalDamage = MagicalDamage = PhysicalDefense = MagicalDefense = ShieldDefense = ShieldDefenseRate = 0;
    Arrow = Recipe = MpBonus = SoulshotCount = SpiritshotCount = DefaultPrice = PopMsgNum = 0;
    BodyPart = RefineryOp1 = RefineryOp2 = CurrentDurability = -1;
    Lock = AllItemCount = 0;
    ReuseDelayShareGroupID = -1;
    ShowCount = 0;
    m_bToggleSkill = 0;
    Disabled = disabled;
    // During construction the owner is still null, so this call has no effect there.
    NotePaintChange();
    return 0;
}

// The source must be a different item, because Clear runs before anything is read from it. The
// paint owner is not copied: the copy goes on reporting to its own window.
void KtItem::CopyItem(const KtItem& other) {
    Clear();
    for (INT i = 0; i < TextureCount; ++i)
        if (other.Textures[i]) Textures[i] = other.Textures[i];
    KtCopyItemFields(*this, other);
    // Asking for the name rebuilds FullName inside the source too, hence the const_cast; both
    // items end with the same up-to-date text.
    KtCopyItemText(FullName, const_cast<KtItem&>(other).GetEnchantedName());
    DragSrcReserved = other.DragSrcReserved;
    Equipped = other.Equipped;
    Selected = other.Selected;
    Arrow = other.Arrow;
    Recipe = other.Recipe;
    Lock = other.Lock;
    ReuseDelayShareGroupID = other.ReuseDelayShareGroupID;
    ShowCount = other.ShowCount;
    Disabled = other.Disabled;
    m_Tooltip.CopyFrom(other.m_Tooltip);
    NotePaintChange();
}

// With Enchanted 3, Name "Sword" and AdditionalName "Fire" the result is "+3Sword-Fire"; with
// Enchanted 0 it is "Sword-Fire". The text is cut to the size of FullName. The pointer refers to
// the item's own buffer, which the next call rewrites.
const TCHAR* KtItem::GetEnchantedName() {
    FString full;
    if (Enchanted > 0 && ItemSubType != 7 && ItemSubType != 13 && ItemSubType != 14)
        full = FString::Printf(TEXT("+%d"), Enchanted);
    full += Name;
    if (AdditionalName[0]) {
        full += TEXT("-");
        full += AdditionalName;
    }
    KtCopyItemText(FullName, *full);
    return FullName;
}

void KtItem::ResetIsToggleSkill() {
    // Other sub types keep their current flag. Clear and CopyItem leave it 0, so this has to be
    // called again after them.
    if (ItemSubType == 2) SetDrawn(m_bToggleSkill, KConsoleServices::IsToggleSkill(ClassID, Level) ? 1 : 0);
}

void KtItem::LoadIconTex(INT useBlackDefault) {
    // The record's function is not virtual: a call through a KtItemInfo pointer or reference loads
    // the textures without marking the window. The icon name follows IconIndex, which Init and
    // CopyItem do not carry over.
    KtItemInfo::LoadIconTex(useBlackDefault);
    NotePaintChange();
}

void KtItem::NotePaintChange() const {
    if (m_pPaintOwner) m_pPaintOwner->NotePaintChange();
}

INT KtItem::ToFItemInfo(FItemInfo& out) const {
#define KT_COPY_TEXT(F) out.F = F;
    KT_ITEM_TEXTS(KT_COPY_TEXT)
#undef KT_COPY_TEXT
    out.DragSrcReserved = DragSrcReserved;
// The lists expand to one assignment per field, so a name added to them must exist in the script
// structure, the record and the item alike.
#define KT_COPY_NUMBER(F) out.F = F;
    KT_ITEM_NUMBERS(KT_COPY_NUMBER)
#undef KT_COPY_NUMBER
    out.Equipped = Equipped != 0;
    out.Recipe = Recipe != 0;
    out.Arrow = Arrow != 0;
    out.ShowCount = ShowCount != 0;
    out.Disabled = Disabled != 0;
    return AllItemCount;
}
