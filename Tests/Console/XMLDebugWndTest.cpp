// The XML debug window among the native windows: the XML layer's errors and messages and the
// script warnings of the engine log, each with the time of day, the latest 1000 lines, and the
// log hook that lasts as long as the window.
#include "ConsoleWorld.h"

#include "AppTime.h"
#include <functional>
#include "EngineGlobals.h"
#include "KtListBox.h"
#include "KtXMLDebugWnd.h"
#include "XMLUIManager.h"

namespace {

class XMLDebugWndTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        appSetFakeSystemTime(2026, 12, 1, 28, 9, 5, 7, 0);
        StartWithoutInterface();
        Debug = Cast<KtXMLDebugWnd>(Console->GetConsoleWnd()->GetXMLDebugWnd());
        ASSERT_NE(Debug, nullptr);
        List = Debug->GetListBox();
        ASSERT_NE(List, nullptr);
    }
    void TearDown() override {
        appClearFakeSystemTime();
        GIsOnlyXMLUI = 0;
        ConsoleTest::TearDown();
    }
    // The text of the list's last row.
    std::string Last() const {
        const KtLBData* row = List->GetRow(List->GetRowNum() - 1);
        return row ? FString(row->text.GetText()).ToUtf8() : std::string();
    }
    KtXMLDebugWnd* Debug = nullptr;
    KtListBox* List = nullptr;
};

TEST_F(XMLDebugWndTest, ItIsMadeHiddenCentredAndInNoUIState) {
    EXPECT_FALSE(Debug->IsShowWindow(0));
    EXPECT_EQ(appTrunc(Debug->GetRect().width), 1000);
    EXPECT_EQ(appTrunc(Debug->GetRect().height), 300);
    EXPECT_FALSE(Debug->IsAnchored());
    EXPECT_EQ(List->GetMaxRow(), 1000);
    EXPECT_TRUE(List->GetShowLastLine());
    EXPECT_EQ(List->GetParentWnd(), Debug);
    // The list: nine tenths of the window's width (the single-precision rate truncates to 899),
    // its top centre 30 pixels below the window's.
    EXPECT_NEAR(List->GetRect().width, 900.f, 1.f);
    EXPECT_NEAR(List->GetRect().position.x - Debug->GetRect().position.x, 50, 1);
    EXPECT_EQ(List->GetRect().position.y - Debug->GetRect().position.y, 30);
    EXPECT_EQ(Debug->GetRect().position.x, (1024 - 1000) / 2);
    // The start without definitions already reported its errors here, with the time of day.
    ASSERT_GT(List->GetRowNum(), 0);
    EXPECT_EQ(FString(List->GetRow(0)->text.GetText()).ToUtf8().rfind("(09:05:07) ", 0), 0u);
}

TEST_F(XMLDebugWndTest, XMLErrorsAndMessagesAndScriptWarningsGetTheirLines) {
    Log->ExpectLine(u"XMLUI ERROR - a broken definition");
    Log->ExpectLine(u"not for the window");
    Log->ExpectLine(u"Accessed None");
    struct Case {
        std::function<void()> Write;
        const char* Line;  // null: no line is added
    } cases[] = {
        {[] { XMLUIManager::PrintErrorMsg(u"a broken %s", u"definition"); }, "(09:05:07) ERROR - a broken definition"},
        {[] { XMLUIManager::PrintMsg(FString(u"script says hi")); }, "(09:05:07) script says hi"},
        {[] { debugf(NAME_ScriptWarning, u"Accessed None 'Owner'"); }, "(09:05:07) ScriptWarning: Accessed None 'Owner'"},
        {[] { debugf(NAME_Log, u"an ordinary line"); }, nullptr},
        {[] { GWarn->Logf(NAME_Warning, u"not for the window"); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line ? c.Line : "none");
        const INT before = List->GetRowNum();
        c.Write();
        if (!c.Line) {
            EXPECT_EQ(List->GetRowNum(), before);
            continue;
        }
        EXPECT_EQ(List->GetRowNum(), before + 1);
        EXPECT_EQ(Last(), c.Line);
        EXPECT_EQ(List->GetRow(List->GetRowNum() - 1)->GetColor(), 0xFFDCDCDCu);
    }
    // In the XML-only mode the errors reach the warning log only.
    GIsOnlyXMLUI = 1;
    const INT before = List->GetRowNum();
    Log->ExpectLine(u"XMLUI ERROR - quiet");
    XMLUIManager::PrintErrorMsg(u"quiet");
    EXPECT_EQ(List->GetRowNum(), before);
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - quiet"), 1);
}

TEST_F(XMLDebugWndTest, TheThousandAndFirstLineDropsTheFirstAndTheNewestStaysInView) {
    List->Clear();
    for (INT i = 1; i <= 1001; ++i) Debug->AddMsg(FString::Printf(u"line %d", i));
    EXPECT_EQ(List->GetRowNum(), 1000);
    EXPECT_EQ(FString(List->GetRow(0)->text.GetText()).ToUtf8(), "(09:05:07) line 2");
    EXPECT_EQ(Last(), "(09:05:07) line 1001");
    EXPECT_EQ(List->GetFirstRow() + List->GetShowRow(), 1000);
}

TEST_F(XMLDebugWndTest, TheLogHookEndsWithTheWindow) {
    Log->ExpectLine(u"after the window");
    EXPECT_NE(GLogHook2, nullptr);
    KtConsole* root = Console->GetConsoleWnd();
    root->UnRegisterChildWindow(Debug->GetHandle());
    EXPECT_EQ(GLogHook2, nullptr);
    debugf(NAME_ScriptWarning, u"after the window");  // no window, no crash
    delete Debug;
}

}  // namespace
