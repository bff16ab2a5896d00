// The schema cache of the XML parser, holding the interface schema under the UI namespace.
#pragma once

#include "KWindowApi.h"
#include "Core.h"

#include "XmlCom.h"

class IXMLDOMSchemaCollection2;

class KWINDOW_API XMLSchemaCollection {
public:
    XMLSchemaCollection();
    virtual ~XMLSchemaCollection();
    // Creates the parser's schema cache; a parser that cannot make one stops with a check.
    virtual void Init();
    virtual void Destroy();

    // Adds the schema file under the UI namespace; false when the cache refuses it.
    UBOOL Load(const FString& path);
    // The cache as a variant, to attach to a document.
    VARIANT GetInterfacePtr();

private:
    IXMLDOMSchemaCollection2* m_pSchemaCache = nullptr;
};
