// Inside the parser stand-in: the reader of a document's nodes by handle (the libxml2 node
// itself), for the document layer's walk over every element of a definition document.
#pragma once

#include "XmlDomShared.h"

class XmlDomNodeReader : public IXMLDOMNodeReader {
public:
    explicit XmlDomNodeReader(XmlDocRef doc);
    ~XmlDomNodeReader() override;
    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    XMLCOM_REFCOUNT
    XMLDOMHANDLE HandleOf(IXMLDOMNode* node) override;
    XMLDOMHANDLE FirstChild(XMLDOMHANDLE node) override;
    XMLDOMHANDLE NextSibling(XMLDOMHANDLE node) override;
    void GetName(XMLDOMHANDLE node, FString* name) override;
    BOOL NameIs(XMLDOMHANDLE node, const TCHAR* name, BOOL foldCase) override;
    BOOL GetAttribute(XMLDOMHANDLE node, const TCHAR* name, FString* text) override;
    BOOL FindAttributeText(XMLDOMHANDLE node, const TCHAR* name, const char** text) override;
    QWORD NameBits(XMLDOMHANDLE node) override;
    QWORD AttributeNameBits(XMLDOMHANDLE node) override;
    INT ListChildren(XMLDOMHANDLE node, XMLDOMHANDLE* handles, QWORD* bits, const char** names, INT capacity) override;
    INT ListAttributes(XMLDOMHANDLE node, XMLDOMATTRIBUTE* out, INT capacity) override;
    INT LineOf(XMLDOMHANDLE node) override;

    static XMLDOMHANDLE ToHandle(xmlNodePtr node) { return reinterpret_cast<XMLDOMHANDLE>(node); }
    static xmlNodePtr ToNode(XMLDOMHANDLE handle) { return reinterpret_cast<xmlNodePtr>(const_cast<XMLDOMNODE_*>(handle)); }

private:
    XmlDocRef m_doc;
};
