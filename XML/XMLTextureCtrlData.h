// The definition record of "Texture": a still texture control, or an animated one when the
// definition sets "isAnimTex". Besides the texture, its drawing type and coordinates, it decides
// how the control stacks (a background texture goes behind its siblings) and whether it lets
// mouse input through (a texture that is only drawn does).
#pragma once

#include "XMLUIData.h"

#include "KtRect.h"

class KWINDOW_API XMLTextureCtrlData : public XMLUIData {
public:
    enum : INT { LAYER_None = 0, LAYER_Normal = 1, LAYER_Background = 2 };

    XMLTextureCtrlData();
    ~XMLTextureCtrlData() override;

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    void ListTextures(std::vector<TextureSetting>& out) override;
    // The common extends record only when it is a texture.
    XMLUIData* GetExtendsData() override;
    void Init() override;
    void Destroy() override;

    virtual void SetText(FString name) { m_TextureName = name; }
    virtual void SetTextAlign(INT type) { m_TextureType = type; }
    virtual void SetTextureLayer(INT layer) { m_Layer = layer; }
    virtual void SetTextureCoords(INT u, INT v, INT usize, INT vsize) { m_Coords = KtRect(u, v, (FLOAT)usize, (FLOAT)vsize); }
    virtual void SetTextureAlpha(INT alpha) { m_Alpha = alpha; }
    // Own value, else the extended texture's, else Background (2).
    virtual INT GetTextureLayer();
    // Own value, else the extended texture's, else 255.
    virtual INT GetTextureAlpha();
    // Own flag, else the extended texture's, else 0.
    virtual INT GetIsAnimTex();

    const FString& GetTextureName() const { return m_TextureName; }
    INT GetTextureType() const { return m_TextureType; }
    INT GetOwnLayer() const { return m_Layer; }
    const KtRect& GetTextureCoords() const { return m_Coords; }
    INT GetOwnAlpha() const { return m_Alpha; }
    INT GetOwnIsAnimTex() const { return m_IsAnimTex; }

private:
    XMLTextureCtrlData* TextureExtends();

    XMLRecordString m_TextureName{u""};
    INT m_TextureType;
    INT m_Layer;
    KtRect m_Coords;
    INT m_Alpha;
    INT m_IsAnimTex = -1;
};
