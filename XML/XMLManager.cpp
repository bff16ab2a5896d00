/*
 * Loads XML documents and the schema that validates them, and keeps them and the node wrappers
 * until told to drop them. Wrappers and their tables are cut from shared blocks, so a single
 * wrapper is never freed; DestroyNodes ends them all together. LoadSchema has to come before
 * LoadDocument if a document is to be validated, since LoadDocument passes on whatever collection
 * is held at that moment.
 */
#include "XMLManager.h"
#include "XMLDocument.h"
#include "XMLNode.h"
#include "XMLSchemaCollection.h"
#include "XMLUIManager.h"

#include "FConfigCache.h"

#include <new>

namespace {
FString& UINamespaceURI() {
    static FString uri(XMLManager::DefaultUINamespaceURI());
    return uri;
}
}  // namespace

const TCHAR* XMLManager::DefaultUINamespaceURI() { return u"urn:kwindow:interface"; }
const FString& XMLManager::GetUINamespaceURI() { return UINamespaceURI(); }
void XMLManager::SetUINamespaceURI(const FString& uri) { UINamespaceURI() = uri; }

XMLManager::XMLManager() {
    INT value = 0;
    if (GConfig && GConfig->GetInt(u"KWindow.XMLUI", u"MaxDocumentSize", value) && value > 0) m_MaxDocumentSize = value;
    if (GConfig && GConfig->GetInt(u"KWindow.XMLUI", u"MaxAttributeLength", value) && value > 0) m_MaxAttributeLength = value;
}

XMLManager::~XMLManager() {
    Destroy();
    DestroyNodes();
}

UBOOL XMLManager::LoadSchema(const FString& path) {
    guard(XMLManager::LoadSchema);
    XMLDocument* schemaDocument = nullptr;
    if (!LoadDocument(path, &schemaDocument)) return 0;
    // The old collection goes only after the file has loaded as a document, so a failure above
    // leaves the old schema in use. That first load is itself given the old collection, or null
    // when there is none.
    delete m_pSchemaCollection;
    m_pSchemaCollection = new XMLSchemaCollection();
    if (!m_pSchemaCollection->Load(path)) {
        XMLUIManager::PrintErrorMsg(u"XMLManager:failed to load schema(%s)!!", *path);
        return 0;
    }
    return 1;
    unguard;
}

UBOOL XMLManager::LoadDocument(const FString& path, XMLDocument** out) {
    guard(XMLManager::LoadDocument);
    if (!out) {
        XMLUIManager::PrintErrorMsg(u"XMLManager:tried to load NULL document!!");
        return 0;
    }
    XMLDocument* document = new XMLDocument(this);
    XMLParseError error;
    if (!document->Load(path, &error, m_pSchemaCollection)) {
        delete document;
        return 0;
    }
    *out = document;
    m_Documents.AddItem(document);
    return 1;
    unguard;
}

template <class... Args>
XMLNode* XMLManager::MakeNode(Args... args) {
    // A conversion makes a wrapper for nearly every element of every document and drops them all
    // at once: they are cut from the nodes' memory instead of being one heap block each.
    static_assert(alignof(XMLNode) <= 8, "the nodes' memory is 8-aligned");
    // Built in place inside a block, so it must not be passed to delete; m_Nodes lists it so that
    // DestroyNodes can run its destructor.
    XMLNode* wrapper = new (AllocateNodeMemory(sizeof(XMLNode))) XMLNode(args..., this);
    m_Nodes.AddItem(wrapper);
    return wrapper;
}

XMLNode* XMLManager::CreateNode(IXMLDOMNode* node) { return MakeNode(node); }

void* XMLManager::AllocateNodeBlock(size_t bytes) {
    if (bytes > TableBlockBytes / 4) {
        // A large table gets a block of its own; the block being filled stays so.
        void* block = ::operator new(bytes);
        m_TableBlocks.AddItem(block);
        return block;
    }
    // The tail of the previous block stays unused: with 12400 of 16384 bytes taken, 3984 remain,
    // so a request for 4000 starts a new block here.
    m_pTableBlock = static_cast<BYTE*>(::operator new(TableBlockBytes));
    m_TableBlocks.AddItem(m_pTableBlock);
    m_TableBytesUsed = bytes;
    return m_pTableBlock;
}

XMLNode* XMLManager::CreateChildNode(IXMLDOMNodeReader* reader, const XMLDOMNODE_* handle) { return MakeNode(reader, handle); }

UBOOL XMLManager::UnloadSchema() {
    delete m_pSchemaCollection;
    m_pSchemaCollection = nullptr;
    return 1;
}

UBOOL XMLManager::UnloadDocuments() {
    for (XMLDocument* document : m_Documents) delete document;
    m_Documents.Empty();
    return 1;
}

UBOOL XMLManager::UnloadDocument(XMLDocument* document) {
    const INT index = m_Documents.FindItemIndex(document);
    if (!document || index == INDEX_NONE) return 0;
    m_Documents.Remove(index);
    delete document;
    return 1;
}

UBOOL XMLManager::DestroyNodes() {
    // The destructors run before the blocks are freed because the wrappers live in them; each one
    // releases its reader.
    for (XMLNode* node : m_Nodes) node->~XMLNode();
    m_Nodes.Empty();
    for (void* block : m_TableBlocks) ::operator delete(block);
    m_TableBlocks.Empty();
    m_pTableBlock = nullptr;
    // A full count while there is no block sends the next request to AllocateNodeBlock instead of
    // cutting it from null.
    m_TableBytesUsed = TableBlockBytes;
    return 1;
}

void XMLManager::Destroy() {
    UnloadSchema();
    UnloadDocuments();
}
