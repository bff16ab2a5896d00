// The definition record of "StatusBar": the point gauge's title, texel size and four textures.
// The record and Interface.xdat keep the warning texture before the regeneration texture; the
// gauge's constructor takes them the other way round.
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLStatusBarCtrlData : public XMLUIData {
public:
    XMLStatusBarCtrlData();
    ~XMLStatusBarCtrlData() override;

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    void ListTextures(std::vector<TextureSetting>& out) override;
    void Init() override;
    void Destroy() override;

    const FString& GetTitle() const { return m_Title; }
    INT GetTextureWidth() const { return m_TextureWidth; }
    INT GetTextureHeight() const { return m_TextureHeight; }
    const FString& GetForeTexture() const { return m_ForeTexture; }
    const FString& GetBackTexture() const { return m_BackTexture; }
    const FString& GetWarnTexture() const { return m_WarnTexture; }
    const FString& GetRegenTexture() const { return m_RegenTexture; }

private:
    XMLRecordString m_Title{u""};
    INT m_TextureWidth;
    INT m_TextureHeight;
    XMLRecordString m_ForeTexture{u""};
    XMLRecordString m_BackTexture{u""};
    XMLRecordString m_WarnTexture{u""};
    XMLRecordString m_RegenTexture{u""};
};
