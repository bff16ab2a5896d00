// The definition record of "ComboBox": its "ComboItem" children, each a system string, a system
// message or a text with an optional reserved number. Create makes the combo box with those
// entries and selects entry 0.
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLComboBoxData : public XMLUIData {
public:
    // One "ComboItem": INT, INT, FString, INT in this order in Interface.xdat; -9999 and
    // "undefined" mean not given.
    class ComboItem {
    public:
        void SetSysString(INT value) { m_SysString = value; }
        void SetSystemMsg(INT value) { m_SystemMsg = value; }
        void SetText(const FString& value) { m_Text = value; }
        void SetReserved(INT value) { m_Reserved = value; }
        INT GetSysString() const { return m_SysString; }
        INT GetSystemMsg() const { return m_SystemMsg; }
        FString GetText() const { return m_Text; }
        INT GetReserved() const { return m_Reserved; }
        void Serialize(FArchive& ar) { ar << m_SysString << m_SystemMsg << m_Text << m_Reserved; }

    private:
        INT m_SysString = -9999;
        INT m_SystemMsg = -9999;
        FString m_Text = FString(u"undefined");
        INT m_Reserved = -9999;
    };

    XMLComboBoxData() = default;

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;

    const TArray<ComboItem>& GetItems() const { return m_Items; }

private:
    TArray<ComboItem> m_Items;
};
