/*
 * Extends the base list with an account for each row, kept in a second array at the same position.
 * The two must grow, drop their oldest entry and empty together, or a selected row would yield
 * another contact's account.
 */
#include "InviteBox.h"

#include "KtGDevice.h"
#include "KtItemCell.h"
#include "MsnUtil.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(InviteBox)

InviteBox::InviteBox() : KtListBox(256, 16) {}

InviteBox::InviteBox(INT maxRows, INT shownRows) : KtListBox(maxRows, shownRows) {}

INT InviteBox::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    return KtListBox::DispatchWndMsg(message, wParam, lParam);
}

INT InviteBox::OnCreate() {
    KtListBox::OnCreate();
    m_pSelectTex = LoadTexture(u"QxUI_Tz3.ListCtrl.TextSelect", 1);
    m_pSelectTex2 = LoadTexture(u"QxUI_Tz3.ListCtrl.TextSelect2", 1);
    SetTextOffset(4, 4);
    return 1;
}

void InviteBox::Clear() {
    KtListBox::Clear();
    m_Accounts.Empty();
}

void InviteBox::AddFriend(UTexture* icon, const TCHAR* text, const FString& account, DWORD color) {
    if (!text) return;
    // At the limit the oldest row goes, and its account with it.
    if (m_nRowCount >= m_nMaxRow && m_Accounts.Num() > 0) m_Accounts.Remove(0);
    m_Accounts.AddItem(account);
    AddRow(text, color, -1, icon, 1);
}

FString InviteBox::GetAccountAt(INT row) const {
    // Checked against both arrays, so a negative row, as well as one past the end, gives an empty
    // account, which the picker takes as nothing to invite.
    return row >= 0 && row < m_Accounts.Num() && row < m_Rows.Num() ? m_Accounts(row) : FString();
}

INT InviteBox::OnLButtonDblClick(WPARAM wParam, LPARAM lParam) {
    // The list does not act on a double click itself; the parent window turns it into an
    // invitation.
    SendMessageToParent(WM_LBUTTONDBLCLK, wParam, lParam);
    return 1;
}

INT InviteBox::OnPaint(KtGDevice* device) {
    guard(InviteBox::OnPaint);
    PaintShownRows(device, [&](const KtLBData& row, INT i, INT k) {
        const INT y = m_nTextY + k * RowPitch();
        // Painted before the icon and the text so that it lies behind them. The bar is 235 wide
        // and its end piece 32, 267 pixels in all.
        if (i == m_nSelectedRow) {
            if (m_pSelectTex) device->DrawTexture(m_nTextX, y, SelectionWidth, 15, 0, 0, 16, 13, m_pSelectTex, 255, 1);
            if (m_pSelectTex2) device->DrawTexture(m_nTextX + SelectionWidth, y, 32, 15, 0, 0, 32, 13, m_pSelectTex2, 255, 1);
        }
        KtItemCell::DrawIcon(device, row.icon, m_nTextX, y, 15, 15);
        FString text;
        Util::FitTextLine(row.text.GetText() ? row.text.GetText() : u"", text, TextWidth, 12);
        device->DrawTextW(m_nTextX + 18, y, row.GetColor(), *text);
    });
    return 1;
    unguard;
}
