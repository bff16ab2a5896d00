/*
 * Reads a table's rows and cells and fits its columns and rows to the space available. LoadHtml
 * builds a frame per cell and collects the preferred and minimum width of each column. Align
 * scales the columns, stacks the rows and records final column widths and row heights, which
 * AlignPosition then uses to line the cells up. Draw comes last. Cells live in m_Rows, which this
 * class owns, and the column vectors share one index, the cell's place in its row.
 */
#include "KtHtmlTable.h"

#include "KtHtmlTagInfo.h"

namespace {

enum : INT { TABLE_BgColor = 3, TABLE_Border = 4, TABLE_CellPadding = 8, TABLE_CellSpacing = 9, TABLE_Height = 10,
             TABLE_Width = 11 };

// Cells are laid out 6 pixels lower than their flow: the flow's last unit spacing.
constexpr INT UnitSpacing = 6;

// a * b / c in 64 bits, held to the layout's bound (c 0 counts as 1).
INT MulDiv(INT a, INT b, INT c) {
    const SQWORD v = (SQWORD)a * b / (c ? c : 1);
    constexpr SQWORD Bound = 1 << 20;
    return (INT)(v > Bound ? Bound : v < -Bound ? -Bound : v);
}

// A border is drawn as that many nested rectangles; no page needs more than 255.
constexpr INT MaxBorder = 255;

// The offset that puts a cell's contents at the middle or bottom of its row: in a row of 40,
// contents of 16 get 12 or 24. Other alignments keep the current offset.
INT VerticalOffset(INT vAlign, INT rowHeight, INT cellHeight, INT current) {
    if (vAlign == 1) return rowHeight / 2 - cellHeight / 2;
    if (vAlign == 3) return rowHeight - cellHeight;
    return current;
}

}  // namespace

// Values for a table that does not state its own; LoadHtml overrides them from the attributes.
KtHtmlTable::KtHtmlTable(KtHtmlObject* parent, KtHtmlLayoutHost* host, INT font) : KtHtmlFrame(parent, host, font) {
    m_nCellPadding = 1;
    m_nCellSpacing = 2;
    m_nBorder = 0;
}

KtHtmlTable::~KtHtmlTable() {
    for (auto& row : m_Rows)
        for (KtHtmlFrame* cell : row) delete cell;
}

KtHtmlFrame* KtHtmlTable::CreateFrame(const HtmlElementList& list, INT& index) {
    KtHtmlFrame* cell = new KtHtmlFrame(this, m_pHost, m_nFont);
    // The cell learns here whether it is bordered, so the table's border must be read before its
    // first cell.
    cell->LoadHtml(list, index, m_nBorder >= 1);
    return cell;
}

void KtHtmlTable::LoadHtml(const HtmlElementList& list, INT& index) {
    if (index >= list.Num()) return;
    SetAlignType();
    m_nKind = HTMLKIND_Table;
    std::vector<KtHtmlFrame*>* row = nullptr;

    const HtmlElement& t = *list[index];
    if (const TCHAR* v = t.GetAttribute(TABLE_Border)) m_nBorder = Min(Max(HtmlElement::LayoutNumber(v), 0), (INT)MaxBorder);
    if (const TCHAR* v = t.GetAttribute(TABLE_Width)) {
        m_nWidthValue = HtmlElement::LayoutNumber(v);
        const INT len = appStrlen(v);
        if (len > 0 && v[len - 1] == u'%') m_bPercent = 1;
    }
    if (const TCHAR* v = t.GetAttribute(TABLE_Height)) m_nHeight = HtmlElement::LayoutNumber(v);
    if (const TCHAR* v = t.GetAttribute(TABLE_BgColor)) {
        m_BackgroundColor = KtHtmlTagInfo::GetMatchedColor(v);
        m_bHasBackground = 1;
    }
    if (const TCHAR* v = t.GetAttribute(TABLE_CellPadding)) m_nCellPadding = HtmlElement::LayoutNumber(v);
    if (const TCHAR* v = t.GetAttribute(TABLE_CellSpacing)) m_nCellSpacing = HtmlElement::LayoutNumber(v);

    const INT pad = m_nCellPadding;
    while (index < list.Num()) {
        const HtmlElement& e = *list[index];
        if (e.m_nKind == HTMLKIND_Tr && e.m_bStart) {
            ++m_nRowCount;
            m_Rows.emplace_back();
            row = &m_Rows.back();
            ++index;
        } else if (e.m_nKind == HTMLKIND_Tr) {
            m_nCurrentColumn = 0;
            ++index;
        } else if (e.m_nKind == HTMLKIND_Td && e.m_bStart && row) {
            KtHtmlFrame* cell = CreateFrame(list, index);
            cell->m_nCellPadding = m_nCellPadding;
            cell->m_nBorder = m_nBorder;
            row->push_back(cell);
            const size_t c = (size_t)m_nCurrentColumn;
            // A column is as wide as its widest cell. Both vectors grow together, so one size test
            // covers them.
            if (c < m_PreferredWidths.size()) {
                m_PreferredWidths[c] = Max(m_PreferredWidths[c], cell->m_nWidth);
                m_MinWidths[c] = Max(m_MinWidths[c], cell->m_nMinWidth);
            } else {
                // A column's widths are its cells' content widths, as for every later row: the
                // padding is added around them when the table is measured.
                m_PreferredWidths.push_back(cell->m_nWidth);
                m_MinWidths.push_back(cell->m_nMinWidth);
            }
            ++m_nCurrentColumn;
        } else {
            ++index;
        }
        // Tested after the element was consumed, so index is left behind the table's end tag.
        if (e.m_nKind == HTMLKIND_Table && !e.m_bStart) break;
    }

    // Around each column come padding and border on both sides and one spacing. Columns of 50 and
    // 30 with padding 1, spacing 2 and no border give 54 + 34, plus 2 for the closing spacing: 90.
    INT width = 0, minWidth = 0;
    for (size_t c = 0; c < m_PreferredWidths.size(); ++c) {
        width += m_PreferredWidths[c] + 2 * (m_nBorder + pad) + m_nCellSpacing;
        minWidth += m_MinWidths[c];
    }
    m_nWidth = width + m_nCellSpacing + 2 * m_nBorder;
    m_nMinWidth = minWidth + m_nCellSpacing + 2 * m_nBorder;
}

void KtHtmlTable::Align(INT W, INT h) {
    const INT pad = m_nCellPadding, spacing = m_nCellSpacing, border = m_nBorder;
    m_RowHeights.clear();
    // The percentage is overwritten by its pixel width, so a second Align without a new load would
    // take a percentage of pixels.
    if (m_bPercent) m_nWidthValue = MulDiv(m_nWidthValue, W, 100);
    // A table without a width of its own that does not fit is set to the available width, which
    // makes the cells below scale down.
    if (W <= m_nWidth && m_nWidthValue == 0) m_nWidthValue = W;

    INT y = pad + 2 * border + spacing;
    INT total = 0, maxRight = 0;
    for (auto& row : m_Rows) {
        INT x = pad + 2 * border + spacing;
        INT rowH = 0;
        for (size_t c = 0; c < row.size(); ++c) {
            KtHtmlFrame* cell = row[c];
            const INT preferred = c < m_PreferredWidths.size() ? m_PreferredWidths[c] : 0;
            // A table that fits and states no width keeps its preferred columns. Otherwise they
            // scale by m_nWidthValue / m_nWidth: a column of 80 in a table of 200 set to 300
            // becomes 120.
            if (m_nWidth < W && m_nWidthValue == 0)
                cell->Align(preferred, y);
            else
                cell->Align(MulDiv(preferred, m_nWidthValue, m_nWidth >= 1 ? m_nWidth : 1), y);
            cell->m_nX = x;
            cell->m_nY = y;
            cell->m_nHeight -= UnitSpacing;
            rowH = Max(rowH, cell->m_nHeight);
            x += cell->m_nWidth + 2 * (border + pad) + spacing;
            // A cell may come out wider than asked, so the column keeps the largest width over the
            // rows.
            if (c < m_FinalWidths.size())
                m_FinalWidths[c] = Max(m_FinalWidths[c], cell->m_nWidth);
            else
                m_FinalWidths.push_back(cell->m_nWidth);
        }
        // Needs the finished row height, hence a second pass over the row.
        for (KtHtmlFrame* cell : row) cell->m_nVOffset = VerticalOffset(cell->m_nVAlign, rowH, cell->m_nHeight, cell->m_nVOffset);
        m_RowHeights.push_back(rowH);
        total += rowH;
        y += spacing + 2 * (pad + border) + rowH;
        // Swaps the trailing padding for the table's edge: one column of 50 with padding 1,
        // spacing 2 and no border ends at 57 - 1 = 56, the same sum as in LoadHtml.
        maxRight = Max(maxRight, x - pad);
    }

    const INT contentH = y - pad;
    // Rows share out a declared height that exceeds the contents, in proportion to their own
    // heights; total must be above 0 as it is the divisor. Height 100, padding 1, spacing 2, no
    // border and rows of 10 and 20 leave 100 - 4 - 6 = 90, so the rows become 30 and 60.
    if (contentH < m_nHeight && total > 0) {
        const INT n = (INT)m_Rows.size();
        const INT avail = m_nHeight - 2 * ((pad + border) * n + border) - (n + 1) * spacing;
        y = pad + 2 * border + spacing;
        for (size_t r = 0; r < m_Rows.size(); ++r) {
            const INT newH = MulDiv(m_RowHeights[r], avail, total);
            for (KtHtmlFrame* cell : m_Rows[r]) {
                // Must come before the height is overwritten, since the offset depends on the
                // height of the cell's contents.
                cell->m_nVOffset = VerticalOffset(cell->m_nVAlign, newH, cell->m_nHeight, cell->m_nVOffset);
                cell->m_nHeight = newH;
                cell->m_nY = y;
            }
            m_RowHeights[r] = newH;
            y += m_RowHeights[r] + 2 * (border + pad) + spacing;
        }
    } else {
        // Contents taller than the declared height win.
        m_nHeight = contentH;
    }
    m_nWidth = maxRight;
}

void KtHtmlTable::AlignPosition(INT W, INT) {
    SetHAlignPosition(W);
    const INT pad = m_nCellPadding, spacing = m_nCellSpacing, border = m_nBorder;
    for (size_t r = 0; r < m_Rows.size(); ++r) {
        // Align placed cells by the widths in their own row. Now that the final column widths are
        // known, x is computed again so that columns line up across rows.
        INT x = spacing + 2 * border + pad;
        for (size_t c = 0; c < m_Rows[r].size(); ++c) {
            KtHtmlFrame* cell = m_Rows[r][c];
            const INT final = c < m_FinalWidths.size() ? m_FinalWidths[c] : 0;
            cell->m_nX = x;
            x += spacing + 2 * (border + pad) + final;
            // Cells grow to the full column width and row height, so their borders meet the same
            // edges.
            cell->AlignPosition(final, m_RowHeights[r]);
        }
    }
}

void KtHtmlTable::Draw(KtHtmlRunList& runs, INT ox, INT oy) const {
    // The fill goes first because runs are drawn in list order; borders and cells then lie on top
    // of it.
    if (m_bHasBackground) {
        KtHtmlRun fill;
        fill.Kind = KtHtmlRun::RUN_Fill;
        fill.OriginX = ox, fill.OriginY = oy;
        fill.X = m_nX, fill.Y = m_nY, fill.W = m_nWidth, fill.H = m_nHeight;
        fill.Color = m_BackgroundColor;
        runs.push_back(std::move(fill));
    }
    for (INT i = 0; i < m_nBorder; ++i) {
        // The far corner is one pixel inside the width and height, as lines include their end
        // points; each further box lies one pixel inward.
        const INT x1 = m_nX + i, y1 = m_nY + i, x2 = m_nX + m_nWidth - i - 1, y2 = m_nY + m_nHeight - i - 1;
        KtHtmlRun::AddBox(runs, ox, oy, x1, y1, x2, y2, BorderColor);
    }
    for (const auto& row : m_Rows)
        for (const KtHtmlFrame* cell : row) cell->Draw(runs, ox + m_nX, oy + m_nY);
}

void KtHtmlTable::Release() {
    for (auto& row : m_Rows) {
        for (KtHtmlFrame* cell : row) {
            cell->Release();
            delete cell;
        }
        row.clear();
    }
    m_Rows.clear();
    // The column data goes with the rows, or widths of the old cells would enter the maxima of a
    // later load.
    m_MinWidths.clear();
    m_FinalWidths.clear();
    m_PreferredWidths.clear();
    m_RowHeights.clear();
}
