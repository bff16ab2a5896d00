#include "XmlSchemaCache.h"
#include "XmlSafeInput.h"

#include <libxml/schemasInternals.h>

const IID IID_XmlSchemaCacheImpl = {0x6B1F3C2A, 0x41D7, 0x4C5E, {0x9E, 0x21, 0x5A, 0x0D, 0x77, 0x13, 0xC4, 0x02}};

HRESULT CreateXmlSchemaCache(REFIID riid, void** ppv) {
    XmlSchemaCache* cache = new XmlSchemaCache();
    HRESULT hr = cache->QueryInterface(riid, ppv);
    cache->Release();
    return hr;
}

XmlSchemaCache::XmlSchemaCache() { XmlComObjectBorn(); }
XmlSchemaCache::~XmlSchemaCache() { XmlComObjectDied(); }

HRESULT XmlSchemaCache::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (riid == IID_IUnknown || riid == IID_IXMLDOMSchemaCollection2) {
        *ppv = static_cast<IXMLDOMSchemaCollection2*>(this);
    } else if (riid == IID_XmlSchemaCacheImpl) {
        *ppv = this;
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

HRESULT XmlSchemaCache::add(const TCHAR* namespaceURI, VARIANT schema) {
    if (schema.vt != VT_BSTR) return E_INVALIDARG;
    std::string ns = XmlToUtf8(namespaceURI);
    std::string path = XmlResolvePath(schema.bstrVal);
    XmlErrorCapture capture;
    xmlSchemaPtr parsed = nullptr;
    xmlDocPtr doc = nullptr;
    {
        // The schema file and everything it includes or imports are read with the network off
        // and from the game folder only; the schema keeps pointing into its document, which
        // therefore lives as long as the schema.
        XmlErrorScope scope(capture);
        doc = XmlReadSafeDocument(path, XmlDocumentLimits(), capture);
        if (!doc) return E_FAIL;
        XmlSafeInputScope input(capture);
        xmlSchemaParserCtxtPtr ctx = xmlSchemaNewDocParserCtxt(doc);
        if (!ctx) {
            xmlFreeDoc(doc);
            return E_FAIL;
        }
        xmlSchemaSetParserStructuredErrors(ctx, &XmlErrorScope::Handler, &capture);
        parsed = xmlSchemaParse(ctx);
        xmlSchemaFreeParserCtxt(ctx);
    }
    if (!parsed) {
        xmlFreeDoc(doc);
        return E_FAIL;
    }
    std::string target = parsed->targetNamespace ? reinterpret_cast<const char*>(parsed->targetNamespace) : "";
    if (target != ns) {
        xmlSchemaFree(parsed);
        xmlFreeDoc(doc);
        return E_FAIL;
    }
    m_schemas[ns] = std::shared_ptr<xmlSchema>(parsed, [doc](xmlSchemaPtr schema) {
        xmlSchemaFree(schema);
        xmlFreeDoc(doc);
    });
    return S_OK;
}

HRESULT XmlSchemaCache::get_length(LONG* length) {
    if (!length) return E_POINTER;
    *length = (LONG)m_schemas.size();
    return S_OK;
}

HRESULT XmlSchemaCache::remove(const TCHAR* namespaceURI) {
    return m_schemas.erase(XmlToUtf8(namespaceURI)) ? S_OK : E_INVALIDARG;
}

std::shared_ptr<xmlSchema> XmlSchemaCache::Find(const std::string& namespaceURI) const {
    auto it = m_schemas.find(namespaceURI);
    return it == m_schemas.end() ? nullptr : it->second;
}
