// The definition record of "ListCtrl": the list's row settings and its "ListColumn" children,
// kept as small fixed column records. Create makes the list control, hands it to the common
// Create and then inserts one header column per column record.
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLListData : public XMLUIData {
public:
    // One "ListColumn": five INTs in this order in Interface.xdat.
    struct Column {
        INT String = -9999;
        INT Width = -9999;
        INT Ascend = -1;
        INT ClickEnable = -1;
        INT Number = -1;
    };

    XMLListData() = default;

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    UBOOL CheckBounds(FString& reason) override;

    INT GetMaxRow() const { return m_MaxRow; }
    INT GetShowRow() const { return m_ShowRow; }
    INT GetUseScroll() const { return m_UseScroll; }
    INT GetContentsHeight() const { return m_ContentsHeight; }
    INT GetHeaderHeight() const { return m_HeaderHeight; }
    const TArray<Column>& GetColumns() const { return m_columnData; }

private:
    INT m_MaxRow = -9999;
    INT m_ShowRow = -9999;
    INT m_UseScroll = -1;
    INT m_ContentsHeight = -9999;
    INT m_HeaderHeight = 19;
    TArray<Column> m_columnData;
};
