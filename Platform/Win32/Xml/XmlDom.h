// The DOM interfaces of the XML parser: document (with validation on parse against a schema
// cache), nodes, node lists, attribute maps and the parse error. Texts come in as TCHAR
// strings and go out through FString pointers. Every interface pointer handed out carries one
// reference, which the caller releases.
#pragma once

#include "XmlCom.h"

enum DOMNodeType {
    NODE_INVALID = 0,
    NODE_ELEMENT = 1,
    NODE_ATTRIBUTE = 2,
    NODE_TEXT = 3,
    NODE_CDATA_SECTION = 4,
    NODE_ENTITY_REFERENCE = 5,
    NODE_PROCESSING_INSTRUCTION = 7,
    NODE_COMMENT = 8,
    NODE_DOCUMENT = 9,
};

class IXMLDOMNode;

// An ordered list of nodes with a cursor for nextNode.
class IXMLDOMNodeList : public IUnknown {
public:
    virtual HRESULT get_length(LONG* length) = 0;
    // S_FALSE and a null node outside the list.
    virtual HRESULT get_item(LONG index, IXMLDOMNode** node) = 0;
    // The node at the cursor, then the cursor moves on; S_FALSE and null at the end.
    virtual HRESULT nextNode(IXMLDOMNode** node) = 0;
    virtual HRESULT reset() = 0;
};

// The attributes of an element, by name.
class IXMLDOMNamedNodeMap : public IUnknown {
public:
    // S_FALSE and a null node when the element has no attribute of that name.
    virtual HRESULT getNamedItem(const TCHAR* name, IXMLDOMNode** node) = 0;
    virtual HRESULT get_length(LONG* length) = 0;
    virtual HRESULT get_item(LONG index, IXMLDOMNode** node) = 0;
};

class IXMLDOMNode : public IUnknown {
public:
    // Elements: the tag name; attributes: the attribute name; others "#text", "#comment",
    // "#cdata-section", "#document", or the target of a processing instruction.
    virtual HRESULT get_nodeName(FString* name) = 0;
    // Attributes, texts and comments: their text (VT_BSTR); elements and documents: VT_EMPTY.
    virtual HRESULT get_nodeValue(VARIANT* value) = 0;
    virtual HRESULT get_nodeType(DOMNodeType* type) = 0;
    // The text of the node and everything below it.
    virtual HRESULT get_text(FString* text) = 0;
    virtual HRESULT get_namespaceURI(FString* uri) = 0;
    // Elements only; S_FALSE and null for other nodes.
    virtual HRESULT get_attributes(IXMLDOMNamedNodeMap** attributes) = 0;
    // The children in document order, comments included; text made only of blanks is dropped.
    virtual HRESULT get_childNodes(IXMLDOMNodeList** children) = 0;
    // An XPath expression from this node; prefixes are those of the document's
    // "SelectionNamespaces" property.
    virtual HRESULT selectNodes(const TCHAR* expression, IXMLDOMNodeList** result) = 0;
    // The first node of selectNodes; S_FALSE and null when nothing is selected.
    virtual HRESULT selectSingleNode(const TCHAR* expression, IXMLDOMNode** result) = 0;
};

// Why the last load failed: code 0, empty texts and line 0 after a successful load.
class IXMLDOMParseError : public IUnknown {
public:
    virtual HRESULT get_errorCode(LONG* code) = 0;
    virtual HRESULT get_url(FString* url) = 0;
    virtual HRESULT get_reason(FString* reason) = 0;
    virtual HRESULT get_line(LONG* line) = 0;
    virtual HRESULT get_linepos(LONG* position) = 0;
    // Every error of the load, the first one included (as the later parsers' list of all
    // errors): how many there are, and the line and reason of error index (0 first).
    virtual HRESULT get_errorCount(LONG* count) = 0;
    virtual HRESULT get_errorAt(LONG index, LONG* line, FString* reason) = 0;
};

class IXMLDOMDocument : public IXMLDOMNode {
public:
    // The root element; S_FALSE and null when the document is empty.
    virtual HRESULT get_documentElement(IXMLDOMNode** element) = 0;
    virtual HRESULT put_validateOnParse(VARIANT_BOOL validate) = 0;
    virtual HRESULT get_validateOnParse(VARIANT_BOOL* validate) = 0;
    // Loads a file (source VT_BSTR, a path); *ok is VARIANT_TRUE on success. A document that
    // is not well formed, has a document type declaration, passes a limit, reaches for a file
    // outside the game folder, or breaks the schema of its root's namespace while validation
    // on parse is on, fails with S_FALSE and leaves the document empty.
    virtual HRESULT load(VARIANT source, VARIANT_BOOL* ok) = 0;
    virtual HRESULT get_parseError(IXMLDOMParseError** error) = 0;
};

class IXMLDOMDocument2 : public IXMLDOMDocument {
public:
    // Attaches a schema cache (an IXMLDOMSchemaCollection in VT_DISPATCH or VT_UNKNOWN), or
    // detaches it (VT_EMPTY).
    virtual HRESULT putref_schemas(VARIANT schemas) = 0;
    // "SelectionNamespaces" (a VT_BSTR list of xmlns:prefix='uri' declarations),
    // "SelectionLanguage" ("XPath"), and the limits of the next loads (VT_I4 above 0):
    // "MaxDocumentSize" (bytes of the file, 16 MB at first) and "MaxAttributeLength" (characters
    // of one attribute value, 65536 at first); other names give E_INVALIDARG.
    virtual HRESULT setProperty(const TCHAR* name, VARIANT value) = 0;
    virtual HRESULT getProperty(const TCHAR* name, VARIANT* value) = 0;
};

// Schemas by target namespace.
class IXMLDOMSchemaCollection : public IUnknown {
public:
    // Loads the schema file (VT_BSTR path) for the namespace. A file that is no schema, or a
    // schema whose target namespace is another, is refused with E_FAIL.
    virtual HRESULT add(const TCHAR* namespaceURI, VARIANT schema) = 0;
    virtual HRESULT get_length(LONG* length) = 0;
    virtual HRESULT remove(const TCHAR* namespaceURI) = 0;
};

class IXMLDOMSchemaCollection2 : public IXMLDOMSchemaCollection {};

// A node of a loaded document named by a handle instead of an object: no allocation and no
// reference of its own. A handle stays valid while its document is held (by the document
// object, a node object or a reader of it); null stands for no node.
struct XMLDOMNODE_;
typedef const XMLDOMNODE_* XMLDOMHANDLE;

// The name bit of a name whose first two characters are first and second (0 for a name
// shorter than that): one bit of 64, chosen by those characters with their ASCII letters
// folded, so that two names that the engine's case-insensitive comparison finds equal share
// it. A set of names (the attributes of an element, its children) is summed up by the OR of
// their bits, a name that does not start with two ASCII characters counting as every bit: a
// name whose bit is not in the set's is none of its names, exactly or with letters folded.
inline QWORD XmlDomNameBit(TCHAR first, TCHAR second) {
    // Clearing 0x20 maps both cases of an ASCII letter to one value (and merges a few other
    // characters, which only makes the sets a little coarser).
    return QWORD(1) << ((((unsigned(first) & ~0x20u) << 16 | (unsigned(second) & ~0x20u)) * 0x9E3779B1u) >> 26);
}
inline QWORD XmlDomNameBit(const TCHAR* name) { return XmlDomNameBit(name[0], name[0] ? name[1] : TCHAR(0)); }
const QWORD XMLDOM_ALL_NAME_BITS = ~QWORD(0);

// Compares the UTF-8 text s, while it is ASCII, with the UTF-16 text at p; on a match p is moved
// past it. Answers -1 at the first byte that is not ASCII, so that the caller can compare the
// decoded name.
inline int XmlDomMatchAscii(const unsigned char* s, const TCHAR*& at, BOOL foldCase) {
    // The cursor is kept in a local: through the reference it would be reloaded per character.
    for (const TCHAR* p = at;; ++s, ++p) {
        const unsigned c = *s;
        if (c - 1u >= 0x7Fu) {  // beyond ASCII, or the end
            if (c) return -1;
            at = p;
            return 1;
        }
        if (c == *p) continue;
        // Letters differ only in 0x20 from their other case.
        const unsigned lower = c | 0x20u;
        if (!foldCase || lower != (*p | 0x20u) || lower < 'a' || lower > 'z') return 0;
    }
}

// One attribute of an element as IXMLDOMNodeReader::ListAttributes gives it: its name where it
// stands (UTF-8), null for a name with a prefix, and its value where it stands when the value is
// one piece of text (as FindAttributeText gives it), else null.
struct XMLDOMATTRIBUTE {
    const char* Name;
    const char* Value;
};

// Reads the nodes of one document by handle, for readers that visit every node: what a node
// object answers, without a node object, a node list or a name string per node. It is asked
// for with QueryInterface(IID_IXMLDOMNodeReader) on the document or on any of its nodes, and
// holds that document for as long as it lives.
class IXMLDOMNodeReader : public IUnknown {
public:
    // The handle of a node object of this reader's document; null for null or for a node of
    // another document.
    virtual XMLDOMHANDLE HandleOf(IXMLDOMNode* node) = 0;
    // The first child and the next sibling among the children that get_childNodes lists, in
    // document order; null at the end (and for the children of a node that is neither an
    // element nor a document).
    virtual XMLDOMHANDLE FirstChild(XMLDOMHANDLE node) = 0;
    virtual XMLDOMHANDLE NextSibling(XMLDOMHANDLE node) = 0;
    // get_nodeName of the node.
    virtual void GetName(XMLDOMHANDLE node, FString* name) = 0;
    // Whether get_nodeName of the node equals name, compared in place; with foldCase the ASCII
    // letters fold as the engine's case-insensitive comparison folds them.
    virtual BOOL NameIs(XMLDOMHANDLE node, const TCHAR* name, BOOL foldCase) = 0;
    // The text of the element's attribute of that name (as getNamedItem finds it and get_text
    // reads it) into text; false, text untouched, when the node has no such attribute.
    virtual BOOL GetAttribute(XMLDOMHANDLE node, const TCHAR* name, FString* text) = 0;
    // Whether the element has the attribute of that name (as getNamedItem finds it); *text
    // then gets the attribute's value where it stands, as UTF-8, when it is one piece of text,
    // and null otherwise (entity references, several pieces: GetAttribute gathers those).
    virtual BOOL FindAttributeText(XMLDOMHANDLE node, const TCHAR* name, const char** text) = 0;
    // The name bits (XmlDomNameBit) of get_nodeName of the node.
    virtual QWORD NameBits(XMLDOMHANDLE node) = 0;
    // The name bits of the element's attributes' names (0 for a node that is not an element).
    virtual QWORD AttributeNameBits(XMLDOMHANDLE node) = 0;
    // The children that FirstChild and NextSibling list, in document order, in one walk: the
    // first capacity of them into handles, with the name bits of each into bits and, into names,
    // the name where it stands (UTF-8) of each child that is an element without a prefix (null
    // for every other child); answers how many children there are in all. Any of the three may
    // be null.
    virtual INT ListChildren(XMLDOMHANDLE node, XMLDOMHANDLE* handles, QWORD* bits, const char** names, INT capacity) = 0;
    // The element's attributes in document order, the first capacity of them into out; answers
    // how many it has (0 for a node that is not an element).
    virtual INT ListAttributes(XMLDOMHANDLE node, XMLDOMATTRIBUTE* out, INT capacity) = 0;
    // The line of the document on which the node starts (1 for the first); 0 when unknown.
    virtual INT LineOf(XMLDOMHANDLE node) = 0;
};

WIN32XML_API extern const IID IID_IXMLDOMNodeReader;
