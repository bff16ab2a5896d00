// The definition record of "CheckBox": the caption (a system string id, always its own), the
// initial state, alignment, maximum width and four textures; each setting but the caption that
// the record does not give comes from the check-box definition that its "extends" names.
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLCheckBoxData : public XMLUIData {
public:
    XMLCheckBoxData();
    ~XMLCheckBoxData() override;

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    void ListTextures(std::vector<TextureSetting>& out) override;
    INT ListCaptions(std::vector<INT>& strings) override;

    // Own value, else the extended check box's, else -9999 (title), 0 (flags, width) or empty.
    virtual INT GetTitleIndex();
    virtual INT GetChecked();
    virtual INT GetLeftAligned();
    virtual INT GetMaxWidth();
    virtual FString GetCheckTexture();
    virtual FString GetUnCheckTexture();
    virtual FString GetDisableTexture();
    virtual FString GetDisableCheckTexture();

private:
    XMLCheckBoxData* CheckBoxExtends();
    INT InheritedInt(INT XMLCheckBoxData::*field, INT (XMLCheckBoxData::*lookup)(), INT unset, INT fallback);
    FString InheritedTexture(XMLRecordString XMLCheckBoxData::*field, FString (XMLCheckBoxData::*lookup)());

    INT m_TitleIndex = -9999;
    INT m_Checked = 0;
    INT m_LeftAligned = 0;
    INT m_MaxWidth = 0;
    XMLRecordString m_CheckTexture{u""};
    XMLRecordString m_UnCheckTexture{u""};
    XMLRecordString m_DisableTexture{u""};
    XMLRecordString m_DisableCheckTexture{u""};
};
