// A table of a laid-out page: rows of cell frames, measured by columns.
#pragma once

#include "KtHtmlFrame.h"

// Cells are raw frame pointers, one inner vector per row, kept beside vectors of column widths and
// row heights. Nothing in the type forces rows to equal length, so check a row's own size before
// indexing it by column.
class KWINDOW_API KtHtmlTable : public KtHtmlFrame {
public:
    KtHtmlTable(KtHtmlObject* parent, KtHtmlLayoutHost* host, INT font);
    ~KtHtmlTable() override;

    void LoadHtml(const HtmlElementList& list, INT& index);
    KtHtmlFrame* CreateFrame(const HtmlElementList& list, INT& index);

    void Align(INT width, INT height) override;
    void AlignPosition(INT width, INT height) override;
    void Draw(KtHtmlRunList& runs, INT ox, INT oy) const override;
    void Release() override;

    // These getters return references to the live vectors, so a held reference shows later changes
    // and must not outlive the table.
    const std::vector<std::vector<KtHtmlFrame*>>& GetRows() const { return m_Rows; }
    const std::vector<INT>& GetFinalWidths() const { return m_FinalWidths; }
    const std::vector<INT>& GetRowHeights() const { return m_RowHeights; }

    INT m_nRowCount = 0;
    INT m_nCurrentColumn = 0;
    DWORD m_BackgroundColor = 0xFFFFFFFFu;
    INT m_bHasBackground = 0;

private:
    std::vector<std::vector<KtHtmlFrame*>> m_Rows;
    std::vector<INT> m_MinWidths, m_FinalWidths, m_PreferredWidths, m_RowHeights;
};
