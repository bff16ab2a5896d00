// Inside the parser stand-in: the DOM document and its parse error.
#pragma once

#include "XmlDomNode.h"
#include "XmlSafeInput.h"

class XmlSchemaCache;

// A snapshot of one load's errors, detached from the document that made it. Its getters answer 0
// or an empty text when nothing was captured.
class XmlDomParseError : public IXMLDOMParseError {
public:
    explicit XmlDomParseError(const XmlErrorCapture& error);
    ~XmlDomParseError() override;
    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    XMLCOM_REFCOUNT
    HRESULT get_errorCode(LONG* code) override;
    HRESULT get_url(FString* url) override;
    HRESULT get_reason(FString* reason) override;
    HRESULT get_line(LONG* line) override;
    HRESULT get_linepos(LONG* position) override;
    HRESULT get_errorCount(LONG* count) override;
    HRESULT get_errorAt(LONG index, LONG* line, FString* reason) override;

private:
    // A copy of its own, never a reference into the document.
    XmlErrorCapture m_error;
    XmlDocumentLimits m_limits;
};

// The node methods forward to XmlNodeOps with the document node. AsNode is asked on each call
// because load replaces the tree, so its result must not be kept across a load.
class XmlDomDocument : public IXMLDOMDocument2 {
public:
    XmlDomDocument();
    ~XmlDomDocument() override;
    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    XMLCOM_REFCOUNT
    HRESULT get_nodeName(FString* name) override { return XmlNodeOps::GetName(AsNode(), name); }
    HRESULT get_nodeValue(VARIANT* value) override { return XmlNodeOps::GetValue(AsNode(), value); }
    HRESULT get_nodeType(DOMNodeType* type) override { return XmlNodeOps::GetType(AsNode(), type); }
    HRESULT get_text(FString* text) override { return XmlNodeOps::GetText(AsNode(), text); }
    HRESULT get_namespaceURI(FString* uri) override { return XmlNodeOps::GetNamespace(AsNode(), uri); }
    HRESULT get_attributes(IXMLDOMNamedNodeMap** a) override { return XmlNodeOps::GetAttributes(m_doc, AsNode(), a); }
    HRESULT get_childNodes(IXMLDOMNodeList** c) override { return XmlNodeOps::GetChildren(m_doc, AsNode(), c); }
    HRESULT selectNodes(const TCHAR* e, IXMLDOMNodeList** r) override { return XmlNodeOps::Select(m_doc, AsNode(), e, r); }
    HRESULT selectSingleNode(const TCHAR* e, IXMLDOMNode** r) override { return XmlNodeOps::SelectOne(m_doc, AsNode(), e, r); }
    HRESULT get_documentElement(IXMLDOMNode** element) override;
    HRESULT put_validateOnParse(VARIANT_BOOL validate) override;
    HRESULT get_validateOnParse(VARIANT_BOOL* validate) override;
    HRESULT load(VARIANT source, VARIANT_BOOL* ok) override;
    HRESULT get_parseError(IXMLDOMParseError** error) override;
    HRESULT putref_schemas(VARIANT schemas) override;
    HRESULT setProperty(const TCHAR* name, VARIANT value) override;
    HRESULT getProperty(const TCHAR* name, VARIANT* value) override;

    // The parsed document as a node; an empty document stands as a document node without
    // children.
    xmlNodePtr AsNode();
    // A caller that copies this reference keeps the present tree alive, even past a later load.
    const XmlDocRef& Doc() const { return m_doc; }

private:
    // Puts a new holder with a tree without nodes in place of m_doc, which is therefore never null
    // after construction.
    void Empty();
    // The limit that a property name sets, or null.
    INT* LimitProperty(const FString& name);

    // Shared with the nodes, lists, maps and readers handed out.
    XmlDocRef m_doc;
    // One object for all holders that this document creates; change its contents, never the
    // pointer, or older nodes miss the change.
    std::shared_ptr<XmlSelectionNamespaces> m_namespaces;
    // The declarations as the caller wrote them, for getProperty; updated only together with
    // m_namespaces.
    FString m_namespaceText;
    // Holds one counted reference, or null when no cache is attached.
    XmlSchemaCache* m_schemas = nullptr;
    // On from the start, but without effect until a cache is attached.
    VARIANT_BOOL m_validate = VARIANT_TRUE;
    // Cleared when a load starts and again when it succeeds.
    XmlErrorCapture m_error;
    XmlDocumentLimits m_limits;
};
