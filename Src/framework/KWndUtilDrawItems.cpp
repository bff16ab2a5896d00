// Draw-item lists: conversion from and to the scripts' items, layout, drawing and the live
// conditions of text items.
#include "KWndUtil.h"

#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "KConsoleServices.h"
#include "KtDrawItem.h"
#include "KtGDevice.h"
#include "KtInventoryManager.h"
#include "KtParam.h"
#include "KtRect.h"
#include "KtSize.h"
#include "ScriptStructs.h"
#include "UMaterial.h"

namespace {

// A grade mark is drawn as its icon and takes 12 x 12 pixels.
constexpr INT GradeMarkSize = 12;
// The item sets of the game data have three lists of class ids (0 to 2).
constexpr INT LastItemSetList = 2;

// The text a text item shows: the system string its option names (1 or more), else its own
// text; "\n" escapes become line breaks.
FString ShownText(const KtDrawItem& item) {
    FString text = item.m_strText;
    if (item.m_nTextOption >= 1) {
        const TCHAR* system = GQxGameData ? GQxGameData->GetSystemString(item.m_nTextOption) : nullptr;
        text = system ? FString(system) : FString();
    }
    FString shown;
    KConsoleServices::GetNewLineString(*text, shown);
    return shown;
}

// Measures a text item as the list lays it out: wrapped within width (when it may wrap and the
// list has a width), else on its own lines.
KtSize MeasureText(const KtDrawItem& item, const FString& text, INT widest, INT width) {
    KtSize size;
    if (KConsoleServices::IsGradeString(text)) {
        size.width = size.height = GradeMarkSize;
    } else if (!item.m_bNoWrap && widest >= 1) {
        KtGDevice::GetTextSize(size, *text, width, 0, 1, 0, 0, 0);
    } else {
        KtGDevice::GetTextSize(size, *text);
    }
    return size;
}

// The player's worn and carried items, as the live conditions read them from the console's
// inventory manager; without one (no console, or before the interface runs) nothing is worn and
// every count is 0.
struct FPlayerItems {
    static UBOOL IsWorn(INT serverID) {
        const KtInventoryManager* items = KConsoleServices::ModuleInventoryManager();
        return items && items->FindEquipItem(serverID) != -1;
    }
    // The enchant value of the first worn item of the class; -1 when none is worn.
    static INT WornEnchant(INT classID) {
        const KtInventoryManager* items = KConsoleServices::ModuleInventoryManager();
        ItemPacketData item;
        if (!items || !items->GetEquipItem(items->FindEquipItemByClassID(classID), item)) return -1;
        return item.Enchanted;
    }
    static INT Count(INT classID) {
        const KtInventoryManager* items = KConsoleServices::ModuleInventoryManager();
        return items ? items->GetItemCount(classID) : 0;
    }
};

// A colour text "red,green,blue": used only when it has more than two parts.
UBOOL ParseColor(const FString& text, DWORD& out) {
    TArray<FString> parts;
    FString rest = text, left, right;
    while (rest.Split(u",", &left, &right)) {
        parts.AddItem(left);
        rest = right;
    }
    parts.AddItem(rest);
    if (parts.Num() <= 2) return 0;
    out = 0xFF000000u + (DWORD)appAtoi(*parts(0)) * 65536u + (DWORD)appAtoi(*parts(1)) * 256u + (DWORD)appAtoi(*parts(2));
    return 1;
}

// Every class id of the set's list (ids separated by ",") is worn with at least that enchant
// value (-1: worn at all). An empty list holds.
UBOOL ListWorn(INT setID, INT list, INT minimumEnchant) {
    const FString ids = GQxGameData ? GQxGameData->GetItemSetListID(setID, list) : FString();
    FString rest = ids, left, right;
    for (;;) {
        const UBOOL more = rest.Split(u",", &left, &right);
        const FString id = more ? left : rest;
        if (!id.IsEmpty() && FPlayerItems::WornEnchant(appAtoi(*id)) < minimumEnchant) return 0;
        if (!more) return 1;
        rest = right;
    }
}

// The conditions that choose between a normal and an enabled colour; each answers whether the
// enabled colour applies, or leaves the item alone when a key it needs is missing.
enum EColorRule { RULE_Equip, RULE_SetEffect, RULE_EnchantEffect };

void ApplyColorRule(KtDrawItem& item, const KtParam& param, EColorRule rule) {
    INT serverID = 0, classID = 0, effectID = 0;
    FString normal, enable;
    if (!param.GetValue(u"ServerID", serverID)) return;
    if (!param.GetValue(rule == RULE_Equip ? u"EquipID" : u"ClassID", classID)) return;
    if (rule == RULE_SetEffect && !param.GetValue(u"EffectID", effectID)) return;
    if (!param.GetValue(u"NormalColor", normal) || !param.GetValue(u"EnableColor", enable)) return;

    UBOOL enabled = 0;
    switch (rule) {
    case RULE_Equip:
        enabled = FPlayerItems::IsWorn(serverID) && FPlayerItems::WornEnchant(classID) >= 0;
        break;
    case RULE_SetEffect: {
        // The effect id comes from a script's text: the set has no lists after the last one, so
        // the walk stops there instead of counting up to any number the text names.
        enabled = FPlayerItems::IsWorn(serverID);
        const INT last = Min(effectID, LastItemSetList);
        for (INT list = 0; enabled && list <= last; ++list) enabled = ListWorn(classID, list, 0);
        break;
    }
    case RULE_EnchantEffect: {
        const INT count = GQxGameData ? GQxGameData->GetItemSetEnchantCount(classID) : 0;
        enabled = count >= 1 && FPlayerItems::IsWorn(serverID);
        for (INT list = 0; enabled && list <= LastItemSetList; ++list) enabled = ListWorn(classID, list, count);
        break;
    }
    }
    DWORD color = 0;
    if (ParseColor(enabled ? enable : normal, color)) item.m_dwColor = color;
}

} // namespace

void KWndUtil::DrawInfoToKtDrawItem(const FDrawItemInfo& info, KtDrawItem* out) {
    guard(KWndUtil::DrawInfoToKtDrawItem);
    if (!out) return;
    out->m_nKind = info.eType;
    out->m_nOffsetX = info.OffsetX;
    out->m_nOffsetY = info.OffsetY;
    out->m_bNewLine = info.bLineBreak ? 1 : 0;
    out->m_strParam = info.Param;
    switch (info.eType) {
    case KtDrawItem::KIND_Gap:
        out->m_nGapHeight = info.BlankHeight;
        break;
    case KtDrawItem::KIND_Text:
        out->m_nTextOption = info.SysStringID;
        out->m_strText = info.Text;
        if (info.TextColor.DWColor() != 0) out->m_dwColor = info.TextColor.DWColor();
        out->m_bNoWrap = info.bOneLine ? 1 : 0;
        break;
    case KtDrawItem::KIND_Texture:
        out->m_nWidth = info.Width;
        out->m_nHeight = info.Height;
        out->m_nTexelWidth = info.UL < 1 ? info.Width : info.UL;
        out->m_nTexelHeight = info.VL < 1 ? info.Height : info.VL;
        if (!info.Texture.IsEmpty()) {
            out->m_strTextureName = info.Texture;
            out->m_pTexture = KtObject::LoadTexture(info.Texture);
        }
        break;
    default:
        break;
    }
    unguard;
}

void KWndUtil::KtDrawItemToDrawInfo(const KtDrawItem* item, FDrawItemInfo& out) {
    if (!item) return;
    out.eType = (BYTE)item->m_nKind;
    out.OffsetX = item->m_nOffsetX;
    out.OffsetY = item->m_nOffsetY;
    out.bLineBreak = item->m_bNewLine ? 1 : 0;
    out.Param = item->m_strParam;
    switch (item->m_nKind) {
    case KtDrawItem::KIND_Gap:
        out.BlankHeight = item->m_nGapHeight;
        break;
    case KtDrawItem::KIND_Text:
        out.SysStringID = item->m_nTextOption;
        out.Text = item->m_strText;
        out.TextColor = FColor(item->m_dwColor);
        out.bOneLine = item->m_bNoWrap ? 1 : 0;
        break;
    case KtDrawItem::KIND_Texture:
        out.Width = item->m_nWidth;
        out.Height = item->m_nHeight;
        if (item->m_nTexelWidth >= 1) out.UL = item->m_nTexelWidth;
        if (item->m_nTexelHeight >= 1) out.VL = item->m_nTexelHeight;
        out.Texture = item->m_strTextureName;
        break;
    default:
        break;
    }
}

void KWndUtil::DeleteDrawItems(TArray<KtDrawItem*>& items) {
    for (INT i = 0; i < items.Num(); ++i) delete items(i);
    items.Empty();
}

void KWndUtil::CalculateDrawItemListRect(const TArray<KtDrawItem*>& items, KtRect* fullSize, KtRect* shortSize,
                                         INT minimumWidth, INT lineCount) {
    guard(KWndUtil::CalculateDrawItemListRect);
    INT x = 0, lineRight = 0, widest = minimumWidth, shortWidest = 0, height = 0, lineHeight = 0, breaks = 0;
    KtRect full, brief;
    for (INT i = 0; i < items.Num(); ++i) {
        const KtDrawItem* item = items(i);
        if (!item) continue;
        if (item->BreaksLine()) {
            ++breaks;
            x = item->m_nOffsetX;
            widest = Max(widest, lineRight);
            shortWidest = Max(shortWidest, lineRight);
            height += lineHeight;
            if (breaks == lineCount) brief = KtRect(0, 0, (FLOAT)Max(shortWidest, 0), (FLOAT)Max(height, 0));
            lineRight = 0;
            lineHeight = 0;
        } else {
            x += item->m_nOffsetX;
            lineRight += item->m_nOffsetX;
        }
        INT itemHeight = 0;
        switch (item->m_nKind) {
        case KtDrawItem::KIND_Gap:
            height += item->m_nGapHeight;
            x = 0;
            lineHeight = 0;
            continue;
        case KtDrawItem::KIND_Text: {
            const KtSize size = MeasureText(*item, ShownText(*item), widest, widest - x);
            x += size.width;
            itemHeight = size.height;
            break;
        }
        case KtDrawItem::KIND_Texture:
            x += item->m_nWidth;
            itemHeight = item->m_nHeight;
            break;
        default:
            continue;
        }
        lineRight = x;
        widest = Max(widest, x);
        shortWidest = Max(shortWidest, x);
        lineHeight = Max(lineHeight, itemHeight + item->m_nOffsetY);
    }
    widest = Max(widest, lineRight);
    shortWidest = Max(shortWidest, lineRight);
    height += lineHeight;
    full = KtRect(0, 0, (FLOAT)Max(widest, 0), (FLOAT)Max(height, 0));
    if (++breaks <= lineCount) brief = KtRect(0, 0, (FLOAT)Max(shortWidest, 0), full.height);
    if (fullSize) {
        fullSize->width = full.width;
        fullSize->height = full.height;
    }
    if (shortSize) {
        shortSize->width = brief.width;
        shortSize->height = brief.height;
    }
    unguard;
}

void KWndUtil::DrawItemList(KtGDevice* device, const TArray<KtDrawItem*>& items, INT x0, INT y0, INT maximumWidth,
                            INT lineCount) {
    guard(KWndUtil::DrawItemList);
    if (!device) return;
    INT x = x0, y = y0, widest = maximumWidth, lineWidth = 0, lineHeight = 0, breaks = 0;
    for (INT i = 0; i < items.Num(); ++i) {
        KtDrawItem* item = items(i);
        if (!item) continue;
        if (item->BreaksLine()) {
            ++breaks;
            if (lineCount > 0 && breaks == lineCount) break;
            x = x0 + item->m_nOffsetX;
            y += lineHeight;
            widest = Max(widest, lineWidth);
            lineWidth = 0;
            lineHeight = 0;
        } else {
            x += item->m_nOffsetX;
            lineWidth += item->m_nOffsetX;
        }
        INT itemHeight = 0;
        switch (item->m_nKind) {
        case KtDrawItem::KIND_Gap:
            lineHeight = 0;
            x = x0;
            y += item->m_nGapHeight;
            continue;
        case KtDrawItem::KIND_Text: {
            DrawItemApplyCondition(item);
            const FString text = ShownText(*item);
            const INT textY = y + item->m_nOffsetY;
            const INT width = widest - (x - x0);
            if (KConsoleServices::IsGradeString(text))
                device->DrawTextW(x, textY, item->m_dwColor, *text, 0, 0, 1, 0, 1);
            else if (!item->m_bNoWrap && widest >= 1)
                device->DrawTextW(x, textY, item->m_dwColor, *text, width, 0, 1);
            else
                device->DrawTextW(x, textY, item->m_dwColor, *text);
            const KtSize size = MeasureText(*item, text, widest, width);
            x += size.width;
            itemHeight = size.height;
            break;
        }
        case KtDrawItem::KIND_Texture:
            item->DrawTexture(device, x, y + item->m_nOffsetY);
            x += item->m_nWidth;
            itemHeight = item->m_nHeight;
            break;
        default:
            continue;
        }
        lineWidth = x - x0;
        widest = Max(widest, lineWidth);
        lineHeight = Max(lineHeight, itemHeight + item->m_nOffsetY);
    }
    unguard;
}

void KWndUtil::DrawItemApplyCondition(KtDrawItem* item) {
    guard(KWndUtil::DrawItemApplyCondition);
    if (!item || item->m_strParam.IsEmpty()) return;
    const KtParam param(item->m_strParam);
    FString type;
    if (!param.GetValue(u"Type", type)) return;
    if (type.Equals(u"RemainTime")) {
        INT seconds = 0;
        if (param.GetValue(u"Value", seconds)) item->m_strText = MakeTimeStr((DWORD)seconds);
    } else if (type.Equals(u"Equip")) {
        ApplyColorRule(*item, param, RULE_Equip);
    } else if (type.Equals(u"SetEffect")) {
        ApplyColorRule(*item, param, RULE_SetEffect);
    } else if (type.Equals(u"EnchantEffect")) {
        ApplyColorRule(*item, param, RULE_EnchantEffect);
    } else if (type.Equals(u"InventoryCount")) {
        INT classID = 0;
        if (param.GetValue(u"ClassID", classID)) item->m_strText = FString::Printf(u"%d", FPlayerItems::Count(classID));
    }
    unguard;
}
