/*
 * Carries the slot button's outline flag from an element or an archive to a new control. Process
 * and Serialize each let the base class handle the shared properties first and then deal with the
 * flag; Create builds the control first and calls the base last.
 */
#include "XMLShortcutItemWindowData.h"

#include "KtShortcutItemWnd.h"
#include "XMLNode.h"

void XMLShortcutItemWindowData::Init() {
    XMLUIData::Init();
    m_AlwaysShowOutline = 0;
}

INT XMLShortcutItemWindowData::Process(XMLNode* node, FString parentName) {
    guard(XMLShortcutItemWindowData::Process);
    if (!XMLUIData::Process(node, std::move(parentName)))
        return Fail(u"XMLShortcutItemWindowData(%s):default property processing failed!!");
    const INT flag = node->GetAttributeBool(u"alwaysShowOutline");
    // A missing flag reads as -1 and is stored as 0; 0 and 1 pass unchanged.
    m_AlwaysShowOutline = flag == -1 ? 0 : flag;
    return 1;
    unguard;
}

void XMLShortcutItemWindowData::Serialize(FArchive& ar) {
    guard(XMLShortcutItemWindowData::Serialize);
    XMLUIData::Serialize(ar);
    ar << m_AlwaysShowOutline;
    unguard;
}

INT XMLShortcutItemWindowData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLShortcutItemWindowData::Create);
    KtShortcutItemWnd* control = ConstructObjectWith<KtShortcutItemWnd>();
    if (!control) return Fail(u"XMLShortcutItemWindowData(%s):creation failed!!");
    control->SetAlwaysShowOutline(m_AlwaysShowOutline);
    // The base Create is not handed the control, so it must be set beforehand for the shared
    // properties to reach it.
    SetWnd(control);
    if (!XMLUIData::Create(nameMap, parentWnd))
        return Fail(u"XMLShortcutItemWindowData(%s):failed to create default property!!");
    return 1;
    unguard;
}
