/*
 * Carries the status icon grid's two flags from an element or an archive into the control's
 * constructor. Process stores them through the setters, while Serialize and Create use the fields
 * as they stand.
 */
#include "XMLStatusIconCtrlData.h"

#include "KtStatusIconCtrl.h"
#include "XMLNode.h"

void XMLStatusIconCtrlData::Init() {
    XMLUIData::Init();
    // -1 means not read yet. It lasts until Process or a loading Serialize replaces it.
    m_NoClip = -1;
    m_NoTooltip = -1;
}

INT XMLStatusIconCtrlData::Process(XMLNode* node, FString parentName) {
    guard(XMLStatusIconCtrlData::Process);
    if (!XMLUIData::Process(node, std::move(parentName)))
        return Fail(u"XMLStatusIconCtrlData(%s):default property processing failed!!");
    SetNoClip(node->GetAttributeBool(u"NoClip"));
    SetNoTooltip(node->GetAttributeBool(u"NoTooltip"));
    return 1;
    unguard;
}

void XMLStatusIconCtrlData::Serialize(FArchive& ar) {
    guard(XMLStatusIconCtrlData::Serialize);
    XMLUIData::Serialize(ar);
    ar << m_NoClip << m_NoTooltip;
    unguard;
}

INT XMLStatusIconCtrlData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLStatusIconCtrlData::Create);
    // Both arguments are plain integers matched by position, so swapping them would still compile.
    KtStatusIconCtrl* control = ConstructObjectWith<KtStatusIconCtrl>(m_NoClip, m_NoTooltip);
    if (!control) return Fail(u"XMLStatusIconCtrlData(%s):creation failed!!");
    SetWnd(control);
    if (!XMLUIData::Create(nameMap, parentWnd))
        return Fail(u"XMLStatusIconCtrlData(%s):failed to create default property!!");
    return 1;
    unguard;
}
