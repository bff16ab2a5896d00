/*
 * Keeps the settings of an edit box and creates the control from them. Process reads them from XML
 * and Serialize from or to an archive, each after the shared XMLUIData part; Create then applies
 * them to a new box.
 */
#include "XMLEditBoxData.h"
#include "XMLNode.h"

#include "EEditBoxType.h"
#include "KtEditBox.h"

XMLEditBoxData::XMLEditBoxData() { Init(); }

XMLEditBoxData::~XMLEditBoxData() { Destroy(); }

void XMLEditBoxData::Init() {
    XMLUIData::Init();
    m_MaxLength = -9999;
    m_ShowCursor = -1;
    m_ChatMark = -1;
}

void XMLEditBoxData::Destroy() {
    XMLUIData::Destroy();
    m_MaxLength = -9999;
    m_ShowCursor = -1;
    m_ChatMark = -1;
}

INT XMLEditBoxData::Process(XMLNode* node, FString parentName) {
    guard(XMLEditBoxData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLEditBoxData(%s):default property processing failed!!");
    m_EditType = node->GetAttributeEditBoxType(u"editBoxType");
    m_MaxLength = node->GetAttributeInt(u"maxLength");
    m_ShowCursor = node->GetAttributeBool(u"bShowCursor");
    SetChatMark(node->GetAttributeBool(u"ChatMarkOn"));
    return 1;
    unguard;
}

void XMLEditBoxData::Serialize(FArchive& ar) {
    guard(XMLEditBoxData::Serialize);
    XMLUIData::Serialize(ar);
    // The type is archived as the enum, so it passes through a local. Copying it back is what
    // makes loading take effect; when saving, it changes nothing.
    EEditBoxType type = (EEditBoxType)m_EditType;
    ar << type;
    m_EditType = (INT)type;
    ar << m_MaxLength << m_ShowCursor << m_ChatMark;
    unguard;
}

INT XMLEditBoxData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLEditBoxData::Create);
    KtEditBox* box = KtEditBox::Make(m_EditType, nullptr, 1, 0, 0, m_ChatMark == 1 ? 1 : 0);
    if (!box) return Fail(u"XMLEditBoxData(%s):creation failed!!");
    // Three cases: -1 leaves the box's own cursor setting alone, 0 turns it off, and any other
    // value is passed as 1.
    if (m_ShowCursor != -1) box->SetShowCursor(m_ShowCursor != 0 ? 1 : 0);
    // No limit is set when the attribute is missing; passing the marker on would set -9999 as the
    // limit.
    if (m_MaxLength != -9999) box->SetLimitedCharNum(m_MaxLength);
    SetWnd(box);
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLEditBoxData(%s):default property creation failed!!");
    return 1;
    unguard;
}
