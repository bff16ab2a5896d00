// Inside the parser stand-in: the memory of a parsed document. libxml2 makes several heap
// blocks per element and attribute (the node, the attribute, its text node, the text); freeing
// a document of thousands of elements one block at a time costs more than parsing it. While a
// document is read, the parser's small blocks are cut from large chunks that the document owns;
// freeing such a block only counts it, and the chunks go back in one release once the document
// and every block cut from them are gone. Large blocks, and every block made outside a read,
// come from the heap as before.
//
// A document read this way is also freed without walking it: its dictionary, id and reference
// tables and namespace list are freed, then the chunks (and the large blocks of the read) go in
// one piece. That is sound while every block of the arena belongs to the document; anything that
// could break it (a document type declaration, blocks that validation left behind) makes the
// document go the walking way instead. A schema is read and parsed the same way, with its
// document, and freed with it in one piece.
//
// The parser's objects belong to the thread that made them (the apartment of CoInitialize), so
// the counts are not atomic.
#pragma once

#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <cstddef>

class XmlDocArena {
public:
    // Installs the parser's allocation functions; once, before libxml2 allocates anything.
    static void Install();
    // A new arena, held open by its caller until Close.
    static XmlDocArena* Open();
    // Drops the caller's hold; the chunks are released once no block cut from them is live.
    void Close();
    // The document must be freed by walking it (something outside the arena may point into it).
    void RequireWalk() { m_walk = true; }
    // Frees a document read into arena (walking it when arena is null or requires it), and
    // drops the hold on arena.
    static void FreeDocument(xmlDocPtr doc, XmlDocArena* arena);
    // Frees a schema and its document, both read and parsed into arena (walking them when arena
    // is null or requires it), and drops the hold on arena.
    static void FreeSchema(xmlSchemaPtr schema, xmlDocPtr doc, XmlDocArena* arena);
    // Heap blocks of the parser live on the calling thread (made outside any arena).
    static long HeapBlocksLive();
    // For tests: free every document by walking it, and count the documents after whose walk
    // blocks of their arena were still live (blocks that freeing without a walk would have lost
    // while something still used them).
    static void SetCheckRelease(bool check);
    static int CheckedReleaseMismatches();

    // Makes arena the source of the calling thread's small parser blocks for its lifetime.
    class Scope {
    public:
        explicit Scope(XmlDocArena* arena);
        ~Scope();

    private:
        XmlDocArena* m_previous;
    };

    static void* Alloc(size_t size);
    static void Free(void* block);
    static void* Realloc(void* block, size_t size);
    static char* Strdup(const char* text);

private:
    XmlDocArena() = default;
    ~XmlDocArena();
    void* Cut(size_t size);
    void* CutLarge(size_t size);
    void Drop();
    // Frees every chunk and large block, whatever is still counted live, and this arena.
    void ReleaseAll();

    struct Chunk;
    struct Large;
    Chunk* m_chunks = nullptr;
    Large* m_large = nullptr;  // the large blocks made during a read, still live
    char* m_next = nullptr;
    char* m_end = nullptr;
    size_t m_live = 1;  // live blocks, plus one while open
    bool m_walk = false;
};
