// The definition record of "TextBox": a static text given literally or by a system string or
// system message id, with alignment, font, background texture, vertical offset, colour and the
// emoticon and auto-size flags. A setting the element does not give comes from the text box
// definition that its "extends" names (and on along that one's chain); a fixed default applies
// at the end. A setting whose value equals the marker of a missing one (the text "undefined",
// alignment 0, font "Normal", colour 220, 220, 220, an integer -9999) counts as not given, even
// when the element writes it, and falls through to the extended definition.
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLTextBoxData : public XMLUIData {
public:
    XMLTextBoxData();
    ~XMLTextBoxData() override;

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    void ListTextures(std::vector<TextureSetting>& out) override;
    INT ListCaptions(std::vector<INT>& strings) override;
    // The extended record when it is a text box definition, else none.
    XMLUIData* GetExtendsData() override;
    void Init() override;
    void Destroy() override;

    // The setters store the value as it is; SetTextColor packs the components as 0xFFRRGGBB.
    virtual void SetText(const FString& text) { m_Text = text; }
    virtual void SetSysstring(INT id) { m_Sysstring = id; }
    virtual void SetSystemMsg(INT id) { m_SystemMsg = id; }
    virtual void SetTextColor(INT r, INT g, INT b);
    virtual void SetTextAlign(INT align) { m_TextAlign = align; }
    virtual void SetFontType(INT type) { m_FontType = type; }
    virtual void SetBackTex(const FString& name) { m_BackTex = name; }
    virtual void SetOffsetY(INT offset) { m_OffsetY = offset; }
    virtual void SetEmoticon(INT flag) { m_Emoticon = flag; }
    virtual void SetAutosize(INT flag) { m_Autosize = flag; }
    // Own setting, else the extended text box definition's, else the default.
    virtual FString GetText();
    virtual INT GetSysstring();
    virtual INT GetSystemMsg();
    virtual INT GetTextColor();
    virtual INT GetTextAlign();
    virtual INT GetFontType();
    virtual FString GetBackTex();
    virtual INT GetOffsetY();
    virtual INT GetEmoticon();
    virtual INT GetAutosize();

private:
    XMLTextBoxData* TextBoxExtends();
    // The value of the first record of the chain, from this one, whose value is not the marker.
    template <class T> T Resolve(T XMLTextBoxData::*field, const T& undefinedValue, const T& fallback);

    FString m_Text;
    INT m_TextAlign;
    INT m_FontType;
    FString m_BackTex;
    INT m_OffsetY;
    INT m_Sysstring;
    INT m_SystemMsg;
    INT m_TextColor;
    INT m_Emoticon;
    INT m_Autosize;
};
