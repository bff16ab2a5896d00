/*
 * Holds what all definition records share and carries it from element or archive to live window.
 * Process or Serialize fills the fields, PreCreate turns the extends name into a pointer, and
 * Create applies the result to the window that the subclass stored with SetWnd. Settings left at
 * their marker (-1, or a null size or position) are looked up along the extends chain when a
 * getter is called, so PreCreate has to run before Create. Size and position pointers refer to
 * values inside the record, and the setters switch them.
 */
#include "XMLUIData.h"
#include "XMLDataManager.h"
#include "XMLFieldRun.h"
#include "XMLNode.h"
#include "XMLUIManager.h"
#include "XMLUIPosition.h"
#include "XMLUISize.h"

#include "KtWnd.h"

namespace {
const TCHAR* const UNDEFINED = u"undefined";
// More links than any definition file holds: a longer walk can only be a loop.
const INT MAX_EXTENDS_CHAIN = 4096;
}  // namespace

// The members start with the values of Init (see the class), so that making a record sets each
// of them once; Init is what resets them.
XMLUIData::XMLUIData() { m_Extends.SetEmpty(); }

// Destroy only resets fields that the record's own members then free; a record being deleted
// has no use for the reset.
XMLUIData::~XMLUIData() = default;

void XMLUIData::Init() {
    m_Name.SetUndefined();
    m_Extends.SetEmpty();
    m_AlwaysOnTop = -1;
    m_AlwaysOnBack = -1;
    m_ParentName.SetUndefined();
    m_TabPreOrder.SetUndefined();
    m_TabPostOrder.SetUndefined();
    m_Anchored = -1;
    m_pPosition = nullptr;
    m_pSize = nullptr;
    m_Style = 0;
    m_TooltipType.SetUndefined();
    m_TooltipText = -9999;
    m_pWnd = nullptr;
    m_pExtendsData = nullptr;
    m_pParentData = nullptr;
}

// Nothing is deleted here: size and position point at members, and the window and parent pointers
// are merely dropped.
void XMLUIData::Destroy() {
    m_Name.SetUndefined();
    m_ParentName.SetUndefined();
    m_pSize = nullptr;
    m_pPosition = nullptr;
    m_pParentData = nullptr;
    m_pWnd = nullptr;
    m_Style = 0;
    m_TooltipType.SetUndefined();
}

UBOOL XMLUIData::Within(const TCHAR* setting, INT value, INT low, INT high, FString& reason) {
    // Both ends are allowed, and reason is written only on failure.
    if (value == -9999 || (value >= low && value <= high)) return 1;
    reason = FString::Printf(u"%s %d is outside %d to %d", setting, value, low, high);
    return 0;
}

// Sizes and positions are held to the coordinate range when the window is made; a record of no
// count has nothing else to check.
UBOOL XMLUIData::CheckBounds(FString&) { return 1; }

// The format needs exactly one %s, which receives the record's name. The 0 it returns lets a
// caller log and leave in one statement.
INT XMLUIData::Fail(const TCHAR* format) {
    XMLUIManager::PrintErrorMsg(format, *GetName());
    return 0;
}

void XMLUIData::SetAbsoluteSize(INT width, INT height) {
    m_AbsoluteSize = XMLUIAbsoluteSize(width, height);
    // Only the value m_pSize points at counts, so the size setter called last wins; the other
    // value stays in the record unused.
    m_pSize = &m_AbsoluteSize;
}

void XMLUIData::SetRelativeSize(FLOAT widthRate, FLOAT heightRate, INT widthOffset, INT heightOffset, const FString& relativeTo) {
    m_RelativeSize = XMLUIRelativeSize(widthRate, heightRate, widthOffset, heightOffset, relativeTo);
    m_pSize = &m_RelativeSize;
}

void XMLUIData::SetPosition(INT anchorPoint, INT relativePoint, const FString& relativeTo, INT offsetX, INT offsetY, INT anchored) {
    m_PositionValue = XMLUIPosition(anchorPoint, relativePoint, relativeTo, offsetX, offsetY);
    m_pPosition = &m_PositionValue;
    m_Anchored = anchored;
}

INT XMLUIData::GetAlwaysOnTop() {
    if (m_AlwaysOnTop != -1) return m_AlwaysOnTop;
    XMLUIData* extended = GetExtendsData();
    // The recursion ends at a record with its own value or at the end of the chain, where -1
    // becomes 0. An explicit 0 here therefore overrides a 1 in the extended record.
    INT inherited = extended ? extended->GetAlwaysOnTop() : -1;
    return inherited == -1 ? 0 : inherited;
}

INT XMLUIData::GetAlwaysOnBack() {
    if (m_AlwaysOnBack != -1) return m_AlwaysOnBack;
    XMLUIData* extended = GetExtendsData();
    INT inherited = extended ? extended->GetAlwaysOnBack() : -1;
    return inherited == -1 ? 0 : inherited;
}

INT XMLUIData::GetAnchored() {
    if (m_Anchored != -1) return m_Anchored;
    XMLUIData* extended = GetExtendsData();
    INT inherited = extended ? extended->GetAnchored() : -1;
    return inherited == -1 ? 0 : inherited;
}

// A size is inherited whole, never field by field, and the pointer returned may belong to another
// record. Null means that no record in the chain defines one.
XMLUISize* XMLUIData::GetSize() {
    if (m_pSize) return m_pSize;
    XMLUIData* extended = GetExtendsData();
    return extended ? extended->GetSize() : nullptr;
}

XMLUIPosition* XMLUIData::GetPosition() {
    if (m_pPosition) return m_pPosition;
    XMLUIData* extended = GetExtendsData();
    return extended ? extended->GetPosition() : nullptr;
}

INT XMLUIData::Process(XMLNode* node, FString parentName) {
    guard(XMLUIData::Process);
    if (!node) return Fail(u"XMLUIData(%s):processing node is NULL!!");
    XMLNode* property = nullptr;
    if (!node->GetUniqueChildNode(u"DefaultProperty", &property)) return Fail(u"XMLUIData(%s):failed to get unique DefaultProperty!!");

    property->GetAttributeString(u"name", m_Name);
    property->GetAttributeString(u"extends", m_Extends);
    SetAlwaysOnTop(property->GetAttributeBool(u"alwaysOnTop"));
    SetAlwaysOnBack(property->GetAttributeBool(u"alwaysOnBack"));
    m_Virtual = property->GetAttributeBool(u"virtual");
    m_PassThrough = property->GetAttributeBool(u"passThrough");
    // The marker is "undefined" without a comparison; a text given may still spell it.
    const UBOOL extendsNothing = m_Extends.IsUndefinedMarker() || m_Extends == UNDEFINED;

    XMLNode* size = nullptr;
    if (!property->GetUniqueChildNode(u"Size", &size)) {
        // Only the extends name is known at this point, as the link is resolved later. Naming one
        // is enough to leave the size out, since GetSize can then fall back on it.
        if (extendsNothing) return Fail(u"XMLUIData(%s):failed to get unique Size element!!");
    } else {
        XMLNode* relative = nullptr;
        XMLNode* absolute = nullptr;
        UBOOL hasRelative = size->GetUniqueChildNode(u"RelativeSize", &relative);
        UBOOL hasAbsolute = size->GetUniqueChildNode(u"AbsoluteSize", &absolute);
        // The two results are equal when both children are present as well as when both are
        // absent, so exactly one of them is required.
        if (hasRelative == hasAbsolute) return Fail(u"XMLUIData(%s):neither Relative size nor Absolute size is defined!!");
        if (hasRelative) {
            FLOAT widthRate = relative->GetAttributeFloat(u"widthRate");
            if (widthRate == -9999.0f) return Fail(u"XMLUIData(%s):widthRate is not defined!!");
            FLOAT heightRate = relative->GetAttributeFloat(u"heightRate");
            if (heightRate == -9999.0f) return Fail(u"XMLUIData(%s):heightRate is not defined!!");
            // The document gives percentages and the record keeps fractions: a widthRate of 50 is
            // stored as 0.5.
            SetRelativeSize(widthRate / 100.0f, heightRate / 100.0f, relative->GetAttributeInt(u"offsetWidth"),
                            relative->GetAttributeInt(u"offsetHeight"), u"");
        } else {
            INT width = absolute->GetAttributeInt(u"width");
            if (width == -9999) return Fail(u"XMLUIData(%s):width is not defined!!");
            INT height = absolute->GetAttributeInt(u"height");
            if (height == -9999) return Fail(u"XMLUIData(%s):height is not defined!!");
            SetAbsoluteSize(width, height);
        }
    }

    XMLNode* position = nullptr;
    if (property->GetUniqueChildNode(u"Position", &position)) {
        INT relativePoint = position->GetAttributeAnchorType(u"relativePoint");
        // Zero stands for a point not given. Without an extends, relativePoint falls back to 1 and
        // anchorPoint then copies relativePoint, so the order matters: 0 and 0 become 1 and 1,
        // while a relativePoint of 3 alone gives 3 and 3. With an extends, the zeros are kept.
        if (relativePoint == 0 && extendsNothing) relativePoint = 1;
        INT anchorPoint = position->GetAttributeAnchorType(u"anchorPoint");
        if (anchorPoint == 0 && extendsNothing) anchorPoint = relativePoint;
        // Missing or "undefined": placed relative to its parent (the empty name).
        FString relativeTo;
        position->GetAttributeIfGiven(u"relativeTo", relativeTo);
        if (relativeTo == UNDEFINED) relativeTo = u"";
        INT offsetX = position->GetAttributeInt(u"offsetX");
        if (offsetX == -9999) offsetX = 0;
        INT offsetY = position->GetAttributeInt(u"offsetY");
        if (offsetY == -9999) offsetY = 0;
        SetPosition(anchorPoint, relativePoint, relativeTo, offsetX, offsetY, position->GetAttributeBool(u"anchored"));
    }

    XMLNode* tooltip = nullptr;
    if (property->GetUniqueChildNode(u"Tooltip", &tooltip)) {
        m_TooltipType = tooltip->GetAttributeTooltipType(u"type");
        if (m_TooltipType.IsEmpty() || m_TooltipType == UNDEFINED) return Fail(u"XMLUIData(%s):type in Tooltip is not defined!!");
        // The text is optional, unlike the type: Create skips it when it is -9999.
        m_TooltipText = tooltip->GetAttributeInt(u"text");
    }

    XMLNode* tabOrder = nullptr;
    if (property->GetUniqueChildNode(u"TabOrder", &tabOrder)) {
        tabOrder->GetAttributeString(u"preOrder", m_TabPreOrder);
        tabOrder->GetAttributeString(u"postOrder", m_TabPostOrder);
    }

    m_ParentName = std::move(parentName);
    return 1;
    unguard;
}

INT XMLUIData::PreCreate() {
    guard(XMLUIData::PreCreate);
    // Clearing the old link first keeps the walk below from following a stale one, and leaves no
    // link if the lookup is refused.
    m_pExtendsData = nullptr;
    if (m_Extends == UNDEFINED || m_Extends.IsEmpty()) return 1;
    XMLUIData* parent = GetParentData();
    if (parent && !(parent->GetType() == u"Window")) parent = nullptr;
    XMLUIData* target = XMLUIManager::GetInstance()->GetDataManager()->GetData(m_Extends, parent);
    // A link that leads back to this record would make every inheriting getter run forever.
    INT steps = 0;
    // Follows the links resolved so far, reading the field directly because a subclass may hide a
    // link in GetExtendsData. If A extends B and B extends A, the one resolved first gets its link
    // and the second is refused when the walk reaches itself. The step limit ends a walk caught in
    // a loop that does not include this record.
    for (XMLUIData* r = target; r; r = r->m_pExtendsData) {
        if (r == this || ++steps > MAX_EXTENDS_CHAIN) {
            XMLUIManager::PrintErrorMsg(u"XMLUIData(%s):extends(%s) leads back to itself, link refused!!", *GetName(), *m_Extends);
            // A refused link is logged but is no failure; the record goes on without inherited
            // values.
            return 1;
        }
    }
    m_pExtendsData = target;
    return 1;
    unguard;
}

void XMLUIData::Serialize(FArchive& ar) {
    guard(XMLUIData::Serialize);
    // The order of the fields is the archive layout for both directions. The type, source line and
    // resolved pointers are not stored, so PreCreate must run again after loading.
    ar << m_Name << m_Extends;
    XMLSerializeFieldRun(ar, m_AlwaysOnTop, m_AlwaysOnBack);
    ar << m_ParentName << m_TabPreOrder << m_TabPostOrder << m_Anchored;

    // A size is stored as a flag, then its kind, then the value, and the kind tells the loader
    // which of the two members to read into. A flag other than 0 or 1, or an unknown kind, sets
    // the archive's error and leaves m_pSize null.
    INT hasSize = m_pSize ? 1 : 0;
    ar << hasSize;
    if (ar.IsLoading()) {
        m_pSize = nullptr;
        if (hasSize == 1) {
            INT kind = -1;
            ar << kind;
            if (kind == XMLUISize::ABSOLUTE_SIZE) {
                m_AbsoluteSize = XMLUIAbsoluteSize();
                ar << m_AbsoluteSize;
                m_pSize = &m_AbsoluteSize;
            } else if (kind == XMLUISize::RELATIVE_SIZE) {
                m_RelativeSize = XMLUIRelativeSize();
                ar << m_RelativeSize;
                m_pSize = &m_RelativeSize;
            } else {
                ar.SetError(FString::Printf(u"record %s has a size of unknown kind %d", *m_Name, kind));
            }
            check(m_pSize || ar.IsError());
        } else if (hasSize != 0) {
            ar.SetError(FString::Printf(u"record %s has a size flag of %d", *m_Name, hasSize));
        }
    } else if (m_pSize) {
        INT kind = m_pSize->GetKind();
        ar << kind;
        if (kind == XMLUISize::ABSOLUTE_SIZE) ar << *static_cast<XMLUIAbsoluteSize*>(m_pSize);
        else ar << *static_cast<XMLUIRelativeSize*>(m_pSize);
    }

    INT hasPosition = m_pPosition ? 1 : 0;
    ar << hasPosition;
    if (ar.IsLoading()) {
        m_pPosition = nullptr;
        if (hasPosition == 1) {
            // Starting from a fresh value keeps an earlier position from showing through.
            m_PositionValue = XMLUIPosition();
            m_pPosition = &m_PositionValue;
            ar << m_PositionValue;
        } else if (hasPosition != 0) {
            ar.SetError(FString::Printf(u"record %s has a position flag of %d", *m_Name, hasPosition));
        }
    } else if (m_pPosition) {
        ar << *m_pPosition;
    }

    XMLSerializeFieldRun(ar, m_Virtual, m_PassThrough, m_Style);
    ar << m_TooltipType << m_TooltipText;
    unguard;
}

INT XMLUIData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLUIData::Create);
    KtWnd* wnd = GetWnd();
    if (!wnd) return Fail(u"XMLUIData(%s):cannot find proper parent window!!");
    if (nameMap) {
        // Names must be unique within the map. The check comes before any change to the window, so
        // a duplicate leaves the first entry as it was.
        if (nameMap->Contains(GetName())) {
            XMLUIManager::PrintErrorMsg(u"Duplicated Window name=%s!!", *GetName());
            return 0;
        }
        nameMap->Set(GetName(), wnd);
    }
    wnd->SetXMLWnd(1);
    wnd->SetWindowName(GetName());
    if (GetHidden() == 0) {
        AddKWindowStyle(0x4000000);
        AddKWindowStyle(0x2);
    }
    if (GetAlwaysOnTop()) AddKWindowStyle(0x800000);
    if (GetAlwaysOnBack()) AddKWindowStyle(0x1000000);

    KtWnd* parent = parentWnd ? parentWnd : XMLUIManager::GetRootWnd();
    if (!parent) return Fail(u"XMLUIData(%s):cannot find proper parent window!!");
    // Virtual and pass-through both add bit 0x8, and to a local copy, so m_Style itself does not
    // take it on.
    INT style = m_Style;
    if (m_Virtual == 1) style |= 0x8;
    if (m_PassThrough == 1) style |= 0x8;
    if (!parent->AttachChild(wnd, (DWORD)style)) {
        // The tree refused the window (and it is gone): its name leaves the map with it.
        if (nameMap && nameMap->FindRef(GetName()) == GetWnd()) nameMap->Remove(GetName());
        SetWnd(nullptr);
        return Fail(u"XMLUIData(%s):the window could not be registered!!");
    }

    if (!(m_TooltipType == UNDEFINED)) wnd->SetTooltipType(m_TooltipType);
    if (m_TooltipText != -9999) wnd->SetTooltipText(m_TooltipText);

    if (XMLUISize* size = GetSize()) {
        if (size->GetKind() == XMLUISize::ABSOLUTE_SIZE) {
            // The size object may belong to the extended record and be shared by several windows,
            // so the parent is set again right before the width and height are read.
            size->SetParentWnd(parent);
            wnd->SetWindowSize((FLOAT)size->GetWidth(), (FLOAT)size->GetHeight());
        } else {
            XMLUIRelativeSize* relative = static_cast<XMLUIRelativeSize*>(size);
            wnd->SetWindowSizeRel(relative->GetWidthRate(), relative->GetHeightRate(), relative->GetWidthOffset(),
                                  relative->GetHeightOffset());
        }
    }
    XMLUIPosition* position = GetPosition();
    // Process accepts an element without a Position, so a record that neither has nor inherits one
    // is caught here. A missing size, in contrast, is simply skipped above.
    if (!position) return Fail(u"XMLUIData(%s):position is not defined!!");
    // The last argument is the inverse of the anchored flag: 1 when the record is not anchored, 0
    // when it is.
    wnd->SetAnchor(position->AnchorPoint, position->RelativePoint, position->RelativeTo, position->Offset.x, position->Offset.y,
                   GetAnchored() == 0 ? 1 : 0);
    if (!(m_TabPreOrder == UNDEFINED)) wnd->SetTabPreOrderWnd(m_TabPreOrder);
    if (!(m_TabPostOrder == UNDEFINED)) wnd->SetTabPostOrderWnd(m_TabPostOrder);
    return 1;
    unguard;
}
