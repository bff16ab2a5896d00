/*
 * Owns one COM schema cache: Init creates it, Load adds schema files to it, and Destroy releases
 * it.
 */
#include "XMLSchemaCollection.h"
#include "XMLManager.h"

#include "XmlDom.h"

XMLSchemaCollection::XMLSchemaCollection() { Init(); }

XMLSchemaCollection::~XMLSchemaCollection() { Destroy(); }

void XMLSchemaCollection::Init() {
    guard(XMLSchemaCollection::Init);
    // Overwrites the pointer without releasing an earlier cache, so Destroy must come before a
    // second Init.
    HRESULT hr = CoCreateInstance(CLSID_XMLSchemaCache40, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER,
                                  IID_IXMLDOMSchemaCollection2, reinterpret_cast<void**>(&m_pSchemaCache));
    check(SUCCEEDED( hr ));
    unguard;
}

void XMLSchemaCollection::Destroy() {
    if (m_pSchemaCache) m_pSchemaCache->Release();
    // With the pointer null, a repeated Destroy does nothing and Load returns 0.
    m_pSchemaCache = nullptr;
}

UBOOL XMLSchemaCollection::Load(const FString& path) {
    guard(XMLSchemaCollection::Load);
    if (!m_pSchemaCache) return 0;
    return SUCCEEDED(m_pSchemaCache->add(*XMLManager::GetUINamespaceURI(), VARIANT(path)));
    unguard;
}

VARIANT XMLSchemaCollection::GetInterfacePtr() { return VARIANT(static_cast<IUnknown*>(m_pSchemaCache)); }
