// One entry of an item grid: an inventory item, a skill, a macro, a recipe or anything else a
// cell shows as an icon. It keeps the fields of a KtItemInfo record (names, icon names,
// description, drag source, game numbers, flags, textures), its shown name and count, and its
// cached tooltip. Items come from a KtItemInfo record, from the
// scripts' FItemInfo, from the server's ItemPacketData with the static item table, or as a copy
// of another item. Items are engine objects made with ConstructObjectWith in the transient
// package; their owner deletes them.
#pragma once

#include "KtItemInfo.h"
#include "TooltipInfo.h"
#include "UObject.h"

struct FItemInfo;
struct ItemPacketData;
class KtWnd;

class KWINDOW_API KtItem : public UObject, public KtItemInfo {
    DECLARE_CLASS(KtItem, UObject, 0, KWindow)
public:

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

    // What a cell draws of the item (selection, count, disabled and locked marks, icon and fore
    // texture) changes through these setters, or through Init, Clear, CopyItem, LoadIconTex and
    // ResetIsToggleSkill: each marks the window that shows the item (SetPaintOwner) for the
    // paint cache, which replays that window's recording while it is not marked. Direct writes
    // to those fields are for items that no window shows yet.
    void SetSelected() { SetDrawn(Selected, 1); }
    void ClearSelected() { SetDrawn(Selected, 0); }
    void SetItemNum(INT count) { SetDrawn(ItemNum, count); }
    void SetShowCount(INT show) { SetDrawn(ShowCount, show); }
    void SetDisabled(INT disabled) { SetDrawn(Disabled, disabled); }
    void SetLock(INT lock) { SetDrawn(Lock, lock); }
    void SetIconTexture(UTexture* texture) { SetDrawn(Textures[0], texture); }
    void SetForeTexture(UTexture* texture) { SetDrawn(Textures[5], texture); }
    // Loads the icon and fore textures as the record does (KtItemInfo::LoadIconTex).
    void LoadIconTex(INT useBlackDefault);
    // The window whose paint draws this item (its grid, slot or icon table), or null. The owner
    // sets it when it takes the item and lets go of it before the item outlives it.
    void SetPaintOwner(KtWnd* owner) { m_pPaintOwner = owner; }
    KtWnd* GetPaintOwner() const { return m_pPaintOwner; }
    // Marks the owner after a change of what it draws of the item.
    void NotePaintChange() const;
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

    // The item's own fields besides those of its record: the name as shown, the stack count, the
    // selection and the toggle-skill flag. Its record's fields are cleared by Clear to the item's
    // values (the refinery options and the current durability -1, not the record's 0).
    TCHAR FullName[NameSize] = {};
    SQWORD Count = 0;
    INT Selected = 0;
    INT m_bToggleSkill = 0;

private:
    static const TCHAR* TextOrNull(const TCHAR* text) { return text[0] ? text : nullptr; }
    template <class T> void SetDrawn(T& field, T value) {
        if (field == value) return;
        field = value;
        NotePaintChange();
    }
    TooltipInfo m_Tooltip;
    KtWnd* m_pPaintOwner = nullptr;
};
