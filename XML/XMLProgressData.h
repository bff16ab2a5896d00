// The definition record of "Progress": the timed progress bar's two textures and its gap.
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLProgressData : public XMLUIData {
public:
    XMLProgressData();
    ~XMLProgressData() override;

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    void ListTextures(std::vector<TextureSetting>& out) override;

    const FString& GetBackTexture() const { return m_BackTexture; }
    const FString& GetBarTexture() const { return m_BarTexture; }
    INT GetGap() const { return m_Gap; }

private:
    XMLRecordString m_BackTexture;
    XMLRecordString m_BarTexture;
    INT m_Gap = 0;
};
