// One line of the messenger protocol as the sessions build it to send: a command (three
// upper-case letters, or a three-digit error code when received), a transaction id (-1 when
// the line carries none) and blank-separated parameters.
#pragma once

#include "FString.h"
#include "KWindowApi.h"
#include "MsnServerAddress.h"
#include "TArray.h"

class KWINDOW_API MsnCommand {
public:
    MsnCommand() = default;
    explicit MsnCommand(const FString& command) : m_Command(command) {}

    const FString& GetCommand() const { return m_Command; }
    void SetCommand(const FString& command) { m_Command = command; }
    INT GetTransactionId() const { return m_TransactionId; }
    void SetTransactionId(INT id) { m_TransactionId = id; }

    void AddParam(const FString& text) { m_Params.AddItem(text); }
    void AddParamInt(INT value);
    INT GetParamCount() const { return m_Params.Num(); }
    // Parameter i, or an empty text when there is none.
    FString GetParam(INT i) const;
    // The decimal value of parameter i's leading digits (0 without them), or -1 when there is
    // no parameter i.
    INT GetParamInt(INT i) const;
    // Parameter i read as host:port; the default address when there is no parameter i, an
    // empty host (and the whole parameter's value as port) when it holds no colon.
    MsnServerAddress GetServerAddress(INT i) const;

    // The line without its line end: the command, " id" unless the id is -1, then " param"
    // for each parameter. Nothing is escaped.
    FString ToString() const;
    // The command's length plus, per parameter, its length and one; the id is not counted.
    INT GetLength() const;

protected:
    FString m_Command;
    INT m_TransactionId = -1;
    TArray<FString> m_Params;
};
