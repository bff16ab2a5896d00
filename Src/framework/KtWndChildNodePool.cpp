// Child-list nodes from blocks that live as long as the process. The nodes of the children
// registered one after another sit next to each other, so the paint, tick and dispatch walks
// read them from a few cache lines; a node given back is handed out again first.
#include "KtWndHandle.h"

#include "TSlabPool.h"

void* KtWndChildNode::operator new(size_t size) { return SlabNew<KtWndChildNode>(size); }

void KtWndChildNode::operator delete(void* node, size_t size) noexcept { SlabDelete<KtWndChildNode>(node, size); }
