// The option records of one "Option" element: an option-file section with its "OptionItem"
// children (a name and a default value, kept as text). Nothing applies them: the option file
// belongs to the option manager, which takes nothing from these records.
#pragma once

#include "Core.h"
#include "KWindowApi.h"

class XMLNode;

class KWINDOW_API XMLOptionItemData final {
public:
    XMLOptionItemData() { Init(); }
    ~XMLOptionItemData() { Destroy(); }
    void SetName(const FString& name) { m_Name = name; }
    void SetDefault(const FString& value) { m_Default = value; }
    FString GetName() const { return m_Name; }
    FString GetDefault() const { return m_Default; }
    void Serialize(FArchive& ar) { ar << m_Name << m_Default; }
    void Init() { m_Name = m_Default = u"undefined"; }
    void Destroy() { Init(); }

private:
    FString m_Name;
    FString m_Default;
};

class KWINDOW_API XMLOptionData {
public:
    XMLOptionData() { Init(); }
    virtual ~XMLOptionData() { Destroy(); }
    // Reads the section and the items; 0 after reporting a missing section, name or default.
    virtual UBOOL Process(XMLNode* node);
    virtual UBOOL Create();
    virtual UBOOL Uncreate() { return Create(); }
    // The section, an INT item count, then the items.
    virtual void Serialize(FArchive& ar);
    virtual FString GetSection() const { return m_Section; }
    virtual void Init();
    virtual void Destroy();

    const TArray<XMLOptionItemData*>& GetItems() const { return m_Items; }

private:
    FString m_Section;
    TArray<XMLOptionItemData*> m_Items;
};
