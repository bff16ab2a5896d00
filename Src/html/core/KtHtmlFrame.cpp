/*
 * Turns the flat list of page elements into a tree of units and tables and lays it out as a flow.
 * LoadHtml walks the list, makes the children and gathers preferred and minimum widths; Align then
 * gives them positions and heights for a width, AlignPosition hands down the final size and Draw
 * appends the runs. The calls must come in that order, since each step reads what the one before
 * left. Anchor, font and centre tags make no child but change m_nCurrentRole or the shared
 * KtHtmlLayoutState for what follows. The frame owns its children.
 */
#include "KtHtmlFrame.h"

#include "KtHtmlLayoutHost.h"
#include "KtHtmlLineBreaks.h"
#include "KtHtmlLayoutState.h"
#include "KtHtmlTable.h"
#include "KtHtmlTagInfo.h"
#include "KtHtmlTextMetrics.h"

namespace {

// Attribute ids as GetAttribute and HasAttribute take them. They count per element kind, so 1
// means a different attribute on an anchor, a font and a cell.
enum : INT { A_Action = 1, A_Cmd = 2, A_Link = 4, A_Msg = 5 };
enum : INT { FONT_Color = 1 };
enum : INT { TD_Align = 1, TD_FixWidth = 5, TD_Height = 6, TD_VAlign = 7, TD_Width = 8 };

// The line unit of the flow: lines of text that continue on the next text's line overlap by the
// height of one line and the unit spacing.
constexpr INT UnitSpacing = 6;

// A missing attribute gives the fallback, while a word that matches none of the names gives 0.
// With the vertical table below, no attribute yields 1 and an unknown word yields 0.
INT KeywordValue(const TCHAR* value, const TCHAR* const (&names)[3], const INT (&values)[3], INT fallback) {
    if (!value) return fallback;
    for (INT i = 0; i < 3; ++i)
        if (appStricmp(value, names[i]) == 0) return values[i];
    return 0;
}

}  // namespace

KtHtmlFrame::KtHtmlFrame(KtHtmlObject* parent, KtHtmlLayoutHost* host, INT font) : KtHtmlObject(parent, host, font) {}

// A table keeps its cells in rows of its own and not in m_Children, so they are not deleted a
// second time here.
KtHtmlFrame::~KtHtmlFrame() {
    for (KtHtmlObject* child : m_Children) delete child;
}

void KtHtmlFrame::AddChild(KtHtmlObject* child) {
    // The links are set before the push, while back() is still the previous sibling.
    if (!m_Children.empty()) {
        child->m_pPrev = m_Children.back();
        m_Children.back()->m_pNext = child;
    }
    m_Children.push_back(child);
}

// LoadHtml does not advance index itself for a unit, so it relies on the unit's own LoadHtml to
// move index past what it took.
KtHtmlTagInfo* KtHtmlFrame::CreateUnitObject(const HtmlElementList& list, INT& index) {
    KtHtmlTagInfo* unit = new KtHtmlTagInfo(this, m_pHost, m_nCurrentRole, m_nFont);
    unit->LoadHtml(list, index);
    // A role set by an anchor or a control goes to one unit; the next one starts as plain again.
    m_nCurrentRole = 0;
    return unit;
}

KtHtmlTable* KtHtmlFrame::CreateTableFrame(const HtmlElementList& list, INT& index) {
    KtHtmlTable* table = new KtHtmlTable(this, m_pHost, m_nFont);
    table->LoadHtml(list, index);
    return table;
}

// Pushes the cell's horizontal alignment for its contents; LoadHtml pops it at the cell's end, so
// the two must stay paired. The vertical alignment is stored in the cell itself.
void KtHtmlFrame::LoadTDTagInfo(const HtmlElement& e) {
    static const TCHAR* const HNames[3] = {u"CENTER", u"LEFT", u"RIGHT"};
    static const INT HValues[3] = {1, 2, 3};
    static const TCHAR* const VNames[3] = {u"TOP", u"BOTTOM", u"CENTER"};
    static const INT VValues[3] = {2, 3, 1};
    KtHtmlLayoutState::Get().HAlign.push_back(KeywordValue(e.GetAttribute(TD_Align), HNames, HValues, 0));
    m_nVAlign = KeywordValue(e.GetAttribute(TD_VAlign), VNames, VValues, 1);
    if (const TCHAR* width = e.GetAttribute(TD_Width)) {
        m_nWidthValue = HtmlElement::LayoutNumber(width);
        const INT len = appStrlen(width);
        // A percentage is just flagged and kept in m_nWidthValue, to be resolved against a total
        // by GetRatioWidth. A plain number seeds m_nWidth, which wider contents can still raise.
        if (len > 0 && width[len - 1] == u'%')
            m_bPercent = 1;
        else if (m_nWidthValue > 0)
            m_nWidth = m_nWidthValue;
    }
    if (const TCHAR* height = e.GetAttribute(TD_Height)) m_nHeight = HtmlElement::LayoutNumber(height);
    const TCHAR* fixed = e.GetAttribute(TD_FixWidth);
    // -1 marks a missing attribute; LoadHtml lets values from 1 up override the width.
    m_nFixedWidth = fixed ? HtmlElement::LayoutNumber(fixed) : -1;
}

void KtHtmlFrame::LoadHtml(const HtmlElementList& list, INT& index, INT bordered) {
    if (index >= list.Num()) return;
    KtHtmlLayoutState& state = KtHtmlLayoutState::Get();
    // Runs before LoadTDTagInfo, so the cell itself records the alignment around it while its
    // children see the one it pushes.
    SetAlignType();
    m_bBordered = bordered;
    m_nKind = list[index]->m_nKind;
    if (m_nKind == HTMLKIND_Td) LoadTDTagInfo(*list[index]);

    const HtmlElement* handled = list[index];
    UBOOL prevTextOrFont = 0;
    INT running = 0;
    // The test looks at the element just handled, not the next one, so the end tag is consumed
    // before the loop stops. End tags of cells in a nested table do not end this frame, because
    // CreateTableFrame has already consumed them.
    while (index < list.Num() && !(handled->m_nKind == m_nKind && !handled->m_bStart)) {
        const HtmlElement& e = *list[index];
        KtHtmlTagInfo* unit = nullptr;
        switch (e.m_nKind) {
        case HTMLKIND_Text:
            if (e.m_Text.IsEmpty())
                ++index;
            else
                unit = CreateUnitObject(list, index);
            break;
        case HTMLKIND_Img:
            m_nCurrentRole = KtHtmlTagInfo::ROLE_Image;
            unit = CreateUnitObject(list, index);
            break;
        case HTMLKIND_A:
            // LINK takes precedence over ACTION, and ACTION over CMD. An end tag, or a start tag
            // with none of the three, drops the role and empties the target.
            if (e.m_bStart && e.HasAttribute(A_Link)) {
                m_nCurrentRole = KtHtmlTagInfo::ROLE_FileLink;
                state.SetLinkTarget(e.GetAttribute(A_Link));
                state.SetLinkMessage(u"");
            } else if (e.m_bStart && e.HasAttribute(A_Action)) {
                m_nCurrentRole = KtHtmlTagInfo::ROLE_ActionLink;
                state.SetLinkTarget(e.GetAttribute(A_Action));
                state.SetLinkMessage(e.HasAttribute(A_Msg) ? e.GetAttribute(A_Msg) : u"");
            } else if (e.m_bStart && e.HasAttribute(A_Cmd)) {
                m_nCurrentRole = KtHtmlTagInfo::ROLE_CommandLink;
                state.SetLinkMessage(e.GetAttribute(A_Cmd));
            } else {
                m_nCurrentRole = 0;
                state.SetLinkTarget(u"");
            }
            ++index;
            break;
        case HTMLKIND_Br:
        case HTMLKIND_Br1:
            unit = CreateUnitObject(list, index);
            break;
        case HTMLKIND_Center:
            if (e.m_bStart)
                state.HAlign.push_back(1);
            else if (!state.HAlign.empty())
                state.HAlign.pop_back();
            ++index;
            break;
        case HTMLKIND_Font:
            if (e.m_bStart) {
                if (const TCHAR* colour = e.GetAttribute(FONT_Color)) state.Colors.push_back(colour);
            } else if (!state.Colors.empty()) {
                state.Colors.pop_back();
            }
            ++index;
            break;
        // A table reads up to its own end tag and moves index there. The frame becomes at least as
        // wide as the table.
        case HTMLKIND_Table: {
            KtHtmlTable* table = CreateTableFrame(list, index);
            AddChild(table);
            m_nWidth = Max(m_nWidth, table->m_nWidth);
            m_nMinWidth = Max(m_nMinWidth, table->m_nMinWidth);
            break;
        }
        case HTMLKIND_Button:
        case HTMLKIND_MultiEdit:
        case HTMLKIND_Edit:
        case HTMLKIND_ComboBox: {
            static const INT Roles[] = {KtHtmlTagInfo::ROLE_Button, KtHtmlTagInfo::ROLE_MultiEdit,
                                        KtHtmlTagInfo::ROLE_Edit, KtHtmlTagInfo::ROLE_ComboBox};
            // The table is indexed by the distance from HTMLKIND_Button, so the four kinds must
            // stay consecutive and in the order of Roles.
            m_nCurrentRole = Roles[e.m_nKind - HTMLKIND_Button];
            unit = CreateUnitObject(list, index);
            break;
        }
        default:
            ++index;
            break;
        }
        const UBOOL textOrFont = e.m_nKind == HTMLKIND_Text || e.m_nKind == HTMLKIND_Font;
        if (unit) {
            AddChild(unit);
            // Text that follows text or a font tag continues the same line, so widths add up: runs
            // of 40 and 30 with a font tag between them ask for 70, not 40. Any other element,
            // such as a break or an anchor, starts the sum again at 0.
            if (prevTextOrFont && e.m_nKind == HTMLKIND_Text)
                m_nWidth = Max(m_nWidth, running + unit->m_nWidth);
            else
                m_nWidth = Max(m_nWidth, unit->m_nWidth);
            m_nMinWidth = Max(m_nMinWidth, unit->m_nMinWidth);
        }
        if (textOrFont) {
            if (unit && unit->IsText()) running += unit->m_nWidth;
        } else {
            running = 0;
        }
        prevTextOrFont = textOrFont;
        handled = &e;
    }

    if (m_nKind == HTMLKIND_Td) {
        // A fixed width replaces the measured one, even if the contents asked for more.
        if (m_nFixedWidth >= 1) m_nWidth = m_nFixedWidth;
        if (!state.HAlign.empty()) state.HAlign.pop_back();
    }
}

// Needs Align to have run, since it reads the last child's position and height.
INT KtHtmlFrame::GetMaxHeight() const {
    if (m_Children.empty()) return 0;
    INT x = 0, y = 0;
    m_Children.back()->GetWndRelativePosition(x, y);
    return y + m_Children.back()->m_nHeight;
}

void KtHtmlFrame::Align(INT W, INT h) {
    // The frame never goes below its minimum width, so it can end up wider than the caller asked.
    W = Max(W, m_nMinWidth);
    m_nWidth = W;
    const INT charH = m_pHost->GetTextMetrics().LineHeight(m_nFont);
    INT y = 0;
    INT open = 0;
    const INT n = (INT)m_Children.size();
    // The runs of text that follow each other, handed to the line-breaking tool at their end.
    FString thai;
    for (INT i = 0; i < n; ++i) {
        KtHtmlObject* c = m_Children[(size_t)i];
        KtHtmlObject* prev = i > 0 ? m_Children[(size_t)i - 1] : nullptr;
        KtHtmlObject* next = i + 1 < n ? m_Children[(size_t)i + 1] : nullptr;
        KtHtmlTagInfo* unit = c->AsUnit();
        const UBOOL isText = c->IsText();
        const UBOOL nextIsText = next && next->IsText();
        // Adjoining text units are joined into one run and handed over when the next child is not
        // text. Whatever exceeds RunLimit is cut off the run.
        if (isText && unit && KtHtmlLineBreaks::HasReceiver()) {
            if (thai.IsEmpty()) thai = unit->m_Text.Left(KtHtmlLineBreaks::RunLimit);
            if (nextIsText && next->AsUnit()) {
                thai = (thai + next->AsUnit()->m_Text).Left(KtHtmlLineBreaks::RunLimit);
            } else {
                KtHtmlLineBreaks::Hand(*thai, W);
                thai = FString();
            }
        }
        const UBOOL nextCentred = next && next->m_nHAlign == 1;
        const UBOOL centred = c->m_nHAlign == 1;
        const UBOOL prevCentred = prev && isText && prev->m_nHAlign == 1;
        const UBOOL plain = isText && unit->m_nRole == 0;
        // Tables have no unit and count as ending at 0, so text after a table starts at the left
        // edge.
        auto endXOf = [](KtHtmlObject* o) { return o && o->AsUnit() ? o->AsUnit()->m_nEndX : 0; };

        INT startX = unit ? unit->m_nStartX : 0;
        // A row of centred plain texts is centred as a whole: their loaded widths are summed and
        // open counts the units still to place. With W 300 and widths 60 and 40, the first starts
        // at (300 - 100) / 2 = 100.
        if (open == 0 && centred && plain) {
            INT rowWidth = 0;
            for (INT j = i; j < n; ++j) {
                KtHtmlObject* o = m_Children[(size_t)j];
                if (!o->IsText() || o->m_nHAlign != 1 || o->AsUnit()->m_nRole != 0) break;
                rowWidth += o->m_nWidth;
                ++open;
            }
            startX = (W - rowWidth) / 2;
        } else if (open > 0) {
            // The other units of a centred row start where the previous one ended.
            startX = endXOf(prev);
        } else if (i > 0 && isText) {
            // Text continues at the end of the previous child, unless either of the two is
            // centred; then it starts a fresh line at 0.
            startX = (centred || prev->m_nHAlign == 1) ? 0 : endXOf(prev);
        }
        // Set before the child's Align, whose resulting size and end the steps below and the next
        // child use.
        if (unit) unit->m_nStartX = startX;

        c->Align(W, h);

        if (open > 0) {
            c->m_nX = startX;
            c->m_nY = y;
            // The units of a centred row share one y; the flow moves down once, after the last of
            // them.
            if (--open == 0) y += c->m_nHeight;
        } else {
            // The lower bound of 0 keeps a child that is wider than the frame at the left edge.
            if (centred)
                c->m_nX = Max(0, (W - c->m_nWidth) / 2);
            else
                c->m_nX = (isText && !prevCentred) ? startX : 0;
            c->m_nY = y;
            // The next text begins on this one's last line, so y stops short of the full height. A
            // text 36 high with a line height of 12 moves y by 36 - 12 - 6 = 18.
            if (isText && nextIsText && !nextCentred && !centred)
                y += c->m_nHeight - charH - UnitSpacing;
            else
                y += c->m_nHeight;
        }
        m_nWidth = Max(m_nWidth, c->m_nWidth);
    }
    // A height declared on the cell stays as a minimum.
    m_nHeight = Max(m_nHeight, y);
}

// The frame grows to the space it is given and never shrinks; children are placed against the
// grown size.
void KtHtmlFrame::AlignPosition(INT W, INT H) {
    m_nHeight = Max(m_nHeight, H);
    m_nWidth = Max(m_nWidth, W);
    for (KtHtmlObject* child : m_Children) child->AlignPosition(m_nWidth, m_nHeight);
}

void KtHtmlFrame::Draw(KtHtmlRunList& runs, INT ox, INT oy) const {
    // The boxes lie outside the cell's content, around its padding, and shrink by one pixel per
    // step. With x 10, width 50 and padding 1, the first spans x 8 to 61 and the second 9 to 60.
    if (m_bBordered && m_nKind == HTMLKIND_Td) {
        const INT pad = m_nCellPadding;
        for (INT i = 0; i < m_nBorder; ++i) {
            const INT x1 = m_nX - pad - 1 + i, y1 = m_nY - pad - 1 + i;
            const INT x2 = m_nX + m_nWidth + pad - i, y2 = m_nY + m_nHeight + pad - i;
            KtHtmlRun::AddBox(runs, ox, oy, x1, y1, x2, y2, BorderColor);
        }
    }
    // Children get this frame's position added to the origin; m_nVOffset is not part of it.
    for (const KtHtmlObject* child : m_Children) child->Draw(runs, ox + m_nX, oy + m_nY);
}

void KtHtmlFrame::Release() {
    for (KtHtmlObject* child : m_Children) {
        child->Release();
        delete child;
    }
    // Emptied so that the destructor does not delete the children again.
    m_Children.clear();
}
