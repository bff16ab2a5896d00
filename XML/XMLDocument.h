// One loaded definition document. Made and owned by the XMLManager.
#pragma once

#include "KWindowApi.h"
#include "Core.h"

#include "XMLParseError.h"

class IXMLDOMDocument2;
class XMLManager;
class XMLNode;
class XMLSchemaCollection;

class KWINDOW_API XMLDocument {
public:
    explicit XMLDocument(XMLManager* manager);
    virtual ~XMLDocument();
    // Creates the parser's document; a parser that cannot make one stops with a check.
    virtual void Init();
    virtual void Destroy();

    // Loads and, with a schema collection, validates the file. On failure the error record gets
    // the parser's file, line and reason, and the failure is logged.
    UBOOL Load(const FString& path, XMLParseError* error, XMLSchemaCollection* schemas);
    // The root element "QxUI" in the UI namespace, or null.
    XMLNode* GetRootNode();

private:
    IXMLDOMDocument2* m_pDocument = nullptr;
    XMLManager* m_pManager = nullptr;
};
