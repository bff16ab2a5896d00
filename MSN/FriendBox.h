// The participant box of a conversation window: one row per participant, the status icon and
// the decoded nickname cut to the width.
#pragma once

#include "KtListBox.h"

class MsnFriend;

class KWINDOW_API FriendBox : public KtListBox {
    DECLARE_CLASS(FriendBox, KtListBox, 0, KWindow)
public:
    enum : INT { RowPitchPixels = 14, NameWidth = 201 };

    FriendBox() = default;
    FriendBox(INT maxRows, INT shownRows) : KtListBox(maxRows, shownRows) {}

    INT OnCreate() override;
    INT OnPaint(KtGDevice* device) override;

    void AddFriend(MsnFriend contact, DWORD color);
    // The icon of a status (letter case ignored); null for hidden and unknown codes.
    static UTexture* GetStatusIcon(const FString& status);
};
