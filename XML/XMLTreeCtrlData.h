// The definition record of "TreeCtrl": the flags "SaveExpandedNode" and "MultiExpand" (0 or 1
// after Process), handed to the XML tree control.
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLTreeCtrlData : public XMLUIData {
public:
    XMLTreeCtrlData();

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    void Init() override;

    // Each stores 0 for -1.
    virtual void SetSaveExpandedNode(INT flag) { m_SaveExpandedNode = flag == -1 ? 0 : flag; }
    virtual void SetMultiExpand(INT flag) { m_MultiExpand = flag == -1 ? 0 : flag; }
    INT GetSaveExpandedNode() const { return m_SaveExpandedNode; }
    INT GetMultiExpand() const { return m_MultiExpand; }

private:
    INT m_SaveExpandedNode = -1;
    INT m_MultiExpand = -1;
};
