// The definition record of "Button": the four textures, the caption, the sound and the disable
// time of a plain button. Textures and the no-highlight flag that the record does not give
// itself come from the button definition that its "extends" names.
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLButtonData : public XMLUIData {
public:
    XMLButtonData();
    ~XMLButtonData() override;

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    void ListTextures(std::vector<TextureSetting>& out) override;
    INT ListCaptions(std::vector<INT>& strings) override;
    void Init() override;
    void Destroy() override;

    virtual void SetNormalTex(const FString& name) { m_NormalTex = name; }
    virtual void SetPushedTex(const FString& name) { m_PushedTex = name; }
    virtual void SetHighlightTex(const FString& name) { m_HighlightTex = name; }
    virtual void SetDropTex(const FString& name) { m_DropTex = name; }
    virtual void SetButtonName(INT id) { m_ButtonName = id; }
    // Own value, else the extended button definition's, else "undefined".
    virtual FString GetNormalTex();
    virtual FString GetPushedTex();
    virtual FString GetHighlightTex();
    virtual FString GetDropTex();
    virtual void SetNoHighlight(INT flag) { m_NoHighlight = flag; }
    // Own flag, else the extended button definition's, else 0.
    virtual INT GetNoHighlight();
    virtual void SetDefaultSoundOn(INT flag) { m_DefaultSoundOn = flag; }
    // The own flag; 1 when it is unset (not inherited).
    virtual INT GetDefaultSoundOn() { return m_DefaultSoundOn == -1 ? 1 : m_DefaultSoundOn; }
    virtual void SetDisableTime(INT ms) { m_DisableTime = ms; }
    virtual INT GetDisableTime() { return m_DisableTime; }

    INT GetButtonName() const { return m_ButtonName; }

private:
    // The extended record when it is a button definition.
    XMLButtonData* ButtonExtends();
    FString Inherited(XMLRecordString XMLButtonData::*field, FString (XMLButtonData::*lookup)());

    XMLRecordString m_NormalTex{u""};
    XMLRecordString m_PushedTex{u""};
    XMLRecordString m_HighlightTex{u""};
    XMLRecordString m_DropTex{u""};
    INT m_ButtonName = -9999;
    INT m_NoHighlight;
    INT m_DefaultSoundOn;
    INT m_DisableTime;
};
