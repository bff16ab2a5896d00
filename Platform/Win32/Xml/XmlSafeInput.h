// Inside the parser stand-in: what a document or a schema may read. Every file the parser opens
// (the document itself, a schema, an included or imported schema, an external entity) goes
// through one loader that serves only files inside the game folder, found through the file
// manager's path mapping; an address with a scheme other than "file" (the network) and any path
// outside the game folder are refused with a warning line. A document type declaration is
// refused wherever it appears, before its internal subset is read, so no entity is ever declared
// or expanded; the interface schema is the only grammar.
#pragma once

#include "XmlDomShared.h"

#include <libxml/parser.h>

#include <string>

// Installs the loader for its lifetime (the previous loader comes back afterwards); the first
// refusal is entered in the capture, with the file and line, unless an error came first.
class XmlSafeInputScope {
public:
    explicit XmlSafeInputScope(XmlErrorCapture& capture);
    ~XmlSafeInputScope();
    XmlSafeInputScope(const XmlSafeInputScope&) = delete;
    XmlSafeInputScope& operator=(const XmlSafeInputScope&) = delete;

    // Records a refusal (also written to the log as a warning line).
    static void Refuse(const std::string& file, INT line, const FString& reason);

private:
    xmlExternalEntityLoader m_previous;
    XmlErrorCapture* m_outerCapture;
};

// The limits of one document load: bytes of the file and characters of one attribute value.
struct XmlDocumentLimits {
    INT MaxDocumentSize = 16 * 1024 * 1024;
    INT MaxAttributeLength = 65536;
};

// Reads a document under the scope's rules, refusing a file larger than its limit and a document
// with an attribute longer than its limit (with the attribute's line). Null on any failure, the
// reason in the capture.
xmlDocPtr XmlReadSafeDocument(const std::string& path, const XmlDocumentLimits& limits, XmlErrorCapture& capture);
