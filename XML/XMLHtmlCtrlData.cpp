/*
 * Chooses and builds the HTML viewer for a page element from a stored view type. Process reads the
 * type through SetViewType, Serialize keeps it after the common fields, and Create compares it
 * with the known names.
 */
#include "XMLHtmlCtrlData.h"

#include "KtBBSHtmlViewer.h"
#include "KtHtmlViewer.h"
#include "XMLNode.h"

void XMLHtmlCtrlData::SetViewType(const FString& type) { m_ViewType = type.Equals(u"undefined") ? FString() : type; }

INT XMLHtmlCtrlData::Process(XMLNode* node, FString parentName) {
    guard(XMLHtmlCtrlData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLHtmlCtrlData(%s):default property processing failed!!");
    SetViewType(node->GetAttributeString(u"ViewType"));
    return 1;
    unguard;
}

void XMLHtmlCtrlData::Serialize(FArchive& ar) {
    guard(XMLHtmlCtrlData::Serialize);
    XMLUIData::Serialize(ar);
    // A loaded value goes straight into the field and does not pass through SetViewType.
    ar << m_ViewType;
    unguard;
}

INT XMLHtmlCtrlData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLHtmlCtrlData::Create);
    KtHtmlViewer* viewer = nullptr;
    // The plain viewer is constructed inside the else-if condition, so it is made for every type
    // but "BBS", and the null test there protects the write to m_bTutorial.
    if (m_ViewType.Equals(u"BBS")) {
        viewer = ConstructObject<KtBBSHtmlViewer>();
    } else if ((viewer = ConstructObject<KtHtmlViewer>()) != nullptr && m_ViewType.Equals(u"Tutorial")) {
        viewer->m_bTutorial = 1;
    }
    if (!viewer) return Fail(u"XMLHtmlCtrlData(%s):creation failed!!");
    SetWnd(viewer);
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLHtmlCtrlData(%s):failed to create default property!!");
    return 1;
    unguard;
}
