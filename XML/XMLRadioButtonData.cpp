/*
 * Reads a radio button's caption id, checked state and group, and makes the live button from them.
 * Caption and state are required and stop Process when missing, while the group may be left out.
 * The missing-value markers set by Reset are the same ones the attribute readers return.
 */
#include "XMLRadioButtonData.h"
#include "XMLNode.h"
#include "XMLUIManager.h"

#include "KtRadioButton.h"

XMLRadioButtonData::XMLRadioButtonData() { Init(); }

XMLRadioButtonData::~XMLRadioButtonData() { Destroy(); }

void XMLRadioButtonData::Reset() {
    m_SysString = -9999;
    m_RadioGroup = -9999;
    m_Checked = -1;
}

void XMLRadioButtonData::Init() {
    XMLUIData::Init();
    Reset();
}

void XMLRadioButtonData::Destroy() {
    XMLUIData::Destroy();
    Reset();
}

INT XMLRadioButtonData::Process(XMLNode* node, FString parentName) {
    guard(XMLRadioButtonData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLRadioButtonData(%s):default property processing failed!!");
    m_SysString = node->GetAttributeInt(u"sysstring");
    if (m_SysString == -9999) return Fail(u"XMLRadioButtonData(%s):sysstring is not defined!!");
    m_Checked = node->GetAttributeBool(u"isChecked");
    // Text other than "true" or "false" also reads as -1, so such a value is refused like a
    // missing one.
    if (m_Checked == -1) return Fail(u"XMLRadioButtonData(%s):isChecked is not defined!!");
    m_RadioGroup = node->GetAttributeInt(u"radioGroupID");
    return 1;
    unguard;
}

void XMLRadioButtonData::Serialize(FArchive& ar) {
    guard(XMLRadioButtonData::Serialize);
    XMLUIData::Serialize(ar);
    ar << m_SysString << m_RadioGroup << m_Checked;
    unguard;
}

INT XMLRadioButtonData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLRadioButtonData::Create);
    // A missing group stays -9999 in the record and in the archive and becomes -1 just here; group
    // 3 is passed on as 3.
    KtRadioButton* button = KtRadioButton::Make(m_SysString, m_Checked, m_RadioGroup == -9999 ? -1 : m_RadioGroup);
    if (!button) return Fail(u"XMLRadioButtonData(%s):creation failed!!");
    SetWnd(button);
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLRadioButtonData(%s):failed to create default property!!");
    return 1;
    unguard;
}
