#include "MsnReceivedCommand.h"

#include "AppString.h"

namespace {

const TCHAR* const NoIdCommands[] = {u"MSG", u"NLN", u"FLN", u"BYE", u"OUT", u"BPR", u"LSG", u"LST", u"RNG", u"JOI"};

const TCHAR* const ErrorCodes[] = {
    u"201", u"205", u"206", u"207", u"208", u"209", u"210", u"211", u"212", u"215", u"216", u"217", u"218", u"219",
    u"220", u"221", u"222", u"223", u"224", u"225", u"227", u"228", u"229", u"230", u"280", u"281", u"282", u"300",
    u"301", u"500", u"501", u"502", u"503", u"510", u"520", u"540", u"600", u"601", u"602", u"603", u"604", u"605",
    u"606", u"707", u"710", u"711", u"712", u"713", u"714", u"715", u"716", u"717", u"718", u"720", u"723", u"724",
    u"725", u"729", u"730", u"731", u"732", u"733", u"800", u"910", u"911", u"912", u"913", u"914", u"915", u"917",
    u"918", u"919", u"920", u"921", u"922", u"923", u"924", u"925", u"926", u"927"};
static_assert(ARRAY_COUNT(ErrorCodes) == 80, "the protocol knows eighty error codes");

template <size_t N>
bool InTable(const TCHAR* const (&table)[N], const FString& command)
{
    for (const TCHAR* entry : table)
        if (command == FString(entry)) return true;
    return false;
}

} // namespace

bool MsnReceivedCommand::IsNoIdCommand(const FString& command) { return InTable(NoIdCommands, command); }

bool MsnReceivedCommand::IsErrorCode(const FString& command) { return InTable(ErrorCodes, command); }

void MsnReceivedCommand::SplitParams(const FString& text)
{
    const INT end = text.InStr(u"\r\n");
    const FString rest = end >= 0 ? text.Left(end) : text;
    INT start = 0;
    for (INT i = 0; i < rest.Len(); ++i)
        if (rest[i] == u' ') {
            AddParam(rest.Mid(start, i - start));
            start = i + 1;
        }
    if (start < rest.Len()) AddParam(rest.Mid(start));
}

bool MsnReceivedCommand::Parse(const FString& line)
{
    // The result depends on the line alone, whatever the record held before.
    m_Command = FString();
    m_TransactionId = -1;
    m_Params.Empty();
    m_NoId = 0;
    m_Error = 0;
    m_ErrorTransactionId = -1;
    if (line.Len() == 0) {
        m_NoId = 1;
        return false;
    }
    if (line.Len() <= 3) {
        m_Command = line;
        m_NoId = 1;
        return true;
    }
    m_Command = line.Left(3);
    const FString rest = line.Mid(4);
    if (IsNoIdCommand(m_Command)) {
        SplitParams(rest);
        m_NoId = 1;
    } else if (IsErrorCode(m_Command)) {
        m_Error = 1;
        const FString digits = rest.Left(rest.InStr(u" ") >= 0 ? rest.InStr(u" ") : rest.Len());
        if (digits.Len() > 0 && digits[0] >= u'0' && digits[0] <= u'9') m_ErrorTransactionId = appAtoi(*digits);
    } else {
        const INT blank = rest.InStr(u" ");
        if (blank < 0) {
            m_TransactionId = appAtoi(*rest);
        } else {
            m_TransactionId = appAtoi(*rest.Left(blank));
            SplitParams(rest.Mid(blank + 1));
        }
        m_NoId = 0;
    }
    return true;
}
