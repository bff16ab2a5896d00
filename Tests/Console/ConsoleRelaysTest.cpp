// The console's relays to the native windows and the client game data, the saved mark flag,
// the system lines that a script text makes, the input-method mode, the text checks against the
// interface font, and the work records of the packet operations.
#include "ConsoleScriptedTest.h"

#include "AcquireSkillInfo.h"
#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "HennaChangeInfo.h"
#include "Imm.h"
#include "ImeSettings.h"
#include "KModuleState.h"
#include "KtDataManager.h"
#include "KtEventMatchData.h"
#include "KtGMData.h"
#include "KtItemInfo.h"
#include "Memory.h"
#include "SkillTrainInfo.h"
#include "UCanvas.h"
#include "User.h"

#include <cstring>

namespace {

// GQxGameData is global and outlives a test, so strings that one test builds into it must not be
// found by the next. The teardown that empties it is all this fixture adds to its base.
class ConsoleRelaysTest : public ConsoleScriptedTest {
protected:
    void TearDown() override {
        GQxGameData->Empty();
        ConsoleScriptedTest::TearDown();
    }
};

// The expected line carries the colour as eight hex digits: 0xFF112233 comes back as FF112233,
// with its top byte intact.
TEST_F(ConsoleRelaysTest, AScriptTextBecomesASystemChatLineInItsColour) {
    Listen({540});
    Console->AddSystemMessageString(u"The tide turns.", 0xFF112233);
    EXPECT_EQ(ChatWindowLines(), std::vector<std::string>{"The tide turns.|FF112233|5|5"});
    // A null or empty text shows nothing.
    Console->AddSystemMessageString(nullptr, 0xFF112233);
    Console->AddSystemMessageString(u"", 0xFF112233);
    // Reading the lines does not clear them. The one counted here is the line of the first call,
    // so neither the null nor the empty text added another.
    EXPECT_EQ(ChatWindowLines().size(), 1u);
}

TEST_F(ConsoleRelaysTest, TheMarkFlagIsKeptAndPutBackOnce) {
    GIsQxMark = 1;
    // Nothing kept: the restore leaves the flag alone.
    Console->RestorePrevQxMark();
    EXPECT_EQ(GIsQxMark, 1);
    // Keeping a value also clears the live flag: GIsQxMark was 1 and reads 0 afterwards, although
    // 1 was the value handed over.
    Console->SetPrevQxMark(1);
    EXPECT_EQ(GIsQxMark, 0);
    // The 3 written in between shows that the restore puts back the kept 1, whatever the flag
    // holds by then. The restore also forgets the kept value, so the second one finds nothing and
    // the 4 stays.
    GIsQxMark = 3;
    Console->RestorePrevQxMark();
    EXPECT_EQ(GIsQxMark, 1);
    GIsQxMark = 4;
    Console->RestorePrevQxMark();
    EXPECT_EQ(GIsQxMark, 4);
}

TEST_F(ConsoleRelaysTest, TheManorListIsReplacedWithTheNamesOfItsIDs) {
    // String 1049 names ID 1 and string 1053 names ID 3. ID 5 gets no string and must still be
    // listed, with an empty name.
    FGameDataBuilder(*GQxGameData).SystemString(1049, u"Glimmerford").SystemString(1053, u"Saltmere");
    KtDataManager* store = Console->GetDataManager();
    store->AddManorInfo(9, u"Old");
    QxParamStack stack;
    // The count 3 is followed by the pairs (1, 77), (3, 78) and (5, 79). The first value of a pair
    // is the ID; the second has to be read past, or 77 would turn up as the next ID.
    for (INT v : {3, 1, 77, 3, 78, 5, 79}) stack.PushBack(v);
    Console->OnSendManorList(stack);
    ASSERT_EQ(store->GetManorCount(), 3);
    EXPECT_EQ(store->GetManorID(0), 1);
    EXPECT_TRUE(store->GetManorName(0).Equals(u"Glimmerford"));
    EXPECT_EQ(store->GetManorID(1), 3);
    EXPECT_TRUE(store->GetManorName(1).Equals(u"Saltmere"));
    EXPECT_EQ(store->GetManorID(2), 5);
    EXPECT_TRUE(store->GetManorName(2).IsEmpty());
    EXPECT_EQ(stack.GetUnderflowCount(), 0);
}

TEST_F(ConsoleRelaysTest, AManorCountBeyondTheStackStopsAtTheLastWholePair) {
    Log->ExpectLine(u"OnSendManorList: the packet ends after 1 of the 1000000 entries it announces");
    KtDataManager* store = Console->GetDataManager();
    QxParamStack stack;
    // After the count come 4, 0 and 6: one whole pair and half of another. The relay must stop
    // before the lone 6, so the store ends with one manor and no read runs past the end.
    for (INT v : {1000000, 4, 0, 6}) stack.PushBack(v);
    Console->OnSendManorList(stack);
    EXPECT_EQ(store->GetManorCount(), 1);
    EXPECT_EQ(store->GetManorID(0), 4);
    EXPECT_EQ(stack.GetUnderflowCount(), 0);
    // One line stands for the whole packet; a line for each missing entry would flood the log.
    EXPECT_EQ(Log->Count(u"OnSendManorList: the packet ends after 1"), 1);
    // A negative count empties the list and reads nothing more.
    QxParamStack negative;
    for (INT v : {-2, 4, 0}) negative.PushBack(v);
    Console->OnSendManorList(negative);
    EXPECT_EQ(store->GetManorCount(), 0);
    EXPECT_EQ(negative.GetReadPos(), 1);
}

TEST_F(ConsoleRelaysTest, StacksThatAreOnlyTakenAreReadAndLeftAlone) {
    QxParamStack stack;
    for (INT v : {1, 2, 3, 4}) stack.PushBack(v);
    // This moves the read position from 0 to 3 but removes nothing, so all four values are still
    // counted after IgnoreParamStack, which does not move the position at all.
    Console->ReadThreeValues(stack);
    EXPECT_EQ(stack.GetReadPos(), 3);
    Console->IgnoreParamStack(stack);
    EXPECT_EQ(stack.Num(), 4);
    EXPECT_EQ(stack.GetReadPos(), 3);
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(ConsoleRelaysTest, TheObservedCharacterGoesToTheGMData) {
    User watched;
    watched.Name = u"Tamsin";
    watched.Level = 31;
    Console->GMViewCharacterInfo(watched);
    KtGMData* gm = Console->GetDataManager()->GetGMData();
    ASSERT_NE(gm, nullptr);
    User seen;
    // A second User is filled here, so the comparison is with what the GM data kept and not with
    // the object passed in.
    gm->GetObservingUser(seen);
    EXPECT_TRUE(seen.Name.Equals(u"Tamsin"));
    EXPECT_EQ(seen.Level, 31);
}

TEST_F(ConsoleRelaysTest, EventMatchTeamsArriveWithTheServersTeamNumbers) {
    KtEventMatchData* match = Console->GetDataManager()->GetEventMatchData();
    ASSERT_NE(match, nullptr);
    match->SetMatchID(12);
    struct Case {
        BYTE Team;
        INT Index;
    } cases[] = {{1, 0}, {2, 1}, {0, 0}, {7, 0}};
    // Server team 1 becomes index 0 and team 2 becomes index 1. The other numbers tried, 0 and 7,
    // fall back to index 0 and so cannot point past the teams.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Team);
        Console->OnEventMatchTeamInfoStart(12, c.Team, 1);
        EXPECT_EQ(match->GetUpdatingTeamID(), c.Index);
        Console->OnEventMatchTeamInfo(0, 501, u"Corin", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
        const FEventMatchUserData* member = match->GetUserData(c.Index, 0);
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->UserID, 501);
        // Ends the update that OnEventMatchTeamInfoStart opened, before the next row opens its
        // own.
        match->UpdateTeamInfoEnd();
    }
    Console->OnEventMatchSpellInfoStart(12, 501, 1);
    Console->OnEventMatchSpellInfo(0, 4100, 0, 2);
    EXPECT_EQ(match->GetUpdatingBuffUserID(), 0);
}

TEST_F(ConsoleRelaysTest, RelaysWithoutTheirTargetDoNothing) {
    // Without a native root window and a data store: no window, no crash, nothing kept.
    Console->Finalize();
    User someone;
    QxParamStack stack;
    for (INT v : {1, 4, 0}) stack.PushBack(v);
    Console->OnSendManorList(stack);
    Console->GMViewCharacterInfo(someone);
    Console->OnEventMatchTeamInfoStart(1, 1, 1);
    Console->OnEventMatchSpellInfo(1, 2, 3, 4);
    Console->ShowMainWndDefault();
    Console->ShowMinimapWnd();
    Console->SetJoypadRadar(1, 2, 3, 4);
    Console->AddSystemMessageString(u"nobody hears", 0xFFFFFFFF);
    EXPECT_EQ(Console->GetPawnViewerWnd(), nullptr);
    EXPECT_EQ(Console->GetNpcViewerWnd(), nullptr);
    EXPECT_EQ(Console->GetMSViewerWnd(), nullptr);
    // The data store is looked for before the stack is read: without one, even the count stays
    // unread.
    EXPECT_EQ(stack.GetReadPos(), 0);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ConsoleRelaysTest, TheRootWindowRelaysReachItsWindowsAndEvents) {
    Listen({1780});
    // The arguments are two corners, not a corner and a size: the width is 110 - 10 = 100 and the
    // height 70 - 20 = 50.
    Console->SetJoypadRadar(10, 20, 110, 70);
    KtConsole* root = Console->GetConsoleWnd();
    EXPECT_EQ(root->GetJoypadRadarX(), 10);
    EXPECT_EQ(root->GetJoypadRadarY(), 20);
    EXPECT_FLOAT_EQ(root->GetJoypadRadarWidth(), 100.f);
    EXPECT_FLOAT_EQ(root->GetJoypadRadarHeight(), 50.f);
    Console->ShowMinimapWnd();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"OnEvent(1780, \"SSQStatus=0\")"});
    void* block = appMalloc(16);
    Console->appFree(block);  // freed by the engine allocator; a leak or a double free would show
}

TEST_F(ConsoleRelaysTest, TheInputMethodModeFollowsTheLayoutAndTheContext) {
    // The low word of Layout is the language. Japanese (0x0411) gives 2 when open and 1 when
    // closed. Korean (0x0412) is open in both rows, and the conversion mode decides: native 0,
    // alphanumeric 1. For Chinese (0x0404, 0x0804) the rows also vary the high word, the file and
    // GLanguageType. The last row, a layout no rule fits, gives -1.
    struct Case {
        UPTRINT Layout;
        const char* File;
        INT LanguageType;
        BOOL Open;
        DWORD Conversion;
        INT Mode;
    } cases[] = {
        {0x04090409, "", 0, FALSE, 0, 1},
        {0x04110411, "JPIME.IME", 0, TRUE, 0, 2},
        {0x04110411, "JPIME.IME", 0, FALSE, 0, 1},
        {0x04120412, "KRIME.IME", 0, TRUE, IME_CMODE_NATIVE, 0},
        {0x04120412, "KRIME.IME", 0, TRUE, IME_CMODE_ALPHANUMERIC, 1},
        {0x041E041E, "", 0, FALSE, 0, 13},
        {0xE0020404, "CHIME.IME", 0, TRUE, 0, 4},
        {0xE0010404, "CHIME.IME", 3, TRUE, 0, 6},
        {0xE0010804, "CHIME.IME", 4, TRUE, 0, 9},
        {0xE0200404, "cintlgnt.ime", 4, TRUE, 0, 4},
        {0xE0200804, "CHIME.IME", 4, TRUE, 0, 12},
        // A Chinese layout that no rule names gives 1, open or closed.
        {0xE0990404, "CHIME.IME", 0, TRUE, 0, 1},
        {0xE0020404, "CHIME.IME", 0, FALSE, 0, 1},
        {0x04070407, "", 0, TRUE, 0, -1},
    };
    FImeSettings& ime = Win32ImeSettings();
    const INT before = ime.OutstandingContexts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mode);
        ime.Layout = (HKL)c.Layout;
        ime.Layouts[c.Layout] = FImeLayout{c.File, FALSE};
        GLanguageType = c.LanguageType;
        HIMC context = ImmGetContext(KModule().GameWindow);
        ImmSetOpenStatus(context, c.Open);
        ImmSetConversionStatus(context, c.Conversion, 0);
        // The test gives its own context back before the call under test, so a count that differs
        // from before can come only from GetIMEMode.
        ImmReleaseContext(KModule().GameWindow, context);
        EXPECT_EQ(KConsoleWnd::GetIMEMode(), c.Mode);
        EXPECT_EQ(ime.OutstandingContexts, before);  // the context is given back
    }
    // The language type is a global, so it is put back for the tests that follow.
    GLanguageType = 0;
}

TEST_F(ConsoleRelaysTest, TextChecksFollowTheInterfaceFontsGlyphs) {
    UTestGlyphFont::Glyphs().clear();
    FQxGlyphEx glyph;
    glyph.Width = 8;
    glyph.Height = 12;
    // Only a, b, & and c get a glyph. The d, the x and the tab used below therefore count as
    // invalid.
    for (const TCHAR* c = u"ab&c"; *c; ++c) UTestGlyphFont::Glyphs()[*c] = glyph;
    World->Canvas->SetFont(0, ConstructObject<UTestGlyphFont>());
    KModule().Canvas = World->Canvas;
    // Null and empty text are answered differently by the two checks: they count as invalid here,
    // yet as free of ampersands below.
    EXPECT_TRUE(KConsoleWnd::HasInvalidCharacter(nullptr));
    EXPECT_TRUE(KConsoleWnd::HasInvalidCharacter(u""));
    EXPECT_FALSE(KConsoleWnd::HasInvalidCharacter(u"abc"));
    EXPECT_TRUE(KConsoleWnd::HasInvalidCharacter(u"abd"));
    EXPECT_TRUE(KConsoleWnd::IsAmpersandFree(nullptr));
    EXPECT_TRUE(KConsoleWnd::IsAmpersandFree(u""));
    EXPECT_FALSE(KConsoleWnd::IsAmpersandFree(u"a&b"));
    // Line breaks stay although the font has no glyph for them.
    TCHAR text[] = u"a\r\nxb\tc&";
    // The text is edited in place, which is why it is a writable array. The x and the tab drop out
    // and the rest closes up.
    KConsoleWnd::RemoveInvalidCharacters(text);
    EXPECT_TRUE(FString(text).Equals(u"a\r\nbc&"));
    World->Canvas->SetFont(0, nullptr);
    UTestGlyphFont::Glyphs().clear();
}

TEST_F(ConsoleRelaysTest, WorkRecordsStartAndResetToTheirValues) {
    AcquireSkillInfo acquire;
    // The start values are not all zero: positions 1, 2, 3, 7 and 10 hold -1. A Reset that merely
    // zeroed the record would fail on those.
    const INT acquireStart[] = {0, -1, -1, -1, 0, 0, 0, -1, 0, 0, -1};
    for (INT i = 0; i < AcquireSkillInfo::ValueCount; ++i) EXPECT_EQ(acquire.Values[i], acquireStart[i]) << i;
    appStrcpy(acquire.Text1, u"Ember Lance");
    appStrcpy(acquire.Description, u"Burns.");
    for (INT& v : acquire.Values) v = 42;
    acquire.Reset();
    EXPECT_EQ(acquire.Text1[0], 0);
    EXPECT_EQ(acquire.Description[0], 0);
    for (INT i = 0; i < AcquireSkillInfo::ValueCount; ++i) EXPECT_EQ(acquire.Values[i], acquireStart[i]) << i;

    HennaChangeInfo henna;
    appStrcpy(henna.Text2, u"Dye of Might");
    for (INT& v : henna.Values) v = 9;
    henna.Reset();
    EXPECT_EQ(henna.Text2[0], 0);
    for (INT v : henna.Values) EXPECT_EQ(v, 0);

    // The training record owns its item records and deletes those that are set.
    auto* train = new SkillTrainInfo();
    EXPECT_EQ(train->Type, 0);
    for (INT id : train->IDs) EXPECT_EQ(id, -1);
    for (INT v : train->Values) EXPECT_EQ(v, 0);
    EXPECT_EQ(train->LastID, -1);
    for (KtItemInfo* item : train->Items) EXPECT_EQ(item, nullptr);
    // One slot is set and the others stay null, so the destructor has to handle both. The item
    // belongs to the record from here on, and the test must not delete it as well.
    train->Items[1] = new KtItemInfo();
    train->Description = u"Needs a spellbook.";
    delete train;
}

}  // namespace
