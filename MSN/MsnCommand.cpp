/*
 * Assembles one protocol line from a command, an optional id and text parameters, and reads
 * parameters back by index with a default for a missing one.
 */
#include "MsnCommand.h"

#include "AppString.h"

void MsnCommand::AddParamInt(INT value)
{
    AddParam(FString::Printf(u"%d", value));
}

FString MsnCommand::GetParam(INT i) const
{
    return i >= 0 && i < m_Params.Num() ? m_Params(i) : FString();
}

INT MsnCommand::GetParamInt(INT i) const
{
    if (i < 0 || i >= m_Params.Num()) return -1;
    return appAtoi(*m_Params(i));
}

MsnServerAddress MsnCommand::GetServerAddress(INT i) const
{
    if (i < 0 || i >= m_Params.Num()) return MsnServerAddress();
    const FString& text = m_Params(i);
    // The text splits at the colon: "host:80" has it at 4, so Left(4) is the host and Mid(5) the
    // port.
    const INT colon = text.InStr(u":");
    if (colon < 0) return MsnServerAddress(FString(), appAtoi(*text));
    return MsnServerAddress(text.Left(colon), appAtoi(*text.Mid(colon + 1)));
}

FString MsnCommand::ToString() const
{
    FString line = m_Command;
    if (m_TransactionId != -1) line += FString::Printf(u" %d", m_TransactionId);
    for (INT i = 0; i < m_Params.Num(); ++i) line += FString(u" ") + m_Params(i);
    return line;
}

INT MsnCommand::GetLength() const
{
    // "ADD" with id 5, "a" and "bc" counts 3 + 2 + 3 = 8, though ToString gives 10 characters.
    INT length = m_Command.Len();
    for (INT i = 0; i < m_Params.Num(); ++i) length += m_Params(i).Len() + 1;
    return length;
}
