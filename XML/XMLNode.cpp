#include "XMLNode.h"
#include "XMLRecordString.h"
#include "XMLManager.h"
#include "XMLUIManager.h"

#include "EInputKey.h"
#include "XmlDom.h"

#include <vector>

namespace {
#define KEYWORDS(name) static const XMLKeyword name[] =
#define COUNT(table) (INT)(sizeof(table) / sizeof(table[0]))

KEYWORDS(GAnchorTypes){{u"TopLeft", 1},    {u"TopCenter", 2},    {u"TopRight", 3},
                       {u"CenterLeft", 4}, {u"CenterCenter", 5}, {u"CenterRight", 6},
                       {u"BottomLeft", 7}, {u"BottomCenter", 8}, {u"BottomRight", 9}};
KEYWORDS(GEditBoxTypes){{u"Default", 0}, {u"Chat", 1}, {u"Password", 2}, {u"Number", 3},
                        {u"Date", 4},    {u"Time", 5}, {u"ID", 6}};
KEYWORDS(GTextAligns){{u"Left", 1}, {u"Center", 2}, {u"Right", 3}, {u"MacroIcon", 4}};
KEYWORDS(GFontTypes){{u"Normal", 0},     {u"Big", 1},        {u"Credit", 2},
                     {u"ZoneTitle", 4},  {u"Broadcast1", 6}, {u"Broadcast2", 7},
                     {u"SpecialDigitSmall", 9}, {u"SpecialDigitLarge", 10}, {u"SpecialDigitXLarge", 11}};
KEYWORDS(GTextureCtrlTypes){{u"Stretch", 0}, {u"Normal", 1}, {u"Tile", 2}, {u"Draggable", 3}, {u"Control", 4}};
KEYWORDS(GTextureCtrlLayers){{u"Background", 2}, {u"Normal", 1}};
KEYWORDS(GDirections){{u"Top", 3}, {u"Bottom", 4}, {u"Left", 1}, {u"Right", 2}};
KEYWORDS(GShowHideAnims){{u"AlphaTransition", 3}, {u"PositionTransition", 4}};
KEYWORDS(GFrameTypes){{u"Small", 1}, {u"Big", 0}};
KEYWORDS(GEffectButtonTypes){{u"Tutorial", 0}, {u"Quest", 1}, {u"Mail", 2}};
KEYWORDS(GBools){{u"true", 1}, {u"false", 0}};

// The text's leading run of ASCII characters widened into run (of size characters with its
// terminator); false when it does not fit. appAtof reads no further than the first character
// beyond ASCII, so it gives the same value for the run as for the whole text.
bool WidenAsciiRun(const char* utf8, TCHAR* run, size_t size) {
    size_t i = 0;
    for (; (unsigned char)utf8[i] && (unsigned char)utf8[i] < 0x80; ++i) {
        if (i + 1 >= size) return false;
        run[i] = (TCHAR)utf8[i];
    }
    run[i] = 0;
    return true;
}

// Whether a name where it stands (UTF-8) equals name: 1 when it does, 0 when it does not, -1 when
// a character beyond ASCII in the name leaves the answer to the reader. With foldCase the ASCII
// letters fold, as the engine's comparison folds them.
inline int SameName(const char* utf8, const TCHAR* name, bool foldCase) {
    const TCHAR* at = name;
    const int match = XmlDomMatchAscii(reinterpret_cast<const unsigned char*>(utf8), at, foldCase);
    return match > 0 ? *at == 0 : match;
}

// The text where it stands widened into text (whose room is reused), as the reader reads it;
// false, text untouched, when it holds a character beyond ASCII.
inline bool WidenAscii(const char* utf8, FString& text) {
    size_t n = 0;
    while ((unsigned char)utf8[n] && (unsigned char)utf8[n] < 0x80) ++n;
    if (utf8[n]) return false;
    std::u16string& s = text.Std();
    s.resize(n);
    for (size_t i = 0; i < n; ++i) s[i] = (TCHAR)utf8[i];
    return true;
}

// The name bit of a name where it stands (UTF-8), as XmlDomNameBit gives it for the decoded
// name: every bit for a name that does not start with two ASCII characters.
inline QWORD NameBitOf(const char* utf8) {
    const unsigned first = (unsigned char)utf8[0];
    const unsigned second = first ? (unsigned char)utf8[1] : 0u;
    if (first >= 0x80 || second >= 0x80) return XMLDOM_ALL_NAME_BITS;
    return XmlDomNameBit((TCHAR)first, (TCHAR)second);
}

// Whether UTF-8 text equals an ASCII keyword as FString's comparison finds the decoded text
// equal to it: ASCII letters fold, and a character beyond ASCII equals no character of the
// keyword (every keyword of the tables is ASCII).
bool SameAsAsciiKeyword(const char* utf8, const TCHAR* keyword) {
    for (;; ++utf8, ++keyword) {
        const TCHAR c = (TCHAR)(unsigned char)*utf8;
        if (appToUpper(c) != appToUpper(*keyword)) return false;
        if (!c) return true;
    }
}
}  // namespace

XMLNode::XMLNode(IXMLDOMNode* node, XMLManager* manager) : m_pManager(manager) {
    if (node && SUCCEEDED(node->QueryInterface(IID_IXMLDOMNodeReader, reinterpret_cast<void**>(&m_pReader))) && m_pReader)
        m_Handle = m_pReader->HandleOf(node);
    Init();
}

XMLNode::XMLNode(IXMLDOMNodeReader* reader, XMLDOMHANDLE handle, XMLManager* manager)
    : m_pReader(reader), m_Handle(handle), m_pManager(manager) {
    if (m_pReader) m_pReader->AddRef();
    Init();
}

XMLNode::~XMLNode() { Destroy(); }

void XMLNode::Init() {}

void XMLNode::Destroy() {
    if (m_pReader) m_pReader->Release();
    m_pReader = nullptr;
    m_Handle = nullptr;
    m_pChildren = nullptr;  // the manager's memory
    m_ChildCount = 0;
    m_pAttributes = nullptr;  // the manager's memory
    m_AttributeCount = 0;
    m_PlainName = nullptr;
}

FString XMLNode::GetName() {
    FString name;
    GetName(name);
    return name;
}

INT XMLNode::GetLine() { return m_Handle ? m_pReader->LineOf(m_Handle) : 0; }

void XMLNode::GetName(FString& name) {
    // A name of plain ASCII where it stands is widened here, as the reader would.
    if (m_Handle && m_PlainName && WidenAscii(m_PlainName, name)) return;
    if (m_Handle) m_pReader->GetName(m_Handle, &name);
    else name.Empty();
}

inline QWORD XMLNode::OwnNameBits() {
    if (!(m_KnownBits & KnowName)) {
        m_NameBits = m_pReader->NameBits(m_Handle);
        m_KnownBits |= KnowName;
    }
    return m_NameBits;
}

UBOOL XMLNode::NameIs(const TCHAR* name) {
    if (!m_Handle) return 0;
    const TCHAR* wanted = name ? name : u"";
    if (!(OwnNameBits() & XmlDomNameBit(wanted))) return 0;
    const int same = m_PlainName ? SameName(m_PlainName, wanted, true) : -1;
    return same >= 0 ? same : m_pReader->NameIs(m_Handle, wanted, 1);
}

UBOOL XMLNode::NameIsOneOf(const TCHAR* const* names, INT count) {
    if (!m_Handle || !names) return 0;
    const QWORD bits = OwnNameBits();
    for (INT i = 0; i < count; ++i) {
        const TCHAR* wanted = names[i] ? names[i] : u"";
        if (!(bits & XmlDomNameBit(wanted))) continue;
        const int same = m_PlainName ? SameName(m_PlainName, wanted, true) : -1;
        if (same > 0 || (same < 0 && m_pReader->NameIs(m_Handle, wanted, 1))) return 1;
    }
    return 0;
}

void XMLNode::FetchAttributes() {
    // Most elements have a few attributes: one walk fills the buffer; more take a second walk
    // into a table of their size.
    enum { Buffered = 16 };
    XMLDOMATTRIBUTE buffer[Buffered];
    m_KnownBits |= KnowAttributes;
    INT count = m_pReader->ListAttributes(m_Handle, buffer, Buffered);
    if (count <= 0) return;
    XMLDOMATTRIBUTE* table = static_cast<XMLDOMATTRIBUTE*>(m_pManager->AllocateNodeMemory(sizeof(XMLDOMATTRIBUTE) * (size_t)count));
    if (count <= Buffered) {
        for (INT i = 0; i < count; ++i) table[i] = buffer[i];
    } else {
        count = Min(count, m_pReader->ListAttributes(m_Handle, table, count));
    }
    QWORD bits = 0;
    for (INT i = 0; i < count; ++i) {
        if (!table[i].Name) {
            // A prefixed name: the reader answers for this element, as it always did.
            m_AttributeCount = -1;
            m_AttributeBits = m_pReader->AttributeNameBits(m_Handle);
            return;
        }
        bits |= NameBitOf(table[i].Name);
    }
    m_pAttributes = table;
    m_AttributeCount = count;
    m_AttributeBits = bits;
}

void XMLNode::FetchChildren() {
    // Most elements have a few children: one walk fills the buffers; more children take a
    // second walk into buffers of their size.
    enum { Buffered = 64 };
    XMLDOMHANDLE handleBuffer[Buffered];
    QWORD bitBuffer[Buffered];
    XMLDOMHANDLE* handles = handleBuffer;
    QWORD* bits = bitBuffer;
    const char* nameBuffer[Buffered];
    const char** names = nameBuffer;
    std::vector<XMLDOMHANDLE> moreHandles;
    std::vector<QWORD> moreBits;
    std::vector<const char*> moreNames;
    INT count = m_pReader->ListChildren(m_Handle, handles, bits, names, Buffered);
    if (count > Buffered) {
        moreHandles.resize((size_t)count);
        moreBits.resize((size_t)count);
        moreNames.resize((size_t)count);
        handles = moreHandles.data();
        bits = moreBits.data();
        names = moreNames.data();
        count = Min(count, m_pReader->ListChildren(m_Handle, handles, bits, names, count));
    }
    m_KnownBits |= KnowChildren;
    if (count <= 0) return;
    m_pChildren = static_cast<XMLChildEntry*>(m_pManager->AllocateNodeMemory(sizeof(XMLChildEntry) * (size_t)count));
    for (INT i = 0; i < count; ++i) {
        m_pChildren[i] = XMLChildEntry{handles[i], bits[i], names[i], nullptr};
        m_ChildBits |= bits[i];
    }
    m_ChildCount = count;
}

inline void XMLNode::NeedChildren() {
    if (!(m_KnownBits & KnowChildren)) FetchChildren();
}

inline UBOOL XMLNode::ChildNameIs(const XMLChildEntry& child, const TCHAR* name, QWORD bit) {
    if (!(child.NameBits & bit)) return 0;
    const int same = child.Name ? SameName(child.Name, name, true) : -1;
    return same >= 0 ? same : m_pReader->NameIs(child.Handle, name, 1);
}

inline UBOOL XMLNode::MayHaveAttribute(const TCHAR* name) {
    if (!(m_KnownBits & KnowAttributes)) FetchAttributes();
    return (m_AttributeBits & XmlDomNameBit(name)) != 0;
}

inline int XMLNode::FindListedAttribute(const TCHAR* name, const XMLDOMATTRIBUTE** found) {
    if (m_AttributeCount < 0) return -1;
    for (INT i = 0; i < m_AttributeCount; ++i) {
        // Attribute names compare exactly.
        const int same = SameName(m_pAttributes[i].Name, name, false);
        if (same > 0) {
            *found = &m_pAttributes[i];
            return 1;
        }
        if (same < 0) return -1;
    }
    return 0;
}

inline UBOOL XMLNode::GetAttributeText(const TCHAR* name, FString& text) {
    const TCHAR* wanted = name ? name : u"";
    if (!m_Handle || !MayHaveAttribute(wanted)) return 0;
    const XMLDOMATTRIBUTE* attribute = nullptr;
    const int listed = FindListedAttribute(wanted, &attribute);
    if (listed == 0) return 0;
    if (listed > 0 && attribute->Value && WidenAscii(attribute->Value, text)) return 1;
    return m_pReader->GetAttribute(m_Handle, wanted, &text);
}

inline UBOOL XMLNode::FindAttributeText(const TCHAR* name, const char** inPlace) {
    const TCHAR* wanted = name ? name : u"";
    if (!m_Handle || !MayHaveAttribute(wanted)) return 0;
    const XMLDOMATTRIBUTE* attribute = nullptr;
    const int listed = FindListedAttribute(wanted, &attribute);
    if (listed < 0) return m_pReader->FindAttributeText(m_Handle, wanted, inPlace);
    if (listed > 0 && inPlace) *inPlace = attribute->Value;
    return listed;
}

XMLNode* XMLNode::ChildWrapper(XMLChildEntry& child) {
    if (!child.Wrapper) {
        child.Wrapper = m_pManager->CreateChildNode(m_pReader, child.Handle);
        child.Wrapper->m_NameBits = child.NameBits;
        child.Wrapper->m_PlainName = child.Name;
        child.Wrapper->m_KnownBits |= KnowName;
    }
    return child.Wrapper;
}

UBOOL XMLNode::GetChildNodeList(const TCHAR* name, TArray<XMLNode*>* out) {
    guard(XMLNode::GetChildNodeList);
    const TCHAR* wanted = name ? name : u"";
    if (!out) {
        XMLUIManager::PrintErrorMsg(u"XMLNode:GetChildNodeList tried to return child nodes in NULL(%s)!!", wanted);
        return 0;
    }
    if (!m_Handle) return 0;
    NeedChildren();
    if (!*wanted) {
        for (INT i = 0; i < m_ChildCount; ++i) out->AddItem(ChildWrapper(m_pChildren[i]));
        return 1;
    }
    const QWORD bit = XmlDomNameBit(wanted);
    if (!(m_ChildBits & bit)) return 1;
    for (INT i = 0; i < m_ChildCount; ++i)
        if (ChildNameIs(m_pChildren[i], wanted, bit)) out->AddItem(ChildWrapper(m_pChildren[i]));
    return 1;
    unguard;
}

UBOOL XMLNode::GetUniqueChildNode(const TCHAR* name, XMLNode** out) {
    guard(XMLNode::GetUniqueChildNode);
    const TCHAR* wanted = name ? name : u"";
    if (!out) {
        XMLUIManager::PrintErrorMsg(u"XMLNode:GetUniqueChildNode tried to return child node in NULL!!(%s)", wanted);
        return 0;
    }
    *out = nullptr;
    if (!m_Handle) return 0;
    NeedChildren();
    const QWORD bit = XmlDomNameBit(wanted);
    if (!(m_ChildBits & bit)) return 0;
    XMLChildEntry* found = nullptr;
    for (INT i = 0; i < m_ChildCount; ++i) {
        if (!ChildNameIs(m_pChildren[i], wanted, bit)) continue;
        if (found) {
            XMLUIManager::PrintErrorMsg(u"XMLNode:GetUniqueChildNode found duplicated child nodes(%s)!!", wanted);
            return 0;
        }
        found = &m_pChildren[i];
    }
    if (!found) return 0;
    *out = ChildWrapper(*found);
    return 1;
    unguard;
}

UBOOL XMLNode::HasAttribute(const TCHAR* name) { return FindAttributeText(name, nullptr); }

FString XMLNode::GetAttributeString(const TCHAR* name) {
    FString text;
    if (!GetAttributeText(name, text)) text = u"undefined";
    return text;
}

void XMLNode::GetAttributeString(const TCHAR* name, XMLRecordString& out) {
    // The text lands in the setting's own string; a missing one takes the marker, with no
    // string built for it.
    if (GetAttributeText(name, out.m_Value)) out.SettleValue();
    else out.SetUndefined();
}

INT XMLNode::GetAttributeInt(const TCHAR* name) {
    // Read where the value stands when it is one piece of text (appAtoi's rule over its UTF-8),
    // else from the gathered text.
    const char* inPlace = nullptr;
    if (!FindAttributeText(name, &inPlace)) return -9999;
    if (inPlace) return (INT)appAtoi64Of(inPlace);
    FString text;
    GetAttributeText(name, text);
    return appAtoi(*text);
}

FLOAT XMLNode::GetAttributeFloat(const TCHAR* name) {
    // The value's leading ASCII run, where it stands, when it fits the buffer (appAtof reads no
    // further than ASCII), else the gathered text.
    const char* inPlace = nullptr;
    if (!FindAttributeText(name, &inPlace)) return -9999.0f;
    TCHAR run[64];
    if (inPlace && WidenAsciiRun(inPlace, run, 64)) return appAtof(run);
    FString text;
    GetAttributeText(name, text);
    return appAtof(*text);
}

UBOOL XMLNode::GetAttributeIfGiven(const TCHAR* name, FString& text) { return GetAttributeText(name, text); }

FString XMLNode::GetAttributeTooltipType(const TCHAR* name) {
    FString text;
    GetAttributeText(name, text);  // untouched, so empty, when missing
    return text;
}

namespace {
// The keyword look-up of a value that the library gathers (entity references, several pieces).
INT KeywordOfText(const FString& text, const XMLKeyword* table, INT count, INT defaultValue) {
    for (INT i = 0; i < count; ++i)
        if (text == table[i].Keyword) return table[i].Value;
    return defaultValue;
}
}  // namespace

inline INT XMLNode::GetAttributeKeyword(const TCHAR* name, const XMLKeyword* table, INT count, INT defaultValue) {
    const char* inPlace = nullptr;
    if (!FindAttributeText(name, &inPlace)) return defaultValue;
    if (!inPlace) {
        FString text;
        GetAttributeText(name, text);
        return KeywordOfText(text, table, count, defaultValue);
    }
    for (INT i = 0; i < count; ++i)
        if (SameAsAsciiKeyword(inPlace, table[i].Keyword)) return table[i].Value;
    return defaultValue;
}

INT XMLNode::GetAttributeBool(const TCHAR* name) { return GetAttributeKeyword(name, GBools, COUNT(GBools), -1); }
INT XMLNode::GetAttributeAnchorType(const TCHAR* n) { return GetAttributeKeyword(n, GAnchorTypes, COUNT(GAnchorTypes), 0); }
INT XMLNode::GetAttributeEditBoxType(const TCHAR* n) { return GetAttributeKeyword(n, GEditBoxTypes, COUNT(GEditBoxTypes), 0); }
INT XMLNode::GetAttributeTextAlign(const TCHAR* n) { return GetAttributeKeyword(n, GTextAligns, COUNT(GTextAligns), 0); }
INT XMLNode::GetAttributeFontType(const TCHAR* n) { return GetAttributeKeyword(n, GFontTypes, COUNT(GFontTypes), 0); }
INT XMLNode::GetAttributeTextureCtrlType(const TCHAR* n) {
    return GetAttributeKeyword(n, GTextureCtrlTypes, COUNT(GTextureCtrlTypes), 0);
}
INT XMLNode::GetAttributeTextureCtrlLayer(const TCHAR* n) {
    return GetAttributeKeyword(n, GTextureCtrlLayers, COUNT(GTextureCtrlLayers), 0);
}
INT XMLNode::GetAttributeDirection(const TCHAR* n) { return GetAttributeKeyword(n, GDirections, COUNT(GDirections), 0); }
INT XMLNode::GetAttributeShowHideAnim(const TCHAR* n) {
    return GetAttributeKeyword(n, GShowHideAnims, COUNT(GShowHideAnims), 0);
}
INT XMLNode::GetFrameType(const TCHAR* n) { return GetAttributeKeyword(n, GFrameTypes, COUNT(GFrameTypes), -1); }
INT XMLNode::GetAttributeEffectButtonType(const TCHAR* n) {
    return GetAttributeKeyword(n, GEffectButtonTypes, COUNT(GEffectButtonTypes), -1);
}

INT XMLNode::GetAttributeInputKey(const TCHAR* name) {
    const FEngineEnum* pInputKey = appFindEngineEnum(u"Interactions", u"EInputKey");
    check(pInputKey);
    FString text;
    if (!GetAttributeText(name, text)) return 0;
    const INT count = Min(pInputKey->ValueNames.Num(), 255);
    for (INT i = 0; i < count; ++i)
        if (text == pInputKey->ValueNames(i).Mid(3)) return i;
    return 0;
}
