/*
 * Holds the definition of one window and makes the live window from it. Process fills the record
 * from an XML node and Serialize moves it through an archive; in both, a setting that was not
 * given keeps a marker value. The getters resolve a marker when they are called, by asking the
 * extended window and then falling back to a fixed end value, and Create builds the window from
 * these resolved values. Child records hang on m_ChildList, and PreCreate and Create pass them on
 * to XMLChildRecords between EnterCreate and LeaveCreate.
 */
#include "XMLWindowData.h"

#include "KtFrameWnd.h"
#include "KtIcon.h"
#include "XMLUISize.h"
#include "XMLChildRecords.h"
#include "XMLFieldRun.h"
#include "XMLNode.h"
#include "XMLDataManager.h"
#include "XMLUIManager.h"

#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtWnd.h"

namespace {
const TCHAR* const UNDEFINED = u"undefined";
// The value that a ResizeFrame element without its four numbers produces as well. A rectangle with
// even one of them given differs from it and counts as defined.
const KtRect UNDEFINED_RECT(-9999, -9999, -9999.0f, -9999.0f);
// Child elements that are settings of the window itself, not controls.
const TCHAR* const GWindowSettingElements[] = {u"DefaultProperty", u"#comment", u"Drawer",  u"Anchor",
                                               u"Frame",           u"ResizeFrame", u"Iconable", u"ShowHideAnim"};
}  // namespace

// A setting: the own value unless undefined, else that of the extended window unless
// undefined, else the end of the chain.
#define RESOLVE(field, undefinedValue, getter, endValue)                 \
    do {                                                                 \
        if (!(field == undefinedValue)) return field;                    \
        if (XMLWindowData* extended = WindowExtends()) {                 \
            auto inherited = extended->getter();                         \
            if (!(inherited == undefinedValue)) return inherited;        \
        }                                                                \
        return endValue;                                                 \
    } while (0)

// The members start with the values of Init (see the class), so that making a record sets each
// of them once.
XMLWindowData::XMLWindowData() = default;

// Deleting a record frees its child records; the resets of Destroy are of no use to a record
// that goes.
XMLWindowData::~XMLWindowData() { XMLChildRecords::Destroy(m_ChildList); }

// Puts every setting back to its marker. Flags use -1, because 0 is a real "no"; numbers use
// -9999; directions and animation types use 0. The getters compare with exactly these values, so a
// marker must be changed in both places.
void XMLWindowData::Init() {
    XMLUIData::Init();
    m_Parent.SetUndefined();
    m_BackTex.SetUndefined();
    m_Script.SetUndefined();
    m_State.SetUndefined();
    m_Frame = m_Iconable = m_Stuckable = m_Hidden = m_AlwaysFullAlpha = -1;
    m_SavePosition = m_SaveSize = m_ResizeFrame = m_FrameExitBtn = m_Draggable = m_HookKeyInput = -1;
    m_Title = m_ResizeMaxIncrease = -9999;
    m_FrameSize = -1;
    m_FrameDirection = m_ResizeFrameDirection = 0;
    m_ResizeFrameRect = UNDEFINED_RECT;
    m_IconName.SetUndefined();
    m_IconTooltip = -9999;
    m_ExpandBtn = -1;
    m_ExpandOrgHeight = m_ExpandExpHeight = -9999;
    m_DrawerDirection = 0;
    m_DrawerOffset = -9999;
    m_DrawerDirectionFixed = -1;
    m_DrawerOwnerWindow.SetUndefined();
    m_ShowAnim = m_HideAnim = 0;
    m_ShowAnimInfo = KtFrameAnimInfo();
    m_HideAnimInfo = KtFrameAnimInfo();
    // Only forgets the list. A record that has children needs Destroy first, which frees them.
    m_ChildList = nullptr;
    m_WorkingConfiguration.SetUndefined();
}

void XMLWindowData::Destroy() {
    XMLUIData::Destroy();
    // Frees the child records. Of the window's own settings only the icon's are reset here; Init
    // resets them all.
    XMLChildRecords::Destroy(m_ChildList);
    m_IconName.SetUndefined();
    m_IconTooltip = -9999;
}

XMLUIData* XMLWindowData::GetExtendsData() {
    XMLUIData* extended = XMLUIData::GetExtendsData();
    // An extended record of another type counts as none. WindowExtends relies on this test for its
    // static cast.
    return extended && extended->GetType() == u"Window" ? extended : nullptr;
}

XMLWindowData* XMLWindowData::WindowExtends() { return static_cast<XMLWindowData*>(GetExtendsData()); }

// In each of these getters the extended window answers through its own getter, so a chain of any
// length is followed. With a title of -9999 here and 120 in the extended window, GetTitle gives
// 120; with none in the whole chain it gives 0.
FString XMLWindowData::GetParent() { RESOLVE(m_Parent, UNDEFINED, GetParent, FString()); }
FString XMLWindowData::GetBackTex() { RESOLVE(m_BackTex, UNDEFINED, GetBackTex, FString()); }
FString XMLWindowData::GetScript() { RESOLVE(m_Script, UNDEFINED, GetScript, FString()); }
// Ends in "undefined" where the other strings end empty; Create tests the state for both.
FString XMLWindowData::GetState() { RESOLVE(m_State, UNDEFINED, GetState, FString(UNDEFINED)); }
INT XMLWindowData::GetFrame() { RESOLVE(m_Frame, -1, GetFrame, 0); }
INT XMLWindowData::GetIconable() { RESOLVE(m_Iconable, -1, GetIconable, 0); }
INT XMLWindowData::GetStuckable() { RESOLVE(m_Stuckable, -1, GetStuckable, 0); }
INT XMLWindowData::GetHidden() { RESOLVE(m_Hidden, -1, GetHidden, 0); }
INT XMLWindowData::GetAlwaysFullAlpha() { RESOLVE(m_AlwaysFullAlpha, -1, GetAlwaysFullAlpha, 0); }
INT XMLWindowData::GetSavePosition() { RESOLVE(m_SavePosition, -1, GetSavePosition, 0); }
INT XMLWindowData::GetSaveSize() { RESOLVE(m_SaveSize, -1, GetSaveSize, 0); }
INT XMLWindowData::GetResizeFrame() { RESOLVE(m_ResizeFrame, -1, GetResizeFrame, 0); }
// The one flag whose end value is 1: a window keeps its exit button unless a definition in the
// chain turns it off.
INT XMLWindowData::GetFrameExitBtn() { RESOLVE(m_FrameExitBtn, -1, GetFrameExitBtn, 1); }
INT XMLWindowData::GetDraggable() { RESOLVE(m_Draggable, -1, GetDraggable, 0); }
INT XMLWindowData::GetTitle() { RESOLVE(m_Title, -9999, GetTitle, 0); }
INT XMLWindowData::GetResizeMaxIncrease() { RESOLVE(m_ResizeMaxIncrease, -9999, GetResizeMaxIncrease, 0); }
// Ends in its own marker, so a caller can receive -1 here. GetResizeFrameRect does the same with
// UNDEFINED_RECT.
INT XMLWindowData::GetFrameSize() { RESOLVE(m_FrameSize, -1, GetFrameSize, -1); }
INT XMLWindowData::GetFrameDirection() { RESOLVE(m_FrameDirection, 0, GetFrameDirection, 0); }
INT XMLWindowData::GetResizeFrameDirection() { RESOLVE(m_ResizeFrameDirection, 0, GetResizeFrameDirection, 0); }
KtRect XMLWindowData::GetResizeFrameRect() { RESOLVE(m_ResizeFrameRect, UNDEFINED_RECT, GetResizeFrameRect, UNDEFINED_RECT); }
FString XMLWindowData::GetIconName() { RESOLVE(m_IconName, UNDEFINED, GetIconName, FString()); }
INT XMLWindowData::GetTooltip() { RESOLVE(m_IconTooltip, -9999, GetTooltip, 0); }
INT XMLWindowData::GetExpandBtn() { RESOLVE(m_ExpandBtn, -1, GetExpandBtn, 0); }
INT XMLWindowData::GetExpandOrgHeight() { RESOLVE(m_ExpandOrgHeight, -9999, GetExpandOrgHeight, 0); }
INT XMLWindowData::GetExpandExpHeight() { RESOLVE(m_ExpandExpHeight, -9999, GetExpandExpHeight, 0); }
INT XMLWindowData::GetDrawerDirection() { RESOLVE(m_DrawerDirection, 0, GetDrawerDirection, 0); }
INT XMLWindowData::GetDrawerOffset() { RESOLVE(m_DrawerOffset, -9999, GetDrawerOffset, 0); }
INT XMLWindowData::GetIsDirectionFixed() { RESOLVE(m_DrawerDirectionFixed, -1, GetIsDirectionFixed, 0); }
FString XMLWindowData::GetDrawerOwnerWindow() { RESOLVE(m_DrawerOwnerWindow, UNDEFINED, GetDrawerOwnerWindow, FString()); }
INT XMLWindowData::GetShowAnim() { RESOLVE(m_ShowAnim, 0, GetShowAnim, 0); }
INT XMLWindowData::GetHideAnim() { RESOLVE(m_HideAnim, 0, GetHideAnim, 0); }

TArray<XMLUIData*>* XMLWindowData::GetChildList() {
    // An own list replaces the inherited one and is not merged with it: a window with one child of
    // its own gets none of the extended window's children. The list returned may therefore belong
    // to another record and is not the caller's to free.
    if (m_ChildList) return m_ChildList;
    XMLWindowData* extended = WindowExtends();
    return extended ? extended->GetChildList() : nullptr;
}

// Searches the record's own children only; unlike GetChildList, it does not go on to the extended
// window.
XMLUIData* XMLWindowData::GetChildData(FString name) { return XMLChildRecords::Find(m_ChildList, name); }

// Fails only on a null argument. A missing attribute is no error: missing seconds become 0, and
// type and direction are stored as the node returns them.
UBOOL XMLWindowData::ProcessShowHideAnimNode(XMLNode* node, INT* type, KtFrameAnimInfo* info) {
    if (!node || !type || !info) return 0;
    *type = node->GetAttributeShowHideAnim(u"type");
    info->seconds = node->GetAttributeFloat(u"seconds");
    if (info->seconds == -9999.0f) info->seconds = 0.0f;
    info->direction = node->GetAttributeDirection(u"direction");
    return 1;
}

// Reads the attributes, then the setting elements, then the child controls. Attributes are stored
// as they come, and one that is absent arrives as its marker, which leaves it open to inheritance.
// A setting element whose required part is missing ends the whole call through Fail.
INT XMLWindowData::Process(XMLNode* node, FString parentName) {
    guard(XMLWindowData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLUIData(%s):default property processing failed!!");

    node->GetAttributeString(u"parent", m_Parent);
    node->GetAttributeString(u"backTex", m_BackTex);
    node->GetAttributeString(u"script", m_Script);
    node->GetAttributeString(u"state", m_State);
    SetFrame(node->GetAttributeBool(u"frame"));
    SetResizeFrame(node->GetAttributeBool(u"resizeframe"));
    SetIconable(node->GetAttributeBool(u"iconable"));
    SetHidden(node->GetAttributeBool(u"hidden"));
    SetAlwaysFullAlpha(node->GetAttributeBool(u"alwaysFullAlpha"));
    SetStuckable(node->GetAttributeBool(u"stuckable"));
    SetTitle(node->GetAttributeInt(u"title"));
    SetSavePosition(node->GetAttributeBool(u"savePosition"));
    SetSaveSize(node->GetAttributeBool(u"saveSize"));
    SetDraggable(node->GetAttributeBool(u"draggable"));
    // Create reads this field directly and not through a resolving getter, so the value of an
    // extended window has no effect there.
    m_HookKeyInput = node->GetAttributeBool(u"hookKeyInput");
    // A window that names no configuration works in "Game", as one that names "undefined".
    FString configuration;
    if (node->GetAttributeIfGiven(u"WorkingConfiguration", configuration)) SetWorkingConfiguration(std::move(configuration));
    else m_WorkingConfiguration = u"Game";

    XMLNode* drawer = nullptr;
    // Owner window and direction are required. Offset and fixed direction are stored as 0 when
    // absent, not as markers, so a window with its own Drawer element takes no drawer setting from
    // the window it extends. Without the element all of them stay open to inheritance.
    if (node->GetUniqueChildNode(u"Drawer", &drawer)) {
        drawer->GetAttributeString(u"ownerWindow", m_DrawerOwnerWindow);
        if (m_DrawerOwnerWindow == UNDEFINED) return Fail(u"XMLUIData(%s):ownerWindow is not defined!!");
        m_DrawerDirection = drawer->GetAttributeDirection(u"direction");
        if (m_DrawerDirection == 0) return Fail(u"XMLUIData(%s):direction is not defined!!");
        m_DrawerOffset = drawer->GetAttributeInt(u"offset");
        if (m_DrawerOffset == -9999) m_DrawerOffset = 0;
        m_DrawerDirectionFixed = drawer->GetAttributeBool(u"directionFixed");
        if (m_DrawerDirectionFixed == -1) m_DrawerDirectionFixed = 0;
    }

    XMLNode* showHide = nullptr;
    if (node->GetUniqueChildNode(u"ShowHideAnim", &showHide)) {
        XMLNode* anim = nullptr;
        // The element must hold both parts: a window cannot define a show animation alone.
        if (!showHide->GetUniqueChildNode(u"ShowAnim", &anim)) return Fail(u"XMLUIData(%s):ShowAnim node is not present!!");
        if (!ProcessShowHideAnimNode(anim, &m_ShowAnim, &m_ShowAnimInfo)) return Fail(u"XMLUIData(%s):Failed to process ShowAnim node!!");
        if (!showHide->GetUniqueChildNode(u"HideAnim", &anim)) return Fail(u"XMLUIData(%s):HideAnim node is not present!!");
        if (!ProcessShowHideAnimNode(anim, &m_HideAnim, &m_HideAnimInfo)) return Fail(u"XMLUIData(%s):Failed to process HideAnim node!!");
    }

    XMLNode* frame = nullptr;
    if (node->GetUniqueChildNode(u"Frame", &frame)) {
        m_FrameSize = frame->GetFrameType(u"size");
        m_FrameDirection = frame->GetAttributeDirection(u"direction");
        // A Frame element always ends up with a direction other than 0, which is what Create tests
        // before it applies the frame size and direction. The exit button keeps its marker and can
        // still be inherited, while the expand settings below become 0 and cannot.
        if (m_FrameDirection == 0) m_FrameDirection = 3;
        m_FrameExitBtn = frame->GetAttributeBool(u"exitbutton");
        m_ExpandBtn = frame->GetAttributeBool(u"expandbutton");
        if (m_ExpandBtn == -1) m_ExpandBtn = 0;
        m_ExpandOrgHeight = frame->GetAttributeInt(u"expandOrgHeight");
        if (m_ExpandOrgHeight == -9999) m_ExpandOrgHeight = 0;
        m_ExpandExpHeight = frame->GetAttributeInt(u"expandExpHeight");
        if (m_ExpandExpHeight == -9999) m_ExpandExpHeight = 0;
    }

    XMLNode* iconable = nullptr;
    if (node->GetUniqueChildNode(u"Iconable", &iconable)) {
        iconable->GetAttributeString(u"IconName", m_IconName);
        if (m_IconName == UNDEFINED) return Fail(u"XMLUIData(%s):IconName in Iconable is not defined!!");
        m_IconTooltip = iconable->GetAttributeInt(u"TooltipIdx");
        // Both the name and the tooltip are required, so 0 has to be written out as a tooltip
        // index if it is meant.
        if (m_IconTooltip == -9999) return Fail(u"XMLUIData(%s):TooltipIdx in Iconable is not defined!!");
    }

    XMLNode* resize = nullptr;
    if (node->GetUniqueChildNode(u"ResizeFrame", &resize)) {
        // The casts keep -9999 exact, so an element that gives none of the four numbers still
        // equals UNDEFINED_RECT and the rectangle is inherited.
        m_ResizeFrameRect = KtRect(resize->GetAttributeInt(u"x"), resize->GetAttributeInt(u"y"), (FLOAT)resize->GetAttributeInt(u"width"),
                                   (FLOAT)resize->GetAttributeInt(u"height"));
        m_ResizeFrameDirection = resize->GetAttributeDirection(u"direction");
        // As with Frame, the element alone gives a direction other than 0, and Create takes that
        // as the sign that a resize frame was defined.
        if (m_ResizeFrameDirection == 0) m_ResizeFrameDirection = 2;
        m_ResizeMaxIncrease = resize->GetAttributeInt(u"maxIncrease");
    }

    // Child elements named in GWindowSettingElements are left out here. An element newly read as a
    // setting above has to be added to that table, or it would be taken for a control; the count
    // follows the table by itself.
    return XMLChildRecords::Process(this, node, m_ChildList, GWindowSettingElements,
                                    (INT)(sizeof(GWindowSettingElements) / sizeof(GWindowSettingElements[0])));
    unguard;
}

INT XMLWindowData::PreCreate() {
    guard(XMLWindowData::PreCreate);
    XMLUIData::PreCreate();
    // EnterCreate may refuse, and then LeaveCreate must not be called. After it succeeds the
    // result is held back until LeaveCreate has run, so the two stay paired when a child fails.
    // GetChildList makes inherited children take part as well.
    if (!XMLChildRecords::EnterCreate(this)) return 0;
    INT result = XMLChildRecords::PreCreate(this, GetChildList(), u"XMLWindowData");
    XMLChildRecords::LeaveCreate();
    return result;
    unguard;
}

// The same statements read and write, so their order and types are the layout of the record in
// Interface.xdat. A field that is moved, added or retyped makes a file written before unreadable,
// and a release start imports the file without comparing dates. Values are stored with their
// markers and not resolved, so inheritance still works after an import.
void XMLWindowData::Serialize(FArchive& ar) {
    guard(XMLWindowData::Serialize);
    XMLUIData::Serialize(ar);
    ar << m_Parent << m_BackTex << m_Script << m_State;
    // The run follows the order of the arguments, which is not that of Init or Process; the
    // rectangle is stored as its four separate numbers.
    XMLSerializeFieldRun(ar, m_Frame, m_Iconable, m_Stuckable, m_Hidden, m_AlwaysFullAlpha, m_SavePosition, m_SaveSize, m_Title,
                         m_ResizeFrame, m_FrameSize, m_FrameDirection, m_FrameExitBtn, m_Draggable, m_ResizeFrameDirection,
                         m_ResizeFrameRect.position.x, m_ResizeFrameRect.position.y, m_ResizeFrameRect.width,
                         m_ResizeFrameRect.height, m_ResizeMaxIncrease, m_ExpandBtn, m_ExpandOrgHeight, m_ExpandExpHeight,
                         m_DrawerDirection, m_DrawerOffset, m_DrawerDirectionFixed);
    ar << m_DrawerOwnerWindow;
    XMLSerializeFieldRun(ar, m_ShowAnim, m_HideAnim, m_ShowAnimInfo.direction, m_ShowAnimInfo.seconds, m_HideAnimInfo.direction,
                         m_HideAnimInfo.seconds);
    ar << m_IconName;
    XMLSerializeFieldRun(ar, m_IconTooltip, m_HookKeyInput);
    ar << m_WorkingConfiguration;
    // The children come after all of the window's own fields, in both directions.
    XMLChildRecords::Serialize(this, ar, m_ChildList);
    unguard;
}

namespace {
UClass* GLiveWindowClass = nullptr;
}  // namespace

// Applies to windows made from now on; null brings back the normal frame window.
void XMLWindowData::SetLiveWindowClass(UClass* windowClass) { GLiveWindowClass = windowClass; }

KtWnd* XMLWindowData::MakeLiveWindow() {
    // A definition window is a frame window with its background texture and script object;
    // a test may put a window class of its own in its place.
    if (GLiveWindowClass) return Cast<KtWnd>(UObject::StaticConstructObject(GLiveWindowClass));
    return KtFrameWnd::CreateFrameWnd(GetBackTex(), GetScript());
}

// Works in three stages: styles, frame and animation settings are put on the new window object,
// XMLUIData::Create then applies the common part, and after that come icon, expand button, drawer,
// title, children and visibility. Settings are read through the getters, so inherited values count
// like own ones. Answers 0 as soon as a stage fails.
INT XMLWindowData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLWindowData::Create);
    KtWnd* wnd = MakeLiveWindow();
    if (!wnd) return Fail(u"XMLWindowData(%s):creation failed!!");
    // The record must know its window first, since neither AddKWindowStyle nor XMLUIData::Create
    // is handed it as an argument.
    SetWnd(wnd);
    if (GetFrame()) {
        AddKWindowStyle(0x80);
        // Direction 0 means that no Frame element was found in the chain; the window then keeps
        // its frame style with the size and direction it already has.
        if (GetFrameDirection()) {
            wnd->SetFrameSize(GetFrameSize());
            wnd->SetFrameDirection(GetFrameDirection());
        }
    }
    if (GetIconable()) AddKWindowStyle(0x2000);
    // The same bit as for the iconable flag: an icon name alone is enough to set it.
    if (!GetIconName().IsEmpty()) AddKWindowStyle(0x2000);
    if (GetStuckable()) AddKWindowStyle(0x1000);
    if (GetAlwaysFullAlpha()) AddKWindowStyle(0x2000000);
    if (GetResizeFrame()) AddKWindowStyle(0x8000000);
    // This style works the other way round, as it is added when the button is switched off. A
    // definition that says nothing resolves to 1 and adds nothing.
    if (GetFrameExitBtn() == 0) AddKWindowStyle(0x4000);
    if (GetDraggable()) AddKWindowStyle(0x400000);
    if (m_HookKeyInput == 1) AddKWindowStyle(0x20000000);
    if (GetResizeFrameDirection()) {
        wnd->SetResizeFrameDirection(GetResizeFrameDirection());
        wnd->SetResizeFrameRect(GetResizeFrameRect());
        wnd->SetResizeMaxValue(GetResizeMaxIncrease());
    }
    // Null when a class set by SetLiveWindowClass is not a frame window; the animation and drawer
    // calls are then left out.
    KtFrameWnd* frame = Cast<KtFrameWnd>(wnd);
    if (frame && GetShowAnim()) frame->SetShowAnimType(GetShowAnim(), GetShowAnimInfo());
    if (frame && GetHideAnim()) frame->SetHideAnimType(GetHideAnim(), GetHideAnimInfo());
    wnd->SetSaveWnd(GetSavePosition(), GetSaveSize());
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLWindowData(%s):failed to create default property!!");
    if (!GetIconName().IsEmpty())
        if (KtIcon* icon = Cast<KtIcon>(wnd->GetIcon())) icon->SetIconEnable(*GetIconName(), GetTooltip(), 0);
    if (GetFrame() && GetFrameDirection() && GetExpandBtn()) {
        XMLUISize* size = GetSize();
        // A height below 1 counts as not given and the definition's own height takes its place.
        // With a size of 300, an expandOrgHeight of 0 and an expandExpHeight of 500, the button
        // switches between 300 and 500. Without a size the fallback is 0.
        const INT fallback = size ? size->GetHeight() : 0;
        const INT collapsed = GetExpandOrgHeight() < 1 ? fallback : GetExpandOrgHeight();
        const INT expanded = GetExpandExpHeight() < 1 ? fallback : GetExpandExpHeight();
        wnd->CreateExpandBtn(collapsed, expanded);
    }
    if (GetHidden()) {
        wnd->HideWindow();
        // Clears this one style bit and leaves the others as they are.
        wnd->SetWindowStyle(wnd->GetWindowStyle() & ~0x4000000u);
    }
    // The direction is 0 unless a Drawer element was processed here or in the extended window, and
    // Process refuses one without a direction.
    if (frame && GetDrawerDirection())
        frame->SetDrawerWnd(GetDrawerOwnerWindow(), GetDrawerDirection(), GetDrawerOffset(), GetIsDirectionFixed());
    if (GetTitle() != -9999) wnd->SetWindowTitle(GetTitle());
    if (!XMLChildRecords::EnterCreate(this)) return 0;
    INT created = XMLChildRecords::Create(this, GetChildList(), wnd, u"XMLWindowData");
    // Runs before the result is tested, so a failed child does not leave the EnterCreate open.
    XMLChildRecords::LeaveCreate();
    if (!created) return 0;
    FString state = GetState();
    KConsoleServices* console = KConsoleServices::Get();
    // A window with a state is handed to the console and neither shown nor hidden here. Without a
    // state, or without a console, the hidden flag decides. This comes after the children, so a
    // window is shown only once they have been made.
    if (!(state == UNDEFINED) && !state.IsEmpty() && console) {
        console->RegisterUIState(wnd, state);
    } else if (GetHidden()) {
        wnd->HideWindow();
    } else {
        wnd->ShowWindow();
    }
    FString parentPath = GetParent();
    if (!(parentPath == UNDEFINED)) XMLUIManager::GetInstance()->GetDataManager()->AddParentInfo(wnd, parentPath);
    return 1;
    unguard;
}
