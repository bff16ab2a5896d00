/*
 * Reads, stores, checks and builds an item grid whose settings may be inherited. Process and
 * Serialize keep only what the record itself defines, with marker values for the rest. The getters
 * look those markers up along the extends chain at the time of the call, and Create and the grid
 * size check use the getters, so they see the final values. The name tables below are indexed by
 * the enums of the class, and their order must follow them.
 */
#include "XMLItemWindowData.h"

#include "KtItemWnd.h"
#include "XMLNode.h"
#include "XMLUIManager.h"

namespace {

const TCHAR* const GIntAttributes[XMLItemWindowData::I_Count] = {u"col",  u"row",  u"maxItem", u"itemWidth", u"itemHeight",
                                                                 u"gapX", u"gapY", u"OffsetX", u"OffsetY"};
const TCHAR* const GCellElements[XMLItemWindowData::C_Count] = {u"BackgroundItem", u"SelectedItem", u"UnselectedItem"};
// The first %s takes the record name and the second the texture name, so these go to PrintErrorMsg
// with two arguments and not to Fail.
const TCHAR* const GCellFailures[XMLItemWindowData::C_Count] = {
    u"XMLItemWindowData(%s):Failed to load BackgroundItemTex(%s)!!",
    u"XMLItemWindowData(%s):Failed to load SelectedItemTex(%s)!!",
    u"XMLItemWindowData(%s):Failed to load UnelectedItemTex(%s)!!"};
const TCHAR* const GFlagAttributes[XMLItemWindowData::F_Count] = {u"NoSelectItem", u"NoItemDrag", u"ButtonClick",
                                                                  u"UseCoolTime", u"noScroll"};
const TCHAR* const GOutlineAttributes[XMLItemWindowData::O_Count] = {u"OutLineUp", u"OutLineDown"};
const TCHAR* const GUndefined = u"undefined";

}  // namespace

XMLItemWindowData::XMLItemWindowData() { Undefine(); }

XMLItemWindowData::~XMLItemWindowData() { Undefine(); }

// Puts every own setting back to "not given". The markers are -9999 for numbers, -1 for flags and
// "undefined" for texts, because 0 is a real value for a number or a flag and must be able to
// override an inherited one.
void XMLItemWindowData::Undefine() {
    for (INT& v : m_Ints) v = -9999;
    for (FCell& c : m_Cells) c = FCell();
    for (INT& f : m_Flags) f = -1;
    for (FString& o : m_OutLines) o = GUndefined;
}

void XMLItemWindowData::Init() {
    XMLUIData::Init();
    // Runs after the base Init; the grid's own fields must be reset here as well, or values from
    // an earlier use would count as defined.
    Undefine();
}

void XMLItemWindowData::Destroy() {
    XMLUIData::Destroy();
    Undefine();
}

XMLItemWindowData* XMLItemWindowData::Extended() {
    XMLUIData* extended = GetExtendsData();
    // The type name is compared before the cast, since a record can extend a definition of another
    // type. Such a record ends the chain for the getters, as a missing one does.
    return (extended && extended->GetType() == u"ItemWindow") ? static_cast<XMLItemWindowData*>(extended) : nullptr;
}

// Recurses until a record defines the value. If this record has no col, the one it extends has
// none either and the next has 6, the result is 6; if none of them has it, the result is 0. The
// other getters work the same way with their own markers.
INT XMLItemWindowData::GetInt(EInt which) {
    if (m_Ints[which] != -9999) return m_Ints[which];
    if (XMLItemWindowData* e = Extended()) return e->GetInt(which);
    return 0;
}

INT XMLItemWindowData::GetCellWidth(ECell which) {
    if (m_Cells[which].Width != -9999) return m_Cells[which].Width;
    if (XMLItemWindowData* e = Extended()) return e->GetCellWidth(which);
    return 0;
}

INT XMLItemWindowData::GetCellHeight(ECell which) {
    if (m_Cells[which].Height != -9999) return m_Cells[which].Height;
    if (XMLItemWindowData* e = Extended()) return e->GetCellHeight(which);
    return 0;
}

FString XMLItemWindowData::GetCellTex(ECell which) {
    if (m_Cells[which].Texture != GUndefined) return m_Cells[which].Texture;
    if (XMLItemWindowData* e = Extended()) return e->GetCellTex(which);
    // The marker is passed on at the end of the chain so that Create can tell "no texture" from a
    // name.
    return GUndefined;
}

INT XMLItemWindowData::GetFlag(EFlag which) {
    // An own 0 is returned at once, so a record can switch off a flag that the extended one sets.
    if (m_Flags[which] != -1) return m_Flags[which];
    if (XMLItemWindowData* e = Extended()) return e->GetFlag(which);
    return 0;
}

FString XMLItemWindowData::GetOutLine(EOutline which) {
    if (m_OutLines[which] != GUndefined) return m_OutLines[which];
    if (XMLItemWindowData* e = Extended()) return e->GetOutLine(which);
    // Ends in an empty text, unlike GetCellTex, because Create passes the outlines on without
    // testing for the marker.
    return FString();
}

INT XMLItemWindowData::Process(XMLNode* node, FString parentName) {
    guard(XMLItemWindowData::Process);
    if (!XMLUIData::Process(node, std::move(parentName)))
        return Fail(u"XMLItemWindowData(%s):default property processing failed!!");
    // Missing numbers and flags are no error here: the marker is stored as it comes and the
    // getters resolve it later.
    for (INT i = 0; i < I_Count; ++i) m_Ints[i] = node->GetAttributeInt(GIntAttributes[i]);
    for (INT i = 0; i < F_Count; ++i) m_Flags[i] = node->GetAttributeBool(GFlagAttributes[i]);
    for (INT i = 0; i < C_Count; ++i) {
        XMLNode* child = nullptr;
        // A missing cell element leaves the cell undefined, so it is inherited. One that is
        // present must give width, height and texture together; the getters resolve the three
        // separately, and a partly filled cell would mix sizes and textures of different records.
        if (!node->GetUniqueChildNode(GCellElements[i], &child) || !child) continue;
        FCell& cell = m_Cells[i];
        cell.Width = child->GetAttributeInt(u"width");
        if (cell.Width == -9999)
            return Fail(*FString::Printf(u"XMLItemWindowData(%%s):width in %s is not defined!!", GCellElements[i]));
        cell.Height = child->GetAttributeInt(u"height");
        if (cell.Height == -9999)
            return Fail(*FString::Printf(u"XMLItemWindowData(%%s):height in %s is not defined!!", GCellElements[i]));
        cell.Texture = child->GetAttributeString(u"texture");
        if (cell.Texture == GUndefined)
            return Fail(*FString::Printf(u"XMLItemWindowData(%%s):texture in %s is not defined!!", GCellElements[i]));
    }
    XMLNode* button = nullptr;
    // The same rule holds for the outlines: without ButtonItem both are inherited, with it both
    // must be given.
    if (node->GetUniqueChildNode(u"ButtonItem", &button) && button) {
        for (INT i = 0; i < O_Count; ++i) {
            m_OutLines[i] = button->GetAttributeString(GOutlineAttributes[i]);
            if (m_OutLines[i] == GUndefined)
                return Fail(*FString::Printf(u"XMLItemWindowData(%%s):%s in ButtonItem is not defined!!",
                                             GOutlineAttributes[i]));
        }
    }
    return 1;
    unguard;
}

void XMLItemWindowData::Serialize(FArchive& ar) {
    guard(XMLItemWindowData::Serialize);
    XMLUIData::Serialize(ar);
    // The own values are written with their markers, not the resolved ones, so inheritance still
    // works after loading. No counts are stored, so the enum sizes and this order fix the layout.
    for (INT& v : m_Ints) ar << v;
    for (FCell& c : m_Cells) ar << c.Width << c.Height << c.Texture;
    for (INT& f : m_Flags) ar << f;
    for (FString& o : m_OutLines) ar << o;
    unguard;
}

INT XMLItemWindowData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLItemWindowData::Create);
    KtItemWnd* grid = ConstructObjectWith<KtItemWnd>(GetCol(), GetRow(), GetMaxItemNum(), GetIconWidth(),
                                                     GetIconHeight(), GetGapX(), GetGapY(), GetNoSelectItem(),
                                                     GetNoItemDrag(), GetButtonClick());
    if (!grid) return Fail(u"XMLItemWindowData(%s):creation failed!!");
    grid->SetOffset(GetOffsetX(), GetOffsetY());
    grid->UseCoolTime(GetUseCoolTime());
    typedef INT (KtItemWnd::*FSetter)(const FString&, INT, INT);
    // Indexed by ECell, like GCellFailures, so one loop can handle the three textures and report
    // the right one.
    const FSetter setters[C_Count] = {&KtItemWnd::SetBackgroundTexture, &KtItemWnd::SetSelectedTexture,
                                      &KtItemWnd::SetUnselectedTexture};
    for (INT i = 0; i < C_Count; ++i) {
        const FString texture = GetCellTex((ECell)i);
        // Still undefined after the whole chain was searched: the setter is not called and the
        // grid goes without this texture.
        if (texture == GUndefined) continue;
        if (!(grid->*setters[i])(texture, GetCellWidth((ECell)i), GetCellHeight((ECell)i))) {
            XMLUIManager::PrintErrorMsg(GCellFailures[i], *GetName(), *texture);
            // SetWnd has not run yet, so the grid is known only to this function and must be
            // deleted before returning.
            delete grid;
            return 0;
        }
    }
    grid->SetOutLineTexture(GetOutLineUp(), GetOutLineDown());
    SetWnd(grid);
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLItemWindowData(%s):failed to create default property!!");
    if (GetNoScroll()) grid->ShowScrollBar(0);
    return 1;
    unguard;
}

UBOOL XMLItemWindowData::CheckBounds(FString& reason) {
    if (!XMLUIData::CheckBounds(reason)) return 0;
    // These limits apply to the record's own three counts, each by itself; the size of the whole
    // grid is tested separately below.
    if (!Within(u"col", m_Ints[I_Col], 0, KtItemWnd::MaxColumns, reason) ||
        !Within(u"row", m_Ints[I_Row], 0, KtItemWnd::MaxRows, reason) ||
        !Within(u"maxItem", m_Ints[I_MaxItem], 0, KtItemWnd::MaxItems, reason))
        return 0;
    // The grid as the getters resolve it along the extends chain.
    if (!KtItemWnd::IsGridWithinLimits(GetCol(), GetRow())) {
        // The message gives the resolved counts, since a record may define col itself and inherit
        // row, and its own fields alone would not show the size that failed.
        reason = FString::Printf(u"a grid of %d columns and %d rows is more than %d cells", GetCol(), GetRow(), (INT)KtItemWnd::MaxCells);
        return 0;
    }
    // The three counts up to I_MaxItem were tested above with their own limits. The six that
    // remain, from itemWidth to OffsetY, share one range that also allows negative values.
    for (INT i = 0; i < I_Count; ++i)
        if (i > I_MaxItem && !Within(GIntAttributes[i], m_Ints[i], -MaxExtent, MaxExtent, reason)) return 0;
    for (INT i = 0; i < C_Count; ++i)
        if (!Within(u"width", m_Cells[i].Width, -MaxExtent, MaxExtent, reason) || !Within(u"height", m_Cells[i].Height, -MaxExtent, MaxExtent, reason))
            return 0;
    return 1;
}

void XMLItemWindowData::ListTextures(std::vector<TextureSetting>& out) {
    static const TCHAR* const cellTextures[C_Count] = {u"BackgroundItem texture", u"SelectedItem texture", u"UnselectedItem texture"};
    // Lists this record's own texts, not inherited ones, so an entry may hold the marker. The
    // entries point into the record and are valid only while it lives.
    for (INT i = 0; i < C_Count; ++i) out.push_back({cellTextures[i], &m_Cells[i].Texture});
    for (INT i = 0; i < O_Count; ++i) out.push_back({GOutlineAttributes[i], &m_OutLines[i]});
}
