// Inside the parser stand-in: the schema cache, schemas by target namespace.
#pragma once

#include "XmlDomShared.h"

#include <libxml/xmlschemas.h>

#include <map>

// Asked through QueryInterface by a document that is given the cache.
extern const IID IID_XmlSchemaCacheImpl;

class XmlSchemaCache : public IXMLDOMSchemaCollection2 {
public:
    XmlSchemaCache();
    ~XmlSchemaCache() override;
    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    XMLCOM_REFCOUNT
    HRESULT add(const TCHAR* namespaceURI, VARIANT schema) override;
    HRESULT get_length(LONG* length) override;
    HRESULT remove(const TCHAR* namespaceURI) override;
    // The schema of a namespace, or null.
    std::shared_ptr<xmlSchema> Find(const std::string& namespaceURI) const;

private:
    std::map<std::string, std::shared_ptr<xmlSchema>> m_schemas;
};
