// A node of a script-filled tree and the items of its row: blank gaps, texts and textures laid
// out left to right in lines. A node keeps its path name, its clickable rectangle of the last
// paint, its children and items (owned), and its drawing settings: the expand button, a panel
// background with stripes, an expand bar and a tooltip.
#pragma once

#include "FString.h"
#include "KtRect.h"
#include "TArray.h"
#include "TooltipInfo.h"

class UTexture;

struct KWINDOW_API KtXMLTreeNodeItem {
    enum : INT { Blank = 0, Text = 1, Texture = 2 };

    INT kind = Text;
    INT gap = 0;
    INT yOffset = 0;
    INT newLine = 0;
    INT endOfClickArea = 0;
    INT blankHeight = 0;
    INT textId = 0;
    FString text;
    DWORD colour = 0xFFFFFFFF;
    INT oneLine = 0;
    INT width = 0;
    INT height = 0;
    INT texelWidth = 0;
    INT texelHeight = 0;
    UTexture* texture = nullptr;
    UTexture* mouseTexture = nullptr;
    UTexture* expandedTexture = nullptr;
};

class KWINDOW_API KtXMLTreeNode {
public:
    KtXMLTreeNode() = default;
    ~KtXMLTreeNode();
    KtXMLTreeNode(const KtXMLTreeNode&) = delete;
    KtXMLTreeNode& operator=(const KtXMLTreeNode&) = delete;

    // The node itself or one of its ancestors is the given one.
    bool IsWithin(const KtXMLTreeNode* ancestor) const;
    // Every descendant's rectangle becomes empty, so that none of them can be hit.
    void ClearDescendantRects();

    KtXMLTreeNode* parent = nullptr;
    KtRect rect;
    INT expandButton = 0;
    INT expanded = 0;
    FString name;
    INT xOffset = 0;
    INT yOffset = 0;
    TArray<KtXMLTreeNode*> children;
    TArray<KtXMLTreeNodeItem*> items;
    INT panel = 0;
    INT stripes = 0;
    INT stripeRowHeight = 18;
    INT panelWidth = 0;
    INT panelTexelWidth = 0;
    INT panelXOffset = 0;
    INT panelYOffset = 0;
    INT panelExtraHeight = 0;
    UTexture* barTexture = nullptr;
    UTexture* barEndTexture = nullptr;
    INT barXOffset = 0, barYOffset = 0, barHeight = 0, barEndWidth = 0;
    INT barTexelWidth = 0, barTexelHeight = 0, barEndTexelWidth = 0, barEndTexelHeight = 0;
    INT buttonWidth = 0, buttonHeight = 0, buttonXOffset = 0, buttonYOffset = 0;
    // Collapsed, expanded, collapsed under the mouse, expanded under the mouse.
    UTexture* buttonTextures[4] = {};
    TooltipInfo tooltip;
    INT tooltipAtMouse = 0;
};
