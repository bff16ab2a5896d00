// The list of the invite picker: one row per contact who can be invited, with the status icon
// and the decoded nickname; each row keeps the contact's account (never a pointer into the
// contact's record), so a contact removed meanwhile is simply not found.
#pragma once

#include "KtListBox.h"

class KWINDOW_API InviteBox : public KtListBox {
    DECLARE_CLASS(InviteBox, KtListBox, 0, KWindow)
public:
    enum : INT { SelectionWidth = 235, TextWidth = 250 };

    InviteBox();
    InviteBox(INT maxRows, INT shownRows);

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnPaint(KtGDevice* device) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM lParam) override;
    void Clear() override;

    // A row of the text, the icon and the contact's account; nothing for a null text.
    void AddFriend(UTexture* icon, const TCHAR* text, const FString& account, DWORD color);
    // The account of a row; empty outside the rows.
    FString GetAccountAt(INT row) const;

private:
    // One per row, in row order.
    TArray<FString> m_Accounts;
};
