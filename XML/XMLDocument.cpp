/*
 * Loads and validates one XML file through the MSXML document interface and gives access to its
 * root element. The constructor creates the parser document, Load fills it, and GetRootNode then
 * queries what was loaded. The manager supplies the size limits and makes the node wrappers.
 */
#include "XMLDocument.h"
#include "XMLManager.h"
#include "XMLSchemaCollection.h"
#include "XMLUIManager.h"

#include "XmlDom.h"

XMLDocument::XMLDocument(XMLManager* manager) : m_pManager(manager) { Init(); }

XMLDocument::~XMLDocument() { Destroy(); }

void XMLDocument::Init() {
    guard(XMLDocument::Init);
    HRESULT hr = CoCreateInstance(CLSID_DOMDocument40, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER,
                                  IID_IXMLDOMDocument2, reinterpret_cast<void**>(&m_pDocument));
    check(SUCCEEDED( hr ));
    unguard;
}

void XMLDocument::Destroy() {
    if (m_pDocument) m_pDocument->Release();
    // Clearing the pointer lets Destroy run twice, and makes Load and GetRootNode answer 0 and
    // null afterwards.
    m_pDocument = nullptr;
}

UBOOL XMLDocument::Load(const FString& path, XMLParseError* error, XMLSchemaCollection* schemas) {
    guard(XMLDocument::Load);
    if (!m_pDocument) return 0;
    // Schemas, validation and limits must be set before load, because parsing and validation both
    // happen inside that call.
    if (schemas) m_pDocument->putref_schemas(schemas->GetInterfacePtr());
    m_pDocument->put_validateOnParse(VARIANT_TRUE);
    if (m_pManager) {
        m_pDocument->setProperty(u"MaxDocumentSize", VARIANT((LONG)m_pManager->GetMaxDocumentSize()));
        m_pDocument->setProperty(u"MaxAttributeLength", VARIANT((LONG)m_pManager->GetMaxAttributeLength()));
    }
    VARIANT_BOOL ok = VARIANT_FALSE;
    m_pDocument->load(VARIANT(path), &ok);
    if (ok == VARIANT_TRUE) {
        // A record reused from an earlier failure must not keep its old reason.
        if (error) error->Reset();
        return 1;
    }
    // The caller may pass no record, but the log line below still needs the file, line and reason.
    XMLParseError local;
    XMLParseError& record = error ? *error : local;
    IXMLDOMParseError* parseError = nullptr;
    LONG count = 0;
    if (SUCCEEDED(m_pDocument->get_parseError(&parseError)) && parseError) {
        LONG line = 0;
        parseError->get_line(&line);
        parseError->get_url(&record.File);
        parseError->get_reason(&record.Reason);
        record.Line = line;
        // With no count the loop below is skipped and just the first error is logged.
        if (FAILED(parseError->get_errorCount(&count))) count = 0;
    }
    XMLUIManager::PrintErrorMsg(u"XMLDocument:failed to load document!! File=%s Line=%d Reason=%s!!", *record.File, record.Line,
                                *record.Reason);
    // A document with several errors reports each of them, not only the first.
    for (LONG i = 1; parseError && i < count; ++i) {
        // The loop starts at 1 because the first error is already logged above: with a count of 3,
        // entries 1 and 2 are added here.
        LONG line = 0;
        FString reason;
        if (SUCCEEDED(parseError->get_errorAt(i, &line, &reason)))
            XMLUIManager::PrintErrorMsg(u"XMLDocument:failed to load document!! File=%s Line=%d Reason=%s!!", *record.File, (INT)line,
                                        *reason);
    }
    if (parseError) parseError->Release();
    return 0;
    unguard;
}

XMLNode* XMLDocument::GetRootNode() {
    guard(XMLDocument::GetRootNode);
    if (!m_pDocument) return nullptr;
    // An XPath name without a prefix matches no namespace, so the UI namespace is bound to "a" for
    // the query; the document itself need not use that prefix.
    FString declaration = FString(u"xmlns:a='") + XMLManager::GetUINamespaceURI() + u"'";
    m_pDocument->setProperty(u"SelectionNamespaces", VARIANT(declaration));
    IXMLDOMNode* root = nullptr;
    // A query without a match returns S_FALSE, which SUCCEEDED would accept, hence the comparison
    // with S_OK.
    if (m_pDocument->selectSingleNode(u"/a:QxUI", &root) != S_OK || !root) return nullptr;
    XMLNode* node = m_pManager->CreateNode(root);
    root->Release();
    return node;
    unguard;
}
