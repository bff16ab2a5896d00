/*
 * Script calls name a node by its path; the control looks the name up in its one child tree window
 * and passes the node on. OnCreate makes the tree and OnDestroy drops the pointer, so the node
 * methods do nothing or answer empty or 0 outside that span. Sizes go down to the tree, 16
 * narrower than the control, and the tree's total height comes back in OnPaint to set the scroll
 * height.
 */
#include "KtXMLTreeCtrl.h"

#include "KtGDevice.h"
#include "KtSliderBar.h"
#include "KtTreeScroll.h"
#include "KtXMLTree.h"
#include "KtXMLTreeNode.h"
#include "ScriptStructs.h"

IMPLEMENT_CLASS(KtXMLTreeCtrl)

KtXMLTreeCtrl::KtXMLTreeCtrl() { m_nLineStep = LineStep; }

KtXMLTreeCtrl::KtXMLTreeCtrl(INT saveExpandedNode, INT multiExpand)
    : m_nSaveExpandedNode(saveExpandedNode == -1 ? 0 : saveExpandedNode),
      m_nMultiExpand(multiExpand == -1 ? 0 : multiExpand) {
    m_nLineStep = LineStep;
}

INT KtXMLTreeCtrl::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    return KtScrollTreeWnd::DispatchWndMsg(message, wParam, lParam);
}

INT KtXMLTreeCtrl::OnCreate() {
    guard(KtXMLTreeCtrl::OnCreate);
    KtScrollTreeWnd::OnCreate();
    m_pTree = ConstructObject<KtXMLTree>();
    if (!m_pTree) return 1;
    m_pTree->SetControlID(TreeID);
    m_pTree->SetPosition(0, 0, 0, 0, 0, 0, 0);
    m_pTree->SetWindowSize((FLOAT)appTrunc(m_rect.width - 16), m_rect.height);
    if (!AttachChild(m_pTree, 0x22)) return 1;
    // The settings wait in the control from construction until here, because there is no tree to
    // hold them earlier.
    m_pTree->SetSaveExpanded(m_nSaveExpandedNode);
    m_pTree->SetMultiExpand(m_nMultiExpand);
    m_pTree->SetVisibleHeight(appTrunc(m_rect.height));
    return 1;
    unguard;
}

INT KtXMLTreeCtrl::OnDestroy() {
    // The pointer goes first, so a call that arrives while the base class tears down finds no
    // tree.
    m_pTree = nullptr;
    return KtScrollTreeWnd::OnDestroy();
}

void KtXMLTreeCtrl::SetWindowSize(FLOAT width, FLOAT height) {
    KtScrollTreeWnd::SetWindowSize(width, height);
    // A size set before OnCreate needs no forwarding, since OnCreate takes the tree's size from
    // m_rect. Later a width of 300 gives the tree 284.
    if (!m_pTree) return;
    m_pTree->SetWindowSize(width - 16, height);
    m_pTree->SetVisibleHeight(appTrunc(height));
}

void KtXMLTreeCtrl::Clear() {
    if (m_pTree) m_pTree->Clear();
}

UBOOL KtXMLTreeCtrl::AddPaintKey(KtWndPaintKey&) const {
    // Without a tree OnPaint has no height to set, so skipping it loses nothing; with one, the
    // paint may be skipped only while its height is already the one set.
    return !m_pTree || IsMaxHeight2Set(m_pTree->GetTotalHeight());
}

INT KtXMLTreeCtrl::OnPaint(KtGDevice* device) {
    guard(KtXMLTreeCtrl::OnPaint);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    // Inserting, deleting or toggling nodes here does not set the scroll height; a new height is
    // picked up at this paint.
    if (m_pTree) SetMaxHeight2(m_pTree->GetTotalHeight());
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

void KtXMLTreeCtrl::MoveTreeBy(INT delta) { KtMoveTreeBy(m_pTree, delta); }

FString KtXMLTreeCtrl::InsertNode(const FString& parentName, const FXMLTreeNodeInfo& info) {
    guard(KtXMLTreeCtrl::InsertNode);
    if (!m_pTree) return FString();
    // Stays null for an empty parent name, which asks the tree for a new root in place of the old
    // one.
    KtXMLTreeNode* parent = nullptr;
    if (!parentName.IsEmpty()) {
        parent = m_pTree->FindNode(parentName);
        // A misspelt parent would otherwise replace the whole tree by a new root.
        if (!parent) {
            if (GLog)
                GLog->Logf(u"KtXMLTreeCtrl(%s): no node \"%s\" to insert \"%s\" under; nothing inserted",
                           *GetWindowName(), *parentName, *info.strName);
            return FString();
        }
    }
    KtXMLTreeNode* node = m_pTree->InsertNode(parent, info);
    // The name is read back from the node because the tree composes the path: "b" inserted under
    // "a" answers "a.b".
    return node ? node->name : FString();
    unguard;
}

void KtXMLTreeCtrl::InsertNodeItem(const FString& nodeName, const FXMLTreeNodeItemInfo& info) {
    if (m_pTree && !nodeName.IsEmpty()) m_pTree->InsertNodeItem(m_pTree->FindNode(nodeName), info);
}

void KtXMLTreeCtrl::SetNodeItemText(const FString& nodeName, INT textId, const FString& text) {
    if (m_pTree && !nodeName.IsEmpty()) m_pTree->SetNodeItemText(m_pTree->FindNode(nodeName), textId, text);
}

INT KtXMLTreeCtrl::IsNodeNameExist(const FString& name) {
    return m_pTree && !name.IsEmpty() && m_pTree->FindNode(name) ? 1 : 0;
}

INT KtXMLTreeCtrl::IsExpandedNode(const FString& name) {
    KtXMLTreeNode* node = m_pTree && !name.IsEmpty() ? m_pTree->FindNode(name) : nullptr;
    return node && node->expanded ? 1 : 0;
}

void KtXMLTreeCtrl::SetExpandedNode(const FString& name, INT expand) {
    if (m_pTree && !name.IsEmpty()) m_pTree->SetExpandedNode(m_pTree->FindNode(name), expand);
}

FString KtXMLTreeCtrl::JoinChildren(const FString& name, bool expandedOnly) {
    KtXMLTreeNode* node = m_pTree && !name.IsEmpty() ? m_pTree->FindNode(name) : nullptr;
    FString joined;
    if (!node) return joined;
    for (KtXMLTreeNode* child : node->children) {
        if (expandedOnly && !child->expanded) continue;
        // The separator goes before each name but the first: children "r.a" and "r.b" give
        // "r.a|r.b".
        if (!joined.IsEmpty()) joined += u"|";
        joined += child->name;
    }
    return joined;
}

FString KtXMLTreeCtrl::GetChildNode(const FString& name) { return JoinChildren(name, false); }

FString KtXMLTreeCtrl::GetExpandedNode(const FString& name) { return JoinChildren(name, true); }

FString KtXMLTreeCtrl::GetParentNode(const FString& name) {
    KtXMLTreeNode* node = m_pTree && !name.IsEmpty() ? m_pTree->FindNode(name) : nullptr;
    // The root has no parent and so answers an empty text, the same as an unknown name.
    return node && node->parent ? node->parent->name : FString();
}

INT KtXMLTreeCtrl::DeleteNode(const FString& name) {
    KtXMLTreeNode* node = m_pTree && !name.IsEmpty() ? m_pTree->FindNode(name) : nullptr;
    if (!node) return 0;
    // The 1 also forgets the node's own remembered state; those of its descendants stay.
    m_pTree->DeleteNode(node, 1);
    return 1;
}
