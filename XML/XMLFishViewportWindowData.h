// The definition record of "FishViewportWindow": the fishing view with its eight texture names,
// in this order: "texBack", "texClock", "texFishHPBar", "texFishHPBarBack",
// "texFishFakeHPBarWarning", "texFishingEffect", "texIconPumping", "texIconReeling". Every
// name is required. The view it makes becomes the console's fishing view.
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLFishViewportWindowData : public XMLUIData {
public:
    enum { TextureCount = 8 };
    static const TCHAR* const TextureAttributes[TextureCount];

    XMLFishViewportWindowData() { Init(); }

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    void ListTextures(std::vector<TextureSetting>& out) override;
    void Init() override;

    const FString& GetTextureName(INT index) const;

private:
    XMLRecordString m_Textures[TextureCount];
};
