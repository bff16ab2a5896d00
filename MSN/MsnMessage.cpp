#include "MsnMessage.h"

namespace {

// How the second payload line names each content type, in the order they are tested, and
// which header lines each reads.
enum EHeaderLines { HEADERS_ThirdLine, HEADERS_FromThirdOn, HEADERS_None };

struct FContentType {
    const TCHAR* Substring;
    INT Type;
    EHeaderLines Headers;
};

const FContentType ContentTypes[] = {
    {u"text/x-msmsgscontrol", MSG_CONTROL, HEADERS_ThirdLine},
    {u"text/x-msmsgsprofile", MSG_PROFILE, HEADERS_FromThirdOn},
    {u"text/x-msmsgsemailnotification", MSG_EMAIL, HEADERS_FromThirdOn},
    {u"text/x-msmsgsinvite", MSG_INVITE, HEADERS_FromThirdOn},
    {u"text/plain", MSG_TEXT, HEADERS_ThirdLine},
};

// Index of the first line of the body of a text message (the fifth line).
constexpr INT TextBodyLine = 4;

} // namespace

TArray<FString> MsnMessage::SplitLines(const FString& payload)
{
    TArray<FString> lines;
    INT start = 0;
    for (;;) {
        const INT end = payload.Mid(start).InStr(u"\r\n");
        if (end < 0) break;
        lines.AddItem(payload.Mid(start, end + 2));
        start += end + 2;
    }
    if (start < payload.Len()) lines.AddItem(payload.Mid(start));
    return lines;
}

void MsnMessage::Parse(const TArray<FString>& lines)
{
    guard(MsnMessage::Parse);
    if (lines.Num() < 3) return;
    // The version is what follows the first colon and its blank; a first line without a colon
    // names none.
    const INT colon = lines(0).InStr(u":");
    m_MimeVersion = colon >= 0 ? lines(0).Mid(colon + 2) : FString();

    const FContentType* found = nullptr;
    for (const FContentType& c : ContentTypes)
        if (lines(1).InStr(c.Substring) >= 0) {
            found = &c;
            break;
        }
    if (!found) {
        m_Type = MSG_OTHER;
        return;
    }
    m_Type = found->Type;
    if (found->Headers == HEADERS_ThirdLine) {
        ParseHeader(lines(2));
    } else {
        for (INT i = 2; i < lines.Num(); ++i) ParseHeader(lines(i));
    }
    if (m_Type == MSG_TEXT) {
        m_Body = FString();
        for (INT i = TextBodyLine; i < lines.Num(); ++i) m_Body += lines(i);
    }
    unguard;
}

bool MsnMessage::ParseHeader(const FString& line)
{
    const INT separator = line.InStr(u": ");
    if (separator < 0) return false;
    const FString name = line.Left(separator);
    const FString value = line.Mid(separator + 2);
    // The cookie is the value without its line end, so that the cancel that carries it back
    // stays one header line.
    if (name.Equals(u"Invitation-Cookie")) {
        const INT end = value.InStr(u"\r\n");
        m_InvitationCookie = end >= 0 ? value.Left(end) : value;
    }
    m_Headers.Set(name, value);
    return true;
}

FString MsnMessage::GetHeader(const FString& name) const
{
    const FString* value = m_Headers.Find(name);
    return value ? *value : FString();
}

bool MsnMessage::HasHeader(const FString& name) const
{
    const FString* value = m_Headers.Find(name);
    return value && value->Len() > 0;
}

FString MsnMessage::Build() const
{
    switch (m_Type) {
    case MSG_CONTROL: return BuildTyping();
    case MSG_INVITE: return BuildInviteCancel();
    default: return BuildText();
    }
}

FString MsnMessage::BuildHeader(const FString& contentType)
{
    return FString(u"MIME-Version: 1.0\r\nContent-Type: ") + contentType + u"\r\n";
}

FString MsnMessage::BuildText() const
{
    // Composed by concatenation: the body and the font fields are the user's texts and are
    // never read as a format.
    return FString(u"MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\nX-MMS-IM-Format: FN=") +
           m_FontName + u"; EF=" + m_Effect + FString::Printf(u"; CO=%d; CS=0; PF=22\r\n\r\n", m_Color) + m_Body;
}

FString MsnMessage::BuildTyping() const
{
    return BuildHeader(u"text/x-msmsgscontrol") + u"TypingUser: " + m_Body + u"\r\n\r\n";
}

FString MsnMessage::BuildInviteCancel() const
{
    return FString(u"MIME-Version: 1.0\r\nContent-Type: text/x-msmsgsinvite; charset=UTF-8\r\n\r\n"
                   u"Invitation-Command: CANCEL\r\nInvitation-Cookie: ") +
           m_InvitationCookie + u"\r\nCancel-Code: REJECT\r\n\r\n";
}
