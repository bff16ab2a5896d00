/*
 * Builds a scroll window and the controls inside it from one element. The child records hang on
 * m_ChildList, which the XMLChildRecords helpers read, prepare, serialize and create. A record
 * without its own list uses that of the ScrollArea it extends.
 */
#include "XMLScrollAreaData.h"
#include "XMLChildRecords.h"
#include "XMLNode.h"
#include "XMLUIManager.h"

#include "KtScrollWnd.h"

namespace {
// "#comment" is the DOM's node name for comments, which are listed among an element's children.
const TCHAR* const GScrollAreaSettingElements[] = {u"DefaultProperty", u"#comment"};
}  // namespace

XMLScrollAreaData::XMLScrollAreaData() { Init(); }

XMLScrollAreaData::~XMLScrollAreaData() { Destroy(); }

void XMLScrollAreaData::Init() {
    XMLUIData::Init();
    // The member has no initializer, so the constructor depends on this null. A list already held
    // is not freed here.
    m_ChildList = nullptr;
    m_AreaHeight = 0;
}

void XMLScrollAreaData::Destroy() {
    XMLUIData::Destroy();
    XMLChildRecords::Destroy(m_ChildList);
}

XMLScrollAreaData* XMLScrollAreaData::AreaExtends() {
    XMLUIData* extended = XMLUIData::GetExtendsData();
    // The type test guards the static_cast: a record extending another type gets null.
    return extended && extended->GetType() == u"ScrollArea" ? static_cast<XMLScrollAreaData*>(extended) : nullptr;
}

TArray<XMLUIData*>* XMLScrollAreaData::GetChildList() {
    // The record's own list wins outright and is not merged with the inherited one. Otherwise the
    // call climbs the extends chain until a list is found or no ScrollArea is left.
    if (m_ChildList) return m_ChildList;
    XMLScrollAreaData* extended = AreaExtends();
    return extended ? extended->GetChildList() : nullptr;
}

XMLUIData* XMLScrollAreaData::GetChildData(FString name) { return XMLChildRecords::Find(m_ChildList, name); }

INT XMLScrollAreaData::GetAreaHeight() {
    if (m_AreaHeight != -9999) return m_AreaHeight;
    XMLScrollAreaData* extended = AreaExtends();
    INT inherited = extended ? extended->GetAreaHeight() : -9999;
    return inherited == -9999 ? 0 : inherited;
}

INT XMLScrollAreaData::Process(XMLNode* node, FString parentName) {
    guard(XMLScrollAreaData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLUIData(%s):default property processing failed!!");
    SetAreaHeight(node->GetAttributeInt(u"AreaHeight"));
    return XMLChildRecords::Process(this, node, m_ChildList, GScrollAreaSettingElements,
                                    (INT)(sizeof(GScrollAreaSettingElements) / sizeof(GScrollAreaSettingElements[0])));
    unguard;
}

INT XMLScrollAreaData::PreCreate() {
    guard(XMLScrollAreaData::PreCreate);
    XMLUIData::PreCreate();
    return XMLChildRecords::PreCreate(this, m_ChildList, u"XMLScrollAreaData");
    unguard;
}

void XMLScrollAreaData::Serialize(FArchive& ar) {
    guard(XMLScrollAreaData::Serialize);
    XMLUIData::Serialize(ar);
    ar << m_AreaHeight;
    XMLChildRecords::Serialize(this, ar, m_ChildList);
    unguard;
}

INT XMLScrollAreaData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLScrollAreaData::Create);
    KtScrollWnd* wnd = ConstructObject<KtScrollWnd>();
    if (!wnd) return Fail(u"XMLScrollAreaData(%s):creation failed!!");
    SetWnd(wnd);
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLScrollAreaData(%s):failed to create default property!!");
    // A missing AreaHeight was stored as 0, so SetMaxHeight is skipped; 300 would be passed on.
    if (GetAreaHeight() > 0) wnd->SetMaxHeight(GetAreaHeight());
    wnd->SetBaseClip(1);
    if (!XMLChildRecords::EnterCreate(this)) return 0;
    // GetChildList, not m_ChildList, so inherited children are built in this window too. The
    // result is kept so that LeaveCreate also runs after a failure.
    INT created = XMLChildRecords::Create(this, GetChildList(), wnd, u"XMLScrollAreaData");
    XMLChildRecords::LeaveCreate();
    return created;
    unguard;
}
