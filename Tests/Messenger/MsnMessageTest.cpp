// The MIME payload of MSG: cutting into lines, parsing by content type, and the three
// payloads the client composes.
#include "KWindowTestEnv.h"
#include "MsnMessage.h"

namespace {

// Checks how an MSG payload is read and written by MsnMessage. Text to be read goes through
// SplitLines into an array of lines and from there into Parse, which fills the type, MIME version,
// headers, body and cookie that the tests query. The composing test goes the other way: it sets a
// type and a few fields, calls Build and compares the whole string. Line ends are part of the data
// throughout, so the expected header values end in a carriage return and line feed.
MsnMessage ParsePayload(const FString& payload)
{
    MsnMessage m;
    m.Parse(MsnMessage::SplitLines(payload));
    return m;
}

TEST(MsnMessageTest, SplitLinesKeepsEveryLineEndAndTheTextAfterTheLast) {
    struct Case {
        const TCHAR* Payload;
        // The expected pieces in order; joined together they give the payload back unchanged.
        std::vector<FString> Lines;
    };
    const Case cases[] = {
        {u"", {}},
        {u"A: 1\r\n\r\nbody", {u"A: 1\r\n", u"\r\n", u"body"}},
        {u"A: 1\r\n\r\n", {u"A: 1\r\n", u"\r\n"}},
        {u"\r\n\r\n", {u"\r\n", u"\r\n"}},
        // A lone line feed or carriage return does not end a line.
        {u"a\nb\rc\r\n", {u"a\nb\rc\r\n"}},
    };
    for (const Case& c : cases) {
        const TArray<FString> lines = MsnMessage::SplitLines(c.Payload);
        // Stops the test on a wrong count, because the loop below uses the same index for both
        // lists.
        ASSERT_EQ(lines.Num(), (INT)c.Lines.size()) << *FString(c.Payload).ToUtf8().c_str();
        for (INT i = 0; i < lines.Num(); ++i) EXPECT_TRUE(lines(i).Equals(c.Lines[(size_t)i])) << i;
    }
}

// Where headers are read depends on the type. Control, profile and text headers stand directly
// below Content-Type, while e-mail and invitation headers stand in a second block after the first
// blank line. The control case also shows that a line after TypingUser is not read: X is missing
// although it is well formed.
TEST(MsnMessageTest, ContentTypesSelectTheTypeAndTheHeaderLinesRead) {
    struct Case {
        const TCHAR* Payload;
        INT Type;
        const TCHAR* Header;  // a header expected (name), or null
        const TCHAR* Value;
        const TCHAR* Missing;  // a header that must not have been read, or null
    };
    const Case cases[] = {
        {u"MIME-Version: 1.0\r\nContent-Type: text/x-msmsgscontrol\r\nTypingUser: a@b.example\r\nX: 1\r\n\r\n",
         MSG_CONTROL, u"TypingUser", u"a@b.example\r\n", u"X"},
        {u"MIME-Version: 1.0\r\nContent-Type: text/x-msmsgsprofile; charset=UTF-8\r\nLoginTime: 1\r\nkv: 2\r\n\r\n",
         MSG_PROFILE, u"kv", u"2\r\n", nullptr},
        {u"MIME-Version: 1.0\r\nContent-Type: text/x-msmsgsemailnotification; charset=UTF-8\r\n\r\n"
         u"From: Sender\r\nFrom-Addr: sender@mail.example\r\n\r\n",
         MSG_EMAIL, u"From-Addr", u"sender@mail.example\r\n", nullptr},
        {u"MIME-Version: 1.0\r\nContent-Type: text/x-msmsgsinvite; charset=UTF-8\r\n\r\n"
         u"Application-Name: Files\r\nInvitation-Command: INVITE\r\nInvitation-Cookie: 4711\r\n\r\n",
         MSG_INVITE, u"Invitation-Command", u"INVITE\r\n", nullptr},
        {u"MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\nX-MMS-IM-Format: FN=Gulim; EF=; CO=0\r\n"
         u"\r\nhello",
         MSG_TEXT, u"X-MMS-IM-Format", u"FN=Gulim; EF=; CO=0\r\n", nullptr},
        {u"MIME-Version: 1.0\r\nContent-Type: application/x-other\r\nA: 1\r\n\r\n", MSG_OTHER, nullptr, nullptr,
         u"A"},
    };
    for (const Case& c : cases) {
        const MsnMessage m = ParsePayload(c.Payload);
        SCOPED_TRACE(FString(c.Payload).ToUtf8());
        EXPECT_EQ(m.GetType(), c.Type);
        // The version is read for unknown content types too, and it keeps its line end like any
        // header value.
        EXPECT_TRUE(m.GetMimeVersion().Equals(u"1.0\r\n"));
        if (c.Header) {
            EXPECT_TRUE(m.GetHeader(c.Header).Equals(c.Value)) << m.GetHeader(c.Header).ToUtf8();
        }
        // The MSG_OTHER row has only this check: for a type the parser does not know, the line "A:
        // 1" must leave no header behind.
        if (c.Missing) {
            EXPECT_FALSE(m.HasHeader(c.Missing));
        }
    }
}

// The body is everything after the blank line, joined again from its separate lines, with the last
// one having no line end to keep.
TEST(MsnMessageTest, ATextBodyKeepsItsLineBreaksAndTheFormatIsOnlyAHeader) {
    const MsnMessage m = ParsePayload(u"MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n"
                                      u"X-MMS-IM-Format: FN=Arial; EF=B; CO=255; CS=0; PF=22\r\n\r\n"
                                      u"안녕하세요\r\nsecond\r\nthird");
    EXPECT_EQ(m.GetType(), MSG_TEXT);
    EXPECT_TRUE(m.GetBody().Equals(u"안녕하세요\r\nsecond\r\nthird"));
    EXPECT_TRUE(m.GetFontName().Equals(u""));
    EXPECT_TRUE(m.GetEffect().Equals(u""));
    // The payload says CO=255, yet the colour stays 0: parsing stores the format line as a header
    // and does not spread it over the font, effect and colour fields, which serve composing.
    EXPECT_EQ(m.GetColor(), 0);
}

// The same value is held twice: the cookie field drops the line end so that it can be compared or
// sent back, while the header map keeps it.
TEST(MsnMessageTest, AnInvitationCookieIsTheHeaderValueWithoutItsLineEnd) {
    const MsnMessage m = ParsePayload(u"MIME-Version: 1.0\r\nContent-Type: text/x-msmsgsinvite; charset=UTF-8\r\n\r\n"
                                      u"Invitation-Command: INVITE\r\nInvitation-Cookie: 99127\r\n\r\n");
    EXPECT_TRUE(m.GetInvitationCookie().Equals(u"99127"));
    EXPECT_TRUE(m.GetHeader(u"Invitation-Cookie").Equals(u"99127\r\n"));
    // Only the exact name sets the cookie.
    const MsnMessage other = ParsePayload(u"MIME-Version: 1.0\r\nContent-Type: text/x-msmsgsinvite\r\n\r\n"
                                          u"invitation-cookie: 5\r\n");
    EXPECT_TRUE(other.GetInvitationCookie().Equals(u""));
}

// Parse takes nothing from fewer than three lines. The two-line payload here has a valid version
// and type and still leaves the record untouched, while a third line of any content is enough for
// the type to be read.
TEST(MsnMessageTest, ShortOrDamagedPayloadsReadWhatTheyHold) {
    // Two lines: the record stays as constructed.
    MsnMessage twoLines = ParsePayload(u"MIME-Version: 1.0\r\nContent-Type: text/plain\r\n");
    EXPECT_EQ(twoLines.GetType(), MSG_OTHER);
    EXPECT_TRUE(twoLines.GetMimeVersion().Equals(u""));
    EXPECT_EQ(twoLines.GetHeaders().Num(), 0);

    // A first line without colon names no version; a text message without body has an empty one.
    MsnMessage noColon = ParsePayload(u"garbage\r\nContent-Type: text/plain\r\nno header here\r\n");
    EXPECT_EQ(noColon.GetType(), MSG_TEXT);
    EXPECT_TRUE(noColon.GetMimeVersion().Equals(u""));
    EXPECT_TRUE(noColon.GetBody().Equals(u""));
    // The third line has no colon, so it is passed over without ending the parse or storing
    // anything.
    EXPECT_EQ(noColon.GetHeaders().Num(), 0);

    // A header line with a colon but no blank is no header; a second header of a name replaces the first.
    MsnMessage m;
    EXPECT_FALSE(m.ParseHeader(u"Name:value\r\n"));
    EXPECT_TRUE(m.ParseHeader(u"Name: one\r\n"));
    EXPECT_TRUE(m.ParseHeader(u"Name: two\r\n"));
    EXPECT_TRUE(m.GetHeader(u"Name").Equals(u"two\r\n"));
    // ParseHeader succeeds on a name with an empty value, but HasHeader then reports it as absent,
    // so an empty header and an unknown one look alike to a caller.
    EXPECT_TRUE(m.ParseHeader(u"Empty: "));
    EXPECT_FALSE(m.HasHeader(u"Empty"));
    EXPECT_FALSE(m.HasHeader(u"Unknown"));
}

// Build picks the layout by type, and the body field changes its meaning with it: message text for
// MSG_TEXT, the typing user's account for MSG_CONTROL. An MSG_INVITE is composed as a cancellation
// and takes only the cookie.
TEST(MsnMessageTest, ComposedPayloadsByType) {
    MsnMessage text;
    text.SetType(MSG_TEXT);
    text.SetFontName(u"Gulim");
    text.SetEffect(u"B");
    // The colour is written in decimal, so this value appears as CO=16711680 in the format line.
    text.SetColor(16711680);
    // The percent signs must come out as they went in: the body is user text and may not be
    // treated as a format string.
    text.SetBody(u"%s %d 안녕");
    EXPECT_TRUE(text.Build().Equals(u"MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n"
                                    u"X-MMS-IM-Format: FN=Gulim; EF=B; CO=16711680; CS=0; PF=22\r\n\r\n%s %d 안녕"))
        << text.Build().ToUtf8();

    MsnMessage typing;
    typing.SetType(MSG_CONTROL);
    typing.SetBody(u"me@home.example");
    // TypingUser is a header, so the payload ends with the blank line and has no body after it.
    EXPECT_TRUE(typing.Build().Equals(
        u"MIME-Version: 1.0\r\nContent-Type: text/x-msmsgscontrol\r\nTypingUser: me@home.example\r\n\r\n"));

    MsnMessage cancel;
    cancel.SetType(MSG_INVITE);
    cancel.SetInvitationCookie(u"4711");
    EXPECT_TRUE(cancel.Build().Equals(u"MIME-Version: 1.0\r\nContent-Type: text/x-msmsgsinvite; charset=UTF-8\r\n\r\n"
                                      u"Invitation-Command: CANCEL\r\nInvitation-Cookie: 4711\r\n"
                                      u"Cancel-Code: REJECT\r\n\r\n"));

    // Every other type is composed as text.
    MsnMessage other;
    other.SetType(MSG_EMAIL);
    EXPECT_TRUE(other.Build().Equals(other.BuildText()));
    // BuildHeader ends after the Content-Type line without the blank line, which leaves room for
    // further headers such as X-MMS-IM-Format.
    EXPECT_TRUE(MsnMessage::BuildHeader(u"x/y").Equals(u"MIME-Version: 1.0\r\nContent-Type: x/y\r\n"));
}

} // namespace
