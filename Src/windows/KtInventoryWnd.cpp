#include "KtInventoryWnd.h"

#include "AdoptChildWindow.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KWndUtil.h"
#include "KtButton.h"
#include "KtEquipItemWnd.h"
#include "KtFrameCtrl.h"
#include "KtGDevice.h"
#include "KtInvenItemWnd.h"
#include "KtInvenWeightWnd.h"
#include "KtInventoryOrderFile.h"
#include "KtItem.h"
#include "KtSize.h"
#include "KtTabControl.h"
#include "KtTextBox.h"
#include "UMaterial.h"
#include "User.h"

#include <functional>

IMPLEMENT_CLASS(KtInventoryWnd)

namespace {
enum : DWORD { StyleTooltip = KWS_VISIBLE | KWS_TOOLTIP };
enum : INT { SYS_FirstTab = 2, SYS_SecondTab = 118, SYS_Trash = 890, SYS_Crystallize = 891 };
enum : DWORD { CountColour = 0xFFB09B79 };

const User* Player() {
    KConsoleServices* console = KConsoleServices::Get();
    return console ? console->GetPlayerInfo() : nullptr;
}

}  // namespace

KtInventoryWnd::KtInventoryWnd() : m_TrashRect(208, 351, 34.f, 34.f), m_CrystallizeRect(14, 351, 34.f, 34.f) {
    SetWindowName(u"InventoryWnd");
}

INT KtInventoryWnd::OnCreate() {
    guard(KtInventoryWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackground = KtObject::LoadTexture(u"QxUI_Tz3.InventoryWnd.Inventory_Back", 1);
    m_pAdenaIcon = KtObject::LoadTexture(u"QxUI.WindowIcon.WindowIconAdena", 1);
    m_pWeightIcon = KtObject::LoadTexture(u"QxUI.WindowIcon.Weight", 1);
    MakeChildren();
    return 1;
    unguard;
}

void KtInventoryWnd::MakeChildren() {
    // The children in the order they are made: each row makes, places and registers one.
    struct Child {
        std::function<KtWnd*()> Make;
        INT X, Y, W, H;
        DWORD Style;
        std::function<void(KtWnd*)> Keep;
    };
    const Child children[] = {
        {[] { return KtFrameCtrl::Make(1, 0, 0); }, 0, 0, Width, 20, KWS_VISIBLE,
         [this](KtWnd* w) {
             m_pTitle = static_cast<KtFrameCtrl*>(w);
             m_pTitle->SetControlID(TitleFrameID);
         }},
        {[] { return ConstructObjectWith<KtEquipItemWnd>(32); }, 8, 31, 240, 122, StyleTooltip,
         [this](KtWnd* w) { m_pEquip = static_cast<KtEquipItemWnd*>(w); }},
        {[] { return ConstructObjectWith<KtInvenItemWnd>(6, 4, 32, 5, 3); }, 9, 189, 236, 139, StyleTooltip,
         [this](KtWnd* w) { m_pFirstGrid = static_cast<KtInvenItemWnd*>(w); }},
        {[] { return ConstructObjectWith<KtInvenItemWnd>(6, 4, 32, 5, 3); }, 9, 189, 236, 139, StyleTooltip,
         [this](KtWnd* w) { m_pSecondGrid = static_cast<KtInvenItemWnd*>(w); }},
        {[] { return ConstructObject<KtTabControl>(); }, 12, 159, 189, 23, KWS_VISIBLE,
         [this](KtWnd* w) {
             m_pTab = static_cast<KtTabControl*>(w);
             m_pTab->SetControlID(TabControlID);
         }},
        {[] { return ConstructObject<KtInvenWeightWnd>(); }, 117, 372, 85, 12, StyleTooltip,
         [this](KtWnd* w) { m_pWeightBar = static_cast<KtInvenWeightWnd*>(w); }},
        {[] { return KtButton::Make(u"QxUI_Tz3.InventoryWnd.Inventory_recipe", u"QxUI_Tz3.InventoryWnd.Inventory_recipe", 0); },
         m_CrystallizeRect.X(), m_CrystallizeRect.Y(), 34, 34, StyleTooltip,
         [this](KtWnd* w) {
             m_pCrystallizeButton = static_cast<KtButton*>(w);
             w->SetTooltipText(SYS_Crystallize);
         }},
        {[] { return KtButton::Make(u"QxUI_Tz3.InventoryWnd.Inventory_trash", u"QxUI_Tz3.InventoryWnd.Inventory_trash", 0); },
         m_TrashRect.X(), m_TrashRect.Y(), 34, 34, StyleTooltip,
         [this](KtWnd* w) {
             m_pTrashButton = static_cast<KtButton*>(w);
             w->HideWindow();
             w->SetTooltipText(SYS_Trash);
         }},
        {[] { return ConstructObject<KtTextBox>(); }, 115, 356, 84, 17, StyleTooltip,
         [this](KtWnd* w) {
             m_pAdenaBox = static_cast<KtTextBox*>(w);
             m_pAdenaBox->SetAlign(3);
         }},
    };
    for (const Child& c : children)
        if (KtWnd* made = AdoptChildWindow(this, c.Make(), c.X, c.Y, c.W, c.H, c.Style)) c.Keep(made);
    if (m_pTab) {
        m_pTab->AddTabControl(SYS_FirstTab, m_pFirstGrid, 94, 23, u"QxUI_Tz3.InventoryWnd.Inventory_tab2",
                              u"QxUI_Tz3.InventoryWnd.Inventory_tab1", 1, -1, 0, 0);
        m_pTab->AddTabControl(SYS_SecondTab, m_pSecondGrid, 94, 23, u"QxUI_Tz3.InventoryWnd.Inventory_tab2",
                              u"QxUI_Tz3.InventoryWnd.Inventory_tab1", 1, -1, 0, 0);
    }
}

INT KtInventoryWnd::OnDestroy() {
    SaveInventoryOrder();
    m_pFirstGrid = m_pSecondGrid = nullptr;
    m_pEquip = nullptr;
    m_pTitle = nullptr;
    m_pTab = nullptr;
    m_pWeightBar = nullptr;
    m_pTrashButton = m_pCrystallizeButton = nullptr;
    m_pAdenaBox = nullptr;
    return KtWnd::OnDestroy();
}

void KtInventoryWnd::ShowWindow() {
    KtWnd::ShowWindow();
    const User* player = Player();
    if (m_pCrystallizeButton) {
        if (player && player->CrystallizeAbility) m_pCrystallizeButton->ShowWindow();
        else m_pCrystallizeButton->HideWindow();
    }
    LoadInventoryOrder();
}

void KtInventoryWnd::HideWindow() {
    KtWnd::HideWindow();
    if (m_pFirstGrid && m_pFirstGrid->GetItemNum() > 0) SaveInventoryOrder();
}

void KtInventoryWnd::Clear() {
    if (m_pEquip) m_pEquip->Clear();
    if (m_pFirstGrid) m_pFirstGrid->Clear();
    if (m_pSecondGrid) m_pSecondGrid->Clear();
}

UBOOL KtInventoryWnd::IsOn(const KtRect& button, const KtRect& window, INT x, INT y) {
    const INT dx = x - (button.X() + window.X()), dy = y - (button.Y() + window.Y());
    return dx >= 0 && dx <= appTrunc(button.width) && dy >= 0 && dy <= appTrunc(button.height);
}

UBOOL KtInventoryWnd::IsOnTrashButton(INT x, INT y) const { return IsOn(m_TrashRect, m_rect, x, y); }
UBOOL KtInventoryWnd::IsOnCrystallizeButton(INT x, INT y) const { return IsOn(m_CrystallizeRect, m_rect, x, y); }

void KtInventoryWnd::SaveInventoryOrder() {
    guard(KtInventoryWnd::SaveInventoryOrder);
    m_Order.Empty();
    if (m_pFirstGrid)
        for (INT i = 0; i < m_pFirstGrid->GetItemNum(); ++i)
            if (KtItem* item = m_pFirstGrid->GetItemAt(i)) m_Order.AddItem(item->ClassID);
    KtInventoryOrderFile::Save(m_strOrderFile, m_Order);
    unguard;
}

void KtInventoryWnd::LoadInventoryOrder() {
    guard(KtInventoryWnd::LoadInventoryOrder);
    if (!Player()) return;
    m_Order.Empty();
    KWndUtil::GetInventoryOrderFileName(m_strOrderFile);
    KtInventoryOrderFile::Load(m_strOrderFile, m_Order);
    unguard;
}

INT KtInventoryWnd::OnPaint(KtGDevice* device) {
    guard(KtInventoryWnd::OnPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    if (m_pBackground) device->DrawTexture(0, 20, Width, 381, 0, 0, Width, 381, m_pBackground, 255, 1);
    if (m_pAdenaBox && m_pFirstGrid) {
        const FString digits = FString::Printf(u"%d", m_pFirstGrid->GetAdenaCount());
        TCHAR cost[64] = {}, words[256] = {};
        KWndUtil::MakeCostString(cost, 64, *digits);
        m_pAdenaBox->SetText(cost);
        TCHAR raw[64] = {};
        KtCopyItemText(raw, 64, *digits);
        KWndUtil::ConvertNumToText(words, 256, raw, 0);
        m_pAdenaBox->SetToolTipText(words);
    }
    if (m_pAdenaIcon) device->DrawTexture(98, 355, 16, 12, 0, 0, 16, 12, m_pAdenaIcon, 255, 1);
    if (m_pWeightIcon) device->DrawTexture(98, 372, 16, 12, 0, 0, 16, 12, m_pWeightIcon, 255, 1);
    FString count;
    if (const User* player = Player()) {
        if (player->CrystallizeAbility && m_pTrashButton && !m_pTrashButton->IsShowWindow(0)) m_pTrashButton->ShowWindow();
        const INT items = (m_pEquip ? m_pEquip->GetItemNum() : 0) + (m_pFirstGrid ? m_pFirstGrid->GetItemNum() : 0) + (m_pSecondGrid ? m_pSecondGrid->GetItemNum() : 0);
        count = FString::Printf(u"(%d/%d)", items, (INT)player->InventoryLimit);
    }
    KtSize size;
    KtGDevice::GetTextSize(size, *count);
    device->DrawTextW(appTrunc(m_rect.width - (FLOAT)size.width - 5.f), 162, CountColour, *count);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
