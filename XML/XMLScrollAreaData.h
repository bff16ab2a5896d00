// The definition record of "ScrollArea": a scrolling container with a vertical scroll bar whose
// child elements are the definitions of the controls inside it.
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLScrollAreaData : public XMLUIData {
public:
    XMLScrollAreaData();
    ~XMLScrollAreaData() override;

    INT Process(XMLNode* node, FString parentName) override;
    INT PreCreate() override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    void Init() override;
    void Destroy() override;

    virtual TArray<XMLUIData*>* GetChildList();
    virtual XMLUIData* GetChildData(FString name);
    virtual void SetAreaHeight(INT height) { m_AreaHeight = height == -9999 ? 0 : height; }
    virtual INT GetAreaHeight();

private:
    XMLScrollAreaData* AreaExtends();

    TArray<XMLUIData*>* m_ChildList;
    INT m_AreaHeight;
};
