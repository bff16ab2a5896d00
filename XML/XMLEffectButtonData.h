// The definition record of "EffectButton": the kind and the five textures of an effect button,
// every one required.
#pragma once

#include "XMLUIData.h"

// Fits the effect button into the common record interface: Process, Create, Serialize,
// ListTextures, Init and Destroy override the XMLUIData steps, so code that holds a base pointer
// reaches this version of them. The fields are private and have no setters, so they change only
// inside the class's own members, and outside code reads them through the const getters.
class KWINDOW_API XMLEffectButtonData : public XMLUIData {
public:
    XMLEffectButtonData();
    ~XMLEffectButtonData() override;

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    void ListTextures(std::vector<TextureSetting>& out) override;
    void Init() override;
    void Destroy() override;

    INT GetEffectKind() const { return m_Kind; }
    const FString& GetNormalTex() const { return m_NormalTex; }
    const FString& GetPushedTex() const { return m_PushedTex; }
    const FString& GetHighlightTex() const { return m_HighlightTex; }
    const FString& GetEffectTex1() const { return m_EffectTex1; }
    const FString& GetEffectTex2() const { return m_EffectTex2; }

private:
    INT m_Kind;
    XMLRecordString m_NormalTex{u""};
    XMLRecordString m_PushedTex{u""};
    XMLRecordString m_HighlightTex{u""};
    XMLRecordString m_EffectTex1{u""};
    XMLRecordString m_EffectTex2{u""};
};
