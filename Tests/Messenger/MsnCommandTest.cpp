// Protocol lines: building them to send, parsing received ones, and server addresses.
#include "KWindowTestEnv.h"
#include "MsnCommand.h"
#include "MsnReceivedCommand.h"

#include <vector>

namespace {

// Builds lines through MsnCommand and parses them through MsnReceivedCommand, then checks the
// text, ids, parameters, flags and server addresses that come out. A received line goes to Parse
// first, and the getters then answer for the line parsed last. An id of -1 stands for no id
// throughout. The command and error code look-ups are static and need no parsed line.
class MsnCommandTest : public KWindowTest {};

TEST_F(MsnCommandTest, ASentLineIsTheCommandTheIdAndTheParameters) {
    MsnCommand ver(u"VER");
    ver.SetTransactionId(1);
    ver.AddParam(u"MSNP8");
    ver.AddParam(u"CVR0");
    EXPECT_EQ(ver.ToString(), FString(u"VER 1 MSNP8 CVR0"));
    // Each parameter counts with the blank before it: 3 for VER, 6 for " MSNP8", 5 for " CVR0".
    // The sent text has 16 characters, so the length is 2 short of it, the " 1" of the id.
    EXPECT_EQ(ver.GetLength(), 3 + 6 + 5);  // the id is not counted

    MsnCommand out(u"OUT");
    // With no id set, the line carries no number at all, not a -1.
    EXPECT_EQ(out.ToString(), FString(u"OUT"));
    EXPECT_EQ(out.GetLength(), 3);

    MsnCommand empty;
    EXPECT_EQ(empty.GetTransactionId(), -1);
    EXPECT_EQ(empty.GetLength(), 0);

    MsnCommand syn(u"SYN");
    syn.SetTransactionId(5);
    syn.AddParamInt(0);
    syn.AddParamInt(-12);
    syn.AddParam(u"a b");  // nothing is escaped here
    EXPECT_EQ(syn.ToString(), FString(u"SYN 5 0 -12 a b"));
}

TEST_F(MsnCommandTest, ParametersByIndex) {
    MsnCommand c(u"LST");
    c.AddParam(u"3,5");
    c.AddParam(u"abc");
    c.AddParam(u"42x");
    EXPECT_EQ(c.GetParamCount(), 3);
    // Reading a number stops at the first character that is not a digit: "3,5" gives 3 and "42x"
    // gives 42. Text without a leading number gives 0, while an index out of range gives -1.
    EXPECT_EQ(c.GetParamInt(0), 3);
    EXPECT_EQ(c.GetParamInt(1), 0);
    EXPECT_EQ(c.GetParamInt(2), 42);
    EXPECT_EQ(c.GetParamInt(3), -1);
    EXPECT_EQ(c.GetParamInt(-1), -1);
    EXPECT_EQ(c.GetParam(1), FString(u"abc"));
    EXPECT_EQ(c.GetParam(3), FString());
    EXPECT_EQ(c.GetParam(-1), FString());

    MsnCommand copy = c;
    c.AddParam(u"more");
    EXPECT_EQ(copy.GetParamCount(), 3);
    EXPECT_EQ(copy.ToString(), FString(u"LST 3,5 abc 42x"));
}

TEST_F(MsnCommandTest, ServerAddresses) {
    MsnReceivedCommand xfr;
    ASSERT_TRUE(xfr.Parse(u"XFR 3 NS 10.0.0.7:1863 0 10.0.0.1:1863\r\n"));
    MsnServerAddress a = xfr.GetServerAddress(1);
    EXPECT_TRUE(a.Host.Equals(u"10.0.0.7"));
    EXPECT_EQ(a.Port, 1863);
    // Parameter 2 is "0". Without a colon the whole text is taken as the port and the host stays
    // empty, as with "7000" below.
    MsnServerAddress noColon = xfr.GetServerAddress(2);
    EXPECT_TRUE(noColon.Host.Equals(u""));
    EXPECT_EQ(noColon.Port, 0);
    // An index past the last parameter gives the default dispatch server, not an empty address.
    MsnServerAddress missing = xfr.GetServerAddress(9);
    EXPECT_TRUE(missing.Host.Equals(u"dispatch.messenger.example"));
    EXPECT_EQ(missing.Port, 1863);

    MsnCommand port(u"XFR");
    port.AddParam(u"7000");
    EXPECT_EQ(port.GetServerAddress(0).Port, 7000);
    EXPECT_TRUE(port.GetServerAddress(0).Host.Equals(u""));
}

TEST_F(MsnCommandTest, ReceivedLines) {
    // The command is the first three characters, the next one is skipped, and the rest is split at
    // blanks. "USR abc" has Id 0 because a word in the id's place is used up as a number, leaving
    // no parameter. A bare "QRY" has nothing to read an id from, so it counts as a line without
    // one.
    const struct {
        const TCHAR* Line;
        const TCHAR* Command;
        INT Id;
        std::vector<FString> Params;
        // Not the same as Id being -1: the 911 rows have no Id and still expect 0 here.
        INT NoId;
        INT Error;
    } cases[] = {
        {u"QRY 12\r\n", u"QRY", 12, {}, 0, 0},
        {u"CHG 7 NLN 0\r\n", u"CHG", 7, {u"NLN", u"0"}, 0, 0},
        {u"OUT\r\n", u"OUT", -1, {u"\n"}, 1, 0},  // the end is cut only at a whole CR LF
        {u"OUT OTH\r\n", u"OUT", -1, {u"OTH"}, 1, 0},
        {u"911 5\r\n", u"911", -1, {}, 0, 1},
        {u"911\r\n", u"911", -1, {}, 0, 1},
        {u"200 4 x y\r\n", u"200", 4, {u"x", u"y"}, 0, 0},  // not an error code
        {u"LST a@b.test Nick 11 0,2\r\n", u"LST", -1, {u"a@b.test", u"Nick", u"11", u"0,2"}, 1, 0},
        {u"ADD 9 FL  x\r\n", u"ADD", 9, {u"FL", u"", u"x"}, 0, 0},  // two blanks: an empty parameter
        {u"MSG a b 12\r\n", u"MSG", -1, {u"a", u"b", u"12"}, 1, 0},
        {u"NLN BSY a@b.test  \r\n", u"NLN", -1, {u"BSY", u"a@b.test", u""}, 1, 0},
        {u"ILN 6 NLN a b", u"ILN", 6, {u"NLN", u"a", u"b"}, 0, 0},  // without its line end
        {u"\r\n", u"\r\n", -1, {}, 1, 0},
        {u"QRY", u"QRY", -1, {}, 1, 0},
        {u"CHLx0 123\r\n", u"CHL", 0, {u"123"}, 0, 0},  // the fourth character is skipped
        {u"msg a\r\n", u"msg", -1, {u"a"}, 1, 0},  // the engine's equality ignores case
        {u"XFR 2 SB 1.2.3.4:1863 CKI ab\r\nrest", u"XFR", 2, {u"SB", u"1.2.3.4:1863", u"CKI", u"ab"}, 0, 0},
        {u"USR abc\r\n", u"USR", 0, {}, 0, 0},
    };
    for (const auto& c : cases) {
        const std::string shown = FString(c.Line).ToUtf8();
        MsnReceivedCommand r;
        EXPECT_TRUE(r.Parse(c.Line)) << shown;
        EXPECT_TRUE(r.GetCommand().Equals(c.Command)) << shown;
        EXPECT_EQ(r.GetTransactionId(), c.Id) << shown;
        EXPECT_EQ(r.HasNoId(), c.NoId) << shown;
        EXPECT_EQ(r.IsError(), c.Error) << shown;
        // Stops the test on a mismatch, since the loop below indexes the expected parameters by
        // the received count.
        ASSERT_EQ(r.GetParamCount(), (INT)c.Params.size()) << shown;
        for (INT i = 0; i < r.GetParamCount(); ++i) EXPECT_TRUE(r.GetParam(i).Equals(c.Params[(size_t)i])) << shown << " #" << i;
    }
}

TEST_F(MsnCommandTest, AnEmptyLineIsRefusedAndAParseStartsAfresh) {
    MsnReceivedCommand r;
    ASSERT_TRUE(r.Parse(u"ADD 3 FL 12 a@b.test\r\n"));
    // The refused line still wipes the id 3 and the three parameters of the line before.
    EXPECT_FALSE(r.Parse(u""));
    EXPECT_EQ(r.HasNoId(), 1);
    EXPECT_EQ(r.GetParamCount(), 0);
    EXPECT_EQ(r.GetTransactionId(), -1);
    ASSERT_TRUE(r.Parse(u"911 3\r\n"));
    // The error flag set by 911 must not survive into the next line.
    ASSERT_TRUE(r.Parse(u"QRY 4\r\n"));
    EXPECT_EQ(r.IsError(), 0);
    EXPECT_EQ(r.GetTransactionId(), 4);
}

TEST_F(MsnCommandTest, TheTwoTables) {
    for (const TCHAR* c : {u"MSG", u"NLN", u"FLN", u"BYE", u"OUT", u"BPR", u"LSG", u"LST", u"RNG", u"JOI"})
        EXPECT_TRUE(MsnReceivedCommand::IsNoIdCommand(c)) << FString(c).ToUtf8();
    for (const TCHAR* c : {u"ILN", u"CHG", u"ADD", u"XFR", u"911", u""}) EXPECT_FALSE(MsnReceivedCommand::IsNoIdCommand(c));
    // The codes are a list, not a range: 201 is in it but 200 and 202 are not. "91" shows that the
    // start of a code does not match.
    for (const TCHAR* c : {u"201", u"230", u"280", u"282", u"300", u"540", u"606", u"707", u"733", u"800", u"910", u"927"})
        EXPECT_TRUE(MsnReceivedCommand::IsErrorCode(c)) << FString(c).ToUtf8();
    for (const TCHAR* c : {u"200", u"202", u"226", u"916", u"928", u"MSG", u"91"})
        EXPECT_FALSE(MsnReceivedCommand::IsErrorCode(c)) << FString(c).ToUtf8();
}

TEST_F(MsnCommandTest, SplitParamsAppends) {
    MsnReceivedCommand r;
    r.SplitParams(u"a b");
    // The leading blank yields the empty parameter at index 2, "c" follows at 3, and everything
    // from the CR LF on is dropped.
    r.SplitParams(u" c\r\nd e");
    ASSERT_EQ(r.GetParamCount(), 4);
    EXPECT_TRUE(r.GetParam(2).Equals(u""));
    EXPECT_TRUE(r.GetParam(3).Equals(u"c"));
}

} // namespace

TEST(MsnErrorLineTest, AnErrorLineNamesItsTransactionIdApart) {
    // Only an error line gives an id here, so "XFR 7 SB" yields -1. "911 x" yields -1 too, not the
    // 0 that a word gives as an ordinary id.
    const std::pair<const TCHAR*, INT> cases[] = {
        {u"911 5\r\n", 5}, {u"217 12 extra\r\n", 12}, {u"911\r\n", -1}, {u"911 x\r\n", -1}, {u"911", -1},
        {u"XFR 7 SB\r\n", -1},
    };
    for (const auto& [line, id] : cases) {
        MsnReceivedCommand r;
        r.Parse(line);
        EXPECT_EQ(r.GetErrorTransactionId(), id) << FString(line).ToUtf8();
        if (r.IsError()) {
            EXPECT_EQ(r.GetTransactionId(), -1);
        }
    }
}
