// The tree of the player's game friends: under its root an online group and an offline group,
// each captioned with its count, and under them the friends by name. Friend items show no icon.
#pragma once

#include "MsnItemTree.h"

class KWINDOW_API QxFriendTree : public MsnItemTree {
    DECLARE_CLASS(QxFriendTree, MsnItemTree, 0, KWindow)
public:
    FString GetGroupCaption(const KtTVItem& group) const override;
};
