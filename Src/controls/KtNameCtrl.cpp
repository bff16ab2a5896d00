/*
 * Shows one line of text, either a plain name or an item name with its additions, and shortens it
 * to the control's width. SetNameData stores the values and prepares the tooltip at once; painting
 * later picks DrawName or DrawItemName by the stored kind. Both measure the text anew and record
 * what was drawn and how much width was saved. OnPostPaint draws the prepared tooltip, and
 * AddPaintKey gives the paint cache the values the two kinds depend on.
 */
#include "KtNameCtrl.h"

#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtGDevice.h"
#include "KtItem.h"
#include "KtSize.h"
#include "KtTooltip.h"
#include "KtTooltipManager.h"
#include "KtWndPaintKey.h"
#include "QxParamStack.h"
#include "UNameCtrlHandle.h"

IMPLEMENT_CLASS(KtNameCtrl)

UClass* KtNameCtrl::GetScriptHandleClass() { return UNameCtrlHandle::StaticClass(); }

namespace {

KtTooltipManager* TooltipManager() {
    KConsoleServices* console = KConsoleServices::Get();
    return console ? console->GetTooltipManager() : nullptr;
}

}  // namespace

void KtNameCtrl::SetNameData(const TCHAR* text, INT kind, INT alignment, DWORD colour) {
    guard(KtNameCtrl::SetNameData);
    m_Tooltip.Clear();
    m_nKind = kind;
    m_nAlignment = alignment;
    m_strText = text ? text : TEXT("");
    m_dwColor = colour;
    NotePaintChange();
    if (KtTooltipManager* manager = TooltipManager()) manager->MakeTooltipInfo(m_strText, &m_Tooltip, 0);
    unguard;
}

void KtNameCtrl::SetNameData(QxParamStack& values, INT kind, INT alignment) {
    guard(KtNameCtrl::SetNameData);
    m_nKind = kind;
    m_nAlignment = alignment;
    // Values are taken off the stack one after another, so the order of these reads is fixed:
    // text, class id, item type, enchant, grade, stack. The five numbers are read only for an
    // item.
    const TCHAR* text = values.TopString();
    m_strText = text ? text : TEXT("");
    NotePaintChange();
    if (kind == KIND_Plain) {
        m_Tooltip.Clear();
        if (KtTooltipManager* manager = TooltipManager()) manager->MakeTooltipInfo(m_strText, &m_Tooltip, 0);
    } else if (kind == KIND_Item) {
        m_nClassID = values.TopInt();
        m_nItemType = values.TopInt();
        m_nEnchant = values.TopInt();
        m_nGrade = values.TopInt();
        m_nStack = values.TopInt();
        NotePaintChange();
        // This item exists only to carry the values into MakeTooltipInfo and is deleted right
        // after; the control keeps the tooltip, not the item.
        KtItem* item = ConstructObjectWith<KtItem>();
        KtCopyItemText(item->Name, *m_strText);
        item->ClassID = m_nClassID;
        item->ItemType = m_nItemType;
        item->Enchanted = m_nEnchant;
        item->CrystalType = m_nGrade;
        item->ItemNum = m_nStack;
        m_Tooltip.Clear();
        if (KtTooltipManager* manager = TooltipManager()) manager->MakeTooltipInfo(item, TEXT("Inventory"), &m_Tooltip);
        delete item;
    }
    unguard;
}

INT KtNameCtrl::Width(const FString& text) {
    KtSize size;
    KtGDevice::GetTextSize(size, *text);
    return size.width;
}

INT KtNameCtrl::Shorten(FString& text, INT excess) {
    const INT full = Width(text);
    const INT dots = Width(TEXT(".."));
    FString rest = text;
    INT restWidth = full;
    // Drops characters from the end until the saving, dots included, exceeds the excess. With a
    // text 100 wide, dots of 6 and an excess of 10, the rest must be narrower than 84.
    while (rest.Len() > 0 && full - dots - restWidth <= excess) {
        rest = rest.Left(rest.Len() - 1);
        restWidth = Width(rest);
    }
    text = rest + TEXT("..");
    // Tells the caller how far the following parts may move left. For a very short text the dots
    // can be wider than what was cut, and the answer is then 0.
    const INT saved = full - dots - restWidth;
    return saved > 0 ? saved : 0;
}

INT KtNameCtrl::OnPaint(KtGDevice* device) {
    guard(KtNameCtrl::OnPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    if (m_nKind == KIND_Plain) DrawName(device);
    else if (m_nKind == KIND_Item) DrawItemName(device);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

UBOOL KtNameCtrl::AddPaintKey(KtWndPaintKey& key) const {
    key.Add((QWORD)(DWORD)m_nKind << 32 | (DWORD)m_nAlignment);
    key.AddText(m_strText);
    if (m_nKind == KIND_Plain) {
        // Only the plain kind is drawn in the given colour; item names use fixed ones.
        key.Add(m_dwColor);
    } else if (m_nKind == KIND_Item) {
        key.Add((QWORD)(DWORD)m_nEnchant << 32 | (DWORD)m_nItemType);
        key.Add((QWORD)(DWORD)m_nStack << 32 | (DWORD)m_bShowStack);
        // The additional name and the grade's word are read from the game's tables each time.
        key.ReadsOutside();
        // The looked-up words join the key instead of their ids, so a change in the tables shows
        // up as well.
        key.AddText(KConsoleServices::HasItemAdditionalName(m_nClassID) ? KConsoleServices::GetItemAdditionalName(m_nClassID)
                                                                         : nullptr);
        key.AddText(m_nGrade < 5 ? KConsoleServices::GetItemGradeString(m_nGrade) : nullptr);
    }
    return 1;
}

void KtNameCtrl::DrawName(KtGDevice* device) {
    FString text = m_strText;
    const INT excess = appTrunc(Width(text) - m_rect.width);
    m_nSaved = excess > 0 ? Shorten(text, excess) : 0;
    m_strDrawnMain = text;
    // Any other alignment draws nothing, though the drawn text and the saving are still recorded.
    if (m_nAlignment == ALIGN_Left) {
        device->DrawTextW(0, 0, m_dwColor, *text);
    } else if (m_nAlignment == ALIGN_Center) {
        // In a control 100 wide, a text of 40 starts at 30.
        device->DrawTextW(appTrunc(m_rect.width * 0.5f - Width(text) / 2), 0, m_dwColor, *text);
    }
}

void KtNameCtrl::DrawItemName(KtGDevice* device) {
    // The enchant prefix appears only for item types 0 to 3 and a positive value, as in "+7 "
    // before the name.
    FString main = (m_nEnchant > 0 && m_nItemType >= 0 && m_nItemType <= 3)
                       ? FString::Printf(TEXT("+%d %s"), m_nEnchant, *m_strText)
                       : m_strText;
    // Running right edges: w1 ends the main name, n the additional name, g the grade mark and
    // total the count. A missing part adds nothing, so the next one closes up.
    const INT w1 = Width(main);
    FString additional;
    if (KConsoleServices::HasItemAdditionalName(m_nClassID)) additional = KConsoleServices::GetItemAdditionalName(m_nClassID);
    const INT n = additional.IsEmpty() ? w1 : w1 + 2 + Width(additional);
    FString grade;
    if (m_nGrade < 5)
        if (const TCHAR* word = KConsoleServices::GetItemGradeString(m_nGrade)) grade = FString::Printf(TEXT("`%s`"), word);
    const INT g = grade.IsEmpty() ? n : n + GradeMarkWidth;
    FString count;
    if (m_bShowStack && m_nStack > 0) count = FString::Printf(TEXT("x%d"), m_nStack);
    const INT total = count.IsEmpty() ? g : g + 2 + Width(count);
    const INT excess = total - appTrunc(m_rect.width);
    // Only the main name is shortened; the additions keep their full width.
    const INT s = excess > 0 ? Shorten(main, excess) : 0;
    m_nSaved = s;
    m_strDrawnMain = main;
    device->DrawTextW(0, 0, COLOR_Text, *main);
    // The edges were measured before shortening, so the saving is taken off each position: with w1
    // 60 and 14 saved, the additional name starts at 48.
    if (!additional.IsEmpty()) device->DrawTextW(w1 - s + 2, 0, COLOR_Additional, *additional);
    if (!grade.IsEmpty()) device->DrawTextW(n - s + 2, 0, COLOR_Text, *grade, 0, 0, 1, 0, 1);
    if (!count.IsEmpty()) device->DrawTextW(g - s + 2, 0, COLOR_Text, *count);
}

INT KtNameCtrl::OnPostPaint(KtGDevice* device) {
    guard(KtNameCtrl::OnPostPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    // Reads the tooltip that SetNameData filled, so nothing is built while painting.
    if (m_bTooltip && m_pTooltip) m_pTooltip->DrawSimpleTooltip(device, m_Tooltip, 0, 0, m_rect);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
