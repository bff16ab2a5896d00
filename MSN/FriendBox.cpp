/*
 * Keeps the participants as plain rows of the base list and paints them with its own spacing. The
 * nickname and icon are taken when a contact is added, so a later change shows only once the box
 * is filled again.
 */
#include "FriendBox.h"

#include "KtGDevice.h"
#include "KtItemCell.h"
#include "MsnFriend.h"
#include "MsnStatusIcon.h"
#include "MsnUtil.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(FriendBox)


UTexture* FriendBox::GetStatusIcon(const FString& status) { return MsnStatusIcon::Find(status, true); }

INT FriendBox::OnCreate() {
    KtListBox::OnCreate();
    SetTextOffset(4, 2);
    return 1;
}

void FriendBox::AddFriend(MsnFriend contact, DWORD color) {
    AddRow(*contact.GetDecodedNickname(), color, -1, GetStatusIcon(contact.GetStatus()), 0);
}

INT FriendBox::OnPaint(KtGDevice* device) {
    guard(FriendBox::OnPaint);
    SetTextOffset(4, 0);
    SetLineGap(2);
    PaintShownRows(device, [&](const KtLBData& row, INT, INT k) {
        // k counts the shown rows: k = 2 puts the icon at 28 and the text at 30.
        const INT y = k * RowPitchPixels;
        KtItemCell::DrawIcon(device, row.icon, m_nTextX, y, 15, 15);
        FString name;
        Util::FitTextLine(row.text.GetText() ? row.text.GetText() : u"", name, NameWidth, 12);
        device->DrawTextW(21, y + 2, row.GetColor(), *name);
    });
    return 1;
    unguard;
}
