// The definition record of "MultiEdit": the maximum and shown row counts of a multi-line edit,
// which the control keeps (its rows follow from its text and its height).
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLMultiEditData : public XMLUIData {
public:
    XMLMultiEditData() = default;
    ~XMLMultiEditData() override = default;

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    UBOOL CheckBounds(FString& reason) override;

    INT GetMaxRow() const { return m_MaxRow; }
    INT GetShowRow() const { return m_ShowRow; }

private:
    INT m_MaxRow = -9999;
    INT m_ShowRow = -9999;
};
