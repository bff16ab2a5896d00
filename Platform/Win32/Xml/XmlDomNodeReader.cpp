/*
 * Walks a parsed document through bare libxml2 node pointers handed out as handles, so moving from
 * node to node creates no node objects. A walk can start from a node object with HandleOf, go on
 * with FirstChild and NextSibling or take whole lists, and read names and attributes from the
 * handles. Handles and the char pointers given out hold no reference: they point into the document
 * that m_doc keeps alive. Name bits cover just a name's first two characters, while NameIs
 * compares the whole name.
 */
#include "XmlDomNodeReader.h"
#include "XmlDomDocument.h"

const IID IID_IXMLDOMNodeReader = {0x3C5E9A71, 0x0B2D, 0x4E8F, {0xA1, 0x6C, 0x27, 0x94, 0xD0, 0x5B, 0x3E, 0x18}};

namespace {
// The fixed names of get_nodeName for the nodes that have no name of their own; null for the
// named kinds.
const TCHAR* FixedName(xmlNodePtr node) {
    // libxml2 stores internal names such as "text" in text and comment nodes, so the fixed name
    // must win over node->name. Null and empty mean different things to the callers: null sends
    // them on to ns and name, while the empty string of the default case keeps them from reading
    // ns in a kind whose struct may hold something else there.
    switch (node->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
    case XML_PI_NODE:
    case XML_ENTITY_REF_NODE:
        return nullptr;
    case XML_TEXT_NODE: return u"#text";
    case XML_COMMENT_NODE: return u"#comment";
    case XML_CDATA_SECTION_NODE: return u"#cdata-section";
    case XML_DOCUMENT_NODE: return u"#document";
    default: return u"";
    }
}

inline TCHAR Fold(TCHAR c, BOOL foldCase) { return foldCase ? appToUpper(c) : c; }

// Whether get_nodeName of the node equals name, read in place.
BOOL NodeNameIs(xmlNodePtr node, const TCHAR* name, BOOL foldCase);

// The name bits of get_nodeName of a node or an attribute, from the same pieces that
// NodeNameIs compares: the fixed name, or the first two characters of "prefix:name" read where
// they stand.
QWORD NodeNameBits(xmlNodePtr node) {
    if (const TCHAR* fixed = FixedName(node)) return XmlDomNameBit(fixed);
    // Unfilled places stay 0. Prefix "xs" fills both places by itself; prefix "a" gives 'a' and
    // ':'; a plain "item" gives 'i' and 't'; the name "x" gives 'x' and 0.
    TCHAR start[2] = {0, 0};
    int n = 0;
    if (node->ns && node->ns->prefix) {
        for (const xmlChar* c = node->ns->prefix; *c && n < 2; ++c) start[n++] = (TCHAR)*c;
        if (n < 2) start[n++] = u':';
    }
    if (node->name)
        for (const xmlChar* c = node->name; *c && n < 2; ++c) start[n++] = (TCHAR)*c;
    // A byte of 0x80 or more is part of a UTF-8 sequence and not a character, so the node claims
    // all bits rather than bits that do not belong to its name.
    if (start[0] >= 0x80 || start[1] >= 0x80) return XMLDOM_ALL_NAME_BITS;
    return XmlDomNameBit(start[0], start[1]);
}

bool SameText(const TCHAR* a, const TCHAR* b, BOOL foldCase) {
    for (;; ++a, ++b) {
        if (Fold(*a, foldCase) != Fold(*b, foldCase)) return false;
        // The two characters are equal here, so one zero ends both strings; "item" against "items"
        // has already failed on 0 against 's'.
        if (!*a) return true;
    }
}
}  // namespace

XmlDomNodeReader::XmlDomNodeReader(XmlDocRef doc) : m_doc(std::move(doc)) { XmlComObjectBorn(); }
XmlDomNodeReader::~XmlDomNodeReader() { XmlComObjectDied(); }

HRESULT XmlDomNodeReader::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    // The out pointer is cleared before this test, so a refused interface leaves null behind.
    if (riid != IID_IUnknown && riid != IID_IXMLDOMNodeReader) return E_NOINTERFACE;
    AddRef();
    *ppv = static_cast<IXMLDOMNodeReader*>(this);
    return S_OK;
}

XMLDOMHANDLE XmlDomNodeReader::HandleOf(IXMLDOMNode* node) {
    // Doc() is compared by its shared holder, so a node from another parse gives null, even if
    // both came from the same file.
    if (XmlDomNode* element = dynamic_cast<XmlDomNode*>(node))
        return element->Doc() == m_doc ? ToHandle(element->Node()) : nullptr;
    if (XmlDomDocument* document = dynamic_cast<XmlDomDocument*>(node))
        return document->Doc() == m_doc ? ToHandle(document->AsNode()) : nullptr;
    return nullptr;
}

XMLDOMHANDLE XmlDomNodeReader::FirstChild(XMLDOMHANDLE handle) {
    xmlNodePtr node = ToNode(handle);
    // Other kinds are turned away because their children are not document content: an attribute's
    // are the pieces of its value, an entity reference's is the entity declaration.
    if (!node || (node->type != XML_ELEMENT_NODE && node->type != XML_DOCUMENT_NODE)) return nullptr;
    xmlNodePtr c = node->children;
    while (c && !XmlNodeOps::IsListedChild(c)) c = c->next;
    return ToHandle(c);
}

XMLDOMHANDLE XmlDomNodeReader::NextSibling(XMLDOMHANDLE handle) {
    xmlNodePtr node = ToNode(handle);
    if (!node) return nullptr;
    // An attribute's next is another attribute, which IsListedChild refuses, so an attribute
    // handle ends in null here.
    xmlNodePtr c = node->next;
    while (c && !XmlNodeOps::IsListedChild(c)) c = c->next;
    return ToHandle(c);
}

void XmlDomNodeReader::GetName(XMLDOMHANDLE handle, FString* name) {
    if (!name) return;
    xmlNodePtr node = ToNode(handle);
    if (!node) {
        name->Empty();
        return;
    }
    XmlNodeOps::GetName(node, name);
}

BOOL XmlDomNodeReader::NameIs(XMLDOMHANDLE handle, const TCHAR* name, BOOL foldCase) {
    xmlNodePtr node = ToNode(handle);
    if (!node || !name) return 0;
    return NodeNameIs(node, name, foldCase);
}

namespace {
BOOL NodeNameIs(xmlNodePtr node, const TCHAR* name, BOOL foldCase) {
    if (const TCHAR* fixed = FixedName(node)) return SameText(fixed, name, foldCase);
    // The qualified name "prefix:name", read where it stands while it is plain ASCII.
    const TCHAR* p = name;
    // 1 means matched so far, 0 means different, and any other value means the piece cannot be
    // decided as ASCII and the decoded comparison below must settle it.
    int match = 1;
    if (node->ns && node->ns->prefix) {
        match = XmlDomMatchAscii(node->ns->prefix, p, foldCase);
        if (match == 1) {
            // After the prefix, p stands at the rest of the wanted name. For "xs:item" that is
            // ':', which is stepped over before "item" is compared; a wanted name "xsitem" fails
            // here.
            if (*p != u':') return 0;
            ++p;
        }
    }
    if (match == 1) match = node->name ? XmlDomMatchAscii(node->name, p, foldCase) : 1;
    // The node's name is used up, so the wanted name must end too, or "item" would match "items".
    if (match == 1) return *p == 0;
    if (match == 0) return 0;
    // A name beyond ASCII is compared as get_nodeName decodes it.
    FString decoded;
    XmlNodeOps::GetName(node, &decoded);
    return SameText(*decoded, name, foldCase);
}
}  // namespace

BOOL XmlDomNodeReader::GetAttribute(XMLDOMHANDLE handle, const TCHAR* name, FString* text) {
    xmlNodePtr attribute = XmlNodeOps::FindAttribute(ToNode(handle), name);
    if (!attribute) return 0;
    if (text) XmlNodeOps::GetText(attribute, text);
    return 1;
}

BOOL XmlDomNodeReader::FindAttributeText(XMLDOMHANDLE handle, const TCHAR* name, const char** text) {
    xmlNodePtr attribute = XmlNodeOps::FindAttribute(ToNode(handle), name);
    if (!attribute) return 0;
    // A return of 1 with a null text means the attribute exists but its value is not a single text
    // piece, for instance when it has no child at all; GetAttribute then gets the value. The
    // pointer belongs to the document and must not be freed.
    if (text) *text = reinterpret_cast<const char*>(XmlNodeOps::TextInPlace(attribute));
    return 1;
}

INT XmlDomNodeReader::LineOf(XMLDOMHANDLE handle) {
    xmlNodePtr node = ToNode(handle);
    const long line = node ? xmlGetLineNo(node) : 0;
    // libxml2 reports an unknown line as zero or a negative number; both become 0, as does a line
    // too large for INT.
    return line > 0 && line <= 0x7FFFFFFF ? (INT)line : 0;
}

QWORD XmlDomNodeReader::NameBits(XMLDOMHANDLE handle) {
    xmlNodePtr node = ToNode(handle);
    return node ? NodeNameBits(node) : XmlDomNameBit(u"");
}

QWORD XmlDomNodeReader::AttributeNameBits(XMLDOMHANDLE handle) {
    xmlNodePtr node = ToNode(handle);
    QWORD bits = 0;
    // properties exists just in element nodes. The cast below works because xmlAttr and xmlNode
    // share their leading fields up to ns, which is as far as NodeNameBits reads. No attributes
    // gives 0.
    if (node && node->type == XML_ELEMENT_NODE)
        for (xmlAttrPtr a = node->properties; a; a = a->next) bits |= NodeNameBits(reinterpret_cast<xmlNodePtr>(a));
    return bits;
}

INT XmlDomNodeReader::ListChildren(XMLDOMHANDLE handle, XMLDOMHANDLE* handles, QWORD* bits, const char** names, INT capacity) {
    xmlNodePtr node = ToNode(handle);
    if (!node || (node->type != XML_ELEMENT_NODE && node->type != XML_DOCUMENT_NODE)) return 0;
    INT count = 0;
    for (xmlNodePtr c = node->children; c; c = c->next) {
        if (!XmlNodeOps::IsListedChild(c)) continue;
        // Counting goes on past the capacity, so the caller learns the full size: 8 children with
        // a capacity of 5 fill 5 places and return 8. The arrays run in parallel, and each may be
        // null.
        if (count < capacity) {
            if (handles) handles[count] = ToHandle(c);
            if (bits) bits[count] = NodeNameBits(c);
            if (names) {
                // The raw name equals the qualified name just when there is no prefix. A null
                // entry therefore does not mean a nameless child; GetName still gives its name.
                const bool plain = c->type == XML_ELEMENT_NODE && !(c->ns && c->ns->prefix) && c->name;
                names[count] = plain ? reinterpret_cast<const char*>(c->name) : nullptr;
            }
        }
        ++count;
    }
    return count;
}

INT XmlDomNodeReader::ListAttributes(XMLDOMHANDLE handle, XMLDOMATTRIBUTE* out, INT capacity) {
    xmlNodePtr node = ToNode(handle);
    if (!node || node->type != XML_ELEMENT_NODE) return 0;
    INT count = 0;
    // As in ListChildren, the result is the full count, even with a null out. A null Name marks a
    // prefixed attribute, a null Value one that GetAttribute has to gather.
    for (xmlAttrPtr a = node->properties; a; a = a->next, ++count)
        if (out && count < capacity) {
            xmlNodePtr asNode = reinterpret_cast<xmlNodePtr>(a);
            const bool plain = !(a->ns && a->ns->prefix) && a->name;
            out[count].Name = plain ? reinterpret_cast<const char*>(a->name) : nullptr;
            out[count].Value = reinterpret_cast<const char*>(XmlNodeOps::TextInPlace(asNode));
        }
    return count;
}
