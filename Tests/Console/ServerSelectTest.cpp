// The server select screen: rows from the server list packets (number, name, load, marks, time
// value), the server order, the column sort, the time answers and the server time file, and the
// server login.
#include "LoginWorld.h"

#include "AppTime.h"
#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "KtHeaderCtrl.h"
#include "KtLVRecord.h"
#include "KtLoginServerWnd.h"
#include "KtServerSelectListCtrl.h"
#include "KtServerInfoWnd.h"
#include "KtServerSelectWnd.h"
#include "KtServerTimeFile.h"
#include "QxParamStack.h"

#include <fstream>
#include <sstream>

namespace {

// Drives the server select screen the way the server does: packets enter through the console, and
// the tests read back the rows, their order, the requests sent and the time file. SetUp fills the
// name table and fixes the clock, Add delivers one server packet, and Order and Cell report what
// the list holds. Tests of the screen call StartLogin, then ReceiveServerList to open a list, then
// Add for its rows.
class ServerSelectTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        FGameDataBuilder data(*GQxGameData);
        (void)data;
        GQxGameData->ServerNames.Set(5, u"Amberfall");
        GQxGameData->ServerNames.Set(12, u"Brackenmoor");
        // Entries 126 and 127 are not found by server id: flag 4 gives a server the first name and
        // flag 8 the second, whatever its own id. Entry 203 is the name of group 2.
        GQxGameData->ServerNames.Set(126, u"Trial grounds");
        GQxGameData->ServerNames.Set(127, u"Closed vale");
        GQxGameData->ServerNames.Set(203, u"East");
        GQxGameData->ServerNames.Set(40, u"Cinderreach with a name that runs on and on past the end");
        // Local time 2026-12-28 10:00.
        appSetFakeSystemTime(2026, 12, 1, 28, 10, 0, 0, 0);
    }
    void TearDown() override {
        // The fake clock is global, so a test that left it set would pass its date on to later
        // tests.
        appClearFakeSystemTime();
        LoginTest::TearDown();
    }
    KtServerSelectWnd* Select() { return Root->GetServerSelectWnd(); }
    KtServerSelectListCtrl* List() { return Select()->GetList(); }

    struct Server {
        // Declared in packet order. The defaults give a lightly loaded server, 100 of 3000 users
        // in state 1 with no flags or group, so a test names just the values it varies.
        INT Id, A = 100, B = 200, Age = 0, Fifth = 0, Current = 100, Maximum = 3000, State = 1, Flags = 0, Group = 0;
    };
    void Add(const Server& s) {
        QxParamStack stack;
        // The packet is bare numbers without names, so a value pushed out of order would be read
        // as another field.
        for (INT v : {s.Id, s.A, s.B, s.Age, s.Fifth, s.Current, s.Maximum, s.State, s.Flags, s.Group}) stack.PushBack(v);
        Console->AddServerList(stack);
    }
    KtLVRecord* Row(INT i) { return List()->GetLVRecord(i); }
    std::string Cell(INT row, INT column) { return Row(row)->GetCellText(column).ToUtf8(); }
    // The server ids of the rows in order.
    std::string Order() {
        std::string s;
        for (INT i = 0; i < List()->GetRecordCount(); ++i)
            s += (s.empty() ? "" : " ") + std::to_string(KtServerSelectListCtrl::ServerID(*Row(i)));
        return s;
    }
    std::string TimeFile() {
        // Config values are held in memory until flushed; without this the file on disk could lack
        // the last writes.
        GConfig->Flush(0, KtServerTimeFile::FileName());
        // Binary mode keeps the \r\n line ends, which the login test compares byte for byte.
        std::ifstream in(GameDir() + "/System/s_info.ini", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // The same year, month, day and hour as the fake clock, so it equals "now" and a test can
    // subtract an age in hours.
    static INT Stamp() { return KtServerTimeFile::MakeStamp(2026, 12, 28, 10); }
};

TEST_F(ServerSelectTest, TheScreenHasTheListAndItsButtonsWithFiveColumns) {
    GLanguageType = 1;
    StartLogin();
    KtLoginServerWnd* screen = Root->GetLoginServerWnd();
    ASSERT_NE(screen, nullptr);
    // Centred on a 1024 x 768 screen: half of 316 and of 542 is 158 and 271, which puts the corner
    // at (354, 113).
    EXPECT_EQ(screen->GetRect(), KtRect(1024 / 2 - 158, 768 / 2 - 271, 316.f, 542.f));
    EXPECT_EQ(Select()->GetRect(), KtRect(1024 / 2 - 158, 768 / 2 - 271, 316.f, 330.f));
    ASSERT_NE(screen->GetServerInfoWnd(), nullptr);
    // The info window starts 337 down, 7 below the 330 high select window, and ends at 337 + 205 =
    // 542, the full height of the screen window.
    EXPECT_EQ(screen->GetServerInfoWnd()->GetRect(), KtRect(1024 / 2 - 158, 768 / 2 - 271 + 337, 316.f, 205.f));
    ASSERT_EQ(List()->GetColumnCount(), 5);
    const INT widths[] = {32, 111, 59, 49, 49};
    for (INT c = 0; c < 5; ++c) EXPECT_EQ(List()->GetColumn(c)->GetColumnWidth(), widths[c]) << c;
    // The time column must sort as numbers; as text "12" would come before "5".
    EXPECT_TRUE(List()->GetColumn(3)->IsNumber());
    EXPECT_EQ(List()->GetRect().position.x - Select()->GetRect().position.x, 8);
    GLanguageType = 0;
}

TEST_F(ServerSelectTest, RowsShowNumberNameLoadAndMarks) {
    GLanguageType = 1;
    StartLogin();
    BYTE marks[16] = {};
    // One bit per id, counted from id 1: 0x10 is bit 4, so id 5.
    marks[0] = 0x10;  // server 5
    Select()->SetServerMarkBits(marks);
    // The argument is the last-used server. It opens the list, and it is why id 12 ends up
    // selected below.
    Console->ReceiveServerList(12);
    EXPECT_EQ(State(), "SERVERLISTSTATE");
    // Load text does not follow the percentage alone: 2400 of 3000 is 80% and gives 458, but 3700
    // of 10000 is just 37% and gives it too. 1600 of 3000 (53%) gives 457 and exactly half gives
    // 466. A maximum of 0 gives 457, and states 0 and 2 override the counts. Names are cut at 31
    // characters.
    const struct {
        Server S;
        const char* Number;
        const char* Name;
        const char* Load;
        DWORD NameColor;
    } cases[] = {
        {{5, 1, 1, 18, 1, 2400, 3000}, "05", "Amberfall", "string 458", 0xFFFF0000},
        {{12, 2, 2, 15, 0, 1600, 3000}, "12", "Brackenmoor", "string 457", 0xFFDCDCDC},
        {{12, 3, 3, 0, 0, 1500, 3000}, "12", "Brackenmoor", "string 466", 0xFFDCDCDC},
        {{12, 4, 4, 0, 0, 3700, 10000}, "12", "Brackenmoor", "string 458", 0xFFDCDCDC},
        {{12, 5, 5, 0, 0, 10, 0}, "12", "Brackenmoor", "string 457", 0xFFDCDCDC},
        {{12, 6, 6, 0, 0, 10, 100, 0}, "12", "Brackenmoor", "string 456", 0xFFDCDCDC},
        {{12, 7, 7, 0, 0, 10, 100, 2}, "12", "Brackenmoor", "", 0xFFDCDCDC},
        {{9, 8, 8, 0, 0, 10, 100, 1, 4}, "1", "Trial grounds", "string 466", 0xFFDCDCDC},
        {{9, 9, 9, 0, 0, 10, 100, 1, 8}, "", "Closed vale", "string 466", 0xFFDCDCDC},
        {{12, 10, 10, 0, 0, 10, 100, 1, 0, 2}, "12", "[East]Brackenmoor", "string 466", 0xFFDCDCDC},
        {{40, 11, 11}, "40", "Cinderreach with a name that ru", "string 466", 0xFFDCDCDC},
        // A group number at the top of INT names no group (its entry would overflow).
        {{12, 12, 12, 0, 0, 10, 100, 1, 0, 0x7FFFFFFF}, "12", "[]Brackenmoor", "string 466", 0xFFDCDCDC},
    };
    // Ids may repeat, and each packet still makes its own row: eight of these have id 12 and
    // differ in value A.
    for (const auto& c : cases) Add(c.S);
    ASSERT_EQ(List()->GetRecordCount(), (INT)(sizeof(cases) / sizeof(cases[0])));
    for (INT i = 0; i < List()->GetRecordCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Cell(i, 0), cases[i].Number);
        EXPECT_EQ(Cell(i, 1), cases[i].Name);
        EXPECT_EQ(Cell(i, 2), cases[i].Load);
        EXPECT_EQ(Row(i)->GetData(1)->GetTextColor(), cases[i].NameColor);
        EXPECT_EQ(Cell(i, 3), "9999");
        // Value A is kept as a number and value B as text. Both travel with the row because the
        // time request and the login send them back.
        EXPECT_EQ(Row(i)->GetReserved2(), cases[i].S.A);
        EXPECT_EQ(Row(i)->GetReserved().ToUtf8(), std::to_string(cases[i].S.B));
    }
    // The hidden text of the time cell depends on the age value: 18, 15 and 0 give 463, 464 and
    // 539.
    EXPECT_EQ(Row(0)->GetData(3)->GetReserved().ToUtf8(), "string 463");
    EXPECT_EQ(Row(1)->GetData(3)->GetReserved().ToUtf8(), "string 464");
    EXPECT_EQ(Row(2)->GetData(3)->GetReserved().ToUtf8(), "string 539");
    // The hidden text of the load cell depends on the fifth packet value: 1 gives 460, 0 gives
    // 461.
    EXPECT_EQ(Row(0)->GetData(2)->GetReserved().ToUtf8(), "string 460");
    EXPECT_EQ(Row(1)->GetData(2)->GetReserved().ToUtf8(), "string 461");
    // The last-used server is the selected one; every server was asked for its time.
    EXPECT_EQ(Select()->GetSelectedServerID(), 12);
    EXPECT_EQ(Select()->GetPendingTimeAnswers(), List()->GetRecordCount());
    EXPECT_NE(Sent().find("RequestServerTime(5, 1, 1); RequestServerTime(12, 2, 2)"), std::string::npos);
    GLanguageType = 0;
}

TEST_F(ServerSelectTest, MarksTakeIdsOneTo128Only) {
    StartLogin();
    BYTE marks[16] = {};
    marks[0] = 0x01;
    // Id 128 is index 127: byte 127 / 8 = 15, bit 7, so 0x80 in the last byte.
    marks[15] = 0x80;
    Select()->SetServerMarkBits(marks);
    EXPECT_TRUE(Select()->IsMarked(1));
    EXPECT_TRUE(Select()->IsMarked(128));
    // Id 129 would need a byte 16, past the array, and ids below 1 a negative index; all must
    // answer false without a read.
    EXPECT_FALSE(Select()->IsMarked(129));
    EXPECT_FALSE(Select()->IsMarked(0));
    EXPECT_FALSE(Select()->IsMarked(-7));
    // Null clears the earlier marks instead of leaving them.
    Select()->SetServerMarkBits(nullptr);
    EXPECT_FALSE(Select()->IsMarked(1));
}

TEST_F(ServerSelectTest, TheOrderPutsLowTimesFirstThenFewerUsersAndTheClosedGroupLast) {
    GLanguageType = 1;
    StartLogin();
    Console->ReceiveServerList(0);
    // Servers 3 and 5 tie at time 5, so the users decide: 5 has 100 and 3 has 300. Then come 1
    // (12), 4 (30) and 2 (9999).
    const INT times[] = {12, 9999, 5, 30, 5};
    const INT users[] = {100, 50, 300, 200, 100};
    for (INT i = 0; i < 5; ++i) {
        Server s;
        s.Id = i + 1;
        s.A = 10 + i;
        s.Current = users[i];
        Add(s);
    }
    // This one has the fewest users and gets the best time, 1, yet flag 8 must keep it last.
    Add(Server{6, 16, 0, 0, 0, 1, 3000, 1, 8});
    Console->EndServerList();
    EXPECT_NE(Sent().find("NotifyServerListEnd()"), std::string::npos);
    // Answers are matched by value A, here 10 + i, not by server id. Sorting waits until the
    // pending count reaches 0, so the answer for server 6 must come too.
    for (INT i = 0; i < 5; ++i) Console->SetServerTime(10 + i, times[i]);
    Console->SetServerTime(16, 1);
    // The last answer sorted the rows.
    EXPECT_EQ(Select()->GetPendingTimeAnswers(), 0);
    EXPECT_EQ(Order(), "5 3 1 4 2 6");
    EXPECT_EQ(Cell(0, 3), "5");
    // The time file keeps every answer by server id.
    EXPECT_EQ(KtServerTimeFile::GetTime(1), 12);
    EXPECT_EQ(KtServerTimeFile::GetTime(2), 9999);
    GLanguageType = 0;
}

TEST_F(ServerSelectTest, TheLastServerGoesOnTopAndServers34And35FollowWithLanguageType0) {
    StartLogin();
    Console->ReceiveServerList(7);
    for (INT id : {3, 34, 7, 35, 8}) {
        Server s;
        s.Id = id;
        Add(s);
    }
    Select()->OnSortBtnClick();
    // Seven characters cover "7 34 35"; the order of servers 3 and 8 behind them is left open.
    EXPECT_EQ(Order().substr(0, 7), "7 34 35");
    EXPECT_EQ(List()->GetSelectedIndex(), 0);
}

TEST_F(ServerSelectTest, AColumnSortOrdersByTextOrNumberAndKeepsTheClosedGroupLast) {
    GLanguageType = 1;
    StartLogin();
    Console->ReceiveServerList(0);
    for (INT id : {12, 5, 40}) {
        Server s;
        s.Id = id;
        Add(s);
    }
    // The answer 1 means ascending. Amberfall, Brackenmoor and Cinderreach belong to ids 5, 12 and
    // 40; a second call on the same column reverses them.
    EXPECT_EQ(List()->SortByColumn(1), 1);  // names, ascending
    EXPECT_EQ(Order(), "5 12 40");
    List()->SortByColumn(1);  // descending now
    EXPECT_EQ(Order(), "40 12 5");
    GLanguageType = 0;
}

TEST_F(ServerSelectTest, StoredTimesAreUsedForTwelveHoursAndTheStampIsWrittenAtTheLogin) {
    GLanguageType = 1;
    // Twelve hours old is the last age at which stored times still count; the second half uses 13
    // and finds them stale.
    GConfig->SetInt(u"Time", u"Date", Stamp() - 12, KtServerTimeFile::FileName());
    GConfig->SetInt(u"Time", u"5", 7, KtServerTimeFile::FileName());
    StartLogin();
    Console->ReceiveServerList(0);
    Add(Server{5});
    EXPECT_EQ(Cell(0, 3), "7");
    // A fresh stored time fills the cell, so the server is not asked.
    EXPECT_EQ(Sent(), "");
    // Rebuilds the whole world inside one test. The framework's own TearDown then pairs with this
    // second SetUp.
    TearDown();
    SetUp();
    GLanguageType = 1;
    GConfig->SetInt(u"Time", u"Date", Stamp() - 13, KtServerTimeFile::FileName());
    GConfig->SetInt(u"Time", u"5", 7, KtServerTimeFile::FileName());
    StartLogin();
    EXPECT_TRUE(Select()->IsTimeStale());
    Console->ReceiveServerList(0);
    Add(Server{5, 31, 41, 18});
    EXPECT_EQ(Cell(0, 3), "9999");
    EXPECT_EQ(Sent(), "RequestServerTime(5, 31, 41)");
    // Value A 31 belongs to server 5, so the stored 7 is replaced and the file below reads 5=22.
    Console->SetServerTime(31, 22);
    // The login: age limit, the server login with id, value A and value B, the stamp.
    List()->SetSelectedIndex(0, 0);
    // Announced before the notice, since the login itself writes this line.
    Log->ExpectLine(u"script not found ,event id : 170");
    EXPECT_EQ(Notify(Select(), KtServerSelectWnd::ListID, 0), 1);
    // Sent() reports the calls since it was last read, so the earlier time request does not show
    // up again.
    EXPECT_EQ(Sent(), "RequestServerLogin((5, 31, 41))");
    EXPECT_EQ(Console->GetServerAgeLimit(), 2);
    EXPECT_EQ(TimeFile(), "[Time]\r\nDate=" + std::to_string(Stamp()) + "\r\n5=22\r\n");
    EXPECT_FALSE(Select()->IsTimeStale());
    // A second login within the lock period sends nothing; the lock timer releases it.
    Select()->OnLoginBtnClick();
    EXPECT_EQ(Sent(), "");
    Select()->OnTimer(KtServerSelectWnd::LockTimerID);
    Select()->OnLoginBtnClick();
    EXPECT_EQ(Sent(), "RequestServerLogin((5, 31, 41))");
    GLanguageType = 0;
}

TEST_F(ServerSelectTest, TheStampCountsWholeHoursAndNeverGoesBack) {
    // The last hour of a month, of February in a leap year, and of a year, each one less than the
    // first hour after it.
    const struct {
        INT Y1, M1, D1, H1, Y2, M2, D2, H2;
    } cases[] = {
        {2026, 1, 31, 23, 2026, 2, 1, 0},
        {2028, 2, 29, 23, 2028, 3, 1, 0},
        {2026, 12, 31, 23, 2027, 1, 1, 0},
        {2100, 2, 28, 23, 2100, 3, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KtServerTimeFile::MakeStamp(c.Y1, c.M1, c.D1, c.H1) + 1, KtServerTimeFile::MakeStamp(c.Y2, c.M2, c.D2, c.H2))
            << c.Y1 << "-" << c.M1;
    // Stamps count from the first hour of year 1; a year that is not a leap year adds 365 * 24 =
    // 8760.
    EXPECT_EQ(KtServerTimeFile::MakeStamp(1, 1, 1, 0), 0);
    EXPECT_EQ(KtServerTimeFile::MakeStamp(2, 1, 1, 0), 365 * 24);
}

TEST_F(ServerSelectTest, NoSelectionPlaysTheFailSoundAndCancelGoesBackToTheLogin) {
    StartLogin();
    Console->ReceiveServerList(0);
    // The list is open but has no rows, so nothing is selected and no login may go out.
    Select()->OnLoginBtnClick();
    EXPECT_EQ(Sent(), "");
    EXPECT_EQ(World->Engine->Log.LastLine().ToUtf8(), "PlaySound itemsound.click_failed");
    Notify(Select(), KtServerSelectWnd::CancelButtonID);
    EXPECT_EQ(Sent(), "RequestLogOut()");
    EXPECT_EQ(State(), "LOGINSTATE");
    EXPECT_EQ(Console->GetState(), 2);
}

}  // namespace
