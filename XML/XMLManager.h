// The document layer: loads the interface schema and the definition documents, and owns every
// document and node wrapper that a parse makes.
#pragma once

#include "KWindowApi.h"
#include "Core.h"

class IXMLDOMNode;
class IXMLDOMNodeReader;
struct XMLDOMNODE_;
class XMLDocument;
class XMLNode;
class XMLSchemaCollection;

class KWINDOW_API XMLManager {
public:
    XMLManager();
    ~XMLManager();

    // Checks the schema file as a document, then loads it into a new schema collection.
    UBOOL LoadSchema(const FString& path);
    // Loads (and, once a schema is loaded, validates) a document; it is kept on success.
    UBOOL LoadDocument(const FString& path, XMLDocument** out);
    // A new wrapper of the node, kept until DestroyNodes.
    XMLNode* CreateNode(IXMLDOMNode* node);
    // A new wrapper of a child that the document's reader names by its handle, kept until
    // DestroyNodes.
    XMLNode* CreateChildNode(IXMLDOMNodeReader* reader, const XMLDOMNODE_* handle);
    // Memory for the wrappers and their own tables (their children, their attributes), kept
    // until DestroyNodes; 8-aligned. Cut from the block being filled while it has room.
    void* AllocateNodeMemory(size_t bytes) {
        bytes = (bytes + 7) & ~size_t(7);
        if (bytes <= TableBlockBytes / 4 && bytes <= TableBlockBytes - m_TableBytesUsed) {
            void* place = m_pTableBlock + m_TableBytesUsed;
            m_TableBytesUsed += bytes;
            return place;
        }
        return AllocateNodeBlock(bytes);
    }
    UBOOL UnloadSchema();
    UBOOL UnloadDocuments();
    // Deletes one document that this manager loaded (false for any other); wrappers of its
    // nodes must be gone first (DestroyNodes).
    UBOOL UnloadDocument(XMLDocument* document);
    UBOOL DestroyNodes();
    // Deletes the schema collection and the documents; the node wrappers stay.
    void Destroy();

    INT GetDocumentCount() const { return m_Documents.Num(); }
    INT GetNodeCount() const { return m_Nodes.Num(); }

    // The UI namespace: the target namespace of the interface schema, used for the schema
    // cache entry and for selecting the root element.
    static const FString& GetUINamespaceURI();
    static void SetUINamespaceURI(const FString& uri);
    static const TCHAR* DefaultUINamespaceURI();

    // Limits of one definition document: bytes of its file and characters of one attribute.
    // The keys "MaxDocumentSize" and "MaxAttributeLength" of section "KWindow.XMLUI" of the
    // engine's configuration set them (values above 0); 16 MB and 65536 without them.
    INT GetMaxDocumentSize() const { return m_MaxDocumentSize; }
    INT GetMaxAttributeLength() const { return m_MaxAttributeLength; }

private:
    XMLSchemaCollection* m_pSchemaCollection = nullptr;
    // Makes a wrapper in the nodes' memory; DestroyNodes ends every wrapper and frees it.
    template <class... Args>
    XMLNode* MakeNode(Args... args);
    TArray<XMLNode*> m_Nodes;
    // The nodes' memory (wrappers and their tables): blocks of TableBlockBytes (a larger table
    // gets a block of its own), the last one used up to m_TableBytesUsed.
    enum { TableBlockBytes = 16384 };
    TArray<void*> m_TableBlocks;
    BYTE* m_pTableBlock = nullptr;  // the block being filled
    size_t m_TableBytesUsed = TableBlockBytes;
    // The memory of a table too large to share a block, or the start of a new block.
    void* AllocateNodeBlock(size_t bytes);
    TArray<XMLDocument*> m_Documents;
    INT m_MaxDocumentSize = 16 * 1024 * 1024;
    INT m_MaxAttributeLength = 65536;
};
