#include "XMLNode.h"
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

XMLNode::XMLNode(IXMLDOMNode* node, XMLManager* manager) : m_pNode(node), m_pManager(manager) {
    if (m_pNode) m_pNode->AddRef();
    Init();
}

XMLNode::~XMLNode() { Destroy(); }

void XMLNode::Init() {}

void XMLNode::Destroy() {
    if (m_pChildren) {
        for (FChild& child : *m_pChildren) child.Node->Release();
        delete m_pChildren;
    }
    m_pChildren = nullptr;
    if (m_pAttributes) m_pAttributes->Release();
    if (m_pNode) m_pNode->Release();
    m_pAttributes = nullptr;
    m_pNode = nullptr;
    m_bAttributesFetched = 0;
}

FString XMLNode::GetName() {
    FString name;
    if (m_pNode) m_pNode->get_nodeName(&name);
    return name;
}

UBOOL XMLNode::GetChildNodes() {
    if (m_pChildren) return 1;
    IXMLDOMNodeList* list = nullptr;
    if (!m_pNode || FAILED(m_pNode->get_childNodes(&list)) || !list) return 0;
    m_pChildren = new TArray<FChild>();
    LONG length = 0;
    if (list->get_length(&length) == S_OK && length > 0) m_pChildren->Reserve((INT)length);
    IXMLDOMNode* child = nullptr;
    while (list->nextNode(&child) == S_OK && child) {
        FChild entry{child, FString(), nullptr};
        child->get_nodeName(&entry.Name);
        m_pChildren->AddItem(entry);
        child = nullptr;
    }
    list->Release();
    return 1;
}

XMLNode* XMLNode::ChildWrapper(FChild& child) {
    // One wrapper per child: every look-up that finds it answers the same one.
    if (!child.Wrapper) child.Wrapper = m_pManager->CreateNode(child.Node);
    return child.Wrapper;
}

UBOOL XMLNode::GetChildNodeList(const TCHAR* name, TArray<XMLNode*>* out) {
    guard(XMLNode::GetChildNodeList);
    const TCHAR* wanted = name ? name : u"";
    if (!out) {
        XMLUIManager::PrintErrorMsg(u"XMLNode:GetChildNodeList tried to return child nodes in NULL(%s)!!", wanted);
        return 0;
    }
    if (!GetChildNodes()) return 0;
    for (FChild& child : *m_pChildren)
        if (!*wanted || child.Name == wanted) out->AddItem(ChildWrapper(child));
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
    if (!GetChildNodes()) return 0;
    FChild* found = nullptr;
    for (FChild& child : *m_pChildren) {
        if (!(child.Name == wanted)) continue;
        if (found) {
            XMLUIManager::PrintErrorMsg(u"XMLNode:GetUniqueChildNode found duplicated child nodes(%s)!!", wanted);
            return 0;
        }
        found = &child;
    }
    if (!found) return 0;
    *out = ChildWrapper(*found);
    return 1;
    unguard;
}

UBOOL XMLNode::GetAttributeText(const TCHAR* name, FString& text) {
    if (!m_bAttributesFetched) {
        // Fetched on the first attribute read: most wrappers never read one.
        m_bAttributesFetched = 1;
        if (m_pNode) m_pNode->get_attributes(&m_pAttributes);
    }
    if (!m_pAttributes) return 0;
    IXMLDOMNode* attribute = nullptr;
    if (m_pAttributes->getNamedItem(name ? name : u"", &attribute) != S_OK || !attribute) return 0;
    attribute->get_text(&text);
    attribute->Release();
    return 1;
}

UBOOL XMLNode::HasAttribute(const TCHAR* name) {
    FString text;
    return GetAttributeText(name, text);
}

FString XMLNode::GetAttributeString(const TCHAR* name) {
    FString text;
    return GetAttributeText(name, text) ? text : FString(u"undefined");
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
