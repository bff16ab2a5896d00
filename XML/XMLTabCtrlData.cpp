/*
 * Reads the tabs of a tab control, stores them and hands them to the control. The record owns its
 * tabs as heap objects: Process and a loading Serialize add them, and DeleteTabs frees them for
 * Init, Destroy and the destructor. Loading needs an empty list, so a record that has already been
 * filled must go through Init or Destroy first.
 */
#include "XMLTabCtrlData.h"
#include "XMLNode.h"
#include "XMLUIManager.h"

#include "KtTabControl.h"

namespace {
const TCHAR* const UNDEFINED_TEXT = u"undefined";
}  // namespace

// Destroy does most of the reset; the highlight flag is set here because Destroy leaves it alone.
void XMLTabButtonData::Init() {
    Destroy();
    m_NoHighlight = -1;
}

void XMLTabButtonData::Destroy() {
    m_ButtonName = -9999;
    m_Target = UNDEFINED_TEXT;
    m_Width = -9999;
    m_Height = -9999;
    m_NormalTex = UNDEFINED_TEXT;
    m_PushedTex = UNDEFINED_TEXT;
    m_Movable = -1;
    m_Gap = -9999;
    m_Tooltip = -9999;
}

// Works on the raw fields, so an unset highlight flag is stored as -1, although its getter would
// give 0.
void XMLTabButtonData::Serialize(FArchive& ar) {
    ar << m_ButtonName << m_Target << m_Width << m_Height << m_NormalTex << m_PushedTex << m_Movable << m_Gap
       << m_Tooltip << m_NoHighlight;
}

XMLTabCtrlData::~XMLTabCtrlData() { DeleteTabs(); }

void XMLTabCtrlData::DeleteTabs() {
    for (XMLTabButtonData* tab : m_Tabs) delete tab;
    // Emptying the list keeps a later call, such as the destructor's after Destroy, from deleting
    // the same tabs twice.
    m_Tabs.Empty();
}

void XMLTabCtrlData::Init() {
    XMLUIData::Init();
    DeleteTabs();
}

void XMLTabCtrlData::Destroy() {
    XMLUIData::Destroy();
    DeleteTabs();
}

INT XMLTabCtrlData::Process(XMLNode* node, FString parentName) {
    guard(XMLTabCtrlData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLTabCtrlData(%s):default property processing failed!!");
    TArray<XMLNode*> children;
    if (!node->GetChildNodeList(u"TabButton", &children)) return Fail(u"XMLTabCtrlData(%s):failed to get child node list");
    for (XMLNode* child : children) {
        if (!child) return Fail(u"XMLTabCtrlData(%s):TabButtonNodeList contains NULL");
        // The tab is built on the stack and copied to the heap once all its checks have passed. A
        // failing return thus leaks nothing and leaves no half-read tab in the list, though the
        // tabs before it stay.
        XMLTabButtonData tab;
        tab.SetButtonName(child->GetAttributeInt(u"buttonName"));
        if (tab.GetButtonName() == -9999) return Fail(u"XMLTabCtrlData(%s):buttonName is not defined");
        tab.SetTarget(child->GetAttributeString(u"target"));
        if (tab.GetTarget() == UNDEFINED_TEXT) return Fail(u"XMLTabCtrlData(%s):target is not defined");
        tab.SetWidth(child->GetAttributeInt(u"width"));
        if (tab.GetWidth() == -9999) return Fail(u"XMLTabCtrlData(%s):width is not defined");
        tab.SetHeight(child->GetAttributeInt(u"height"));
        if (tab.GetHeight() == -9999) return Fail(u"XMLTabCtrlData(%s):height is not defined");
        tab.SetNormalTex(child->GetAttributeString(u"normalTex"));
        if (tab.GetNormalTex() == UNDEFINED_TEXT) return Fail(u"XMLTabCtrlData(%s):normalTex is not defined");
        tab.SetPushedTex(child->GetAttributeString(u"pushedTex"));
        if (tab.GetPushedTex() == UNDEFINED_TEXT) return Fail(u"XMLTabCtrlData(%s):pushedTex is not defined");
        tab.SetMovable(child->GetAttributeBool(u"movable"));
        // Unlike noHighlight, this flag has to be given: -1 is a failure here, while 0 is a valid
        // answer.
        if (tab.GetMovable() == -1) return Fail(u"XMLTabCtrlData(%s):movable is not defined");
        const INT gap = child->GetAttributeInt(u"gap");
        tab.SetGap(gap == -9999 ? 0 : gap);
        const INT tooltip = child->GetAttributeInt(u"tooltip");
        // Two different defaults apply to missing numbers: a gap becomes 0, but a tooltip becomes
        // -1, since 0 could be taken for an id.
        tab.SetTooltip(tooltip == -9999 ? -1 : tooltip);
        tab.SetNoHighlight(child->GetAttributeBool(u"noHighlight"));
        m_Tabs.AddItem(new XMLTabButtonData(tab));
    }
    return 1;
    unguard;
}

void XMLTabCtrlData::Serialize(FArchive& ar) {
    guard(XMLTabCtrlData::Serialize);
    XMLUIData::Serialize(ar);
    // When saving, this is the number written; when loading, the next line overwrites it with the
    // stored number.
    INT count = m_Tabs.Num();
    ar << count;
    if (ar.IsSaving()) {
        for (XMLTabButtonData* tab : m_Tabs) {
            check(tab);
            tab->Serialize(ar);
        }
        return;
    }
    // Loaded tabs are appended, so tabs left from before would mix with the stored ones.
    check(m_Tabs.Num() == 0);
    // Each tab takes at least eight numbers and three string counts.
    if (count <= 0 || ar.IsError() || !ar.CheckCount(count, 11 * 4, u"tab buttons")) return;
    // The error test ends the loop at the first failed read instead of running through the
    // remaining count.
    for (INT i = 0; i < count && !ar.IsError(); ++i) {
        XMLTabButtonData* tab = new XMLTabButtonData();
        tab->Serialize(ar);
        if (ar.IsError()) {
            // A tab whose reading broke off is not yet in the list, so it must be freed here. Tabs
            // read completely before it are kept.
            delete tab;
            break;
        }
        m_Tabs.AddItem(tab);
    }
    unguard;
}

INT XMLTabCtrlData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLTabCtrlData::Create);
    KtTabControl* control = ConstructObject<KtTabControl>();
    if (!control) return Fail(u"XMLTabCtrlData(%s):creation failed!!");
    SetWnd(control);
    for (XMLTabButtonData* tab : m_Tabs)
        if (tab->GetMovable() > 0) {
            // One movable tab is enough for the whole control. The style is added before the base
            // Create so that it is already in place when the shared properties are applied.
            AddKWindowStyle(0x10);
            break;
        }
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLTabCtrlData(%s):failed to create default property!!");
    // The tabs are added after the base Create has succeeded, in list order, which is the order of
    // the children in the element or the archive.
    for (XMLTabButtonData* tab : m_Tabs)
        control->AddTabControl(tab->GetButtonName(), tab->GetTarget(), tab->GetWidth(), tab->GetHeight(),
                               tab->GetNormalTex(), tab->GetPushedTex(), tab->GetGap(), tab->GetTooltip(),
                               tab->GetMovable(), tab->GetNoHighlight());
    return 1;
    unguard;
}

void XMLTabCtrlData::ListTextures(std::vector<TextureSetting>& out) {
    for (const XMLTabButtonData* tab : m_Tabs) {
        if (!tab) continue;
        // Taking the address works because this getter returns a reference; one that returns by
        // value, like GetTarget, would leave nothing to point to.
        out.push_back({u"TabButton normalTex", &tab->GetNormalTex()});
        out.push_back({u"TabButton pushedTex", &tab->GetPushedTex()});
    }
}

// Adds the caption ids but not the tooltip ids. The -1 matches what the text box record returns
// when it has no system message.
INT XMLTabCtrlData::ListCaptions(std::vector<INT>& strings) {
    for (const XMLTabButtonData* tab : m_Tabs)
        if (tab) strings.push_back(tab->GetButtonName());
    return -1;
}
