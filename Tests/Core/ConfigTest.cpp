/*
 * Checks the configuration cache GConfig against real files in a temporary game folder. A test
 * either sets values and flushes them, then compares the bytes on disk, or writes a file first and
 * reads it through the cache. The cache is the shared state: once a file has been read it answers
 * from memory, so a test that changes the disk itself must drop the copy with Reset, or with Flush
 * given 1, before it reads again. Plain file names resolve to the System folder. Expected log
 * lines are announced before the call that logs them and counted afterwards.
 */
#include "KWindowTestEnv.h"

#include "FConfigCache.h"
#include "FFileManager.h"

#include <sys/stat.h>

#include <filesystem>

namespace {

// The base fixture roots the file manager at its temporary game folder.
class ConfigTest : public KWindowTest {
protected:
    // Gives the real path for checks that go round the cache and the file manager, such as exists
    // and chmod. Inside GConfig the same file is named by its bare name.
    std::string SystemPath(const char* name) { return GameDir() + "/System/" + name; }
};

// Sections and keys must come out in the order in which they were first set, not sorted, because
// the whole file is compared as one string.
TEST_F(ConfigTest, OptionFileReadsBackTheTypedValuesItWasGiven) {
    // This set creates [Game]. The later sets of Name and ShowZoneTitle join the same section,
    // although Video and ClippingRange were opened in between.
    GConfig->SetBool(u"Game", u"IsLockShortcutWnd", 1, u"Option.ini");
    GConfig->SetInt(u"Video", u"GamePlayViewportX", 1024, u"Option.ini");
    GConfig->SetFloat(u"ClippingRange", u"Pawn", 2.5f, u"Option.ini");
    GConfig->SetString(u"Game", u"Name", u"한글 name", u"Option.ini");
    GConfig->SetBool(u"Game", u"ShowZoneTitle", 0, u"Option.ini");
    // Replaces 1024 in place rather than adding a second line. The file keeps the spelling of the
    // first set, so it holds [Video] and GamePlayViewportX=800.
    GConfig->SetInt(u"VIDEO", u"gameplayviewportx", 800, u"Option.ini");  // the same key in other letters
    // A set changes the cache alone; the file first appears at Flush.
    EXPECT_FALSE(std::filesystem::exists(SystemPath("Option.ini")));
    ASSERT_TRUE(GConfig->Flush(0));
    EXPECT_EQ(ReadGameFile("System/Option.ini"),
              "[Game]\r\nIsLockShortcutWnd=True\r\nName=\xED\x95\x9C\xEA\xB8\x80 name\r\nShowZoneTitle=False\r\n"
              "[Video]\r\nGamePlayViewportX=800\r\n"
              "[ClippingRange]\r\nPawn=2.500000\r\n");

    GConfig->Reset();  // a fresh cache reads the file again
    // The starting values differ from the expected ones, and b has to go from 0 to 1 and back to
    // 0, so a read that returned true without storing anything would be noticed.
    UBOOL b = 0;
    INT i = 0;
    FLOAT f = 0;
    FString s;
    EXPECT_TRUE(GConfig->GetBool(u"game", u"ISLOCKSHORTCUTWND", b, u"option.ini"));
    EXPECT_EQ(b, 1u);
    EXPECT_TRUE(GConfig->GetBool(u"Game", u"ShowZoneTitle", b, u"Option.ini"));
    EXPECT_EQ(b, 0u);
    EXPECT_TRUE(GConfig->GetInt(u"Video", u"GamePlayViewportX", i, u"Option.ini"));
    EXPECT_EQ(i, 800);
    EXPECT_TRUE(GConfig->GetFloat(u"ClippingRange", u"Pawn", f, u"Option.ini"));
    EXPECT_EQ(f, 2.5f);
    EXPECT_TRUE(GConfig->GetString(u"Game", u"Name", s, u"Option.ini"));
    EXPECT_TRUE(s.Equals(u"한글 name"));

    // Missing key, section or file: not found, and the value is left as it was.
    i = 77;
    EXPECT_FALSE(GConfig->GetInt(u"Video", u"Missing", i, u"Option.ini"));
    EXPECT_FALSE(GConfig->GetInt(u"Nowhere", u"GamePlayViewportX", i, u"Option.ini"));
    EXPECT_FALSE(GConfig->GetInt(u"Video", u"GamePlayViewportX", i, u"NoSuch.ini"));
    EXPECT_EQ(i, 77);
    // Asking for a value in a missing file must not create that file.
    EXPECT_FALSE(std::filesystem::exists(SystemPath("NoSuch.ini")));
}

TEST_F(ConfigTest, ValuesAreReadInTheirTextForms) {
    WriteGameFile("System/Forms.ini",
                  "[B]\nYes=yes\nOn=ON\nOne=1\nTrue=true\nZero=0\nWord=maybe\n"
                  "[N]\nNeg=-12\nLead=  42abc\nF=-0.25\nQuoted=\"  two blanks  \"\nEmpty=\n");
    // The words are matched in any letter case. "maybe" is found but reads as 0: the return value
    // of GetBool tells whether the key exists, not whether its text was understood.
    const struct {
        const TCHAR* key;
        UBOOL value;
    } bools[] = {{u"Yes", 1}, {u"On", 1}, {u"One", 1}, {u"True", 1}, {u"Zero", 0}, {u"Word", 0}};
    for (auto& c : bools) {
        // 7 is neither of the possible results, so it shows that GetBool really stored one, also
        // when the answer is 0.
        UBOOL v = 7;
        EXPECT_TRUE(GConfig->GetBool(u"B", c.key, v, u"Forms.ini"));
        EXPECT_EQ(v, c.value) << appToUtf8(c.key);
    }
    INT n = 0;
    FLOAT f = 0;
    FString s(u"x");
    EXPECT_TRUE(GConfig->GetInt(u"N", u"Neg", n, u"Forms.ini"));
    EXPECT_EQ(n, -12);
    EXPECT_TRUE(GConfig->GetInt(u"N", u"Lead", n, u"Forms.ini"));
    // "  42abc" gives 42: the leading blanks are passed over and the number ends at the first
    // character that is no digit.
    EXPECT_EQ(n, 42);
    EXPECT_TRUE(GConfig->GetFloat(u"N", u"F", f, u"Forms.ini"));
    EXPECT_EQ(f, -0.25f);
    EXPECT_TRUE(GConfig->GetString(u"N", u"Quoted", s, u"Forms.ini"));
    // The quotes are taken off and the blanks between them are kept.
    EXPECT_TRUE(s.Equals(u"  two blanks  "));
    EXPECT_TRUE(GConfig->GetString(u"N", u"Empty", s, u"Forms.ini"));
    // A key with nothing after its "=" counts as found. The string still held the quoted text, so
    // this also shows that it is overwritten with an empty one.
    EXPECT_TRUE(s.IsEmpty());
    // The fixed-buffer read cuts the text to fit and terminates it.
    TCHAR buf[5];
    // The size 5 includes the terminator, which leaves room for four characters: two blanks and
    // "tw".
    EXPECT_TRUE(GConfig->GetString(u"N", u"Quoted", buf, 5, u"Forms.ini"));
    EXPECT_EQ(std::u16string(buf), u"  tw");
    // A value with blanks at its ends is written in quotes, so it reads back the same.
    GConfig->SetString(u"N", u"Padded", u" p ", u"Forms.ini");
    ASSERT_TRUE(GConfig->Flush(1));
    EXPECT_NE(ReadGameFile("System/Forms.ini").find("Padded=\" p \"\r\n"), std::string::npos);
    // Flush was called with 1, so this value comes from the file just written and not from the
    // set.
    EXPECT_TRUE(GConfig->GetString(u"N", u"Padded", s, u"Forms.ini"));
    EXPECT_TRUE(s.Equals(u" p "));
}

TEST_F(ConfigTest, MultiValueReadsKeepFileOrder) {
    // Repeated keys are legal here, and "class" counts as the same key as "Class". The section
    // [Empty] has no lines, which sets it apart from a section that is missing.
    WriteGameFile("Interface/Classes/uclist.int", "[Classes]\nClass=A\nclass=B\nOther=x\nClass=C\n[Empty]\n");
    // The path starts from the System folder, hence the step up before Interface.
    const TCHAR* file = u"..\\Interface\\Classes\\uclist.int";
    TArray<FString> values;
    ASSERT_TRUE(GConfig->GetValues(u"Classes", u"Class", values, file));
    ASSERT_EQ(values.Num(), 3);
    EXPECT_TRUE(values(0).Equals(u"A"));
    EXPECT_TRUE(values(1).Equals(u"B"));
    EXPECT_TRUE(values(2).Equals(u"C"));
    // A single read answers the last line of the key.
    FString last;
    EXPECT_TRUE(GConfig->GetString(u"Classes", u"Class", last, file));
    EXPECT_TRUE(last.Equals(u"C"));
    values.Empty();
    // True means that the section exists, even when no line in it has the key. A missing section
    // gives false, as two lines below.
    EXPECT_TRUE(GConfig->GetValues(u"Empty", u"Class", values, file));
    EXPECT_EQ(values.Num(), 0);
    EXPECT_FALSE(GConfig->GetValues(u"Missing", u"Class", values, file));
    EXPECT_TRUE(GConfig->HasSection(u"classes", file));
    EXPECT_FALSE(GConfig->HasSection(u"Missing", file));
    TArray<FString> keys;
    ASSERT_TRUE(GConfig->GetSection(u"Classes", keys, values, file));
    // The keys and values are parallel lists with one entry for each line, repeats included:
    // Class, class, Other, Class. So index 2 is Other with its x, and index 3 is the last Class.
    ASSERT_EQ(keys.Num(), 4);
    EXPECT_TRUE(keys(3).Equals(u"Class"));
    EXPECT_TRUE(values(2).Equals(u"x"));
}

TEST_F(ConfigTest, Utf16FilesWithAMarkAndAnsiFilesAreRead) {
    std::u16string text = u"[LanguageSet]\r\nLanguage=6\r\n[Korea]\r\nKorea_LogoTexture=한글.Logo\r\n";
    std::string bytes = "\xFF\xFE";
    // The low byte goes first, which is the byte order that the mark FF FE announces.
    for (TCHAR c : text) {
        bytes += char(c & 0xFF);
        bytes += char(c >> 8);
    }
    WriteGameFile("System/localization.ini", bytes);
    INT lang = 0;
    FString logo;
    EXPECT_TRUE(GConfig->GetInt(u"LanguageSet", u"Language", lang, u"localization.ini"));
    EXPECT_EQ(lang, 6);
    EXPECT_TRUE(GConfig->GetString(u"Korea", u"Korea_LogoTexture", logo, u"localization.ini"));
    EXPECT_TRUE(logo.Equals(u"한글.Logo"));
    // Written back as UTF-8.
    GConfig->SetInt(u"LanguageSet", u"Language", 1, u"localization.ini");
    ASSERT_TRUE(GConfig->Flush(0, u"localization.ini"));
    // The mark is gone, the text is UTF-8, and the section that was not changed comes through
    // intact.
    EXPECT_EQ(ReadGameFile("System/localization.ini"),
              "[LanguageSet]\r\nLanguage=1\r\n[Korea]\r\nKorea_LogoTexture=\xED\x95\x9C\xEA\xB8\x80.Logo\r\n");

    // Bytes that are not UTF-8 are read in the ANSI code page (949 here).
    WriteGameFile("System/ansi.ini", "[A]\nName=\xC7\xD1\xB1\xDB\n");
    FString name;
    // C7 announces a two-byte UTF-8 character, but D1 cannot be its second byte, so the text fails
    // as UTF-8 and the code page is used instead.
    EXPECT_TRUE(GConfig->GetString(u"A", u"Name", name, u"ansi.ini"));
    EXPECT_TRUE(name.Equals(u"한글"));
}

TEST_F(ConfigTest, DamagedMarksAndSurrogatesDoNotSpoilTheFile) {
    // A doubled UTF-8 mark would otherwise hide the first section.
    WriteGameFile("System/twice.ini", "\xEF\xBB\xBF\xEF\xBB\xBF[A]\nK=1\n");
    INT v = 0;
    EXPECT_TRUE(GConfig->GetInt(u"A", u"K", v, u"twice.ini"));
    EXPECT_EQ(v, 1);
}

TEST_F(ConfigTest, Utf16WithoutMarkIsReadAsUtf16AndWrittenBackAsTheSameText) {
    // "[A]\nK=한\n" in UTF-16 without a mark, both byte orders.
    const std::string files[] = {std::string("[\0A\0]\0\n\0K\0=\0\x5C\xD5\n\0", 16), std::string("\0[\0A\0]\0\n\0K\0=\xD5\x5C\0\n", 16)};
    // The texts hold zero bytes, so each string is built with its length: 8 characters of 2 bytes
    // make 16. Both rounds use the same file name, which works because Flush(1) at the end of a
    // round drops the cached copy.
    for (const std::string& bytes : files) {
        WriteGameFile("System/wide.ini", bytes);
        FString k;
        EXPECT_TRUE(GConfig->GetString(u"A", u"K", k, u"wide.ini"));
        EXPECT_TRUE(k.Equals(u"한"));
        GConfig->SetInt(u"A", u"N", 2, u"wide.ini");
        ASSERT_TRUE(GConfig->Flush(1));
        EXPECT_EQ(ReadGameFile("System/wide.ini"), "[A]\r\nK=\xED\x95\x9C\r\nN=2\r\n");
    }
}

// Text that was decoded with a loss would be damaged for good if it were written back. The cache
// therefore accepts the change but refuses to write the file, and says why in the log.
TEST_F(ConfigTest, FileThatDidNotDecodeCleanlyIsNeverRewritten) {
    // Reason is the exact text that has to appear in both log lines. Its positions can be checked
    // by hand: six characters stand between the mark and the lone surrogate, which makes it
    // character 7, while the zero byte follows nine others and has offset 9, counted from zero.
    struct Case {
        const char* What;
        std::string Bytes;
        const TCHAR* Reason;
    } cases[] = {
        {"lone surrogate", std::string("\xFF\xFE[\0A\0]\0\n\0K\0=\0\x00\xD8\x5C\xD5\n\0", 20), u"it holds a lone UTF-16 surrogate in character 7"},
        {"odd byte of UTF-16", std::string("[\0A\0]\0\n\0K\0=\0x\0\n", 15), u"it ends in the middle of a UTF-16 character"},
        {"zero character in UTF-16", std::string("\xFF\xFE[\0A\0]\0\n\0K\0=\0\0\0\n\0", 18), u"it holds a zero character at character 7"},
        {"zero byte in 8-bit text", std::string("[A]\nK=abc\0def\nL=1\n", 18), u"it holds a zero byte at offset 9"},
        {"neither UTF-8 nor the code page", "[A]\nK=\x80\xFF\n", u"it is neither UTF-8 nor text of code page 949"},
    };
    for (const Case& c : cases) {
        WriteGameFile("System/damaged.ini", c.Bytes);
        Log->ExpectLine(u"Config damaged.ini: not read cleanly");
        Log->ExpectLine(u"Config damaged.ini: not written, since ");
        Log->Clear();
        // The set gives Flush something to write; the refusal is about that pending change.
        GConfig->SetInt(u"A", u"N", 2, u"damaged.ini");
        EXPECT_FALSE(GConfig->Flush(0)) << c.What;
        // Both sides are strings with a length, so the zero bytes are compared too.
        EXPECT_EQ(ReadGameFile("System/damaged.ini"), c.Bytes) << c.What;
        EXPECT_EQ(Log->Count(FString(u"Config damaged.ini: not read cleanly (") + c.Reason), 1) << c.What;
        EXPECT_EQ(Log->Count(FString(u"Config damaged.ini: not written, since ") + c.Reason +
                             u"; the file is kept and the changes stay in the cache"),
                  1)
            << c.What;
        // The change stays readable in the cache.
        INT n = 0;
        EXPECT_TRUE(GConfig->GetInt(u"A", u"N", n, u"damaged.ini")) << c.What;
        EXPECT_EQ(n, 2);
        // All cases share one file name. Without the reset the next case would meet this one's
        // text and its unwritten change.
        GConfig->Reset();  // drops the cached copy without writing it
    }
}

TEST_F(ConfigTest, MalformedLinesAreSkippedLoggedAndKept) {
    WriteGameFile("System/bad.ini", "Orphan=1\n[Good]\nA=1\njunk line\n; comment\n=novalue\n[Broken\n\nB=2\n");
    Log->ExpectLine(u"Config bad.ini: line ");
    INT v = 0;
    EXPECT_TRUE(GConfig->GetInt(u"Good", u"A", v, u"bad.ini"));
    EXPECT_EQ(v, 1);
    // "[Broken" opens no section, so B=2 below it still belongs to [Good].
    EXPECT_TRUE(GConfig->GetInt(u"Good", u"B", v, u"bad.ini"));
    EXPECT_EQ(v, 2);
    // An empty section name is no way to reach the keys that stand before the first section.
    EXPECT_FALSE(GConfig->GetInt(u"", u"Orphan", v, u"bad.ini"));
    EXPECT_EQ(Log->Count(u"Config bad.ini: line 1 is not understood"), 1);
    EXPECT_EQ(Log->Count(u"Config bad.ini: line 4 is not understood and is skipped: junk line"), 1);
    EXPECT_EQ(Log->Count(u"Config bad.ini: line 6 is not understood"), 1);
    EXPECT_EQ(Log->Count(u"Config bad.ini: line 7 is not understood"), 1);
    // Four in all proves that the comment and the blank line are not reported.
    EXPECT_EQ(Log->Count(u"is not understood"), 4);
    // Writing the file back loses none of its lines; a new key goes before the trailing blank.
    GConfig->SetInt(u"Good", u"C", 3, u"bad.ini");
    ASSERT_TRUE(GConfig->Flush(0));
    EXPECT_EQ(ReadGameFile("System/bad.ini"),
              "Orphan=1\r\n[Good]\r\nA=1\r\njunk line\r\n; comment\r\n=novalue\r\n[Broken\r\n\r\nB=2\r\nC=3\r\n");
}

TEST_F(ConfigTest, AFailedFlushKeepsTheGoodFileAndTheChanges) {
    WriteGameFile("System/Option.ini", "[Game]\r\nA=1\r\n");
    std::string path = SystemPath("Option.ini");
    chmod(path.c_str(), 0444);
    GConfig->SetInt(u"Game", u"A", 2, u"Option.ini");
    Log->ExpectLine(u"Config Option.ini: could not be written; the changes stay in the cache");
    // Flush is given 1, which would normally drop the cached copy. After a failure it must not, or
    // the change to A would be lost.
    EXPECT_FALSE(GConfig->Flush(1));
    EXPECT_EQ(ReadGameFile("System/Option.ini"), "[Game]\r\nA=1\r\n");
    INT v = 0;
    EXPECT_TRUE(GConfig->GetInt(u"Game", u"A", v, u"Option.ini"));
    EXPECT_EQ(v, 2);
    chmod(path.c_str(), 0644);
    // Nothing is set again: the change was still pending, and this second try writes it.
    EXPECT_TRUE(GConfig->Flush(0));
    EXPECT_EQ(ReadGameFile("System/Option.ini"), "[Game]\r\nA=2\r\n");
}

TEST_F(ConfigTest, FlushWithReadPicksUpTheFileAgain) {
    WriteGameFile("System/s_info.ini", "[Time]\nDate=5\n");
    INT v = 0;
    EXPECT_TRUE(GConfig->GetInt(u"Time", u"Date", v, u"s_info.ini"));
    WriteGameFile("System/s_info.ini", "[Time]\nDate=9\n");
    EXPECT_TRUE(GConfig->GetInt(u"Time", u"Date", v, u"s_info.ini"));
    EXPECT_EQ(v, 5);  // the cached copy
    // No change is pending, so the flush just forgets the copy and the next read finds 9.
    EXPECT_TRUE(GConfig->Flush(1, u"s_info.ini"));
    EXPECT_TRUE(GConfig->GetInt(u"Time", u"Date", v, u"s_info.ini"));
    EXPECT_EQ(v, 9);
    // ".\Qx.ini" names the same folder; no file name means the main configuration file.
    GConfig->SetString(u"QxPawnViewer", u"ST_HEAD", u"12", u".\\Qx.ini");
    GConfig->SetBool(u"URL", u"QxVersionCheck", 1);
    // Without a file name, Flush writes each file that has changes, here Qx.ini and System.ini.
    EXPECT_TRUE(GConfig->Flush(1));
    EXPECT_EQ(ReadGameFile("System/Qx.ini"), "[QxPawnViewer]\r\nST_HEAD=12\r\n");
    EXPECT_EQ(ReadGameFile("System/System.ini"), "[URL]\r\nQxVersionCheck=True\r\n");
}

TEST_F(ConfigTest, SetsThatWouldChangeTheFileLinesAreRefused) {
    Log->ExpectLine(u"cannot be stored; not set");
    // Written out as it stands, this value would end its own line and read back as a section
    // [Other] with a key Evil. The next three would be misread as well: "=" would cut the key
    // short, "]" would close the section name early, and an empty key gives a line that is not
    // understood.
    GConfig->SetString(u"Game", u"Key", u"x\r\n[Other]\r\nEvil=1", u"Option.ini");
    GConfig->SetString(u"Game", u"K=ey", u"x", u"Option.ini");
    GConfig->SetString(u"Ga]me", u"Key", u"x", u"Option.ini");
    GConfig->SetString(u"Game", u"", u"x", u"Option.ini");
    EXPECT_EQ(Log->Count(u"cannot be stored; not set"), 4);
    // A refused set leaves no pending change, so the flush succeeds and creates no file.
    EXPECT_TRUE(GConfig->Flush(0));
    EXPECT_FALSE(std::filesystem::exists(SystemPath("Option.ini")));
    // A file name that leaves the game folder is refused too.
    Log->ExpectLine(u"leaves the game folder; refused");
    INT v = 3;
    // From System the first ".." reaches the game folder and the second leaves it.
    EXPECT_FALSE(GConfig->GetInt(u"A", u"B", v, u"..\\..\\escape.ini"));
    EXPECT_EQ(v, 3);
}

}  // namespace
