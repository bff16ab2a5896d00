/*
 * Adds an auto-size setting to the common control record and builds a draw panel from it. Process
 * or Serialize fills the record, then Create uses it; all three also run the XMLUIData version for
 * the shared properties.
 */
#include "XMLDrawPanelData.h"
#include "XMLNode.h"

#include "KtDrawPanel.h"

XMLDrawPanelData::XMLDrawPanelData() { Init(); }

XMLDrawPanelData::~XMLDrawPanelData() { Destroy(); }

void XMLDrawPanelData::Init() {
    XMLUIData::Init();
    m_AutoSize = -1;
}

void XMLDrawPanelData::Destroy() {
    XMLUIData::Destroy();
    m_AutoSize = -1;
}

INT XMLDrawPanelData::Process(XMLNode* node, FString parentName) {
    guard(XMLDrawPanelData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLDrawPanelData(%s):default property processing failed!!");
    // The setter turns a missing attribute (-1) into 0, so after a successful Process the -1 from
    // Init is gone.
    SetAutoSize(node->GetAttributeBool(u"AutoSize"));
    return 1;
    unguard;
}

void XMLDrawPanelData::Serialize(FArchive& ar) {
    guard(XMLDrawPanelData::Serialize);
    XMLUIData::Serialize(ar);
    ar << m_AutoSize;
    unguard;
}

INT XMLDrawPanelData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLDrawPanelData::Create);
    KtDrawPanel* panel = ConstructObject<KtDrawPanel>();
    if (!panel) return Fail(u"XMLDrawPanelData(%s):creation failed!!");
    panel->SetAutoSize(m_AutoSize);
    // The panel is registered first because the base Create receives just the name map and the
    // parent, not the panel.
    SetWnd(panel);
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLDrawPanelData(%s):failed to create default property!!");
    return 1;
    unguard;
}
