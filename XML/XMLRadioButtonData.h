// The definition record of "RadioButton": the caption (a system string id), the initial state
// and the radio group. It inherits nothing. In the record and in Interface.xdat the group comes
// before the checked flag.
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLRadioButtonData : public XMLUIData {
public:
    XMLRadioButtonData();
    ~XMLRadioButtonData() override;

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    void Init() override;
    void Destroy() override;

    INT GetSysString() const { return m_SysString; }
    INT GetRadioGroup() const { return m_RadioGroup; }
    INT GetChecked() const { return m_Checked; }

private:
    void Reset();

    INT m_SysString;
    INT m_RadioGroup;
    INT m_Checked;
};
