// The definition record of "BarCtrl": the bar gauge's two textures and their texel size.
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLBarCtrlData : public XMLUIData {
public:
    XMLBarCtrlData();
    ~XMLBarCtrlData() override;

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    void ListTextures(std::vector<TextureSetting>& out) override;
    void Init() override;
    void Destroy() override;

    // Each stores an empty text for "undefined".
    virtual void SetForeTexture(FString name);
    virtual void SetBackTexture(FString name);
    // Each stores 0 for -9999.
    virtual void SetUSize(INT size) { m_USize = size == -9999 ? 0 : size; }
    virtual void SetVSize(INT size) { m_VSize = size == -9999 ? 0 : size; }

    const FString& GetForeTexture() const { return m_ForeTexture; }
    const FString& GetBackTexture() const { return m_BackTexture; }
    INT GetUSize() const { return m_USize; }
    INT GetVSize() const { return m_VSize; }

private:
    XMLRecordString m_ForeTexture{u""};
    XMLRecordString m_BackTexture{u""};
    INT m_USize;
    INT m_VSize;
};
