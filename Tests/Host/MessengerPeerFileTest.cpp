// The messenger peer file of a game folder and the scenario's peer and double-click steps: what
// is read, every refused line named with its file and line, and the texts the servers write.
#include "HostMessengerPeer.h"
#include "KWindowTestEnv.h"
#include "MessengerPeerFile.h"
#include "Scenario.h"

namespace {

// Adds nothing to KWindowTest and gives the tests below their own suite name.
class MessengerPeerFileTest : public KWindowTest {};

// One text takes the parser through its accepted forms: a byte order mark, a comment, a blank
// line, mixed line ends and a last line without a line end. The entries stand in the order they
// depend on: a contact needs its group above it, and a reply its contact.
TEST_F(MessengerPeerFileTest, ReadsTheAccountGroupsContactsAndReplies) {
    const std::string text = "\xEF\xBB\xBF# the list\r\n"
                             "group 3 \"Old Friends\"\n"
                             "account me@home.example \"Me Too\"\n"
                             "contact kim@mail.example \"Kim\" 3 NLN\n"
                             "\n"
                             "contact lee@mail.example \"Lee\" 3 FLN\n"
                             "reply KIM@mail.example \"hi\"\n"
                             "reply kim@mail.example \"bye now\"\n"
                             "program 6.10.0.1";
    FMessengerPeerFile file;
    std::string error;
    ASSERT_TRUE(FMessengerPeerFile::Parse(text, "p.peer", file, error)) << error;
    EXPECT_EQ(file.Account, "me@home.example");
    EXPECT_EQ(file.Nickname, "Me Too");
    EXPECT_EQ(file.Groups, (std::vector<std::pair<int, std::string>>{{3, "Old Friends"}}));
    ASSERT_EQ(file.Contacts.size(), 2u);
    EXPECT_EQ(file.Contacts[1].Account, "lee@mail.example");
    EXPECT_EQ(file.Contacts[1].Status, "FLN");
    EXPECT_EQ(file.Contacts[1].Group, 3);
    ASSERT_EQ(file.Replies.size(), 2u);
    EXPECT_EQ(file.Replies[0].Account, "kim@mail.example");  // the contact's own spelling
    EXPECT_EQ(file.Replies[1].Text, "bye now");
    ASSERT_TRUE(file.HasProgram);
    EXPECT_EQ(std::vector<unsigned>(file.ProgramVersion, file.ProgramVersion + 4), (std::vector<unsigned>{6, 10, 0, 1}));
}

TEST_F(MessengerPeerFileTest, ABadLineIsNamedWithItsFileAndLine) {
    const std::string account = "account me@home.example \"Me\"\n";
    const std::string group = "group 0 \"G\"\n";
    const struct {
        // Text is a std::string and not a pointer because the last case carries a zero byte. Its
        // explicit length of 12 keeps that byte and the closing quote and drops the line end;
        // without the length the text would stop at the zero and look like the unclosed text of
        // the case before.
        std::string Text, Error;
    } cases[] = {
        {"group 0 \"G\"\n", "p.peer:1: the file gives no account (account ACCOUNT \"NICKNAME\")"},
        {account + account, "p.peer:2: the account is given twice"},
        {"account nobody \"Me\"\n", "p.peer:1: \"nobody\" is no account (3 to 128 letters, digits, \".\", \"_\", \"-\", \"+\" or \"%\" with one \"@\" inside)"},
        {"account a@b@c \"Me\"\n", "p.peer:1: \"a@b@c\" is no account (3 to 128 letters, digits, \".\", \"_\", \"-\", \"+\" or \"%\" with one \"@\" inside)"},
        {"account me@home.example Me\n", "p.peer:1: expected: account ACCOUNT \"NICKNAME\""},
        {"account me@home.example \"\"\n", "p.peer:1: the nickname must be 1 to 128 bytes without a control character"},
        {"account me@home.example \"a\tb\"\n", "p.peer:1: the nickname must be 1 to 128 bytes without a control character"},
        {account + "group 1000 \"G\"\n", "p.peer:2: the group id must be a whole number from 0 to 999, not \"1000\""},
        {account + group + group, "p.peer:3: the group 0 is given twice"},
        {account + "contact kim@mail.example \"Kim\" 0 NLN\n", "p.peer:2: the contact's group \"0\" is no group given above it"},
        {account + group + "contact kim@mail.example \"Kim\" 0 online\n", "p.peer:3: the status \"online\" is none of NLN, BSY, IDL, BRB, AWY, PHN, LUN, FLN"},
        {account + group + "contact kim@mail.example \"Kim\" 0 NLN\ncontact KIM@mail.example \"K\" 0 NLN\n", "p.peer:4: the contact KIM@mail.example is given twice"},
        {account + group + "contact ME@home.example \"Me\" 0 NLN\n", "p.peer:3: the contact ME@home.example is the account"},
        {account + "reply kim@mail.example \"hi\"\n", "p.peer:2: the reply's account kim@mail.example is no contact given above it"},
        {account + group + "contact kim@mail.example \"Kim\" 0 NLN\nreply kim@mail.example \"" + std::string(401, 'x') + "\"\n", "p.peer:4: the reply must be 1 to 400 bytes without a control character"},
        {account + "hello\n", "p.peer:2: unknown entry \"hello\" (account, group, contact, reply or program)"},
        {account + "program 6.2.0\n", "p.peer:2: the program version is four numbers from 0 to 65535 joined by \".\", not \"6.2.0\""},
        {account + "program 6.2.0.65536\n", "p.peer:2: the program version is four numbers from 0 to 65535 joined by \".\", not \"6.2.0.65536\""},
        {account + "program 6.0x2.0.1\n", "p.peer:2: the program version is four numbers from 0 to 65535 joined by \".\", not \"6.0x2.0.1\""},
        {account + "program 6.-2.0.1\n", "p.peer:2: the program version is four numbers from 0 to 65535 joined by \".\", not \"6.-2.0.1\""},
        {account + "program 6.2.0.1.\n", "p.peer:2: the program version is four numbers from 0 to 65535 joined by \".\", not \"6.2.0.1.\""},
        {account + "program 1.2.3.4\nprogram 1.2.3.4\n", "p.peer:3: the program is given twice"},
        {account + "group 0 \"G\n", "p.peer:2: a text is not closed with \""},
        {account + std::string("group 0 \"G\0\"\n", 12), "p.peer:2: the line holds a zero byte"},
    };
    for (const auto& c : cases) {
        FMessengerPeerFile file;
        std::string error;
        EXPECT_FALSE(FMessengerPeerFile::Parse(c.Text, "p.peer", file, error)) << c.Text;
        EXPECT_EQ(error, c.Error) << c.Text;
        // Many cases begin with a valid account line, so an empty Account shows that what was read
        // before the fault is not handed out.
        EXPECT_TRUE(file.Account.empty() && file.Contacts.empty()) << c.Text;
    }
    // Bounded counts.
    std::string many = account + group;
    for (int i = 0; i <= 200; ++i) many += "contact c" + std::to_string(i) + "@mail.example \"C\" 0 NLN\n";
    FMessengerPeerFile file;
    std::string error;
    EXPECT_FALSE(FMessengerPeerFile::Parse(many, "p.peer", file, error));
    EXPECT_EQ(error, "p.peer:203: more than 200 contacts");
    // A file that cannot be read has no line to name, so the message gives the path alone.
    EXPECT_FALSE(FMessengerPeerFile::LoadFile("/nonexistent/x.peer", file, error));
    EXPECT_EQ(error, "/nonexistent/x.peer: the messenger peer file cannot be read");
}

TEST_F(MessengerPeerFileTest, TheServersWriteNamesEncodedAndMessagesWithTheirByteCount) {
    // The encoded name has to stay one word, since blanks separate the fields of the MSG line.
    EXPECT_EQ(FHostMessengerPeer::EncodeName("Bram Fletcher"), "Bram%20Fletcher");
    // The percent sign must be encoded as well, or a reader would take it for the start of an
    // escape: % becomes %25 and & becomes %26.
    EXPECT_EQ(FHostMessengerPeer::EncodeName("a%b&c"), "a%25b%26c");
    const FMessengerPeerContact kim{"kim@mail.example", "Kim Lee", "NLN", 0};
    const std::string payload = "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n"
                                "X-MMS-IM-Format: FN=Sans; EF=; CO=0; CS=0; PF=22\r\n\r\nhi there";
    // The count is taken in bytes over the header lines, the blank line and the text, not over the
    // MSG line itself. Here the headers with their blank line are 112 bytes and "hi there" is 8,
    // so the MSG line ends in 120. Nothing follows the text, so a reader must rely on the count to
    // find its end.
    EXPECT_EQ(FHostMessengerPeer::ContactMessage(kim, "hi there"),
              "MSG kim@mail.example Kim%20Lee " + std::to_string(payload.size()) + "\r\n" + payload);
}

TEST_F(MessengerPeerFileTest, PeerAndDoubleClickSteps) {
    FScenario s;
    std::string error;
    ASSERT_TRUE(FScenario::Parse("peer start \"Peers/Messenger.peer\"\npeer wait\nmouse doubleclick left 3 4\n", "t", s, error))
        << error;
    ASSERT_EQ(s.Steps.size(), 3u);
    EXPECT_EQ(s.Steps[0].Kind, EScenarioStep::Peer);
    EXPECT_EQ(s.Steps[0].Action, "start");
    EXPECT_EQ(s.Steps[0].Text, "Peers/Messenger.peer");
    EXPECT_EQ(s.Steps[1].Action, "wait");
    EXPECT_EQ(s.Steps[2].Action, "doubleclick");
    EXPECT_EQ(s.Steps[2].Button, "left");
    const std::string outside = "t:1: the messenger peer file is a path in the game folder (names of letters, digits, "
                                "\".\", \"-\" and \"_\" separated by \"/\"), not \"";
    // "../x.peer" consists of allowed characters and is still refused, so the check looks at whole
    // names between slashes and not at characters alone. A leading slash and the double slash in
    // "a//b" both leave an empty name. A path without quotes is a fault of form and gets the usage
    // message instead.
    const struct {
        std::string Line, Error;
    } cases[] = {
        {"peer start \"../x.peer\"", outside + "../x.peer\""},
        {"peer start \"/etc/x.peer\"", outside + "/etc/x.peer\""},
        {"peer start \"a//b\"", outside + "a//b\""},
        {"peer start \"a b\"", outside + "a b\""},
        {"peer start x.peer", "t:1: expected: peer start \"FILE\" or peer wait"},
        {"peer wait now", "t:1: expected: peer start \"FILE\" or peer wait"},
        {"peer", "t:1: expected: peer start \"FILE\" or peer wait"},
        {"mouse doubleclick middle 1 2", "t:1: the mouse button is left or right, not \"middle\""},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(FScenario::Parse(c.Line, "t", s, error)) << c.Line;
        EXPECT_EQ(error, c.Error) << c.Line;
    }
}

} // namespace
