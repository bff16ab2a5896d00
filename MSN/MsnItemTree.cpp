#include "MsnItemTree.h"

#include "KtGDevice.h"
#include "KtSize.h"
#include "KtTVItem.h"
#include "MsnUtil.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(MsnItemTree)

INT MsnItemTree::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    return KtTree::DispatchWndMsg(message, wParam, lParam);
}

// The point relative to the tree, each coordinate cut to 16 bits, x first.
INT MsnItemTree::OnLButtonDblClick(WPARAM, LPARAM lParam) {
    const WORD x = (WORD)(GET_X_LPARAM(lParam) - m_rect.X());
    const WORD y = (WORD)(GET_Y_LPARAM(lParam) - m_rect.Y());
    SendMessageToParent(WM_LBUTTONDBLCLK, (WPARAM)x, (LPARAM)y);
    return 1;
}

FString MsnItemTree::GetItemText(const KtTVItem& item) const {
    return item.m_bCentreOnIcon ? FString(item.m_szLabel) : GetGroupCaption(item);
}

FString MsnItemTree::GetGroupCaption(const KtTVItem& group) const { return FString(group.m_szLabel); }

INT MsnItemTree::DrawItem(KtGDevice* device, KtTVItem* item, INT x, INT y) {
    guard(MsnItemTree::DrawItem);
    if (!item) return 0;
    const INT bw = appTrunc(item->m_rcButton.width), bh = appTrunc(item->m_rcButton.height);
    const INT iw = appTrunc(item->m_rcIcon.width), ih = appTrunc(item->m_rcIcon.height);
    if (item->m_bExpanded && item->m_pOpenButton)
        device->DrawTexture(x, y, bw, bh, 0, 0, item->m_pOpenButton->USize, item->m_pOpenButton->VSize,
                            item->m_pOpenButton, 255, 1);
    else if (item->m_pShutButton)
        device->DrawTexture(x + item->m_nShutButtonY, y, bw, bh, 0, 0, item->m_pShutButton->USize,
                            item->m_pShutButton->VSize, item->m_pShutButton, 255, 1);
    item->m_rcButton.position = KtPoint(x, y);
    const INT left = x + item->m_nIndent + bw;
    if (item->m_bSelected) {
        const INT lw = appTrunc(item->m_rcLabel.width), lh = appTrunc(item->m_rcLabel.height);
        if (m_pSelectTex[0]) device->DrawTexture(left, y, lw - 49, lh, 0, 0, 16, 13, m_pSelectTex[0], 255, 1);
        if (m_pSelectTex[1]) device->DrawTexture(left + lw - 49, y, 32, lh, 0, 0, 32, 13, m_pSelectTex[1], 255, 1);
    }
    if (UTexture* icon = GetItemIcon(*item))
        device->DrawTexture(left, y, iw, ih, 0, 0, icon->USize, icon->VSize, icon, 255, 1);
    item->m_rcIcon.position = KtPoint(left, y);
    item->m_rcLabel.position = KtPoint(left, y);
    FString shown;
    Util::FitTextLine(*GetItemText(*item), shown, RowWidth - bw - iw - item->m_nIndent - x, EllipsisReserve);
    KtSize letter;
    KtGDevice::GetCharSize(letter, u'A');
    const INT h = item->m_bCentreOnIcon ? ih : bh;
    device->DrawTextW(left + iw + 3, y + 1 + (h - letter.height) / 2, TextColor, *shown);
    INT height = ih + 4;
    if (item->m_bExpanded) {
        for (KtTVItem* child : item->m_Children) height += DrawItem(device, child, x + bw + 3, y + height);
    } else {
        for (KtTVItem* child : item->m_Children) child->m_bShown = 0;
    }
    return height;
    unguard;
}

KtTVItemInfo MsnItemTree::GroupItemData(INT value, const FString& name) {
    KtTVItemInfo data;
    data.m_nValues[0] = value;
    data.SetLabel(*name);
    data.m_nOwnerKind = GroupKind;
    data.m_bCentreOnIcon = 0;
    data.m_rcLabel.width = 220.f, data.m_rcLabel.height = 14.f;
    data.m_rcIcon.width = 0.f, data.m_rcIcon.height = 15.f;
    data.m_rcButton.width = 15.f, data.m_rcButton.height = 15.f;
    data.m_pShutButton = LoadTexture(u"QxUI_Tz3.QUESTWND.QuestWndPlusBtn", 1);
    data.m_pOpenButton = LoadTexture(u"QxUI_Tz3.QUESTWND.QuestWndMinusBtn", 1);
    data.m_pIcon = LoadTexture(u"Default.BlackTexture", 1);
    return data;
}

KtTVItemInfo MsnItemTree::MemberItemData(INT value, const FString& text, INT iconWidth, INT iconHeight) {
    KtTVItemInfo data;
    data.m_nValues[0] = value;
    data.SetLabel(*text);
    data.m_nOwnerKind = MemberKind;
    data.m_bCentreOnIcon = 1;
    data.m_rcLabel.width = 220.f, data.m_rcLabel.height = 14.f;
    data.m_rcIcon.width = (FLOAT)iconWidth, data.m_rcIcon.height = (FLOAT)iconHeight;
    return data;
}
