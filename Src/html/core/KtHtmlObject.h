// The base of the page's layout objects: units (text runs, images, line breaks, form controls)
// and the frames and tables that hold them. Layout objects are plain objects owned by their
// frame or table; positions are relative to the parent frame (a cell's to its table).
#pragma once

#include "KtHtmlRun.h"

class KtHtmlLayoutHost;
class KtHtmlTagInfo;

class KWINDOW_API KtHtmlObject {
public:
    // The text colour of plain text and of links, and of table and cell borders.
    enum : DWORD { TextColor = 0xFFDCDCDC, LinkColor = 0xFF6699FF, BorderColor = 0xFFDCDCDC };

    KtHtmlObject(KtHtmlObject* parent, KtHtmlLayoutHost* host, INT font);
    virtual ~KtHtmlObject() = default;
    KtHtmlObject(const KtHtmlObject&) = delete;
    KtHtmlObject& operator=(const KtHtmlObject&) = delete;

    // The object's size for an available width (the height is only handed down).
    virtual void Align(INT width, INT height) = 0;
    // The final placement inside a parent of that size; units register links and controls here.
    virtual void AlignPosition(INT width, INT height) = 0;
    // Appends what the object draws; (ox, oy) is the origin its parent frames have pushed.
    virtual void Draw(KtHtmlRunList& runs, INT ox, INT oy) const = 0;
    virtual UBOOL IsRatioWidth() const = 0;
    virtual INT GetRatioWidth(INT total) const = 0;
    virtual void Release() = 0;
    // The object as a unit, or null for frames and tables.
    virtual KtHtmlTagInfo* AsUnit() { return nullptr; }
    virtual const KtHtmlTagInfo* AsUnit() const { return nullptr; }
    // True for a unit of a text run.
    UBOOL IsText() const { return m_nKind == 1 && AsUnit() != nullptr; }

    // Alignment from the tops of the page-wide stacks (0 when empty).
    void SetAlignType();
    static INT GetHAlign();
    static INT GetVAlign();
    // Centre: line-start x := x. Right: x and line-start x := width - object width.
    void SetHAlignPosition(INT width);
    // The position within the page: x and y plus those of every parent (vertical offsets not
    // included).
    void GetWndRelativePosition(INT& x, INT& y) const;

    INT m_nKind = 0;
    INT m_nX = 0, m_nY = 0;
    INT m_nLineStartX = 0;
    INT m_nParentVOffset = 0;
    KtHtmlObject* m_pParent = nullptr;
    KtHtmlLayoutHost* m_pHost = nullptr;
    INT m_nLinkEndX = 0;
    INT m_nWidth = 0, m_nHeight = 0, m_nMinWidth = 0;
    INT m_nWrapWidth = 0;
    INT m_nHAlign = 0;  // 0 none, 1 centre, 2 left, 3 right
    INT m_nVAlign = 0;  // 0 none, 1 centre, 2 top, 3 bottom
    INT m_nCellPadding = 0, m_nCellSpacing = 0, m_nBorder = 0;
    INT m_nVOffset = 0;
    INT m_nFont = 0;
    KtHtmlObject* m_pPrev = nullptr;
    KtHtmlObject* m_pNext = nullptr;
};
