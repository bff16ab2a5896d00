#include "MsnTree.h"

#include "FriendList.h"
#include "KConsoleServices.h"
#include "KtGDevice.h"
#include "KtTooltip.h"
#include "KtTooltipManager.h"
#include "KtTVItem.h"
#include "MsnStatusIcon.h"
#include "MsnUtil.h"
#include "TooltipInfo.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(MsnTree)

namespace {
bool Offline(const TCHAR* status) { return FString(status) == u"FLN"; }
}  // namespace

// Hidden contacts show as offline.
UTexture* MsnTree::GetStatusIcon(const FString& status) {
    return MsnStatusIcon::Find(status.Equals(u"HDN") ? FString(u"FLN") : status, false);
}

UTexture* MsnTree::GetItemIcon(const KtTVItem& item) const {
    if (m_pBlocked && item.m_szText3[0] && m_pBlocked->FindFriend(FString(item.m_szText3)))
        return LoadTexture(u"QxUI_Tz3.Msn.msnicon5", 1);
    return GetStatusIcon(FString(item.m_szText4));
}

FString MsnTree::GetGroupCaption(const KtTVItem& group) const {
    INT online = 0;
    for (const KtTVItem* contact : group.m_Children) {
        const FString status(contact->m_szText4);
        if (!status.Equals(u"FLN") && !status.Equals(u"HDN")) ++online;
    }
    return FString::Printf(u"%s (%d/%d)", group.m_szLabel, online, group.m_Children.Num());
}

KtTVItem* MsnTree::InsertAt(const KtTVItemInfo& data, KtTVItem* parent, INT index) {
    KtTVItem* item = new KtTVItem(-1);
    static_cast<KtTVItemInfo&>(*item) = data;
    item->m_pParent = parent;
    parent->AddChildItem(item, index);
    return item;
}

KtTVItem* MsnTree::InsertGroupItem(const KtTVItemInfo& data) {
    if (!m_pRoot) return nullptr;
    return InsertAt(data, m_pRoot, GetGroupInsertIndex(data, m_pRoot));
}

KtTVItem* MsnTree::InsertFriendItem(const KtTVItemInfo& data, KtTVItem* group) {
    if (!group) return nullptr;
    return InsertAt(data, group, FindFriendIndex(data, group));
}

INT MsnTree::GetGroupInsertIndex(const KtTVItemInfo& data, const KtTVItem* parent) {
    const FString name(data.m_szLabel);
    for (INT i = 0; i < parent->m_Children.Num(); ++i)
        if (Util::MsnStrcmp(FString(parent->m_Children(i)->m_szLabel), name) >= 0) return i;
    return -1;
}

namespace {
// The first index whose child does not sort before the new one (the children are in order), or -1.
template <class Compare>
INT LowerBound(const KtTVItem* group, Compare childVsNew) {
    INT lo = 0;
    INT hi = group->m_Children.Num();
    while (lo < hi) {
        const INT mid = lo + (hi - lo) / 2;
        if (childVsNew(group->m_Children(mid)) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < group->m_Children.Num() ? lo : -1;
}

INT CompareLoweredFriend(const FString& lowerA, bool onlineA, const FString& lowerB, bool onlineB) {
    if (onlineA && !onlineB) return -1;
    if (onlineB && !onlineA) return 1;
    return Util::MsnCompareLowered(lowerA, lowerB);
}
}  // namespace

INT MsnTree::GetFriendInsertIndex(const KtTVItemInfo& data, const KtTVItem* group) {
    const FString name(data.m_szLabel);
    const INT online = !Offline(data.m_szText4);
    return LowerBound(group, [&](const KtTVItem* c) {
        return Util::MsnCompareFriend(FString(c->m_szLabel), !Offline(c->m_szText4), name, online);
    });
}

const FString& MsnTree::SortKey(const KtTVItem* item) const {
    FSortKey& key = m_SortKeys[item];
    if (appStrcmp(*key.Label, item->m_szLabel) != 0) {
        key.Label = FString(item->m_szLabel);
        key.Lowered = key.Label.Locs();
    }
    return key.Lowered;
}

INT MsnTree::FindFriendIndex(const KtTVItemInfo& data, const KtTVItem* group) const {
    const FString lowered = FString(data.m_szLabel).Locs();
    const bool online = !Offline(data.m_szText4);
    return LowerBound(group, [&](const KtTVItem* c) {
        return CompareLoweredFriend(SortKey(c), !Offline(c->m_szText4), lowered, online);
    });
}

INT MsnTree::CompareFriend(const KtTVItemInfo& data, const KtTVItem* contact) const {
    return CompareLoweredFriend(FString(data.m_szLabel).Locs(), !Offline(data.m_szText4), SortKey(contact),
                                !Offline(contact->m_szText4));
}

// The account of the contact under the mouse, as a tooltip beside its icon.
INT MsnTree::OnPostPaint(KtGDevice* device) {
    guard(MsnTree::OnPostPaint);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    KConsoleServices* console = KConsoleServices::Get();
    KtTooltipManager* manager = console ? console->GetTooltipManager() : nullptr;
    if (IsFocused() && m_pHover && manager) {
        TooltipInfo info;
        manager->MakeTooltipInfo(FString(m_pHover->m_szText3), &info, 0);
        if (m_pTooltip)
            m_pTooltip->DrawSimpleTooltip(device, info, m_pHover->m_rcLabel.X() + appTrunc(m_pHover->m_rcIcon.width) + 3,
                                          m_pHover->m_rcLabel.Y(), m_rect);
    }
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
