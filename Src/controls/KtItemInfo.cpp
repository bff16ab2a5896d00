/*
 * Fills an item record from the script structure and resolves its icon textures. Set copies names
 * and numbers only, so LoadIconTex has to follow it before the textures match the new names.
 * Loading tries the refined weapon icon, then the name chosen by GetIconName, then optionally the
 * black texture.
 */
#include "KtItemInfo.h"

#include "FQxGameData.h"
#include "KtObject.h"
#include "ScriptStructs.h"

void KtCopyItemText(TCHAR* field, INT capacity, const TCHAR* src) {
    // A null source empties the field instead of leaving the old text in it.
    appStrncpy(field, src ? src : TEXT(""), capacity);
}

void KtItemInfo::Set(const FItemInfo& info) {
    KtCopyItemFields(*this, info);
    DragSrcReserved = info.DragSrcReserved;
    IconIndex = info.IconIndex;
    Equipped = info.Equipped;
    Recipe = info.Recipe;
    Arrow = info.Arrow;
    ShowCount = info.ShowCount;
    Disabled = info.Disabled;
    Lock = info.Lock;
    // The reset keeps a record that is filled twice from carrying its earlier group along.
    ReuseDelayShareGroupID = -1;
}

FString& KtItemInfo::GetIconName(FString& out) const {
    switch (IconIndex) {
    case 1: out = IconNameEx1; break;
    case 2: out = IconNameEx2; break;
    case 3: out = IconNameEx3; break;
    case 4: out = IconNameEx4; break;
    default: out = IconName; break;
    }
    return out;
}

void KtItemInfo::LoadIconTex(INT useBlackDefault) {
    guard(KtItemInfo::LoadIconTex);
    // Clearing first makes the null tests below work as the fallback chain and drops icons of an
    // earlier load. Textures 1 to 4 are left alone.
    Textures[0] = nullptr;
    Textures[5] = nullptr;
    // Either option at 1 or more marks a refined item; both 0 and -1 mean none.
    if ((RefineryOp1 > 0 || RefineryOp2 >= 1) && GQxGameData) {
        const GameDataItemRecord* record = GQxGameData->GetItemRecord(ClassID);
        // The refined icons are the record's five words from 147 on; an icon index outside them
        // names no refined icon, and the item falls back to its own icon name below.
        constexpr INT refinedCount = (INT)(sizeof(record->RefinedIconName) / sizeof(record->RefinedIconName[0]));
        if (record && record->Kind == GameDataItemRecord::KIND_Weapon && IconIndex >= 0 && IconIndex < refinedCount &&
            !record->RefinedIconName[IconIndex].IsEmpty())
            Textures[0] = KtObject::LoadTexture(record->RefinedIconName[IconIndex], 1);
    }
    if (!Textures[0]) {
        FString name;
        GetIconName(name);
        if (!name.IsEmpty()) Textures[0] = KtObject::LoadTexture(name, 1);
    }
    if (!Textures[0] && useBlackDefault) Textures[0] = KtObject::LoadTexture(TEXT("Default.BlackTexture"), 1);
    // The fore texture has no black fallback: without a name it stays null.
    if (ForeTexture[0]) Textures[5] = KtObject::LoadTexture(ForeTexture, 1);
    unguard;
}
