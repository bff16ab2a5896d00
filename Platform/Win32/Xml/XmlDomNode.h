// Inside the parser stand-in: the node, the node list and the attribute map over libxml2.
// The node operations are shared with the document, which is a node itself.
#pragma once

#include "XmlDomShared.h"

class XmlNodeOps {
public:
    static HRESULT GetName(xmlNodePtr node, FString* name);
    static HRESULT GetValue(xmlNodePtr node, VARIANT* value);
    static HRESULT GetType(xmlNodePtr node, DOMNodeType* type);
    static HRESULT GetText(xmlNodePtr node, FString* text);
    static HRESULT GetNamespace(xmlNodePtr node, FString* uri);
    static HRESULT GetAttributes(const XmlDocRef& doc, xmlNodePtr node, IXMLDOMNamedNodeMap** attributes);
    static HRESULT GetChildren(const XmlDocRef& doc, xmlNodePtr node, IXMLDOMNodeList** children);
    static HRESULT Select(const XmlDocRef& doc, xmlNodePtr node, const TCHAR* expression, IXMLDOMNodeList** result);
    static HRESULT SelectOne(const XmlDocRef& doc, xmlNodePtr node, const TCHAR* expression, IXMLDOMNode** result);
    // A new node object of one reference (null for a null node).
    static IXMLDOMNode* Wrap(const XmlDocRef& doc, xmlNodePtr node);

    // Whether get_childNodes lists the child: text made only of blanks is not a child of its
    // element, as the parser drops ignorable white space.
    static bool IsListedChild(xmlNodePtr child) {
        switch (child->type) {
        case XML_ELEMENT_NODE:
        case XML_COMMENT_NODE:
        case XML_CDATA_SECTION_NODE:
        case XML_PI_NODE:
        case XML_ENTITY_REF_NODE:
            return true;
        case XML_TEXT_NODE:
            return !xmlIsBlankNode(child);
        default:
            return false;
        }
    }
    // The element's attribute of that qualified name, or null.
    static xmlNodePtr FindAttribute(xmlNodePtr element, const TCHAR* name);
    // The value of an attribute that is one piece of text, where it stands; null for any other
    // value (entity references, several pieces), which only the library gathers.
    static const xmlChar* TextInPlace(xmlNodePtr attribute) {
        xmlNodePtr c = attribute->children;
        return attribute->type == XML_ATTRIBUTE_NODE && c && !c->next && c->type == XML_TEXT_NODE ? c->content : nullptr;
    }
};

class XmlDomNode : public IXMLDOMNode {
public:
    XmlDomNode(XmlDocRef doc, xmlNodePtr node);
    ~XmlDomNode() override;
    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    XMLCOM_REFCOUNT
    HRESULT get_nodeName(FString* name) override { return XmlNodeOps::GetName(m_node, name); }
    HRESULT get_nodeValue(VARIANT* value) override { return XmlNodeOps::GetValue(m_node, value); }
    HRESULT get_nodeType(DOMNodeType* type) override { return XmlNodeOps::GetType(m_node, type); }
    HRESULT get_text(FString* text) override { return XmlNodeOps::GetText(m_node, text); }
    HRESULT get_namespaceURI(FString* uri) override { return XmlNodeOps::GetNamespace(m_node, uri); }
    HRESULT get_attributes(IXMLDOMNamedNodeMap** a) override { return XmlNodeOps::GetAttributes(m_doc, m_node, a); }
    HRESULT get_childNodes(IXMLDOMNodeList** c) override { return XmlNodeOps::GetChildren(m_doc, m_node, c); }
    HRESULT selectNodes(const TCHAR* e, IXMLDOMNodeList** r) override { return XmlNodeOps::Select(m_doc, m_node, e, r); }
    HRESULT selectSingleNode(const TCHAR* e, IXMLDOMNode** r) override { return XmlNodeOps::SelectOne(m_doc, m_node, e, r); }

    const XmlDocRef& Doc() const { return m_doc; }
    xmlNodePtr Node() const { return m_node; }

private:
    XmlDocRef m_doc;
    xmlNodePtr m_node;
};

class XmlDomNodeList : public IXMLDOMNodeList {
public:
    XmlDomNodeList(XmlDocRef doc, std::vector<xmlNodePtr> nodes);
    ~XmlDomNodeList() override;
    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    XMLCOM_REFCOUNT
    HRESULT get_length(LONG* length) override;
    HRESULT get_item(LONG index, IXMLDOMNode** node) override;
    HRESULT nextNode(IXMLDOMNode** node) override;
    HRESULT reset() override;

private:
    XmlDocRef m_doc;
    std::vector<xmlNodePtr> m_nodes;
    size_t m_cursor = 0;
};

class XmlDomNamedNodeMap : public IXMLDOMNamedNodeMap {
public:
    XmlDomNamedNodeMap(XmlDocRef doc, xmlNodePtr element);
    ~XmlDomNamedNodeMap() override;
    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    XMLCOM_REFCOUNT
    HRESULT getNamedItem(const TCHAR* name, IXMLDOMNode** node) override;
    HRESULT get_length(LONG* length) override;
    HRESULT get_item(LONG index, IXMLDOMNode** node) override;

private:
    XmlDocRef m_doc;
    xmlNodePtr m_element;
};
