// Child-list nodes from blocks that live as long as the process. The nodes of the children
// registered one after another sit next to each other, so the paint, tick and dispatch walks
// read them from a few cache lines; a node given back is handed out again first.
#include "KtWndHandle.h"

#include "TSlabPool.h"

namespace {

// Never destroyed: windows deleted during the teardown of static objects give nodes back.
TSlabPoolOf<KtWndChildNode>& ChildNodePool() {
    static TSlabPoolOf<KtWndChildNode>* pool = new TSlabPoolOf<KtWndChildNode>;
    return *pool;
}

}  // namespace

// Raw storage: each node is constructed by the new-expression that asks for it.
void* KtWndChildNode::operator new(size_t size) {
    if (size != sizeof(KtWndChildNode)) return ::operator new(size);
    bool fresh = false;
    return ChildNodePool().Take(fresh);
}

void KtWndChildNode::operator delete(void* node) noexcept {
    if (node) ChildNodePool().Give(node);
}
