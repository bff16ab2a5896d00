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
    return InsertAt(data, group, GetFriendInsertIndex(data, group));
}

INT MsnTree::GetGroupInsertIndex(const KtTVItemInfo& data, const KtTVItem* parent) {
    const FString name(data.m_szLabel);
    for (INT i = 0; i < parent->m_Children.Num(); ++i)
        if (Util::MsnStrcmp(FString(parent->m_Children(i)->m_szLabel), name) >= 0) return i;
    return -1;
}

INT MsnTree::GetFriendInsertIndex(const KtTVItemInfo& data, const KtTVItem* group) {
    const FString name(data.m_szLabel);
    const INT online = !Offline(data.m_szText4);
    for (INT i = 0; i < group->m_Children.Num(); ++i) {
        const KtTVItem* c = group->m_Children(i);
        if (Util::MsnCompareFriend(FString(c->m_szLabel), !Offline(c->m_szText4), name, online) >= 0) return i;
    }
    return -1;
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
