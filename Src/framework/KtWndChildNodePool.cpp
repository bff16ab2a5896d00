// Child-list nodes from blocks that live as long as the process. The nodes of the children
// registered one after another sit next to each other, so the paint, tick and dispatch walks
// read them from a few cache lines; a node given back is handed out again first.
#include "KtWndHandle.h"

#include <memory>
#include <vector>

namespace {

struct FChildNodePool {
    static constexpr size_t BlockSize = 1024;
    // Raw storage: each node is constructed by the new-expression that asks for it.
    struct FBlock {
        alignas(KtWndChildNode) unsigned char Bytes[sizeof(KtWndChildNode) * BlockSize];
    };
    std::vector<std::unique_ptr<FBlock>> Blocks;
    std::vector<KtWndChildNode*> Free;
    size_t UsedInLast = BlockSize;

    static FChildNodePool& Get() {
        // Never destroyed: windows deleted during the teardown of static objects give nodes back.
        static FChildNodePool* pool = new FChildNodePool;
        return *pool;
    }
};

}  // namespace

void* KtWndChildNode::operator new(size_t size) {
    if (size != sizeof(KtWndChildNode)) return ::operator new(size);
    FChildNodePool& pool = FChildNodePool::Get();
    if (!pool.Free.empty()) {
        KtWndChildNode* node = pool.Free.back();
        pool.Free.pop_back();
        return node;
    }
    if (pool.UsedInLast == FChildNodePool::BlockSize) {
        pool.Blocks.emplace_back(new FChildNodePool::FBlock);
        pool.UsedInLast = 0;
    }
    return pool.Blocks.back()->Bytes + sizeof(KtWndChildNode) * pool.UsedInLast++;
}

void KtWndChildNode::operator delete(void* node) noexcept {
    if (node) FChildNodePool::Get().Free.push_back(static_cast<KtWndChildNode*>(node));
}
