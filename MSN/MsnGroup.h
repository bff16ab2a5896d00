// One group of the contact list: its protocol number and its name.
#pragma once

#include "FString.h"
#include "KWindowApi.h"

class KWINDOW_API MsnGroup {
public:
    MsnGroup(const FString& name, INT id) : m_Name(name), m_Id(id) {}

    // Sets the name; the decoded name becomes the name with each "%20" a blank.
    void SetName(const FString& name);
    const FString& GetName() const { return m_Name; }
    // Decodes the name once more, keeps the result as the decoded name and answers it.
    FString GetDecodedName();
    INT GetId() const { return m_Id; }

private:
    FString m_Name;
    FString m_DecodedName;
    INT m_Id;
};
