// A frame of a laid-out page: the page's root (at the "HTML" element) or a table cell. It holds
// units and tables in document order and lays them out as a flow of lines.
#pragma once

#include "HtmlElement.h"
#include "KtHtmlObject.h"

#include <memory>
#include <vector>

class KtHtmlTable;
class KtHtmlTagInfo;

class KWINDOW_API KtHtmlFrame : public KtHtmlObject {
public:
    KtHtmlFrame(KtHtmlObject* parent, KtHtmlLayoutHost* host, INT font);
    ~KtHtmlFrame() override;

    // Builds the frame from the element at index up to and including the end tag of the same
    // kind (or the end of the list); index is left behind that end tag.
    void LoadHtml(const HtmlElementList& list, INT& index, INT bordered);
    KtHtmlTagInfo* CreateUnitObject(const HtmlElementList& list, INT& index);
    KtHtmlTable* CreateTableFrame(const HtmlElementList& list, INT& index);
    void LoadTDTagInfo(const HtmlElement& element);
    // The page y of the last child plus its height; 0 without children.
    INT GetMaxHeight() const;

    void Align(INT width, INT height) override;
    void AlignPosition(INT width, INT height) override;
    void Draw(KtHtmlRunList& runs, INT ox, INT oy) const override;
    UBOOL IsRatioWidth() const override { return m_bPercent; }
    INT GetRatioWidth(INT total) const override { return m_bPercent ? (INT)((SQWORD)m_nWidthValue * total / 100) : 0; }
    void Release() override;

    const std::vector<KtHtmlObject*>& GetChildren() const { return m_Children; }

    INT m_nFixedWidth = -1;
    INT m_nWidthValue = 0;
    INT m_bPercent = 0;
    INT m_bBordered = 0;
    INT m_nCurrentRole = 0;

protected:
    // Takes ownership of a child and links it after the previous one.
    void AddChild(KtHtmlObject* child);
    std::vector<KtHtmlObject*> m_Children;
};
