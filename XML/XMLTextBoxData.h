// The definition record of "TextBox": a static text given literally or by a system string or
// system message id, with alignment, font, background texture, vertical offset, colour and the
// emoticon and auto-size flags. A setting the element does not give comes from the text box
// definition that its "extends" names (and on along that one's chain); a fixed default applies
// at the end. A setting the element gives counts as given even when its value equals the
// marker of a missing one.
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLTextBoxData : public XMLUIData {
public:
    // The settings, as bits of the given mask.
    enum : INT {
        Given_Text = 1 << 0,
        Given_Align = 1 << 1,
        Given_FontType = 1 << 2,
        Given_BackTex = 1 << 3,
        Given_OffsetY = 1 << 4,
        Given_Sysstring = 1 << 5,
        Given_SystemMsg = 1 << 6,
        Given_TextColor = 1 << 7,
        Given_Emoticon = 1 << 8,
        Given_Autosize = 1 << 9,
    };

    XMLTextBoxData();
    ~XMLTextBoxData() override;

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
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

    // The settings that the element gave explicitly.
    INT GetGivenMask() const { return m_Given; }

private:
    XMLTextBoxData* TextBoxExtends();
    // The value of the first record of the chain, from this one, that gives the setting: the
    // setting is given when its bit is in the record's mask or its value is not the marker.
    template <class T> T Resolve(T XMLTextBoxData::*field, INT bit, const T& undefinedValue, const T& fallback);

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
    INT m_Given;
};
