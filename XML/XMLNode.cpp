#include "XMLNode.h"
#include "XMLRecordString.h"
#include "XMLManager.h"
#include "XMLUIManager.h"

#include "EInputKey.h"
#include "XmlDom.h"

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
    m_pFirstWrapped = nullptr;
}

FString XMLNode::GetName() {
    FString name;
    if (m_Handle) m_pReader->GetName(m_Handle, &name);
    return name;
}

UBOOL XMLNode::NameIs(const TCHAR* name) { return m_Handle && m_pReader->NameIs(m_Handle, name ? name : u"", 1); }

XMLNode* XMLNode::ChildWrapper(XMLNode** link, XMLDOMHANDLE child) {
    if (*link && (*link)->m_Handle == child) return *link;
    XMLNode* wrapper = m_pManager->CreateChildNode(m_pReader, child);
    wrapper->m_pNextWrapped = *link;
    *link = wrapper;
    return wrapper;
}

UBOOL XMLNode::GetChildNodeList(const TCHAR* name, TArray<XMLNode*>* out) {
    guard(XMLNode::GetChildNodeList);
    const TCHAR* wanted = name ? name : u"";
    if (!out) {
        XMLUIManager::PrintErrorMsg(u"XMLNode:GetChildNodeList tried to return child nodes in NULL(%s)!!", wanted);
        return 0;
    }
    if (!m_Handle) return 0;
    // The children and the wrappers made of them are both in document order: one walk over the
    // children passes each wrapper where its child stands.
    XMLNode** link = &m_pFirstWrapped;
    for (XMLDOMHANDLE child = m_pReader->FirstChild(m_Handle); child; child = m_pReader->NextSibling(child)) {
        if (!*wanted || m_pReader->NameIs(child, wanted, 1)) out->AddItem(ChildWrapper(link, child));
        if (*link && (*link)->m_Handle == child) link = &(*link)->m_pNextWrapped;
    }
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
    XMLDOMHANDLE found = m_pReader->FindChild(m_Handle, nullptr, wanted, 1);
    if (!found) return 0;
    if (m_pReader->FindChild(m_Handle, found, wanted, 1)) {
        XMLUIManager::PrintErrorMsg(u"XMLNode:GetUniqueChildNode found duplicated child nodes(%s)!!", wanted);
        return 0;
    }
    // The wrapper already made, else a new one put where its child stands among the others.
    XMLNode** link = &m_pFirstWrapped;
    for (XMLNode* w = m_pFirstWrapped; w; w = w->m_pNextWrapped)
        if (w->m_Handle == found) {
            *out = w;
            return 1;
        }
    for (XMLDOMHANDLE child = m_pReader->FirstChild(m_Handle); child && child != found; child = m_pReader->NextSibling(child))
        if (*link && (*link)->m_Handle == child) link = &(*link)->m_pNextWrapped;
    *out = ChildWrapper(link, found);
    return 1;
    unguard;
}

UBOOL XMLNode::GetAttributeText(const TCHAR* name, FString& text) {
    return m_Handle && m_pReader->GetAttribute(m_Handle, name ? name : u"", &text);
}

UBOOL XMLNode::HasAttribute(const TCHAR* name) {
    FString text;
    return GetAttributeText(name, text);
}

FString XMLNode::GetAttributeString(const TCHAR* name) {
    FString text;
    return GetAttributeText(name, text) ? text : FString(u"undefined");
}

void XMLNode::GetAttributeString(const TCHAR* name, XMLRecordString& out) {
    // The text lands in the setting's own string; a missing one takes the marker, with no
    // string built for it.
    if (GetAttributeText(name, out.m_Value)) out.SettleValue();
    else out.SetUndefined();
}

INT XMLNode::GetAttributeInt(const TCHAR* name) {
    FString text;
    return GetAttributeText(name, text) ? appAtoi(*text) : -9999;
}

INT XMLNode::GetAttributeBool(const TCHAR* name) {
    FString text;
    if (!GetAttributeText(name, text)) return -1;
    if (text == u"true") return 1;
    if (text == u"false") return 0;
    return -1;
}

FLOAT XMLNode::GetAttributeFloat(const TCHAR* name) {
    FString text;
    return GetAttributeText(name, text) ? appAtof(*text) : -9999.0f;
}

FString XMLNode::GetAttributeTooltipType(const TCHAR* name) {
    FString text;
    return GetAttributeText(name, text) ? text : FString();
}

INT XMLNode::GetAttributeKeyword(const TCHAR* name, const XMLKeyword* table, INT count, INT defaultValue) {
    FString text;
    if (!GetAttributeText(name, text)) return defaultValue;
    for (INT i = 0; i < count; ++i)
        if (text == table[i].Keyword) return table[i].Value;
    return defaultValue;
}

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
