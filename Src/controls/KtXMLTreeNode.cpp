/*
 * Frees a node's subtree, tests ancestry along the parent links and empties descendants'
 * rectangles; deleting a node leaves its parent's child list untouched, so unlink it there.
 */
#include "KtXMLTreeNode.h"

KtXMLTreeNode::~KtXMLTreeNode() {
    for (KtXMLTreeNode* child : children) delete child;
    for (KtXMLTreeNodeItem* item : items) delete item;
}

bool KtXMLTreeNode::IsWithin(const KtXMLTreeNode* ancestor) const {
    for (const KtXMLTreeNode* at = this; at; at = at->parent)
        if (at == ancestor) return true;
    return false;
}

void KtXMLTreeNode::ClearDescendantRects() {
    for (KtXMLTreeNode* child : children) {
        child->rect = KtRect();
        child->ClearDescendantRects();
    }
}
