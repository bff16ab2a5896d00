/*
 * Tests how the XML UI manager decides between converting and importing, and what it does with the
 * windows afterwards. The first group sets file times and lists on disk and asks the manager
 * whether the script package or Interface.xdat is current. The rest create the sample windows and
 * then drive ticks, reload requests, hidden windows and duplicate names. Results are read from the
 * log, the probes' journal and the window map, so the tests clear the log or journal just before
 * the step they measure.
 */
#include "XmlFixture.h"

#include "EditorCommandlet.h"
#include "KWndUtil.h"
#include "XMLDataManager.h"

#include <filesystem>

namespace fs = std::filesystem;

class XmlLifecycleTest : public XmlTest {
protected:
    // The base SetUp has to come first, since it prepares the file manager and the fixture state.
    // The schema and the sample document are then in place for each test.
    void SetUp() override {
        XmlTest::SetUp();
        InstallSchema();
        WriteGameFile("Interface/SampleWindows.xml", SampleFile("Interface/SampleWindows.xml"));
    }
    // Sets the age outright instead of waiting, so that the order of two files in time is certain.
    void Touch(const std::string& rel, int secondsAgo) {
        fs::last_write_time(GameDir() + "/" + rel, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
    }
    // Two calls to Touch read the clock at different moments, so an exactly equal time can only be
    // had by copying it.
    void CopyTime(const std::string& from, const std::string& to) {
        fs::last_write_time(GameDir() + "/" + to, fs::last_write_time(GameDir() + "/" + from));
    }
    UBOOL Exists(const std::string& rel) { return fs::exists(GameDir() + "/" + rel); }
};

TEST_F(XmlLifecycleTest, ScriptPackageIsCurrentOnlyWhenItsListAndTimesAgree) {
    struct Case {
        const char* What;
        const char* List;
        // The sources are set to 100 seconds old. A package of 10 is therefore newer than both and
        // one of 200 is older than both.
        int PackageAge;  // seconds ago; -1 no package
        bool SameTime;
        UBOOL Current;
        UBOOL PackageLeft;
    } cases[] = {
        {"no package", "[Classes]\nClass=A\nClass=B\n", -1, false, 0, 0},
        {"current", "[Classes]\nClass=A\nClass=B\n", 10, false, 1, 1},
        {"one name more than files", "[Classes]\nClass=A\nClass=B\nClass=C\n", 10, false, 0, 0},
        {"a source not listed", "[Classes]\nClass=A\nClass=Z\n", 10, false, 0, 0},
        {"a source as new as the package", "[Classes]\nClass=A\nClass=B\n", 10, true, 0, 0},
        {"a source newer than the package", "[Classes]\nClass=A\nClass=B\n", 200, false, 0, 0},
    };
    for (const Case& c : cases) {
        // The sources are written again each round because the equal-time case changes the time of
        // B.uc.
        WriteGameFile("Interface/Classes/A.uc", "class A;");
        WriteGameFile("Interface/Classes/B.uc", "class B;");
        WriteGameFile("Interface/Classes/uclist.int", c.List);
        Touch("Interface/Classes/A.uc", 100);
        Touch("Interface/Classes/B.uc", 100);
        std::error_code ec;
        // The error code form does not throw when there is no package to remove.
        fs::remove(GameDir() + "/System/Interface.u", ec);
        if (c.PackageAge >= 0) {
            WriteGameFile("System/Interface.u", "package");
            Touch("System/Interface.u", c.PackageAge);
            if (c.SameTime) CopyTime("System/Interface.u", "Interface/Classes/B.uc");
        }
        // The file system is reset and given its root again once the files of this case are on
        // disk, and before the manager looks at them.
        appResetFileSystem();
        GFileManager->SetRoot(FString::FromUtf8(GameDir().c_str()));
        EXPECT_EQ(XMLUIManager::GetInstance()->CheckDependencyUC(), c.Current) << c.What;
        // The check does more than answer: a package found out of date is deleted, and one that is
        // current stays.
        EXPECT_EQ(Exists("System/Interface.u"), c.PackageLeft) << c.What;
    }
}

TEST_F(XmlLifecycleTest, ForcedConversionDeletesThePackageAndCompiles) {
    WriteGameFile("System/Interface.u", "package");
    XMLUIManager* m = XMLUIManager::GetInstance();
    // With new data forced, the package is deleted without any source or list being set up to
    // compare it with.
    m->SetForceCreateNewData(1);
    EXPECT_FALSE(m->CheckDependencyUC());
    EXPECT_FALSE(Exists("System/Interface.u"));
    m->CompileUIScripts();
    EXPECT_EQ(UMakeCommandlet::GetRunCount(), 1);
}

TEST_F(XmlLifecycleTest, ReleaseStartImportsWhateverTheFileTimesSay) {
    // The first run leaves Interface.xdat behind. Dropping the manager then makes GetInstance
    // build a new one, on which new data has not been forced.
    CreateWindowsAfresh();
    DropManager();
    // The documents are newer than the file: a release start still only imports.
    Touch("System/Interface.xdat", 500);
    XMLUIManager* m = XMLUIManager::GetInstance();
    EXPECT_TRUE(m->CheckDependencyXdat());
    Log->Clear();
    EXPECT_TRUE(m->LoadXML());
    // This line would show that the documents were read; its absence proves that the records came
    // from the file.
    EXPECT_EQ(Log->Count(u"Loading XML documents..."), 0);
    EXPECT_TRUE(Exists("System/Interface.xdat"));
}

TEST_F(XmlLifecycleTest, TickSendsTheTickMessageToEveryTopLevelWindowInMapOrder) {
    CreateWindowsAfresh();
    // Creation has already written load messages to the journal, so it is emptied before the one
    // tick that is measured.
    KtProbeWnd::Journal().clear();
    XMLUIManager::GetInstance()->Tick(0.016f);
    std::vector<std::string> ticks;
    // The leading space ties the match to the message part of the "<window> <message>" entry and
    // not to a window's name.
    for (auto& line : KtProbeWnd::Journal())
        if (line.find(" 510") != std::string::npos) ticks.push_back(line);
    ASSERT_GE(ticks.size(), 3u);
    EXPECT_EQ(ticks[0], "Outer 510");
    EXPECT_EQ(std::count(ticks.begin(), ticks.end(), "Template 510"), 1);
    EXPECT_EQ(std::count(ticks.begin(), ticks.end(), "Status 510"), 1);
}

TEST_F(XmlLifecycleTest, TwoReloadRequestsInOneFrameReloadOnceAndRecreateTheWindows) {
    CreateWindowsAfresh();
    XMLUIManager* m = XMLUIManager::GetInstance();
    KtWnd* before = m->GetWindow(u"Outer");
    // A request only sets a flag, which is why it can still be seen here; the work is done in the
    // next Tick, and a second request before that adds nothing.
    m->RegReloadUI();
    m->RegReloadUI();
    EXPECT_TRUE(m->IsReloadRequested());
    Log->Clear();
    m->Tick(0.016f);
    EXPECT_FALSE(m->IsReloadRequested());
    EXPECT_EQ(Log->Count(u"XMLUI - Destroying windows..."), 1);
    EXPECT_EQ(Log->Count(u"\tDestroying Outer"), 1);
    // Three windows again means that the old entries were removed and not joined by new ones.
    EXPECT_EQ(m->GetWindowMap().Num(), 3);
    KtWnd* after = m->GetWindow(u"Outer");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->GetParentWnd(), RootWnd);
    (void)before;
    // A further tick must destroy nothing, which shows that the flag was cleared by the reload.
    Log->Clear();
    m->Tick(0.016f);
    EXPECT_EQ(Log->Count(u"XMLUI - Destroying windows..."), 0);
}

TEST_F(XmlLifecycleTest, HiddenWindowLosesItsStateShowBitAndStaysHidden) {
    CreateWindowsAfresh();
    XMLUIManager* m = XMLUIManager::GetInstance();
    // Template is the hidden window of the sample and must lack both bits. Outer is checked for
    // the same two below, so the test cannot pass merely because no window ever has them.
    DWORD hidden = m->GetWindow(u"Template")->GetWindowStyle();
    EXPECT_FALSE(hidden & 0x4000000);
    EXPECT_FALSE(hidden & 0x2);
    DWORD shown = m->GetWindow(u"Outer")->GetWindowStyle();
    EXPECT_TRUE(shown & 0x4000000);
    EXPECT_TRUE(shown & 0x2);
}

TEST_F(XmlLifecycleTest, DuplicatedTopLevelNameIsRefusedAndCountedOnce) {
    WriteGameFile("Interface/Second.xml",
                  Doc("<Window><DefaultProperty name=\"Outer\"><Size><AbsoluteSize width=\"1\" height=\"1\"/></Size><Position/>"
                      "</DefaultProperty></Window>\n"));
    Log->ExpectLine(u"Duplicated Window name=Outer!!");
    Log->ExpectLine(u"failed to create default property!!");
    Log->ExpectLine(u"XMLDataManager:Window(Outer) creation failed!!");
    Log->ExpectLine(u"is defined again");
    CreateWindowsAfresh();
    // The conversion names both documents; the creation refuses the second definition.
    const FString dir = KWndUtil::GetInterfaceDir();
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - XMLDataManager(" + dir + u"\\Second.xml:3):window Outer is defined again; the definition in " + dir +
                         u"\\SampleWindows.xml:5 is kept and this one is dropped!!"),
              1);
    // The name is refused once at creation, and the closing summary counts that as one error, not
    // one for each line logged about it.
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - Duplicated Window name=Outer!!"), 1);
    EXPECT_EQ(Log->Count(u"XMLUI - Finished creating windows with 1 errors"), 1);
    EXPECT_FLOAT_EQ(XMLUIManager::GetInstance()->GetWindow(u"Outer")->GetRect().width, 300.f);
}

TEST_F(XmlLifecycleTest, LongErrorTextIsCutAndNeverTakenAsAFormat) {
    // The text goes in as the argument of "%s", not as the format itself. Its percent signs begin
    // at index 5000, beyond the cut.
    std::u16string text(5000, u'x');
    text += u"%s%d";
    Log->ExpectLine(u"XMLUI ERROR - xxx");
    Log->Clear();
    XMLUIManager::PrintErrorMsg(u"%s", text.c_str());
    ASSERT_EQ(Log->Lines().size(), 1u);
    const FString& line = Log->Lines()[0].Text;
    // 4095 characters of text remain, and the prefix "XMLUI ERROR - " adds 14, which makes 4109.
    EXPECT_EQ(line.Len(), 4095 + 14);  // the text is cut to the buffer, then prefixed
    EXPECT_EQ(line.InStr(u"%"), INDEX_NONE);
}
