// The tree window of a script-filled tree control: one root node (or none), a map from path
// name to node (names without regard to case), and, with "SaveExpandedNode", the remembered
// expanded state of each path name drawn, which survives Clear. A click toggles a node and
// raises OnClickButton with its path name.
#pragma once

#include "KControl.h"
#include "TMap.h"

class KtWndPaintKey;
class KtXMLTreeNode;
class UTexture;
struct FXMLTreeNodeInfo;
struct FXMLTreeNodeItemInfo;

class KWINDOW_API KtXMLTree : public KControl {
    DECLARE_CLASS(KtXMLTree, KControl, 0, KWindow)
public:
    KtXMLTree();
    ~KtXMLTree() override;

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The focus goes to the parent window (the control); the tree never takes it.
    void SetFocus() override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    INT OnPostPaint(KtGDevice* device) override;
    // Writes what OnPaint and OnPostPaint read into the paint cache's key (the tree's operations
    // and the mouse mark the tree); 0 while the post-paint draws a tooltip or the paint would
    // remember a node's state anew.
    UBOOL AddPaintKey(KtWndPaintKey& key) const;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;

    // Draws the node and, when expanded, its children at (x, y) of the tree; answers its height.
    virtual INT DrawTreeNode(KtGDevice* device, KtXMLTreeNode* node, INT x, INT y);

    // A node made from the structure under the parent (null: the new root, expanded). Null for
    // an empty name or a path name already in the tree. A new root replaces the old one, whose
    // nodes are freed with their names.
    KtXMLTreeNode* InsertNode(KtXMLTreeNode* parent, const FXMLTreeNodeInfo& info);
    // Removes the names of the node and its descendants (and, with forget, the node's own
    // remembered state) and frees the subtree.
    void DeleteNode(KtXMLTreeNode* node, INT forget);
    // Without multi-expand, expanding or collapsing a child of the root first collapses all of them.
    void SetExpandedNode(KtXMLTreeNode* node, INT expand);
    KtXMLTreeNode* FindNode(const FString& name) const;
    void InsertNodeItem(KtXMLTreeNode* node, const FXMLTreeNodeItemInfo& info);
    // The first item of the node whose text id is the id gets the text.
    void SetNodeItemText(KtXMLTreeNode* node, INT textId, const FString& text);
    static void CopyNodeFromInfo(KtXMLTreeNode* node, const FXMLTreeNodeInfo& info);
    // The node at the point (tree coordinates): the node itself, else, while it is expanded, the
    // first of its children that is hit.
    using KControl::HitTest;
    KtXMLTreeNode* HitTest(INT x, INT y, KtXMLTreeNode* node) const;

    KtXMLTreeNode* GetRoot() const { return m_pRoot; }
    KtXMLTreeNode* GetTooltipNode() const { return m_pTooltipNode; }
    INT GetTotalHeight() const { return m_nTotalHeight; }
    INT GetClipOffset() const { return m_nClipOffset; }
    void SetClipOffset(INT offset) {
        m_nClipOffset = offset;
        NotePaintChange();
    }
    void SetVisibleHeight(INT height) {
        m_nVisibleHeight = height;
        NotePaintChange();
    }
    void SetSaveExpanded(INT on) {
        m_bSaveExpanded = on;
        NotePaintChange();
    }
    void SetMultiExpand(INT on) { m_bMultiExpand = on; }
    INT GetSaveExpanded() const { return m_bSaveExpanded; }
    INT GetMultiExpand() const { return m_bMultiExpand; }
    // The remembered state of a path name: 1, 0, or -1 when none is remembered.
    INT GetRememberedState(const FString& name) const;
    INT GetNodeCount() const { return m_NodeMap.Num(); }

private:
    void ForgetNames(KtXMLTreeNode* node);
    // The node's rectangle fixed from where its content started, its right-most x and height.
    static void FixRect(KtXMLTreeNode* node, INT sx, INT sy, INT mx, INT th);
    // The key of the node and of its children while it is expanded; the last node under the
    // mouse (the one the paint makes the tooltip node) lands in tooltip.
    UBOOL AddNodeKey(KtWndPaintKey& key, const KtXMLTreeNode* node, const KtXMLTreeNode*& tooltip) const;

    INT m_nTotalHeight = 0;
    INT m_nClipOffset = 0;
    INT m_nVisibleHeight = 0;
    INT m_bSaveExpanded = 0;
    INT m_bMultiExpand = 0;
    KtXMLTreeNode* m_pRoot = nullptr;
    KtXMLTreeNode* m_pTooltipNode = nullptr;
    TMap<FString, INT> m_Remembered;
    TMap<FString, KtXMLTreeNode*> m_NodeMap;
    UTexture* m_pPanelTex[3] = {};
    UTexture* m_pStripeTex = nullptr;
    INT m_nMouseX = -1;
    INT m_nMouseY = -1;
};
