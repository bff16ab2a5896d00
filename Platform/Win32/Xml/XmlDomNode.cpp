/*
 * Answers the DOM's questions about a libxml2 node and wraps nodes, node lists and attribute maps
 * as counted objects. The XmlNodeOps functions do the work on raw nodes for both the document and
 * the node objects. The wrappers add a share in the document holder, which keeps the tree behind
 * their raw pointers alive. Names are compared in place, UTF-8 against UTF-16, without building
 * strings, and selection answers one simple form of expression directly before it turns to XPath.
 */
#include "XmlDomNode.h"
#include "XmlDomNodeReader.h"

#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

namespace {
// With prefix x and name item this gives x:item; without a prefix, the bare name.
std::string QualifiedName(xmlNodePtr node) {
    std::string name = node->name ? reinterpret_cast<const char*>(node->name) : "";
    if (node->ns && node->ns->prefix) name = std::string(reinterpret_cast<const char*>(node->ns->prefix)) + ":" + name;
    return name;
}

// Compares UTF-8 text with the UTF-16 text at p, in place; on a match p is moved past it.
// (The cursor is kept in a local: through the reference it would be reloaded for every
// character.)
bool MatchUtf8(const xmlChar* s, const TCHAR*& at) {
    const TCHAR* p = at;
    for (;;) {
        // Subtracting 1 turns the terminator into the largest unsigned value, so one comparison
        // sorts out both it and the bytes from 0x80 up.
        const unsigned c = *s;
        if (c - 1u < 0x7Fu) {  // ASCII but the terminator
            // The end of the UTF-16 text differs from every character compared here, so a shorter
            // text stops the loop before it is overrun.
            if (*p != (TCHAR)c) return false;
            ++s;
            ++p;
            continue;
        }
        // Only the UTF-8 side has to be at its end. The cursor may stand in the middle of the
        // other text, and the caller checks what follows. On a mismatch the caller's cursor is
        // left alone.
        if (!c) {
            at = p;
            return true;
        }
        // The lead byte tells how many bytes follow, and the mask keeps its payload bits. For C3
        // A9, extra is 1, C3 gives 3, and 3 shifted by 6 with 0x29 added is U+00E9. A continuation
        // byte in the lead position is no match.
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
        if (extra < 0) return false;
        unsigned cp = c & (0x3Fu >> extra);
        for (int i = 1; i <= extra; ++i) {
            // A terminator inside a sequence fails this test too, so a cut-off sequence is not
            // read past its end.
            if ((s[i] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (s[i] & 0x3Fu);
        }
        s += extra + 1;
        // Characters beyond 16 bits stand as a surrogate pair on the UTF-16 side: U+1F600 leaves
        // 0xF600, which splits into D83D and DE00. The second unit is read only when the first
        // matched, so never past the end.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            if (p[0] != (TCHAR)(0xD800 + (cp >> 10)) || p[1] != (TCHAR)(0xDC00 + (cp & 0x3FF))) return false;
            p += 2;
        } else {
            if (*p != (TCHAR)cp) return false;
            ++p;
        }
    }
}

// Shared by the node, list and map objects, which answer to IUnknown; XmlDomNode deals with the
// reader interface before it calls this.
HRESULT QueryUnknown(IUnknown* self, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    if (riid == IID_IUnknown) {
        self->AddRef();
        *ppv = self;
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

// True when the node's qualified name ("prefix:name" or "name") is exactly name; nothing is
// converted or allocated.
inline bool SameQualifiedName(xmlNodePtr node, const TCHAR* name) {
    const TCHAR* p = name;
    // Most names differ in their first letter: an unprefixed ASCII name is turned down there.
    if (!node->ns || !node->ns->prefix) {
        if (!node->name) return false;
        // Only an ASCII first byte can be compared directly with a UTF-16 unit; other names go on
        // to the decoding comparison.
        if (node->name[0] < 0x80 && (TCHAR)node->name[0] != name[0]) return false;
    } else {
        // The colon must follow at once: prefix x against xy:item matches the x and then fails on
        // the y.
        if (!MatchUtf8(node->ns->prefix, p) || *p != u':') return false;
        ++p;
    }
    // The final test for the terminator makes this an exact match. Without it a node named it
    // would match item.
    return node->name && MatchUtf8(node->name, p) && *p == 0;
}

// Whether text[0..length) is a plain name: ASCII letters, digits, '_', '-' and '.', not
// starting with a digit, '-' or '.'.
bool PlainName(const TCHAR* text, size_t length) {
    // An empty part is refused, so an expression such as /p: goes to XPath.
    if (!length) return false;
    for (size_t i = 0; i < length; ++i) {
        const TCHAR c = text[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '-' || c == '.'))) return false;
    }
    return true;
}

// What XPath selects for an expression "/prefix:name" whose prefix the selection namespaces
// bind (the last binding of a prefix counts, as for XPath): the document element when it has
// that namespace and that local name, else nothing, without compiling and running the
// expression. False for any other expression, which XPath runs.
bool SelectDocumentElement(const XmlDocRef& doc, const TCHAR* expression, std::vector<xmlNodePtr>& nodes) {
    // The node that selection starts from plays no part, as a leading slash always means the
    // document.
    if (!doc->Doc || !doc->Namespaces || expression[0] != u'/') return false;
    const TCHAR* prefix = expression + 1;
    const TCHAR* colon = prefix;
    while (*colon && *colon != u':') ++colon;
    // Without a colon the name has no prefix to look up, so XPath takes it.
    if (!*colon) return false;
    const TCHAR* local = colon + 1;
    size_t localLength = 0;
    while (local[localLength]) ++localLength;
    // This check keeps out all richer syntax. In /g:a/b the second part holds a slash, in //g:a
    // the first part starts with one, and in /child::a the second part starts with a colon; all
    // three are left to XPath.
    if (!PlainName(prefix, (size_t)(colon - prefix)) || !PlainName(local, localLength)) return false;
    // Both parts are plain ASCII: each character is its byte.
    const std::string prefixText(prefix, colon), localText(local, local + localLength);
    // These prefixes are reserved in XML, so XPath decides what they mean.
    if (prefixText == "xml" || prefixText == "xmlns") return false;
    const std::string* uri = nullptr;
    // The loop does not stop at a match, so that the last binding of the prefix wins.
    for (const auto& ns : *doc->Namespaces)
        if (ns.first == prefixText) uri = &ns.second;
    // A prefix without a usable binding is left to XPath, so that its own verdict counts.
    if (!uri || uri->empty()) return false;
    xmlNodePtr root = xmlDocGetRootElement(doc->Doc);
    if (root && root->ns && root->ns->href && *uri == reinterpret_cast<const char*>(root->ns->href) && root->name &&
        localText == reinterpret_cast<const char*>(root->name))
        nodes.push_back(root);
    // True means that the answer is complete, even when nodes is still empty because the root did
    // not match.
    return true;
}
}  // namespace

xmlNodePtr XmlNodeOps::FindAttribute(xmlNodePtr element, const TCHAR* name) {
    // The properties field exists only in elements, so the type is checked before the list is
    // walked.
    if (!element || element->type != XML_ELEMENT_NODE || !name) return nullptr;
    for (xmlAttrPtr a = element->properties; a; a = a->next) {
        // An unprefixed ASCII name that starts with another letter is passed over here.
        if (!a->ns && a->name && a->name[0] < 0x80 && (TCHAR)a->name[0] != name[0]) continue;
        // An xmlAttr shares its leading fields and ns with xmlNode, which is all that the
        // comparison reads.
        xmlNodePtr asNode = reinterpret_cast<xmlNodePtr>(a);
        if (SameQualifiedName(asNode, name)) return asNode;
    }
    return nullptr;
}

HRESULT XmlNodeOps::GetName(xmlNodePtr node, FString* name) {
    if (!name) return E_POINTER;
    switch (node->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
    case XML_PI_NODE:
    case XML_ENTITY_REF_NODE:
        // The ns field is read only for these kinds. A document node, which is really an xmlDoc,
        // has other data in that place.
        if (node->ns && node->ns->prefix) *name = FString::FromUtf8(QualifiedName(node).c_str());
        else XmlAssignFString(node->name, name);  // plain ASCII widens in place
        break;
    case XML_TEXT_NODE: *name = u"#text"; break;
    case XML_COMMENT_NODE: *name = u"#comment"; break;
    case XML_CDATA_SECTION_NODE: *name = u"#cdata-section"; break;
    case XML_DOCUMENT_NODE: *name = u"#document"; break;
    default: *name = u""; break;
    }
    return S_OK;
}

HRESULT XmlNodeOps::GetValue(xmlNodePtr node, VARIANT* value) {
    if (!value) return E_POINTER;
    *value = VARIANT();
    // Elements and documents have no value of their own: the caller gets an empty VARIANT and
    // S_FALSE, while get_text still gathers the text below them.
    if (node->type == XML_ELEMENT_NODE || node->type == XML_DOCUMENT_NODE) return S_FALSE;
    FString text;
    GetText(node, &text);
    *value = VARIANT(text);
    return S_OK;
}

HRESULT XmlNodeOps::GetType(xmlNodePtr node, DOMNodeType* type) {
    if (!type) return E_POINTER;
    switch (node->type) {
    case XML_ELEMENT_NODE: *type = NODE_ELEMENT; break;
    case XML_ATTRIBUTE_NODE: *type = NODE_ATTRIBUTE; break;
    case XML_TEXT_NODE: *type = NODE_TEXT; break;
    case XML_CDATA_SECTION_NODE: *type = NODE_CDATA_SECTION; break;
    case XML_ENTITY_REF_NODE: *type = NODE_ENTITY_REFERENCE; break;
    case XML_PI_NODE: *type = NODE_PROCESSING_INSTRUCTION; break;
    case XML_COMMENT_NODE: *type = NODE_COMMENT; break;
    case XML_DOCUMENT_NODE: *type = NODE_DOCUMENT; break;
    default: *type = NODE_INVALID; break;
    }
    return S_OK;
}

HRESULT XmlNodeOps::GetText(xmlNodePtr node, FString* text) {
    if (!text) return E_POINTER;
    // An attribute's value that is one piece of text is read where it stands; anything else
    // (entity references, several pieces, other node kinds) is gathered by the library.
    if (const xmlChar* inPlace = TextInPlace(node)) {
        XmlAssignFString(inPlace, text);
        return S_OK;
    }
    // The library returns a newly allocated string, which has to be freed after it is converted.
    xmlChar* content = xmlNodeGetContent(node);
    *text = XmlToFString(content);
    if (content) xmlFree(content);
    return S_OK;
}

HRESULT XmlNodeOps::GetNamespace(xmlNodePtr node, FString* uri) {
    if (!uri) return E_POINTER;
    // The type test comes first because a document node has no ns field. A name without a
    // namespace gives an empty text and S_OK.
    bool named = node->type == XML_ELEMENT_NODE || node->type == XML_ATTRIBUTE_NODE;
    *uri = named && node->ns ? XmlToFString(node->ns->href) : FString();
    return S_OK;
}

HRESULT XmlNodeOps::GetAttributes(const XmlDocRef& doc, xmlNodePtr node, IXMLDOMNamedNodeMap** attributes) {
    if (!attributes) return E_POINTER;
    *attributes = nullptr;
    if (node->type != XML_ELEMENT_NODE) return S_FALSE;
    *attributes = new XmlDomNamedNodeMap(doc, node);
    return S_OK;
}

// The list is gathered once, here. A node that cannot have listed children gives an empty list,
// not null.
HRESULT XmlNodeOps::GetChildren(const XmlDocRef& doc, xmlNodePtr node, IXMLDOMNodeList** children) {
    if (!children) return E_POINTER;
    std::vector<xmlNodePtr> nodes;
    if (node->type == XML_ELEMENT_NODE || node->type == XML_DOCUMENT_NODE)
        for (xmlNodePtr c = node->children; c; c = c->next)
            if (IsListedChild(c)) nodes.push_back(c);
    *children = new XmlDomNodeList(doc, std::move(nodes));
    return S_OK;
}

HRESULT XmlNodeOps::Select(const XmlDocRef& doc, xmlNodePtr node, const TCHAR* expression, IXMLDOMNodeList** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    if (!expression) return E_INVALIDARG;
    std::vector<xmlNodePtr> nodes;
    // The shortcut gives the same kind of list as XPath, so callers cannot tell which way was
    // taken.
    if (SelectDocumentElement(doc, expression, nodes)) {
        *result = new XmlDomNodeList(doc, std::move(nodes));
        return S_OK;
    }
    if (doc->Doc) {
        xmlXPathContextPtr ctx = xmlXPathNewContext(doc->Doc);
        if (!ctx) return E_FAIL;
        // Relative expressions start from this node; the library would otherwise not know which
        // one is meant.
        ctx->node = node;
        // The context lives for one call, so the bindings are registered anew each time and a
        // change made by setProperty counts from the next selection.
        if (doc->Namespaces)
            for (auto& ns : *doc->Namespaces)
                xmlXPathRegisterNs(ctx, reinterpret_cast<const xmlChar*>(ns.first.c_str()),
                                   reinterpret_cast<const xmlChar*>(ns.second.c_str()));
        // Errors of the expression go into a local capture and do not disturb the document's parse
        // error. They reach the caller only as E_FAIL.
        XmlErrorCapture capture;
        xmlXPathObjectPtr found;
        {
            XmlErrorScope scope(capture);
            std::string expr = XmlToUtf8(expression);
            found = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expr.c_str()), ctx);
        }
        xmlXPathFreeContext(ctx);
        if (!found) return E_FAIL;
        // An expression that yields a number, string or boolean, such as count(*), selects no
        // nodes: the result is an empty list and S_OK.
        if (found->type == XPATH_NODESET && found->nodesetval)
            for (int i = 0; i < found->nodesetval->nodeNr; ++i) {
                xmlNodePtr n = found->nodesetval->nodeTab[i];
                // Namespace results are xmlNs records that belong to the result object, not tree
                // nodes. Kept in the list they would dangle once the object is freed below.
                if (n && n->type != XML_NAMESPACE_DECL) nodes.push_back(n);
            }
        // This frees the result and its table but not the tree's nodes, so the pointers copied
        // above stay valid.
        xmlXPathFreeObject(found);
    }
    *result = new XmlDomNodeList(doc, std::move(nodes));
    return S_OK;
}

HRESULT XmlNodeOps::SelectOne(const XmlDocRef& doc, xmlNodePtr node, const TCHAR* expression, IXMLDOMNode** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    IXMLDOMNodeList* list = nullptr;
    HRESULT hr = Select(doc, node, expression, &list);
    // No list was made on failure, so there is nothing to release.
    if (FAILED(hr)) return hr;
    // An empty list answers S_FALSE and null, which becomes the result here. The node found has
    // its own share in the document and outlives the list.
    hr = list->get_item(0, result);
    list->Release();
    return hr;
}

// Each call makes a new object, so two wrappers of one node have different addresses; compare the
// nodes, not the interface pointers.
IXMLDOMNode* XmlNodeOps::Wrap(const XmlDocRef& doc, xmlNodePtr node) { return node ? new XmlDomNode(doc, node) : nullptr; }

XmlDomNode::XmlDomNode(XmlDocRef doc, xmlNodePtr node) : m_doc(std::move(doc)), m_node(node) { XmlComObjectBorn(); }
XmlDomNode::~XmlDomNode() { XmlComObjectDied(); }
HRESULT XmlDomNode::QueryInterface(REFIID riid, void** ppv) {
    // A null ppv falls through to QueryUnknown, which answers E_POINTER. The reader is a new
    // object with its own share in the document, so this node takes no extra reference.
    if (ppv && riid == IID_IXMLDOMNodeReader) {
        *ppv = static_cast<IXMLDOMNodeReader*>(new XmlDomNodeReader(m_doc));
        return S_OK;
    }
    return QueryUnknown(this, riid, ppv);
}

// The list is fixed when it is made; the holder keeps its raw pointers valid, even after the
// document object loads something else.
XmlDomNodeList::XmlDomNodeList(XmlDocRef doc, std::vector<xmlNodePtr> nodes) : m_doc(std::move(doc)), m_nodes(std::move(nodes)) {
    XmlComObjectBorn();
}
XmlDomNodeList::~XmlDomNodeList() { XmlComObjectDied(); }
HRESULT XmlDomNodeList::QueryInterface(REFIID riid, void** ppv) { return QueryUnknown(this, riid, ppv); }

HRESULT XmlDomNodeList::get_length(LONG* length) {
    if (!length) return E_POINTER;
    *length = (LONG)m_nodes.size();
    return S_OK;
}

HRESULT XmlDomNodeList::get_item(LONG index, IXMLDOMNode** node) {
    if (!node) return E_POINTER;
    *node = nullptr;
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || (size_t)index >= m_nodes.size()) return S_FALSE;
    *node = XmlNodeOps::Wrap(m_doc, m_nodes[(size_t)index]);
    return S_OK;
}

HRESULT XmlDomNodeList::nextNode(IXMLDOMNode** node) {
    if (!node) return E_POINTER;
    *node = nullptr;
    // At the end the cursor stays where it is, so further calls keep answering S_FALSE until
    // reset. get_item does not move it.
    if (m_cursor >= m_nodes.size()) return S_FALSE;
    *node = XmlNodeOps::Wrap(m_doc, m_nodes[m_cursor++]);
    return S_OK;
}

HRESULT XmlDomNodeList::reset() {
    m_cursor = 0;
    return S_OK;
}

// The element must be a real element node, which GetAttributes checks before it makes a map; the
// methods below read properties without asking again.
XmlDomNamedNodeMap::XmlDomNamedNodeMap(XmlDocRef doc, xmlNodePtr element) : m_doc(std::move(doc)), m_element(element) {
    XmlComObjectBorn();
}
XmlDomNamedNodeMap::~XmlDomNamedNodeMap() { XmlComObjectDied(); }
HRESULT XmlDomNamedNodeMap::QueryInterface(REFIID riid, void** ppv) { return QueryUnknown(this, riid, ppv); }

HRESULT XmlDomNamedNodeMap::getNamedItem(const TCHAR* name, IXMLDOMNode** node) {
    if (!node) return E_POINTER;
    *node = nullptr;
    // A null name is a caller's error and fails, while a name that the element lacks is an
    // ordinary S_FALSE.
    if (!name) return E_INVALIDARG;
    xmlNodePtr attribute = XmlNodeOps::FindAttribute(m_element, name);
    if (!attribute) return S_FALSE;
    *node = XmlNodeOps::Wrap(m_doc, attribute);
    return S_OK;
}

HRESULT XmlDomNamedNodeMap::get_length(LONG* length) {
    if (!length) return E_POINTER;
    LONG n = 0;
    // libxml2 keeps namespace declarations in a list apart from the properties, so xmlns
    // declarations are neither counted here nor listed by get_item.
    for (xmlAttrPtr a = m_element->properties; a; a = a->next) ++n;
    *length = n;
    return S_OK;
}

HRESULT XmlDomNamedNodeMap::get_item(LONG index, IXMLDOMNode** node) {
    if (!node) return E_POINTER;
    *node = nullptr;
    LONG i = 0;
    // Each call walks from the first attribute, so visiting 5 attributes by index takes 1+2+3+4+5
    // = 15 steps. A negative index equals no position and ends in S_FALSE.
    for (xmlAttrPtr a = m_element->properties; a; a = a->next, ++i)
        if (i == index) {
            *node = XmlNodeOps::Wrap(m_doc, reinterpret_cast<xmlNodePtr>(a));
            return S_OK;
        }
    return S_FALSE;
}
