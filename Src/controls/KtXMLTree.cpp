/*
 * Builds, lays out and draws a tree of named nodes whose rows of text and textures are described
 * by script structures. InsertNode and InsertNodeItem fill the nodes; DrawTreeNode then walks them
 * from the root, drawing and measuring in one pass, and stores each node's rectangle. Hit testing,
 * hover textures, panels and tooltips work from these stored rectangles, so they reflect the last
 * paint. Changes call NotePaintChange, and AddPaintKey sums up what a paint would read or declines
 * while a paint is needed. Expansion states can be remembered by name and outlive Clear, so a
 * rebuilt tree can open as before.
 */
#include "KtXMLTree.h"

#include "KConsoleServices.h"
#include "KtGDevice.h"
#include "KtSize.h"
#include "KtTooltip.h"
#include "KtWndPaintKey.h"
#include "KtXMLTreeNode.h"
#include "ScriptStructs.h"
#include "UMaterial.h"
#include "UUIScript.h"

IMPLEMENT_CLASS(KtXMLTree)

namespace {
// An empty name gives null, which the drawing code takes as "no texture": it tests bars, buttons
// and item textures before use.
UTexture* LoadNamed(const FString& name) { return name.IsEmpty() ? nullptr : KtObject::LoadTexture(name, 1); }

// Stretches the full texture over the given area. The texture's size is read here, so the caller
// must pass a non-null pointer.
void DrawWhole(KtGDevice* device, INT x, INT y, INT w, INT h, UTexture* texture) {
    device->DrawTexture(x, y, w, h, 0, 0, texture->USize, texture->VSize, texture, 255, 1);
}
}  // namespace

KtXMLTree::KtXMLTree() {}

// A tree deleted without being destroyed still frees its nodes.
KtXMLTree::~KtXMLTree() { DeleteNode(m_pRoot, 0); }

INT KtXMLTree::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    return KControl::DispatchWndMsg(message, wParam, lParam);
}

void KtXMLTree::SetFocus() {
    // The tree does not keep the focus for itself but hands it to its parent window, if there is
    // one.
    if (KtWnd* parent = GetParentWnd()) parent->SetFocus();
}

INT KtXMLTree::OnCreate() {
    KControl::OnCreate();
    // The three panel pieces are the top edge, the stretched middle and the bottom edge, in the
    // order DrawTreeNode uses them.
    m_pPanelTex[0] = LoadTexture(u"QxUI_Tz3.QUESTWND.QUESTWNDPANEL1", 1);
    m_pPanelTex[1] = LoadTexture(u"QxUI_Tz3.QUESTWND.QUESTWNDPANEL2", 1);
    m_pPanelTex[2] = LoadTexture(u"QxUI_Tz3.QUESTWND.QUESTWNDPANEL3", 1);
    m_pStripeTex = LoadTexture(u"QxUI_Tz3.Etc.TextBackline", 1);
    return 1;
}

INT KtXMLTree::OnDestroy() {
    Clear();
    m_Remembered.Empty();
    KControl::OnDestroy();
    return 1;
}

// Deletes with forget at 0, so the remembered expansion states survive and InsertNode can apply
// them when the same names come back. OnDestroy empties them separately.
void KtXMLTree::Clear() {
    NotePaintChange();
    DeleteNode(m_pRoot, 0);
    m_pRoot = nullptr;
    m_pTooltipNode = nullptr;
    m_NodeMap.Empty();
}

KtXMLTreeNode* KtXMLTree::FindNode(const FString& name) const {
    KtXMLTreeNode* const* node = m_NodeMap.Find(name);
    return node ? *node : nullptr;
}

// Returns 1 for expanded, 0 for collapsed and -1 for a name that has no remembered state.
INT KtXMLTree::GetRememberedState(const FString& name) const {
    const INT* state = m_Remembered.Find(name);
    return state ? *state : -1;
}

void KtXMLTree::CopyNodeFromInfo(KtXMLTreeNode* node, const FXMLTreeNodeInfo& info) {
    node->tooltip.SetTooltipInfo(info.Tooltip);
    node->tooltipAtMouse = info.Value1 ? 1 : 0;
    node->xOffset = info.OffsetX;
    node->yOffset = info.OffsetY;
    node->panel = info.DrawBack;
    // The panel fields, like the button fields below, are copied only when their flag is set;
    // otherwise the node keeps the values it was constructed with.
    if (info.DrawBack) {
        node->stripes = info.BackValue1;
        node->stripeRowHeight = info.BackValue2;
        node->panelWidth = info.BackTexValue1;
        node->panelTexelWidth = info.BackTexValue2;
        node->panelXOffset = info.BackTexValue3;
        node->panelYOffset = info.BackTexValue4;
        node->panelExtraHeight = info.BackTexValue5;
    }
    node->barTexture = LoadNamed(info.ExpandTexture1);
    node->barEndTexture = LoadNamed(info.ExpandTexture2);
    node->barXOffset = info.ExpandValue1;
    node->barYOffset = info.ExpandValue2;
    node->barHeight = info.ExpandValue3;
    node->barEndWidth = info.ExpandValue4;
    node->barTexelWidth = info.ExpandValue5;
    node->barTexelHeight = info.ExpandValue6;
    node->barEndTexelWidth = info.ExpandValue7;
    node->barEndTexelHeight = info.ExpandValue8;
    node->expandButton = info.HasButton;
    if (info.HasButton) {
        node->buttonWidth = info.ButtonValue1;
        node->buttonHeight = info.ButtonValue2;
        node->buttonXOffset = info.ButtonValue3;
        node->buttonYOffset = info.ButtonValue4;
        const FString* names[4] = {&info.ButtonTexture1, &info.ButtonTexture2, &info.ButtonTexture3, &info.ButtonTexture4};
        for (INT i = 0; i < 4; ++i) node->buttonTextures[i] = LoadNamed(*names[i]);
    }
}

// Names are full paths: inserting "b" under the node "root.a" creates "root.a.b". Returns null for
// an empty name or for a child path that already exists. A node without a parent becomes the root
// and replaces the present tree, so node pointers held from before are then invalid.
KtXMLTreeNode* KtXMLTree::InsertNode(KtXMLTreeNode* parent, const FXMLTreeNodeInfo& info) {
    guard(KtXMLTree::InsertNode);
    if (info.strName.IsEmpty()) return nullptr;
    const FString name = parent ? parent->name + u"." + info.strName : info.strName;
    if (parent && m_NodeMap.Contains(name)) return nullptr;
    // A second root: the earlier tree is freed with its names instead of staying addressable.
    if (!parent && m_pRoot) Clear();
    KtXMLTreeNode* node = new KtXMLTreeNode();
    CopyNodeFromInfo(node, info);
    node->name = name;
    NotePaintChange();
    if (parent) {
        node->parent = parent;
        parent->children.AddItem(node);
    } else {
        // The root starts expanded because children are drawn only under an expanded node. A
        // remembered state, applied further down, can still override this.
        node->expanded = 1;
        m_pRoot = node;
    }
    m_NodeMap.Set(name, node);
    if (m_bSaveExpanded) {
        const INT state = GetRememberedState(name);
        if (state != -1) node->expanded = state == 1 ? 1 : 0;
    }
    return node;
    unguard;
}

void KtXMLTree::ForgetNames(KtXMLTreeNode* node) {
    m_NodeMap.Remove(node->name);
    for (KtXMLTreeNode* child : node->children) ForgetNames(child);
}

// Removes a node together with its subtree. The names go first, while the children can still be
// walked. With forget set, only the remembered state of this node is dropped; those of its
// descendants stay.
void KtXMLTree::DeleteNode(KtXMLTreeNode* node, INT forget) {
    guard(KtXMLTree::DeleteNode);
    if (!node) return;
    NotePaintChange();
    ForgetNames(node);
    if (forget) m_Remembered.Remove(node->name);
    // No pointer of the tree is left on the freed nodes.
    if (m_pTooltipNode && m_pTooltipNode->IsWithin(node)) m_pTooltipNode = nullptr;
    // Unlinking comes before the delete, so the parent's list holds no freed node.
    if (node->parent) node->parent->children.RemoveItem(node);
    if (node == m_pRoot) m_pRoot = nullptr;
    delete node;
    unguard;
}

void KtXMLTree::SetExpandedNode(KtXMLTreeNode* node, INT expand) {
    if (!node) return;
    NotePaintChange();
    // Without multi-expansion, the nodes directly below the root act as a group with at most one
    // open: opening "root.b" closes "root.a". Deeper levels are not affected. The loop also closes
    // the node itself, so its own state has to be set afterwards.
    if (!m_bMultiExpand && node->parent && node->parent == m_pRoot)
        for (KtXMLTreeNode* sibling : m_pRoot->children) sibling->expanded = 0;
    node->expanded = expand ? 1 : 0;
}

void KtXMLTree::InsertNodeItem(KtXMLTreeNode* node, const FXMLTreeNodeItemInfo& info) {
    if (!node) return;
    NotePaintChange();
    KtXMLTreeNodeItem* item = new KtXMLTreeNodeItem();
    item->kind = info.eType;
    item->gap = info.OffsetX;
    item->yOffset = info.OffsetY;
    item->newLine = info.bLineBreak ? 1 : 0;
    item->endOfClickArea = info.Value1 ? 1 : 0;
    switch (item->kind) {
    case KtXMLTreeNodeItem::Blank: item->blankHeight = info.BlankHeight; break;
    case KtXMLTreeNodeItem::Text:
        item->textId = info.SysStringID;
        item->text = info.Text;
        // A colour value of 0 means none was given, and the item keeps its default colour.
        if (info.TextColor.DWColor() != 0) item->colour = info.TextColor.DWColor();
        item->oneLine = info.bOneLine ? 1 : 0;
        break;
    case KtXMLTreeNodeItem::Texture:
        item->width = info.Width;
        item->height = info.Height;
        // A texel size below 1 falls back to the drawn size: Width 32 with UL 0 reads 32 texels,
        // so the texture is drawn unscaled.
        item->texelWidth = info.UL < 1 ? info.Width : info.UL;
        item->texelHeight = info.VL < 1 ? info.Height : info.VL;
        item->texture = LoadNamed(info.Texture);
        item->mouseTexture = LoadNamed(info.Texture2);
        item->expandedTexture = LoadNamed(info.Texture3);
        break;
    default: break;
    }
    node->items.AddItem(item);
}

// Replaces the text of the first item with this id and stops there; later items that share the id
// keep theirs. An unknown id changes nothing.
void KtXMLTree::SetNodeItemText(KtXMLTreeNode* node, INT textId, const FString& text) {
    if (!node) return;
    for (KtXMLTreeNodeItem* item : node->items)
        if (item->textId == textId) {
            item->text = text;
            NotePaintChange();
            return;
        }
}

// Takes coordinates relative to the tree window. The left and top edges belong to a node and the
// right and bottom edges do not: x 10 with width 20 hits from 10 to 29. Nodes under a collapsed
// one are not searched, and a node is tested before its children.
KtXMLTreeNode* KtXMLTree::HitTest(INT x, INT y, KtXMLTreeNode* node) const {
    if (!node) return nullptr;
    const INT dx = x - node->rect.X(), dy = y - node->rect.Y();
    if (dx >= 0 && dx < node->rect.width && dy >= 0 && dy < node->rect.height) return node;
    if (!node->expanded) return nullptr;
    for (KtXMLTreeNode* child : node->children)
        if (KtXMLTreeNode* hit = HitTest(x, y, child)) return hit;
    return nullptr;
}

// mx is the right edge, not a width, while th is a height. With sx 10 and mx 90 the width is 80; a
// right edge left of sx gives 0 instead of a negative width.
void KtXMLTree::FixRect(KtXMLTreeNode* node, INT sx, INT sy, INT mx, INT th) {
    node->rect = KtRect(sx, sy, (FLOAT)Max(0, mx - sx), (FLOAT)Max(0, th));
}

// Draws a node and its visible descendants and returns the height used, including the node's own y
// offset, so that the caller can place the next sibling. cx and cy are the pen, lh is the height
// of the line in progress, th the height of the finished lines and mx the rightmost point reached.
INT KtXMLTree::DrawTreeNode(KtGDevice* device, KtXMLTreeNode* node, INT x, INT y) {
    if (!node) return 0;
    // The new rectangle is known only after the items are laid out, but the panel and the hover
    // state are needed before that, so both use the one from the previous paint.
    const KtRect old = node->rect;
    const bool under = old.PtInRect(m_nMouseX, m_nMouseY) != 0;
    const INT W = appTrunc(m_rect.width);
    const INT sx = x + node->xOffset, sy = y + node->yOffset;
    INT cx = sx, cy = sy, lh = 0, th = 0, mx = 0;
    bool fixed = false;
    if (node->panel) {
        const INT px = old.X() + node->panelXOffset, py = old.Y() + node->panelYOffset;
        const INT pw = node->panelWidth;
        // A negative offset raises the panel's top and lengthens it by the same amount: height 60,
        // offset -4 and extra 6 give 60 + 4 + 6 = 70. Edges of 8 at top and bottom then leave 54
        // for the middle piece.
        const INT ph = appTrunc(old.height) - node->panelYOffset + node->panelExtraHeight;
        device->DrawTexture(px, py, pw, 8, 0, 0, node->panelTexelWidth, 8, m_pPanelTex[0], 255, 1);
        device->DrawTexture(px, py + 8, pw, ph - 16, 0, 0, node->panelTexelWidth, 8, m_pPanelTex[1], 255, 1);
        device->DrawTexture(px, py + ph - 8, pw, 8, 0, 0, node->panelTexelWidth, 8, m_pPanelTex[2], 255, 1);
        if (node->stripes && node->stripeRowHeight > 0)
            for (INT i = 1; i < ph / node->stripeRowHeight; i += 2)
                device->DrawTexture(px, sy + i * node->stripeRowHeight - 2, pw, 15, 0, 0, 8, 15, m_pStripeTex, 255, 1);
    }
    if (node->expandButton) {
        UTexture* const* t = node->buttonTextures;
        // Textures 0 and 1 are the collapsed and expanded button, 2 and 3 their versions under the
        // mouse. A missing mouse version falls back to the plain one.
        UTexture* button = node->expanded ? (under && t[3] ? t[3] : t[1]) : (under && t[2] ? t[2] : t[0]);
        if (button) DrawWhole(device, cx + node->buttonXOffset, cy + node->buttonYOffset, node->buttonWidth,
                              node->buttonHeight, button);
        // The button's space is reserved even when its texture is missing, so the items keep their
        // place.
        cx += node->buttonWidth + node->buttonXOffset;
        mx = cx;
        lh = Max(lh, node->buttonHeight + node->buttonYOffset);
    }
    if (node->expanded && node->barTexture) {
        const INT bx = cx + node->barXOffset, by = cy + node->barYOffset;
        if (node->barEndTexture) {
            device->DrawTexture(bx, by, W - cx - node->barXOffset - 2 - node->barEndWidth, node->barHeight, 0, 0,
                                node->barTexelWidth, node->barTexelHeight, node->barTexture, 255, 1);
            device->DrawTexture(W - 2 - node->barEndWidth + node->barXOffset, by, node->barEndWidth, node->barHeight, 0,
                                0, node->barEndTexelWidth, node->barEndTexelHeight, node->barEndTexture, 255, 1);
        } else {
            // The bar stops 2 units before the tree's right edge: W 300, cx 20 and offset 5 give a
            // width of 273, from 25 to 298.
            device->DrawTexture(bx, by, W - cx - node->barXOffset - 2, node->barHeight, 0, 0, node->barTexelWidth,
                                node->barTexelHeight, node->barTexture, 255, 1);
        }
    }
    for (KtXMLTreeNodeItem* item : node->items) {
        // Closes the node's rectangle before this item is laid out, so this item and the following
        // ones lie outside the width reached so far. If lines are already finished, their height
        // alone counts; on the first line its current height is used.
        if (item->endOfClickArea && !fixed) {
            FixRect(node, sx, sy, mx, th > 0 ? th : lh);
            fixed = true;
        }
        // Closes the current line: its height moves into cy and th, and lh restarts at 0. On a new
        // line the item's gap counts from the node's left edge instead of from the pen.
        if (item->newLine || item->kind == KtXMLTreeNodeItem::Blank) {
            cy += lh;
            th += lh;
            cx = sx + item->gap;
            lh = 0;
        } else {
            cx += item->gap;
            mx = Max(mx, cx);
        }
        if (item->kind == KtXMLTreeNodeItem::Blank) {
            th += item->blankHeight;
            cy += item->blankHeight;
            cx = sx;
        } else if (item->kind == KtXMLTreeNodeItem::Text) {
            FString text;
            KConsoleServices::GetNewLineString(*item->text, text);
            KtSize size;
            if (item->oneLine) {
                device->DrawTextW(cx, cy + item->yOffset, item->colour, *text);
                KtGDevice::GetTextSize(size, *text);
            } else {
                // Text wraps 5 units before the tree's right edge. Drawing and measuring must use
                // the same width and flags, or the line height would not match the lines drawn.
                const INT width = W - cx - 5;
                device->DrawTextW(cx, cy + item->yOffset, item->colour, *text, width, 0, 1);
                KtGDevice::GetTextSize(size, *text, width, 0, 1);
            }
            cx += size.width;
            lh = Max(lh, size.height + item->yOffset);
            mx = Max(mx, cx);
        } else if (item->kind == KtXMLTreeNodeItem::Texture) {
            // The mouse texture takes precedence over the expanded one, and the plain texture is
            // used when neither applies.
            UTexture* texture = under && item->mouseTexture         ? item->mouseTexture
                                : node->expanded && item->expandedTexture ? item->expandedTexture
                                                                          : item->texture;
            if (texture)
                device->DrawTexture(cx, cy + item->yOffset, item->width, item->height, 0, 0, item->texelWidth,
                                    item->texelHeight, texture, 255, 1);
            cx += item->width;
            lh = Max(lh, item->height + item->yOffset);
            mx = Max(mx, cx);
        }
    }
    // The last line has no line break after it, so its height is added here.
    th += lh;
    if (!fixed) FixRect(node, sx, sy, mx, th);
    // The next paint reads the rectangle (the panel's place, the mouse): a new one marks the tree.
    if (node->rect != old) NotePaintChange();
    if (m_bSaveExpanded) m_Remembered.Set(node->name, node->expanded ? 1 : 0);
    if (node->expanded) {
        // Children start at this node's own left edge, so x offsets add up with depth: offsets of
        // 10 on two levels place the lower one at 20.
        for (KtXMLTreeNode* child : node->children) th += DrawTreeNode(device, child, sx, sy + th);
    } else {
        // Hidden nodes must not keep rectangles from when they were visible, or they would be
        // taken as under the mouse when the node opens again.
        node->ClearDescendantRects();
    }
    // Runs after the children are drawn, so where rectangles overlap the outer node supplies the
    // tooltip.
    if (under) m_pTooltipNode = node;
    return node->yOffset + th;
}

INT KtXMLTree::OnPaint(KtGDevice* device) {
    guard(KtXMLTree::OnPaint);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y() + m_nClipOffset, m_rect.width, (FLOAT)m_nVisibleHeight);
    // Reset on each paint, as DrawTreeNode sets it only when a node is under the mouse.
    m_pTooltipNode = nullptr;
    m_nTotalHeight = DrawTreeNode(device, m_pRoot, 0, 0);
    // The window grows or shrinks to the height just measured, while the clip set above limits
    // drawing to the visible part.
    KControl::SetWindowSize(m_rect.width, (FLOAT)m_nTotalHeight);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// Adds what DrawTreeNode reads for this node and, while it is expanded, for its children. Returns
// 0 as soon as one node needs the paint to run. A drawing property added to DrawTreeNode must be
// added here too, or a change to it could leave the key the same.
UBOOL KtXMLTree::AddNodeKey(KtWndPaintKey& key, const KtXMLTreeNode* node, const KtXMLTreeNode*& tooltip) const {
    if (!node) {
        key.Add(0);
        return 1;
    }
    // The paint would write the node's state into the remembered ones.
    if (m_bSaveExpanded && GetRememberedState(node->name) != (node->expanded ? 1 : 0)) return 0;
    const bool under = node->rect.PtInRect(m_nMouseX, m_nMouseY) != 0;
    if (under) tooltip = node;
    key.AddRect(node->rect);
    // The lowest bit is set for a node that exists, which keeps it distinct from the plain 0 added
    // for a null node.
    key.Add((QWORD)(DWORD)node->expandButton << 3 | (QWORD)(node->expanded != 0) << 2 | (QWORD)under << 1 | 1);
    // The cast to DWORD stops a negative lower value from spreading its sign over the upper half:
    // offsets 3 and -1 pack to 0x00000003FFFFFFFF.
    key.Add((QWORD)(DWORD)node->xOffset << 32 | (DWORD)node->yOffset);
    key.Add((QWORD)(DWORD)node->panel << 32 | (DWORD)node->stripes);
    for (INT v : {node->stripeRowHeight, node->panelWidth, node->panelTexelWidth, node->panelXOffset,
                  node->panelYOffset, node->panelExtraHeight, node->barXOffset, node->barYOffset, node->barHeight,
                  node->barEndWidth, node->barTexelWidth, node->barTexelHeight, node->barEndTexelWidth,
                  node->barEndTexelHeight, node->buttonWidth, node->buttonHeight, node->buttonXOffset,
                  node->buttonYOffset})
        key.Add((QWORD)(DWORD)v);
    key.AddPointer(node->barTexture);
    key.AddPointer(node->barEndTexture);
    for (UTexture* t : node->buttonTextures) key.AddPointer(t);
    // The count marks where the item list ends, so values of items and of child nodes cannot be
    // taken for each other.
    key.Add((QWORD)node->items.Num());
    for (const KtXMLTreeNodeItem* item : node->items) {
        key.Add((QWORD)(DWORD)item->kind << 32 | (DWORD)item->gap);
        key.Add((QWORD)(DWORD)item->yOffset << 32 | (DWORD)item->blankHeight);
        key.Add((QWORD)(DWORD)item->newLine << 2 | (DWORD)(item->endOfClickArea != 0) << 1 | (DWORD)(item->oneLine != 0));
        if (item->kind == KtXMLTreeNodeItem::Text) {
            key.AddText(item->text);
            key.Add(item->colour);
        } else if (item->kind == KtXMLTreeNodeItem::Texture) {
            key.Add((QWORD)(DWORD)item->width << 32 | (DWORD)item->height);
            key.Add((QWORD)(DWORD)item->texelWidth << 32 | (DWORD)item->texelHeight);
            key.AddPointer(item->texture);
            key.AddPointer(item->mouseTexture);
            key.AddPointer(item->expandedTexture);
        }
    }
    // Children of a collapsed node are not drawn, so changes among them leave the key as it is.
    if (!node->expanded) return 1;
    key.Add((QWORD)node->children.Num());
    for (const KtXMLTreeNode* child : node->children)
        if (!AddNodeKey(key, child, tooltip)) return 0;
    return 1;
}

UBOOL KtXMLTree::AddPaintKey(KtWndPaintKey& key) const {
    key.Add((QWORD)(DWORD)m_nClipOffset << 32 | (DWORD)m_nVisibleHeight);
    key.Add(m_bSaveExpanded ? 1 : 0);
    for (UTexture* t : m_pPanelTex) key.AddPointer(t);
    key.AddPointer(m_pStripeTex);
    const KtXMLTreeNode* tooltip = nullptr;
    if (!AddNodeKey(key, m_pRoot, tooltip)) return 0;
    // The post-paint draws the tooltip of the node under the mouse (its lines may read the
    // game's strings): painted while it shows.
    const bool inside = m_nMouseX >= 0 && m_nMouseX < m_rect.width && m_nMouseY >= m_nClipOffset &&
                        m_nMouseY < m_nClipOffset + m_nVisibleHeight;
    return !(tooltip && inside && m_pTooltip && tooltip->tooltip.IsExistTooltipInfo());
}

// Uses the node that OnPaint recorded, so it depends on that paint having run first. The mouse
// must also be inside the visible band: with clip offset 50 and visible height 100, y from 50 to
// 149.
INT KtXMLTree::OnPostPaint(KtGDevice* device) {
    guard(KtXMLTree::OnPostPaint);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y() + m_nClipOffset, m_rect.width, (FLOAT)m_nVisibleHeight);
    const bool inside = m_nMouseX >= 0 && m_nMouseX < m_rect.width && m_nMouseY >= m_nClipOffset &&
                        m_nMouseY < m_nClipOffset + m_nVisibleHeight;
    if (m_pTooltipNode && inside && m_pTooltip && m_pTooltipNode->tooltip.IsExistTooltipInfo()) {
        // The tooltip is placed either at the mouse or at the node's top left corner, both
        // relative to the tree.
        const INT dx = m_pTooltipNode->tooltipAtMouse ? m_nMouseX : m_pTooltipNode->rect.X();
        const INT dy = m_pTooltipNode->tooltipAtMouse ? m_nMouseY : m_pTooltipNode->rect.Y();
        m_pTooltip->DrawTooltip(device, m_pTooltipNode->tooltip, dx, dy, m_rect);
    }
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// The tree keeps the mouse position (for the mouse textures and the tooltip) and holds the
// capture while the mouse is over its visible part, so that it learns when the mouse leaves.
INT KtXMLTree::OnMouseMove(WPARAM, LPARAM lParam) {
    const INT oldX = m_nMouseX, oldY = m_nMouseY;
    // The cast to WORD turns a position left of or above the tree into a large number, -5 into
    // 65531, so the upper bounds below reject it and no test against 0 is needed.
    m_nMouseX = (WORD)(LOWORD(lParam) - m_rect.X());
    m_nMouseY = (WORD)(HIWORD(lParam) - m_rect.Y());
    const bool inside = m_nMouseX < m_rect.width && m_nMouseY >= m_nClipOffset && m_nMouseY < m_nClipOffset + m_nVisibleHeight;
    if (inside) {
        SetCapture();
    } else {
        ReleaseCapture();
        // -1 stands for a mouse outside the tree; the checks in OnPostPaint and AddPaintKey reject
        // an x below 0.
        m_nMouseX = m_nMouseY = -1;
    }
    if (m_nMouseX != oldX || m_nMouseY != oldY) NotePaintChange();
    return 0;
}

INT KtXMLTree::OnLButtonDown(WPARAM, LPARAM lParam) {
    guard(KtXMLTree::OnLButtonDown);
    KtXMLTreeNode* node = HitTest((WORD)(LOWORD(lParam) - m_rect.X()), (WORD)(HIWORD(lParam) - m_rect.Y()), m_pRoot);
    if (!node) return 1;
    // The state is switched before the script event, so a handler already sees the new expansion.
    // The script receives the node's full path name.
    SetExpandedNode(node, node->expanded ? 0 : 1);
    if (UUIScript* script = GetUIScript()) script->eventOnClickButton(node->name);
    return 1;
    unguard;
}
