// The payload of a MSG line: a small MIME document of header lines, an empty line and, for a
// text message, the text. The sessions parse what they receive into it and build what they
// send from it.
#pragma once

#include "FString.h"
#include "KWindowApi.h"
#include "TArray.h"
#include "TMap.h"

enum MsnMessageType : INT {
    MSG_PROFILE = 0,
    MSG_CONTROL = 1,
    MSG_TEXT = 2,
    MSG_INVITE = 3,
    MSG_EMAIL = 4,
    MSG_OTHER = 10,
};

class KWINDOW_API MsnMessage {
public:
    MsnMessage() = default;

    // Fills the record from the payload's lines, each with its own CR LF (a blank line is CR
    // LF alone). Fewer than three lines read nothing. The type comes from the second line; the
    // header lines read and, for text, the body (lines five to the last) follow from it.
    void Parse(const TArray<FString>& lines);
    // A line "name: value" (the value keeps its line end) is stored in the headers, a second
    // one of a name replacing the first; "Invitation-Cookie" also sets the cookie (without the
    // line end). False for a
    // line without ": ".
    bool ParseHeader(const FString& line);
    // Cuts a payload into the lines Parse takes: at each CR LF, every line keeping its CR LF;
    // text after the last CR LF, when there is any, is the last line.
    static TArray<FString> SplitLines(const FString& payload);

    FString GetHeader(const FString& name) const;
    // Whether the header has a value that is not empty.
    bool HasHeader(const FString& name) const;
    const TMap<FString, FString>& GetHeaders() const { return m_Headers; }

    // The payload to send by type: typing notice, invitation cancel, or text for any other.
    FString Build() const;
    static FString BuildHeader(const FString& contentType);
    FString BuildText() const;
    FString BuildTyping() const;
    FString BuildInviteCancel() const;

    INT GetType() const { return m_Type; }
    void SetType(INT type) { m_Type = type; }
    const FString& GetBody() const { return m_Body; }
    void SetBody(const FString& body) { m_Body = body; }
    const FString& GetMimeVersion() const { return m_MimeVersion; }
    const FString& GetInvitationCookie() const { return m_InvitationCookie; }
    void SetInvitationCookie(const FString& cookie) { m_InvitationCookie = cookie; }
    const FString& GetFontName() const { return m_FontName; }
    void SetFontName(const FString& name) { m_FontName = name; }
    const FString& GetEffect() const { return m_Effect; }
    void SetEffect(const FString& effect) { m_Effect = effect; }
    INT GetColor() const { return m_Color; }
    void SetColor(INT color) { m_Color = color; }

private:
    INT m_Type = MSG_OTHER;
    // A text message's text; the typing account of a typing notice to send.
    FString m_Body;
    FString m_MimeVersion;
    FString m_InvitationCookie;
    TMap<FString, FString> m_Headers;
    FString m_FontName;
    FString m_Effect;
    INT m_Color = 0;
};
