// What the messenger's two trees (contacts and game friends) share: their item drawing (expand
// image, selection bar, an optional icon, the text cut to the width with "..."; a group shows
// its caption with counts) and a double click that goes up to the tree control with the point
// relative to the tree. Each tree says only which icon an item shows and how a group's
// caption reads.
#pragma once

#include "KtTVItemInfo.h"
#include "KtTree.h"

class KtTVItem;
class UTexture;

class KWINDOW_API MsnItemTree : public KtTree {
    DECLARE_CLASS(MsnItemTree, KtTree, 0, KWindow)
public:
    enum : DWORD { TextColor = 0xFFDCDCDC };
    // The item kinds of the item data, and the widest text an item's row allows.
    enum : INT { GroupKind = 2, MemberKind = 3, RowWidth = 218, EllipsisReserve = 12 };

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM lParam) override;
    INT DrawItem(KtGDevice* device, KtTVItem* item, INT x, INT y) override;

    // The text an item shows: its first text, or a group's caption (plain-text flag 0).
    virtual FString GetItemText(const KtTVItem& item) const;
    // The icon drawn before the text, or null.
    virtual UTexture* GetItemIcon(const KtTVItem& item) const { return nullptr; }
    // A group's caption from its name and its items.
    virtual FString GetGroupCaption(const KtTVItem& group) const;

    // The item data of a group (user value, name, collapsed and expanded images) and of a
    // member (user value, text, icon size) in the sizes every item of these trees has.
    static KtTVItemInfo GroupItemData(INT value, const FString& name);
    static KtTVItemInfo MemberItemData(INT value, const FString& text, INT iconWidth, INT iconHeight);
};
