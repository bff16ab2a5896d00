#include "MsnGroup.h"

#include "MsnUtil.h"

void MsnGroup::SetName(const FString& name)
{
    m_Name = name;
    m_DecodedName = name;
    Util::ReplaceString(m_DecodedName, u"%20", u" ");
}

FString MsnGroup::GetDecodedName()
{
    m_DecodedName = Util::DecodeUrl(m_Name);
    return m_DecodedName;
}
