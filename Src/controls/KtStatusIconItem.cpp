/*
 * Carries an icon's data between the script structure and the item. Filling it takes the
 * structure's values first and then lets the skill data for the id and level replace the texts;
 * reading it back returns the item's present state. Cell is not set here: the control's layout
 * does that from CellSize.
 */
#include "KtStatusIconItem.h"

#include "FQxGameData.h"
#include "KConsoleServices.h"
#include "KtObject.h"
#include "ScriptStructs.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtStatusIconItem)

void KtStatusIconItem::CopyStatusIconInfo(const FStatusIconInfo& info) {
    guard(KtStatusIconItem::CopyStatusIconInfo);
    KtCopyItemText(Name, *info.Name);
    KtCopyItemText(IconName, *info.IconName);
    KtCopyItemText(Description, *info.Description);
    Textures[0] = info.IconName.IsEmpty() ? nullptr : KtObject::LoadTexture(info.IconName, 1);
    FrameTexture = info.BackTexture.IsEmpty() ? nullptr : KtObject::LoadTexture(info.BackTexture, 1);
    Level = info.Level;
    ClassID = info.ID;
    RemainTime = info.Reserved;
    // Both start equal; afterwards the control's countdown lowers RemainTime and derives Reserved
    // from it.
    Reserved = info.Reserved;
    IconSize = info.Size;
    // Needs FrameTexture from above: size 24 gives a cell of 26 with a frame and 24 without.
    CellSize = info.Size + (FrameTexture ? 2 : 0);
    Shown = info.ShowTooltip;
    CenteredDigits = info.Value1;
    ExtraFlag = info.Value2;
    Debuff = KConsoleServices::IsDeBuff(info.ID, info.Level) ? 1 : 0;
    // An enchanted skill record names its enchantment: that is the additional name.
    if (GQxGameData)
        if (const FQxMagicSkillData* skill = GQxGameData->GetMSData(info.ID, info.Level))
            if (skill->IsEnchant && !skill->EnchantName.IsEmpty()) KtCopyItemText(AdditionalName, *skill->EnchantName);
    // Comes after the copy from the structure, so the skill's own name wins and a null keeps the
    // given one.
    if (const TCHAR* name = KConsoleServices::GetMSName(info.ID, info.Level)) KtCopyItemText(Name, name);
    if (const TCHAR* description = KConsoleServices::GetMSItemDescription(info.ID, info.Level))
        KtCopyItemText(Description, description);
    NotePaintChange();
    unguard;
}

void KtStatusIconItem::GetStatusIconInfo(FStatusIconInfo& out) const {
    out.Name = Name;
    out.IconName = IconName;
    out.Description = Description;
    if (FrameTexture) out.BackTexture = FrameTexture->GetName();  // the object name, without its package
    out.Size = IconSize;
    // Gives the seconds left now, not those the icon started with.
    out.Reserved = RemainTime;
    out.ID = ClassID;
    out.Level = Level;
    out.ShowTooltip = Shown != 0;
    out.Value1 = CenteredDigits != 0;
    out.Value2 = ExtraFlag != 0;
    out.IsDebuff = Debuff != 0;
}

void KtStatusIconItem::SetIconSize(INT size) {
    IconSize = size;
    CellSize = size + (FrameTexture ? 2 : 0);
}
