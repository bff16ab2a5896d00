// The definition records of the row lists: "ListBox" (maxRow, showRow, showLastLine) makes a
// KtListBox, "TextListBox" (showRow, maxRow, lineGap, isShowScroll, all required) a
// KtTextListBox, "ChatWindow" (lineGap, optional) the chat list box. Their own fields follow the
// common ones in Interface.xdat, in the order below.
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLListBoxData : public XMLUIData {
public:
    XMLListBoxData() = default;

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    UBOOL CheckBounds(FString& reason) override;

    virtual void SetMaxRow(INT value) { m_MaxRow = value; }
    virtual void SetShowRow(INT value) { m_ShowRow = value; }
    virtual void SetShowLastLine(INT value) { m_ShowLastLine = value; }
    INT GetMaxRow() const { return m_MaxRow; }
    INT GetShowRow() const { return m_ShowRow; }
    INT GetShowLastLine() const { return m_ShowLastLine; }

private:
    INT m_MaxRow = -9999;
    INT m_ShowRow = -9999;
    INT m_ShowLastLine = -1;
};

class KWINDOW_API XMLTextListBoxData : public XMLUIData {
public:
    XMLTextListBoxData() = default;

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    UBOOL CheckBounds(FString& reason) override;

    INT GetShowRow() const { return m_ShowRow; }
    INT GetMaxRow() const { return m_MaxRow; }
    INT GetLineGap() const { return m_LineGap; }
    INT GetShowScroll() const { return m_ShowScroll; }

private:
    INT m_ShowRow = 0;
    INT m_MaxRow = 0;
    INT m_LineGap = 0;
    INT m_ShowScroll = 0;
};

class KWINDOW_API XMLChatWindowData : public XMLUIData {
public:
    XMLChatWindowData() = default;

    INT Process(XMLNode* node, FString parentName) override;
    // A chat list box of at most 200 rows, 9 shown, with its scroll bar; a given line gap
    // replaces the box's own 17.
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;

    INT GetLineGap() const { return m_LineGap; }

private:
    INT m_LineGap = -9999;
};
