// One entry of an item grid: an inventory item, a skill, a macro, a recipe or anything else a
// cell shows as an icon. It keeps its names, icon names, description, drag source, game numbers
// and flags, its textures and its cached tooltip. Items come from a KtItemInfo record, from the
// scripts' FItemInfo, from the server's ItemPacketData with the static item table, or as a copy
// of another item. Items are engine objects made with ConstructObjectWith in the transient
// package; their owner deletes them.
#pragma once

#include "KtItemInfo.h"
#include "TooltipInfo.h"
#include "UObject.h"

struct FItemInfo;
struct ItemPacketData;

class KWINDOW_API KtItem : public UObject {
    DECLARE_CLASS(KtItem, UObject, 0, KWindow)
public:
    enum : INT { NameSize = KtItemInfo::NameSize, IconSize = KtItemInfo::IconSize,
                 DescriptionSize = KtItemInfo::DescriptionSize, TextureCount = KtItemInfo::TextureCount };

    KtItem();
    explicit KtItem(const KtItemInfo& info);
    explicit KtItem(const FItemInfo& info);
    explicit KtItem(const ItemPacketData& packet);
    ~KtItem() override;

    // Clears, then takes every field of the record (the icon index excepted), textures included.
    virtual void Init(const KtItemInfo& info);
    // The engine's Destroy, then the keep flag goes.
    void Destroy() override;

    // Every field to its cleared value (Disabled is kept); answers 0.
    INT Clear();
    // Clears, then copies the other item (Count and IsToggleSkill stay cleared).
    void CopyItem(const KtItem& other);
    // Rebuilds FullName ("+<enchant>" for enchanted items other than sub types 7, 13 and 14,
    // the name, "-" and the additional name) and answers it.
    const TCHAR* GetEnchantedName();

    UTexture* GetIconTexture() const { return Textures[0]; }
    UTexture* GetIconTextureEx(INT n) const { return (n >= 1 && n <= 4) ? Textures[n] : nullptr; }
    UTexture* GetForeTexture() const { return Textures[5]; }
    // The text, or null when it is empty.
    const TCHAR* GetName() const { return TextOrNull(Name); }
    const TCHAR* GetAdditionalName() const { return TextOrNull(AdditionalName); }
    const TCHAR* GetDescription() const { return TextOrNull(Description); }
    const TCHAR* GetDragSrcName() const { return TextOrNull(DragSrcName); }
    const TCHAR* GetMacroCommand() const { return TextOrNull(MacroCommand); }
    INT GetDragSrcReserved() const { return DragSrcReserved; }

    void SetSelected() { Selected = 1; }
    void ClearSelected() { Selected = 0; }
    INT IsSelected() const { return Selected; }
    // Consume types 1, 2 and 3 carry a count that quick slots copy.
    UBOOL HasItemCount() const { return ConsumeType >= 1 && ConsumeType <= 3; }
    INT GetConfirmSystemMsgID() const { return PopMsgNum; }
    INT IsToggleSkill() const { return m_bToggleSkill; }
    // For a skill (sub type 2), asks the skill data whether it is a toggle skill.
    void ResetIsToggleSkill();
    // Fills the script structure; answers AllItemCount.
    INT ToFItemInfo(FItemInfo& out) const;

    TooltipInfo& GetTooltipInfo() { return m_Tooltip; }
    const TooltipInfo& GetTooltipInfo() const { return m_Tooltip; }

    UTexture* Textures[TextureCount] = {};
    TCHAR Name[NameSize] = {};
    TCHAR AdditionalName[NameSize] = {};
    TCHAR IconName[IconSize] = {};
    TCHAR IconNameEx1[IconSize] = {};
    TCHAR IconNameEx2[IconSize] = {};
    TCHAR IconNameEx3[IconSize] = {};
    TCHAR IconNameEx4[IconSize] = {};
    TCHAR ForeTexture[IconSize] = {};
    TCHAR Description[DescriptionSize] = {};
    TCHAR FullName[NameSize] = {};
    TCHAR DragSrcName[IconSize] = {};
    INT DragSrcReserved = 0;
    TCHAR MacroCommand[IconSize] = {};
    INT ItemType = -1;
    INT ItemSubType = -1;
    INT ServerID = 0;
    INT ClassID = 0;
    INT Level = -1;
    INT ItemNum = 0;
    INT Price = 0;
    INT SlotBitType = 0;
    INT Weight = 0;
    INT MaterialType = -1;
    INT WeaponType = -1;
    INT Reserved = -1;
    INT Enchanted = 0;
    _WORD siBlessed = 0;
    INT ConsumeType = 0;
    INT Equipped = 0;
    SQWORD Count = 0;
    INT Selected = 0;
    INT Durability = 0;
    INT CrystalType = 0;
    INT RandomDamage = 0, Critical = 0, HitModify = 0, AttackSpeed = 0, MpConsume = 0;
    INT ArmorType = -1;
    INT AvoidModify = 0;
    INT Damaged = 0;
    INT PhysicalDamage = 0, MagicalDamage = 0, PhysicalDefense = 0, MagicalDefense = 0, ShieldDefense = 0,
        ShieldDefenseRate = 0;
    INT Arrow = 0;
    INT Recipe = 0;
    INT MpBonus = 0;
    INT SoulshotCount = 0, SpiritshotCount = 0;
    INT DefaultPrice = 0;
    INT PopMsgNum = 0;
    INT BodyPart = -1;
    INT RefineryOp1 = -1, RefineryOp2 = -1;
    INT CurrentDurability = -1;
    INT Lock = 0;
    INT AllItemCount = 0;
    INT ReuseDelayShareGroupID = -1;
    INT ShowCount = 0;
    INT Disabled = 0;
    INT m_bToggleSkill = 0;

private:
    static const TCHAR* TextOrNull(const TCHAR* text) { return text[0] ? text : nullptr; }
    TooltipInfo m_Tooltip;
};
