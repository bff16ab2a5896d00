/*
 * Loads an XML file into a libxml2 tree, validates it when a schema is attached, and answers for
 * the document and its last failure. The tree sits in a shared holder, m_doc, which node objects
 * and readers hold as well: a new load swaps the holder, so nodes handed out earlier keep their
 * old tree. The schema cache, the limits and the validation switch take effect at the next load,
 * while selection namespaces reach existing nodes at once. Errors gather in m_error, and
 * get_parseError hands out a copy of it.
 */
#include "XmlDomDocument.h"
#include "XmlDocArena.h"
#include "XmlDomNodeReader.h"
#include "XmlSafeInput.h"
#include "XmlSchemaCache.h"

#include <libxml/parser.h>


HRESULT CreateXmlDomDocument(REFIID riid, void** ppv) {
    // The new object starts with one reference. QueryInterface adds the caller's, and the Release
    // below gives up the first one; if the interface is refused, that Release destroys the object.
    XmlDomDocument* doc = new XmlDomDocument();
    HRESULT hr = doc->QueryInterface(riid, ppv);
    doc->Release();
    return hr;
}

// The capture is copied, so an error object keeps its answers when the document loads again.
XmlDomParseError::XmlDomParseError(const XmlErrorCapture& error) : m_error(error) { XmlComObjectBorn(); }
XmlDomParseError::~XmlDomParseError() { XmlComObjectDied(); }

HRESULT XmlDomParseError::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (riid != IID_IUnknown) return E_NOINTERFACE;
    AddRef();
    *ppv = static_cast<IUnknown*>(this);
    return S_OK;
}

HRESULT XmlDomParseError::get_errorCode(LONG* code) {
    // Only the low 12 bits of the library's code are kept under a fixed failing prefix: code 76
    // (0x4C) gives 0xC00CE04C. A code whose low 12 bits are all 0 still gives a failing value,
    // 0xC00CE000.
    if (!code) return E_POINTER;
    // Failures answer a failing result code, whatever libxml2 called the error.
    *code = m_error.Have ? (LONG)(0xC00CE000u | ((DWORD)m_error.Code & 0xFFF)) : 0;
    return S_OK;
}
HRESULT XmlDomParseError::get_url(FString* url) {
    if (!url) return E_POINTER;
    *url = m_error.Have ? m_error.File : FString();
    return S_OK;
}
HRESULT XmlDomParseError::get_reason(FString* reason) {
    if (!reason) return E_POINTER;
    *reason = m_error.Have ? m_error.Message : FString();
    return S_OK;
}
HRESULT XmlDomParseError::get_line(LONG* line) {
    if (!line) return E_POINTER;
    *line = m_error.Have ? m_error.Line : 0;
    return S_OK;
}
HRESULT XmlDomParseError::get_errorCount(LONG* count) {
    // Errors that were dropped from the list count together as one more entry. With 3 listed and 2
    // dropped the count is 4, and get_errorAt must answer index 3.
    if (!count) return E_POINTER;
    *count = m_error.Have ? (LONG)m_error.All.size() + (m_error.Dropped ? 1 : 0) : 0;
    return S_OK;
}

HRESULT XmlDomParseError::get_errorAt(LONG index, LONG* line, FString* reason) {
    if (!line || !reason) return E_POINTER;
    // The extra entry that get_errorCount adds stands just past the listed errors. It belongs to
    // no single line, so its line is 0. This test has to come before the range check, which would
    // refuse the index.
    if (m_error.Have && m_error.Dropped && index == (LONG)m_error.All.size()) {
        *line = 0;
        *reason = FString::Printf(u"%d more errors are not listed", m_error.Dropped);
        return S_OK;
    }
    if (!m_error.Have || index < 0 || index >= (LONG)m_error.All.size()) return E_INVALIDARG;
    *line = m_error.All[(size_t)index].Line;
    *reason = m_error.All[(size_t)index].Message;
    return S_OK;
}

HRESULT XmlDomParseError::get_linepos(LONG* position) {
    if (!position) return E_POINTER;
    *position = m_error.Have ? m_error.Column : 0;
    return S_OK;
}

// The namespace list is created before Empty runs, because Empty puts it into the holder.
XmlDomDocument::XmlDomDocument() : m_namespaces(std::make_shared<XmlSelectionNamespaces>()) {
    XmlComObjectBorn();
    Empty();
}

XmlDomDocument::~XmlDomDocument() {
    // Only the schema cache is released by hand. The tree goes with the last owner of the shared
    // holder, which may be a node or a reader that outlives this object.
    if (m_schemas) m_schemas->Release();
    XmlComObjectDied();
}

HRESULT XmlDomDocument::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    // The reader is a separate object that shares the holder of the moment. It needs no reference
    // to this document, and after another load it still reads the old tree.
    if (riid == IID_IXMLDOMNodeReader) {
        *ppv = static_cast<IXMLDOMNodeReader*>(new XmlDomNodeReader(m_doc));
        return S_OK;
    }
    if (riid != IID_IUnknown && riid != IID_IXMLDOMDocument2) return E_NOINTERFACE;
    AddRef();
    *ppv = static_cast<IXMLDOMDocument2*>(this);
    return S_OK;
}

// libxml2 gives xmlDoc and xmlNode the same leading fields (type, name, children, siblings), so
// the cast holds for those. Fields such as ns and properties exist only in real nodes, so the type
// must be checked before they are read.
xmlNodePtr XmlDomDocument::AsNode() { return reinterpret_cast<xmlNodePtr>(m_doc->Doc); }

// A new holder is made instead of clearing the old one, since nodes may still point into the old
// tree. The namespace list is shared by pointer, so setProperty reaches the old and the new holder
// alike.
void XmlDomDocument::Empty() {
    m_doc = std::make_shared<XmlDocHolder>();
    m_doc->Doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    m_doc->Namespaces = m_namespaces;
}

HRESULT XmlDomDocument::get_documentElement(IXMLDOMNode** element) {
    // An empty document has no root: Wrap then gives null, and the result is S_FALSE.
    if (!element) return E_POINTER;
    *element = XmlNodeOps::Wrap(m_doc, xmlDocGetRootElement(m_doc->Doc));
    return *element ? S_OK : S_FALSE;
}

HRESULT XmlDomDocument::put_validateOnParse(VARIANT_BOOL validate) {
    // Any value other than 0 is stored as VARIANT_TRUE.
    m_validate = validate ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT XmlDomDocument::get_validateOnParse(VARIANT_BOOL* validate) {
    if (!validate) return E_POINTER;
    *validate = m_validate;
    return S_OK;
}

HRESULT XmlDomDocument::load(VARIANT source, VARIANT_BOOL* ok) {
    if (!ok) return E_POINTER;
    *ok = VARIANT_FALSE;
    if (source.vt != VT_BSTR) return E_INVALIDARG;
    // From here on the previous document and its error are given up, so a load that fails leaves
    // an empty document. The argument checks above return before this and change nothing.
    m_error = XmlErrorCapture();
    Empty();
    std::string path = XmlResolvePath(source.bstrVal);
    xmlDocPtr parsed = nullptr;
    // The document's nodes, attributes and texts are read into memory of its own, released
    // with it in one piece.
    XmlDocArena* arena = XmlDocArena::Open();
    {
        XmlErrorScope scope(m_error);
        // No network, no document type declaration, no entity substitution, files of the game
        // folder only: a definition file reads only itself.
        {
            XmlDocArena::Scope use(arena);
            parsed = XmlReadSafeDocument(path, m_limits, m_error);
            // The library keeps a copy of the last error (made while reading, so in the arena):
            // it goes now, so that nothing outside the document points into its memory.
            xmlResetLastError();
        }
        // Validation runs outside the arena scope but still inside the error scope. When the cache
        // has no schema for the root's namespace, the document is accepted unvalidated.
        if (parsed && m_validate && m_schemas) {
            xmlNodePtr root = xmlDocGetRootElement(parsed);
            std::string ns = root && root->ns && root->ns->href ? reinterpret_cast<const char*>(root->ns->href) : "";
            std::shared_ptr<xmlSchema> schema = root ? m_schemas->Find(ns) : nullptr;
            if (schema) {
                // Validation works on the heap; blocks that it leaves behind (other than the
                // last-error copy, dropped here too) would be attached to the document, which is
                // then freed by walking it.
                const long before = XmlDocArena::HeapBlocksLive();
                xmlSchemaValidCtxtPtr ctx = xmlSchemaNewValidCtxt(schema.get());
                xmlSchemaSetValidStructuredErrors(ctx, &XmlErrorScope::Handler, &m_error);
                // The library answers 0 for a valid document, a positive code for an invalid one
                // and -1 for an internal error. A context that could not be made counts as -1 too,
                // so a document that could not be checked is refused.
                int result = ctx ? xmlSchemaValidateDoc(ctx, parsed) : -1;
                if (ctx) xmlSchemaFreeValidCtxt(ctx);
                xmlResetLastError();
                if (XmlDocArena::HeapBlocksLive() != before) arena->RequireWalk();
                if (result != 0) {
                    m_error.Describe(u"the document does not match its schema");
                    XmlDocArena::FreeDocument(parsed, nullptr);
                    parsed = nullptr;
                }
            }
        }
    }
    if (!parsed) {
        // The holder has not taken the arena yet, so a failed load must close it here. A tree
        // refused by validation was freed above, before its arena goes.
        arena->Close();
        m_error.Describe(u"the document could not be read");
        if (m_error.File.IsEmpty()) m_error.File = source.bstrVal;
        return S_FALSE;
    }
    // The placeholder tree that Empty made in this same call is freed before its pointer is
    // overwritten. No node can point into it, because its holder has not been handed out.
    xmlFreeDoc(m_doc->Doc);
    m_doc->Doc = parsed;
    m_doc->Arena = arena;
    // Whatever was captured during a successful load is discarded, so the parse error then reads
    // as code 0.
    m_error = XmlErrorCapture();
    *ok = VARIANT_TRUE;
    return S_OK;
}

HRESULT XmlDomDocument::get_parseError(IXMLDOMParseError** error) {
    if (!error) return E_POINTER;
    *error = new XmlDomParseError(m_error);
    return S_OK;
}

HRESULT XmlDomDocument::putref_schemas(VARIANT schemas) {
    XmlSchemaCache* cache = nullptr;
    if (schemas.vt == VT_UNKNOWN || schemas.vt == VT_DISPATCH) {
        if (!schemas.punkVal) return E_INVALIDARG;
        void* impl = nullptr;
        // The query both proves that the object is this parser's own cache and takes the reference
        // that m_schemas keeps. A refused object leaves the attached cache in place.
        if (FAILED(schemas.punkVal->QueryInterface(IID_XmlSchemaCacheImpl, &impl))) return E_INVALIDARG;
        cache = static_cast<XmlSchemaCache*>(impl);
    } else if (schemas.vt != VT_EMPTY) {
        return E_INVALIDARG;
    }
    // The old cache is released only after the new reference is held, so attaching the same cache
    // again cannot destroy it.
    if (m_schemas) m_schemas->Release();
    m_schemas = cache;
    return S_OK;
}

namespace {
bool IsDeclarationBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsPrefixStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsPrefixChar(char c) { return IsPrefixStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; }

// Reads a list of declarations xmlns:prefix='uri' (or "uri"), each after any blanks; what
// follows the last whole declaration may only be spaces, tabs and line ends.
bool ParseSelectionNamespaces(const std::string& text, XmlSelectionNamespaces& parsed) {
    size_t at = 0;
    // The position at moves on only past a whole declaration. For xmlns:a='u' the name is a, the
    // closing quote is at 10 and at becomes 11. A broken declaration leaves at in front of it, and
    // the check of the rest then fails on its text.
    for (;;) {
        size_t p = at;
        while (p < text.size() && IsDeclarationBlank(text[p])) ++p;
        if (text.compare(p, 6, "xmlns:") != 0) break;
        p += 6;
        const size_t prefix = p;
        if (p >= text.size() || !IsPrefixStart(text[p])) break;
        while (p < text.size() && IsPrefixChar(text[p])) ++p;
        const size_t prefixEnd = p;
        while (p < text.size() && IsDeclarationBlank(text[p])) ++p;
        if (p >= text.size() || text[p] != '=') break;
        ++p;
        while (p < text.size() && IsDeclarationBlank(text[p])) ++p;
        if (p >= text.size() || (text[p] != '\'' && text[p] != '"')) break;
        const size_t close = text.find(text[p], p + 1);
        if (close == std::string::npos) break;
        // The URI is taken as it stands between the quotes; character references in it are not
        // decoded.
        parsed.emplace_back(text.substr(prefix, prefixEnd - prefix), text.substr(p + 1, close - p - 1));
        at = close + 1;
    }
    for (size_t i = at; i < text.size(); ++i)
        if (text[i] != ' ' && text[i] != '\t' && text[i] != '\r' && text[i] != '\n') return false;
    return true;
}
}  // namespace

HRESULT XmlDomDocument::setProperty(const TCHAR* name, VARIANT value) {
    FString property(name);
    // XPath is the only language accepted, so there is nothing to store.
    if (property.Equals(u"SelectionLanguage")) return value.vt == VT_BSTR && value.bstrVal.Equals(u"XPath") ? S_OK : E_INVALIDARG;
    if (INT* limit = LimitProperty(property)) {
        if (value.vt != VT_I4 || value.lVal <= 0) return E_INVALIDARG;
        *limit = value.lVal;
        return S_OK;
    }
    if (!property.Equals(u"SelectionNamespaces")) return E_INVALIDARG;
    if (value.vt != VT_BSTR) return E_INVALIDARG;
    // The list is parsed into a local first, so a faulty one leaves both the old bindings and the
    // old text. The bindings are then replaced inside the shared object, not by a new pointer,
    // which is how existing nodes see them.
    XmlSelectionNamespaces parsed;
    if (!ParseSelectionNamespaces(value.bstrVal.ToUtf8(), parsed)) return E_INVALIDARG;
    *m_namespaces = std::move(parsed);
    m_namespaceText = value.bstrVal;
    return S_OK;
}

HRESULT XmlDomDocument::getProperty(const TCHAR* name, VARIANT* value) {
    if (!value) return E_POINTER;
    FString property(name);
    // The text is returned as it was set, not rebuilt from the parsed pairs.
    if (property.Equals(u"SelectionNamespaces")) {
        *value = VARIANT(m_namespaceText);
        return S_OK;
    }
    if (property.Equals(u"SelectionLanguage")) {
        *value = VARIANT(u"XPath");
        return S_OK;
    }
    if (INT* limit = LimitProperty(property)) {
        *value = VARIANT((LONG)*limit);
        return S_OK;
    }
    return E_INVALIDARG;
}

// Setting and reading a limit both go through this pointer, so a further limit needs only a line
// here and its field.
INT* XmlDomDocument::LimitProperty(const FString& name) {
    if (name.Equals(u"MaxDocumentSize")) return &m_limits.MaxDocumentSize;
    if (name.Equals(u"MaxAttributeLength")) return &m_limits.MaxAttributeLength;
    return nullptr;
}
