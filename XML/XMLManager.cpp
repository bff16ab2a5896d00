#include "XMLManager.h"
#include "XMLDocument.h"
#include "XMLNode.h"
#include "XMLSchemaCollection.h"
#include "XMLUIManager.h"

#include "FConfigCache.h"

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

XMLNode* XMLManager::CreateNode(IXMLDOMNode* node) {
    XMLNode* wrapper = new XMLNode(node, this);
    m_Nodes.AddItem(wrapper);
    return wrapper;
}

XMLNode* XMLManager::CreateChildNode(IXMLDOMNodeReader* reader, const XMLDOMNODE_* handle) {
    XMLNode* wrapper = new XMLNode(reader, handle, this);
    m_Nodes.AddItem(wrapper);
    return wrapper;
}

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

UBOOL XMLManager::DestroyNodes() {
    for (XMLNode* node : m_Nodes) delete node;
    m_Nodes.Empty();
    return 1;
}

void XMLManager::Destroy() {
    UnloadSchema();
    UnloadDocuments();
}
