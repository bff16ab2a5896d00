// The definition record of "DrawPanel": a panel of draw items, with its auto-size setting.
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLDrawPanelData : public XMLUIData {
public:
    XMLDrawPanelData();
    ~XMLDrawPanelData() override;

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    void Init() override;
    void Destroy() override;

    // Stores 0 for a setting the element does not give (-1).
    virtual void SetAutoSize(INT autoSize) { m_AutoSize = autoSize == -1 ? 0 : autoSize; }
    INT GetAutoSize() const { return m_AutoSize; }

private:
    INT m_AutoSize;
};
