/*
 * Reads the two tree flags of a "TreeCtrl" element, stores them through an archive and passes them
 * to the constructor of the live tree control. The base class handles everything else, and its
 * part runs first in Process and Serialize. The flags are not looked up in an extended record.
 */
#include "XMLTreeCtrlData.h"
#include "XMLNode.h"
#include "XMLUIManager.h"

#include "KtXMLTreeCtrl.h"

XMLTreeCtrlData::XMLTreeCtrlData() { Init(); }

void XMLTreeCtrlData::Init() {
    XMLUIData::Init();
    m_SaveExpandedNode = -1;
    m_MultiExpand = -1;
}

INT XMLTreeCtrlData::Process(XMLNode* node, FString parentName) {
    guard(XMLTreeCtrlData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLTreeCtrlData(%s):default property processing failed!!");
    SetSaveExpandedNode(node->GetAttributeBool(u"SaveExpandedNode"));
    SetMultiExpand(node->GetAttributeBool(u"MultiExpand"));
    return 1;
    unguard;
}

void XMLTreeCtrlData::Serialize(FArchive& ar) {
    guard(XMLTreeCtrlData::Serialize);
    XMLUIData::Serialize(ar);
    ar << m_SaveExpandedNode << m_MultiExpand;
    unguard;
}

INT XMLTreeCtrlData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLTreeCtrlData::Create);
    KtXMLTreeCtrl* tree = ConstructObjectWith<KtXMLTreeCtrl>(m_SaveExpandedNode, m_MultiExpand);
    if (!tree) return Fail(u"XMLTreeCtrlData(%s):creation failed!!");
    // Must precede the base Create, which takes the window from the record and fails when there is
    // none.
    SetWnd(tree);
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLTreeCtrlData(%s):failed to create default property!!");
    return 1;
    unguard;
}
