#include "XmlDocArena.h"

#include <libxml/valid.h>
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
// Blocks larger than this (input buffers, big pools) are heap blocks of their own, listed in the
// arena while a read makes them.
const size_t LargestCut = 2048;
// The size field of a large block of an arena.
const size_t LargeMark = ~size_t(0);

thread_local XmlDocArena* GCurrent = nullptr;
thread_local long GHeapBlocks = 0;
bool GCheckRelease = false;
int GReleaseMismatches = 0;

FBlockHeader* HeaderOf(void* block) { return static_cast<FBlockHeader*>(block) - 1; }

void* HeapAlloc(size_t size) {
    FBlockHeader* h = static_cast<FBlockHeader*>(std::malloc(sizeof(FBlockHeader) + size));
    if (!h) return nullptr;
    h->Arena = nullptr;
    h->Size = size;
    ++GHeapBlocks;
    return h + 1;
}
}  // namespace

struct XmlDocArena::Chunk {
    Chunk* Next;
    size_t Pad;  // keeps the blocks after it aligned
};

// A large block of an arena: its links, then the block's header.
struct XmlDocArena::Large {
    Large* Prev;
    Large* Next;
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
    while (m_large) {
        Large* next = m_large->Next;
        std::free(m_large);
        m_large = next;
    }
    while (m_chunks) {
        Chunk* next = m_chunks->Next;
        std::free(m_chunks);
        m_chunks = next;
    }
}

void XmlDocArena::ReleaseAll() { delete this; }

long XmlDocArena::HeapBlocksLive() { return GHeapBlocks; }
void XmlDocArena::SetCheckRelease(bool check) {
    GCheckRelease = check;
    GReleaseMismatches = 0;
}
int XmlDocArena::CheckedReleaseMismatches() { return GReleaseMismatches; }

void XmlDocArena::FreeDocument(xmlDocPtr doc, XmlDocArena* arena) {
    if (!doc) {
        if (arena) arena->Close();
        return;
    }
    if (!arena || arena->m_walk || doc->intSubset || doc->extSubset || GCheckRelease) {
        xmlFreeDoc(doc);
        if (!arena) return;
        // Every block of the arena went with the document: only the hold is left.
        if (GCheckRelease && arena->m_live != 1) ++GReleaseMismatches;
        arena->Close();
        return;
    }
    // What the document holds besides its tree: the tables and the namespace list may hold heap
    // blocks (made after the read), and the dictionary large pools; the tree itself lives in the
    // arena only.
    if (doc->ids) xmlFreeIDTable(static_cast<xmlIDTablePtr>(doc->ids));
    doc->ids = nullptr;
    if (doc->refs) xmlFreeRefTable(static_cast<xmlRefTablePtr>(doc->refs));
    doc->refs = nullptr;
    if (doc->oldNs) xmlFreeNsList(doc->oldNs);
    doc->oldNs = nullptr;
    if (doc->dict) xmlDictFree(doc->dict);
    doc->dict = nullptr;
    arena->ReleaseAll();
}

void XmlDocArena::FreeSchema(xmlSchemaPtr schema, xmlDocPtr doc, XmlDocArena* arena) {
    if (!arena || arena->m_walk || GCheckRelease) {
        if (schema) xmlSchemaFree(schema);
        if (doc) xmlFreeDoc(doc);
        if (!arena) return;
        if (GCheckRelease && arena->m_live != 1) ++GReleaseMismatches;
        arena->Close();
        return;
    }
    // The schema, its dictionary, its compiled content models and its document were all made
    // in the arena, and nothing outside points into them once validation is done.
    arena->ReleaseAll();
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

void* XmlDocArena::CutLarge(size_t size) {
    Large* large = static_cast<Large*>(std::malloc(sizeof(Large) + sizeof(FBlockHeader) + size));
    if (!large) return nullptr;
    large->Prev = nullptr;
    large->Next = m_large;
    if (m_large) m_large->Prev = large;
    m_large = large;
    FBlockHeader* h = reinterpret_cast<FBlockHeader*>(large + 1);
    h->Arena = this;
    h->Size = LargeMark;
    ++m_live;
    return h + 1;
}

void* XmlDocArena::Alloc(size_t size) {
    if (GCurrent) return size <= LargestCut ? GCurrent->Cut(size) : GCurrent->CutLarge(size);
    return HeapAlloc(size);
}

void XmlDocArena::Free(void* block) {
    if (!block) return;
    FBlockHeader* h = HeaderOf(block);
    XmlDocArena* arena = h->Arena;
    if (!arena) {
        --GHeapBlocks;
        std::free(h);
        return;
    }
    if (h->Size == LargeMark) {
        Large* large = reinterpret_cast<Large*>(h) - 1;
        if (large->Prev) large->Prev->Next = large->Next;
        else arena->m_large = large->Next;
        if (large->Next) large->Next->Prev = large->Prev;
        std::free(large);
    }
    arena->Drop();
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
    if (h->Size == LargeMark) {
        // A large block of an arena grows in place in its list.
        Large* large = reinterpret_cast<Large*>(h) - 1;
        Large* grown = static_cast<Large*>(std::realloc(large, sizeof(Large) + sizeof(FBlockHeader) + size));
        if (!grown) return nullptr;
        if (grown->Prev) grown->Prev->Next = grown;
        else reinterpret_cast<FBlockHeader*>(grown + 1)->Arena->m_large = grown;
        if (grown->Next) grown->Next->Prev = grown;
        return reinterpret_cast<FBlockHeader*>(grown + 1) + 1;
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
