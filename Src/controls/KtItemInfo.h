// The plain record from which an item grid makes an item: native code fills it (from server
// data, the developer viewers, the pet inventory) and the grid turns it into a KtItem. Texts are
// fixed arrays of UTF-16 characters with their terminating zero.
#pragma once

#include "FString.h"
#include "KWindowApi.h"

class UTexture;
struct FItemInfo;

// The 36 numbers that the script structure, the record and the item share, in their order,
// then the five that follow them in the script structure.
#define KT_ITEM_NUMBERS(X)                                                                           \
    X(ItemType) X(ItemSubType) X(ServerID) X(ClassID) X(ItemNum) X(Price) X(Level) X(SlotBitType)    \
    X(Weight) X(MaterialType) X(WeaponType) X(PhysicalDamage) X(MagicalDamage) X(PhysicalDefense)    \
    X(MagicalDefense) X(ShieldDefense) X(ShieldDefenseRate) X(Durability) X(CrystalType)             \
    X(RandomDamage) X(Critical) X(HitModify) X(AttackSpeed) X(MpConsume) X(ArmorType) X(AvoidModify) \
    X(Damaged) X(Enchanted) X(MpBonus) X(SoulshotCount) X(SpiritshotCount) X(PopMsgNum) X(BodyPart)  \
    X(RefineryOp1) X(RefineryOp2) X(CurrentDurability)                                               \
    X(Reserved) X(DefaultPrice) X(ConsumeType) X(siBlessed) X(AllItemCount)

// The eleven texts, with their capacities.
#define KT_ITEM_TEXTS(X)                                                                           \
    X(Name) X(AdditionalName) X(IconName) X(IconNameEx1) X(IconNameEx2) X(IconNameEx3) X(IconNameEx4) \
    X(ForeTexture) X(Description) X(DragSrcName) X(MacroCommand)

struct KWINDOW_API KtItemInfo {
    // Capacities of the text fields, terminator included.
    enum : INT { NameSize = 256, IconSize = 128, DescriptionSize = 2048, TextureCount = 6 };

    TCHAR Name[NameSize] = {};
    TCHAR AdditionalName[NameSize] = {};
    TCHAR IconName[IconSize] = {};
    TCHAR IconNameEx1[IconSize] = {};
    TCHAR IconNameEx2[IconSize] = {};
    TCHAR IconNameEx3[IconSize] = {};
    TCHAR IconNameEx4[IconSize] = {};
    TCHAR ForeTexture[IconSize] = {};
    TCHAR Description[DescriptionSize] = {};
    TCHAR DragSrcName[IconSize] = {};
    INT DragSrcReserved = 0;
    TCHAR MacroCommand[IconSize] = {};
    // 0 the icon, 1-4 the extra icons, 5 the fore texture.
    UTexture* Textures[TextureCount] = {};
    INT ItemType = -1, ItemSubType = -1;
    INT ServerID = 0, ClassID = 0, ItemNum = 0, Price = 0;
    INT Level = -1;
    INT SlotBitType = 0, Weight = 0;
    INT MaterialType = -1, WeaponType = -1;
    INT PhysicalDamage = 0, MagicalDamage = 0, PhysicalDefense = 0, MagicalDefense = 0, ShieldDefense = 0,
        ShieldDefenseRate = 0;
    INT Durability = 0, CrystalType = 0, RandomDamage = 0, Critical = 0, HitModify = 0, AttackSpeed = 0,
        MpConsume = 0;
    INT ArmorType = -1;
    INT AvoidModify = 0, Damaged = 0, Enchanted = 0, MpBonus = 0, SoulshotCount = 0, SpiritshotCount = 0,
        PopMsgNum = 0;
    INT BodyPart = -1;
    INT RefineryOp1 = 0, RefineryOp2 = 0, CurrentDurability = 0;
    // The blessing as the server sends it, in 16 bits.
    _WORD siBlessed = 0;
    INT ConsumeType = 0, Equipped = 0;
    INT Reserved = -1;
    INT Arrow = 0, Recipe = 0, DefaultPrice = 0, Lock = 0, ShowCount = 0, Disabled = 0, AllItemCount = 0;
    INT ReuseDelayShareGroupID = -1;
    // Which icon name is the item's icon: 1-4 select IconNameEx1-4, anything else IconName.
    INT IconIndex = 0;

    // Copies the script structure: texts cut to their fields, the numbers, the icon index and
    // the six flags; the reuse group becomes -1; the textures are kept.
    void Set(const FItemInfo& info);
    // The icon name that IconIndex chooses.
    FString& GetIconName(FString& out) const;
    // Loads the icon (texture 0) and the fore texture (texture 5): a refined weapon's icon from
    // its static record, else the chosen icon name, else, with useBlackDefault, the black texture.
    void LoadIconTex(INT useBlackDefault);
};

// Copies src into a fixed text field of capacity characters (terminator included), cut to fit.
KWINDOW_API void KtCopyItemText(TCHAR* field, INT capacity, const TCHAR* src);
template <INT N>
inline void KtCopyItemText(TCHAR (&field)[N], const TCHAR* src) {
    KtCopyItemText(field, N, src);
}

inline const TCHAR* KtItemText(const FString& text) { return *text; }
inline const TCHAR* KtItemText(const TCHAR* text) { return text; }

// Copies the eleven texts (each cut to its field) and the shared numbers of an item, a record or
// the script structure into an item or a record; the callers copy the flags they take.
template <class To, class From>
void KtCopyItemFields(To& to, const From& from) {
#define KT_COPY_TEXT(F) KtCopyItemText(to.F, KtItemText(from.F));
    KT_ITEM_TEXTS(KT_COPY_TEXT)
#undef KT_COPY_TEXT
#define KT_COPY_NUMBER(F) to.F = from.F;
    KT_ITEM_NUMBERS(KT_COPY_NUMBER)
#undef KT_COPY_NUMBER
}
