// One received line of the messenger protocol, parsed: the command, the transaction id and
// the parameters of MsnCommand, and whether the line carried no id or was an error code.
#pragma once

#include "MsnCommand.h"

class KWINDOW_API MsnReceivedCommand : public MsnCommand {
public:
    // Fills the record from one line (with or without its line end); false only for an empty
    // line. The fourth character of a line is skipped whatever it holds.
    bool Parse(const FString& line);
    // Appends the parameters of a text: cut at its first CR LF, then split at every blank;
    // the piece after the last blank counts only when it is not empty.
    void SplitParams(const FString& text);

    // Membership of the commands that carry no transaction id ("MSG", "NLN", "FLN", "BYE",
    // "OUT", "BPR", "LSG", "LST", "RNG", "JOI") and of the numeric error codes, compared with
    // the engine's text equality.
    static bool IsNoIdCommand(const FString& command);
    static bool IsErrorCode(const FString& command);

    INT HasNoId() const { return m_NoId; }
    INT IsError() const { return m_Error; }
    // The transaction id an error line names after its code (the decimal value of the text
    // up to the next blank), -1 when it names none; the record's own id stays -1.
    INT GetErrorTransactionId() const { return m_ErrorTransactionId; }

private:
    INT m_NoId = 0;
    INT m_Error = 0;
    INT m_ErrorTransactionId = -1;
};
