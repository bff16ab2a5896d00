#include "XmlDocArena.h"

#include <libxml/xmlmemory.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace {
// Every block starts with its owner (null for a heap block) and its size; 16 bytes keep the
// block's own start aligned as malloc's.
struct alignas(16) FBlockHeader {
    XmlDocArena* Arena;
    size_t Size;
};
static_assert(sizeof(FBlockHeader) == 16, "block header");

const size_t ChunkSize = 64 * 1024;
// Blocks larger than this (input buffers, big pools) come from the heap.
const size_t LargestCut = 2048;

thread_local XmlDocArena* GCurrent = nullptr;

FBlockHeader* HeaderOf(void* block) { return static_cast<FBlockHeader*>(block) - 1; }

void* HeapAlloc(size_t size) {
    FBlockHeader* h = static_cast<FBlockHeader*>(std::malloc(sizeof(FBlockHeader) + size));
    if (!h) return nullptr;
    h->Arena = nullptr;
    h->Size = size;
    return h + 1;
}
}  // namespace

struct XmlDocArena::Chunk {
    Chunk* Next;
    size_t Pad;  // keeps the blocks after it aligned
};

void XmlDocArena::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    xmlMemSetup(&XmlDocArena::Free, &XmlDocArena::Alloc, &XmlDocArena::Realloc, &XmlDocArena::Strdup);
}

XmlDocArena* XmlDocArena::Open() { return new XmlDocArena(); }

void XmlDocArena::Close() { Drop(); }

void XmlDocArena::Drop() {
    if (--m_live == 0) delete this;
}

XmlDocArena::~XmlDocArena() {
    while (m_chunks) {
        Chunk* next = m_chunks->Next;
        std::free(m_chunks);
        m_chunks = next;
    }
}

XmlDocArena::Scope::Scope(XmlDocArena* arena) : m_previous(GCurrent) { GCurrent = arena; }
XmlDocArena::Scope::~Scope() { GCurrent = m_previous; }

void* XmlDocArena::Cut(size_t size) {
    const size_t need = sizeof(FBlockHeader) + ((size + 15) & ~size_t(15));
    if ((size_t)(m_end - m_next) < need) {
        Chunk* chunk = static_cast<Chunk*>(std::malloc(ChunkSize));
        if (!chunk) return nullptr;
        chunk->Next = m_chunks;
        m_chunks = chunk;
        m_next = reinterpret_cast<char*>(chunk + 1);
        m_end = reinterpret_cast<char*>(chunk) + ChunkSize;
    }
    FBlockHeader* h = reinterpret_cast<FBlockHeader*>(m_next);
    m_next += need;
    h->Arena = this;
    h->Size = size;
    ++m_live;
    return h + 1;
}

void* XmlDocArena::Alloc(size_t size) {
    if (GCurrent && size <= LargestCut) return GCurrent->Cut(size);
    return HeapAlloc(size);
}

void XmlDocArena::Free(void* block) {
    if (!block) return;
    FBlockHeader* h = HeaderOf(block);
    if (h->Arena) h->Arena->Drop();
    else std::free(h);
}

void* XmlDocArena::Realloc(void* block, size_t size) {
    if (!block) return Alloc(size);
    FBlockHeader* h = HeaderOf(block);
    if (!h->Arena) {
        FBlockHeader* grown = static_cast<FBlockHeader*>(std::realloc(h, sizeof(FBlockHeader) + size));
        if (!grown) return nullptr;
        grown->Size = size;
        return grown + 1;
    }
    if (size <= h->Size) return block;
    void* moved = Alloc(size);
    if (!moved) return nullptr;
    std::memcpy(moved, block, h->Size);
    h->Arena->Drop();
    return moved;
}

char* XmlDocArena::Strdup(const char* text) {
    if (!text) return nullptr;
    const size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(Alloc(n));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

namespace {
// The allocation functions are in place as soon as this library is loaded, before any parse.
const bool GArenaInstalled = (XmlDocArena::Install(), true);
}  // namespace
