/*
 * Captions a group with its label and child count, as in "Online (3)".
 */
#include "QxFriendTree.h"

#include "KtTVItem.h"

IMPLEMENT_CLASS(QxFriendTree)

FString QxFriendTree::GetGroupCaption(const KtTVItem& group) const {
    return FString::Printf(u"%s (%d)", group.m_szLabel, group.m_Children.Num());
}
