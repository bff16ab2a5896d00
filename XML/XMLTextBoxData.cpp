/*
 * Reads a static text's settings and resolves them along a chain of extended definitions. Process
 * and Serialize keep this record's own values, markers of missing ones included; the getters look
 * for the effective value each time they are called. Create and ListCaptions go through the
 * getters and so see inherited settings, while ListTextures shows this record's own texture field.
 */
#include "XMLTextBoxData.h"
#include "XMLNode.h"
#include "XMLUIManager.h"

#include "KtTextBox.h"

namespace {
const TCHAR* const UNDEFINED_TEXT = u"undefined";
constexpr INT UNDEFINED_INT = -9999;
// Serves as both the marker and the final default. The cast is needed because the value exceeds
// the positive range of a 32-bit INT; it is held as -2302756.
constexpr INT DEFAULT_COLOR = (INT)0xFFDCDCDC;
}  // namespace

XMLTextBoxData::XMLTextBoxData() { Init(); }

XMLTextBoxData::~XMLTextBoxData() { Destroy(); }

void XMLTextBoxData::Init() {
    XMLUIData::Init();
    m_Text = UNDEFINED_TEXT;
    // Alignment 1 and offset 0 are not the markers that the getters skip (0 and -9999). Until
    // Process or Serialize replaces them, they count as given and hide the extended definition's
    // values.
    m_TextAlign = 1;
    m_FontType = 0;
    m_OffsetY = 0;
    m_Sysstring = UNDEFINED_INT;
    m_SystemMsg = UNDEFINED_INT;
    m_TextColor = DEFAULT_COLOR;
    m_Emoticon = -1;
    m_Autosize = -1;
}

void XMLTextBoxData::Destroy() { XMLUIData::Destroy(); }

void XMLTextBoxData::SetTextColor(INT r, INT g, INT b) {
    // The OR fills the bits above red, so the shift leaves 0xFF in the top byte: 255, 128, 0 gives
    // 0xFFFF0000, then 0xFFFF8000. Components must lie in 0 to 255, as a green of 256 would spill
    // into red.
    m_TextColor = (INT)((((DWORD)r | 0xFFFFFF00u) << 16) | ((DWORD)g << 8) | (DWORD)b);
}

XMLTextBoxData* XMLTextBoxData::TextBoxExtends() {
    // The base version is named explicitly because this class's own GetExtendsData calls back into
    // this function. The type test is what makes the static_cast valid.
    XMLUIData* extended = XMLUIData::GetExtendsData();
    return extended && extended->GetType() == u"TextBox" ? static_cast<XMLTextBoxData*>(extended) : nullptr;
}

XMLUIData* XMLTextBoxData::GetExtendsData() { return TextBoxExtends(); }

template <class T>
T XMLTextBoxData::Resolve(T XMLTextBoxData::*field, const T& undefinedValue, const T& fallback) {
    // A missing extended definition, or one that is not a text box, ends the walk. The chain must
    // not lead back to itself. With offsetY -9999 here and 4 in the extended record, the result is
    // 4.
    for (XMLTextBoxData* r = this; r; r = r->TextBoxExtends())
        if (!(r->*field == undefinedValue)) return r->*field;
    return fallback;
}

FString XMLTextBoxData::GetText() {
    // The explicit FString is needed: a bare character pointer would conflict with the FString
    // that the field gives for T.
    return Resolve(&XMLTextBoxData::m_Text, FString(UNDEFINED_TEXT), FString());
}
FString XMLTextBoxData::GetBackTex() {
    return Resolve(&XMLTextBoxData::m_BackTex, FString(UNDEFINED_TEXT), FString());
}
INT XMLTextBoxData::GetTextAlign() { return Resolve(&XMLTextBoxData::m_TextAlign, 0, 1); }
INT XMLTextBoxData::GetFontType() { return Resolve(&XMLTextBoxData::m_FontType, 0, 0); }
INT XMLTextBoxData::GetOffsetY() { return Resolve(&XMLTextBoxData::m_OffsetY, UNDEFINED_INT, 0); }
INT XMLTextBoxData::GetSysstring() { return Resolve(&XMLTextBoxData::m_Sysstring, UNDEFINED_INT, -1); }
INT XMLTextBoxData::GetSystemMsg() { return Resolve(&XMLTextBoxData::m_SystemMsg, UNDEFINED_INT, -1); }
INT XMLTextBoxData::GetTextColor() {
    return Resolve(&XMLTextBoxData::m_TextColor, DEFAULT_COLOR, DEFAULT_COLOR);
}
// The marker is -1, not 0, so an element that turns the flag off overrides an extended definition
// that turns it on.
INT XMLTextBoxData::GetEmoticon() { return Resolve(&XMLTextBoxData::m_Emoticon, -1, 0); }
INT XMLTextBoxData::GetAutosize() { return Resolve(&XMLTextBoxData::m_Autosize, -1, 0); }

INT XMLTextBoxData::Process(XMLNode* node, FString parentName) {
    guard(XMLTextBoxData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLTextBoxData(%s):default property processing failed!!");
    SetText(node->GetAttributeString(u"text"));
    SetSysstring(node->GetAttributeInt(u"sysstring"));
    SetSystemMsg(node->GetAttributeInt(u"systemMsg"));
    SetTextAlign(node->GetAttributeTextAlign(u"align"));
    SetFontType(node->GetAttributeFontType(u"fontType"));
    SetBackTex(node->GetAttributeString(u"backTex"));
    SetOffsetY(node->GetAttributeInt(u"offsetY"));
    SetEmoticon(node->GetAttributeBool(u"emoticon"));
    SetAutosize(node->GetAttributeBool(u"autosize"));
    XMLNode* color = nullptr;
    // The colour is optional. Without the child the record keeps the colour it had, which after
    // Init is the marker, so GetTextColor goes on to the extended definition.
    if (!node->GetUniqueChildNode(u"TextColor", &color) || !color) return 1;
    const INT r = color->GetAttributeInt(u"R");
    const INT g = color->GetAttributeInt(u"G");
    const INT b = color->GetAttributeInt(u"B");
    // A colour must be complete: one missing component fails the element, and SetTextColor is not
    // reached.
    if (r == UNDEFINED_INT) return Fail(u"XMLTextBoxData(%s):R is not defined for TextColor!!");
    if (g == UNDEFINED_INT) return Fail(u"XMLTextBoxData(%s):G is not defined for TextColor!!");
    if (b == UNDEFINED_INT) return Fail(u"XMLTextBoxData(%s):B is not defined for TextColor!!");
    SetTextColor(r, g, b);
    return 1;
    unguard;
}

void XMLTextBoxData::Serialize(FArchive& ar) {
    guard(XMLTextBoxData::Serialize);
    XMLUIData::Serialize(ar);
    // Stores the unresolved values, so a loaded record still takes its missing settings from the
    // definition it extends.
    ar << m_Text << m_TextAlign << m_FontType << m_BackTex << m_OffsetY << m_Sysstring << m_SystemMsg << m_TextColor
       << m_Emoticon << m_Autosize;
    unguard;
}

INT XMLTextBoxData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLTextBoxData::Create);
    // Inherited settings are looked up at this point, so the control gets the values that the
    // extended definitions hold at creation.
    KtTextBox* box = ConstructObjectWith<KtTextBox>(GetText(), GetTextAlign(), GetFontType(), GetBackTex(), GetOffsetY(),
                                                    GetSysstring(), GetSystemMsg(), (DWORD)GetTextColor(), GetEmoticon(),
                                                    GetAutosize());
    if (!box) return Fail(u"XMLTextBoxData(%s):creation failed!!");
    SetWnd(box);
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLTextBoxData(%s):failed to create default property!!");
    return 1;
    unguard;
}

void XMLTextBoxData::ListTextures(std::vector<TextureSetting>& out) { out.push_back({u"backTex", &m_BackTex}); }

INT XMLTextBoxData::ListCaptions(std::vector<INT>& strings) {
    // Both ids are the resolved ones, with -1 for none; the system string id is added to the list
    // even then.
    strings.push_back(GetSysstring());
    return GetSystemMsg();
}
