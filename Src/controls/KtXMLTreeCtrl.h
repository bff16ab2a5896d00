// The tree control that the interface scripts fill: a scroll window holding one KtXMLTree, with
// the definition's two settings ("SaveExpandedNode", "MultiExpand"). Nodes are addressed by
// path names (the root's name; below it the parent's path name, "." and the node's name).
#pragma once

#include "KtScrollTreeWnd.h"

class KtWndPaintKey;
class KtXMLTree;
struct FXMLTreeNodeInfo;
struct FXMLTreeNodeItemInfo;

class KWINDOW_API KtXMLTreeCtrl : public KtScrollTreeWnd {
    DECLARE_CLASS(KtXMLTreeCtrl, KtScrollTreeWnd, 0, KWindow)
public:
    enum : INT { TreeID = 0xA00001, LineStep = 16 };

    KtXMLTreeCtrl();
    // -1 counts as 0 for either setting.
    KtXMLTreeCtrl(INT saveExpandedNode, INT multiExpand);

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void SetWindowSize(FLOAT width, FLOAT height) override;
    // The tree's Clear; the scroll position stays.
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    // The paint draws nothing but sets the scroll height from the tree's: keyed while that
    // would change nothing (0 otherwise, so that the paint runs).
    UBOOL AddPaintKey(KtWndPaintKey& key) const;

    // The new node's path name, or an empty text when nothing was inserted. An empty parent
    // name makes the root; a parent name that names no node is refused with a log line.
    FString InsertNode(const FString& parentName, const FXMLTreeNodeInfo& info);
    void InsertNodeItem(const FString& nodeName, const FXMLTreeNodeItemInfo& info);
    void SetNodeItemText(const FString& nodeName, INT textId, const FString& text);
    INT IsNodeNameExist(const FString& name);
    INT IsExpandedNode(const FString& name);
    void SetExpandedNode(const FString& name, INT expand);
    // The path names of the children (GetExpandedNode: of the expanded ones), joined by "|".
    FString GetChildNode(const FString& name);
    FString GetParentNode(const FString& name);
    FString GetExpandedNode(const FString& name);
    // Deletes the node with its descendants and forgets its own remembered state.
    INT DeleteNode(const FString& name);

    KtXMLTree* GetTree() const { return m_pTree; }
    INT GetSaveExpandedNode() const { return m_nSaveExpandedNode; }
    INT GetMultiExpand() const { return m_nMultiExpand; }

protected:
    void MoveTreeBy(INT delta) override;

private:
    FString JoinChildren(const FString& name, bool expandedOnly);

    KtXMLTree* m_pTree = nullptr;
    INT m_nSaveExpandedNode = 0;
    INT m_nMultiExpand = 0;
};
