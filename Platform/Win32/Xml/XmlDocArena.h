// Inside the parser stand-in: the memory of a parsed document. libxml2 makes several heap
// blocks per element and attribute (the node, the attribute, its text node, the text); freeing
// a document of thousands of elements one block at a time costs more than parsing it. While a
// document is read, the parser's small blocks are cut from large chunks that the document owns;
// freeing such a block only counts it, and the chunks go back in one release once the document
// and every block cut from them are gone. Large blocks, and every block made outside a read,
// come from the heap as before.
//
// The parser's objects belong to the thread that made them (the apartment of CoInitialize), so
// the counts are not atomic.
#pragma once

#include <cstddef>

class XmlDocArena {
public:
    // Installs the parser's allocation functions; once, before libxml2 allocates anything.
    static void Install();
    // A new arena, held open by its caller until Close.
    static XmlDocArena* Open();
    // Drops the caller's hold; the chunks are released once no block cut from them is live.
    void Close();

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
    void Drop();

    struct Chunk;
    Chunk* m_chunks = nullptr;
    char* m_next = nullptr;
    char* m_end = nullptr;
    size_t m_live = 1;  // live blocks, plus one while open
};
