#include "XmlSchemaCache.h"
#include "XmlDocArena.h"
#include "XmlSafeInput.h"

#include <libxml/schemasInternals.h>
#include <libxml/xmlschemastypes.h>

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
    // The library's table of built-in types is made once, on the heap: not in the schema's
    // memory, which goes with the schema.
    xmlSchemaInitTypes();
    XmlDocArena* arena = XmlDocArena::Open();
    {
        // The schema file and everything it includes or imports are read with the network off
        // and from the game folder only; the schema keeps pointing into its document, which
        // therefore lives as long as the schema. Both are made in memory of their own, released
        // with the schema in one piece.
        XmlErrorScope scope(capture);
        XmlDocArena::Scope use(arena);
        doc = XmlReadSafeDocument(path, XmlDocumentLimits(), capture);
        if (doc) {
            if (doc->intSubset || doc->extSubset) arena->RequireWalk();
            XmlSafeInputScope input(capture);
            if (xmlSchemaParserCtxtPtr ctx = xmlSchemaNewDocParserCtxt(doc)) {
                xmlSchemaSetParserStructuredErrors(ctx, &XmlErrorScope::Handler, &capture);
                parsed = xmlSchemaParse(ctx);
                xmlSchemaFreeParserCtxt(ctx);
            }
        }
        // The library's copy of the last error was made in this memory too.
        xmlResetLastError();
    }
    const std::string target = parsed && parsed->targetNamespace ? reinterpret_cast<const char*>(parsed->targetNamespace) : "";
    if (!parsed || target != ns) {
        XmlDocArena::FreeSchema(parsed, doc, arena);
        return E_FAIL;
    }
    m_schemas[ns] = std::shared_ptr<xmlSchema>(parsed, [doc, arena](xmlSchemaPtr schema) { XmlDocArena::FreeSchema(schema, doc, arena); });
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
