/*
 * Turns window definitions written as XML text into records and live windows and checks the
 * results. The record tests write one document, run Process on its first Window without a schema
 * and read the getters or the error log. The other tests write documents into the Interface folder
 * first and then call Create, because the windows are made from the files found at that moment.
 * They look the windows up through the XMLUIManager singleton, which also holds the window map
 * that a reload or a dropped manager replaces.
 */
#include "XmlFixture.h"

#include "EngineGlobals.h"
#include "KtFrameWnd.h"
#include "TestScript.h"
#include "UMaterial.h"
#include "XMLDataManager.h"
#include "XMLDocument.h"
#include "XMLNode.h"
#include "XMLUIPosition.h"
#include "XMLUISize.h"
#include "XMLWindowData.h"

class XmlRecordTest : public XmlTest {
protected:
    // Processes the first "Window" of a document (no schema: the records' own checks apply).
    INT ProcessWindow(const std::string& window, XMLWindowData& record) {
        WriteGameFile("Interface/R.xml", Doc(window));
        XMLDocument* document = nullptr;
        XMLManager* xml = XMLUIManager::GetInstance()->GetXMLManager();
        // A load failure returns -1, apart from the 0 of a record that refuses its window, so a
        // case that expects 0 cannot pass on XML that never parsed.
        if (!xml->LoadDocument(u"..\\Interface\\R.xml", &document)) return -1;
        TArray<XMLNode*> windows;
        document->GetRootNode()->GetChildNodeList(u"Window", &windows);
        record.SetType(u"Window");
        // The first match is taken without a count check, so the text passed in must hold at least
        // one Window element.
        return record.Process(windows(0), u"");
    }
    // Converts and creates the windows of the documents in the Interface folder.
    void Create() {
        // The schema goes in before the windows are made, and the definition files must already be
        // written when this runs.
        InstallSchema();
        CreateWindowsAfresh();
    }
};

// Each case breaks one rule and expects a result of 0. A missing and a doubled DefaultProperty
// give the same message, and the record calls itself "undefined" there because its name comes from
// that element. The cases from Tooltip on carry extends="B", which lifts the need for a Size
// although no B exists; otherwise the Size check would answer first. In the last case child C has
// neither, so it fails and takes A with it.
TEST_F(XmlRecordTest, CommonPropertyFailuresNameTheRecord) {
    struct Case {
        const char* Window;
        const TCHAR* Message;
    } cases[] = {
        {"<Window/>", u"XMLUIData(undefined):failed to get unique DefaultProperty!!"},
        {"<Window><DefaultProperty name=\"A\"/><DefaultProperty name=\"B\"/></Window>",
         u"XMLUIData(undefined):failed to get unique DefaultProperty!!"},
        {"<Window><DefaultProperty name=\"A\"/></Window>", u"XMLUIData(A):failed to get unique Size element!!"},
        {"<Window><DefaultProperty name=\"A\"><Size/></DefaultProperty></Window>",
         u"XMLUIData(A):neither Relative size nor Absolute size is defined!!"},
        {"<Window><DefaultProperty name=\"A\"><Size><RelativeSize widthRate=\"1\" heightRate=\"1\"/><AbsoluteSize width=\"1\" "
         "height=\"1\"/></Size></DefaultProperty></Window>",
         u"XMLUIData(A):neither Relative size nor Absolute size is defined!!"},
        {"<Window><DefaultProperty name=\"A\"><Size><RelativeSize heightRate=\"1\"/></Size></DefaultProperty></Window>",
         u"XMLUIData(A):widthRate is not defined!!"},
        {"<Window><DefaultProperty name=\"A\"><Size><AbsoluteSize width=\"1\"/></Size></DefaultProperty></Window>",
         u"XMLUIData(A):height is not defined!!"},
        {"<Window><DefaultProperty name=\"A\" extends=\"B\"><Tooltip text=\"3\"/></DefaultProperty></Window>",
         u"XMLUIData(A):type in Tooltip is not defined!!"},
        {"<Window><DefaultProperty name=\"A\" extends=\"B\"/><Drawer direction=\"Left\"/></Window>",
         u"XMLUIData(A):ownerWindow is not defined!!"},
        {"<Window><DefaultProperty name=\"A\" extends=\"B\"/><ShowHideAnim><HideAnim/></ShowHideAnim></Window>",
         u"XMLUIData(A):ShowAnim node is not present!!"},
        {"<Window><DefaultProperty name=\"A\" extends=\"B\"/><Iconable TooltipIdx=\"2\"/></Window>",
         u"XMLUIData(A):IconName in Iconable is not defined!!"},
        {"<Window><DefaultProperty name=\"A\" extends=\"B\"/><Window><DefaultProperty name=\"C\"/></Window></Window>",
         u"XMLUIData(A):failed to process child window"},
    };
    Log->ExpectLine(u"XMLUIData(");
    Log->ExpectLine(u"duplicated child nodes");
    for (const Case& c : cases) {
        // Some neighbouring cases share a message, so without clearing here the second of them
        // would count 2 instead of 1.
        Log->Clear();
        XMLWindowData record;
        EXPECT_EQ(ProcessWindow(c.Window, record), 0) << c.Window;
        EXPECT_EQ(Log->Count(FString(u"XMLUI ERROR - ") + c.Message), 1) << c.Window;
    }
}

// Gives some values and leaves out others, so one window shows both the conversions and the
// defaults. Frame, ResizeFrame and Anchor are present as bare elements without attributes.
TEST_F(XmlRecordTest, CommonPropertyValuesAndDefaults) {
    XMLWindowData record;
    ASSERT_EQ(ProcessWindow("<Window><DefaultProperty name=\"A\" virtual=\"true\"><Size><RelativeSize widthRate=\"50\" heightRate=\"100\"/>"
                            "</Size><Position offsetY=\"7\"/><Tooltip type=\"Text\"/></DefaultProperty>"
                            "<Frame/><ResizeFrame/><Anchor/></Window>",
                            record),
              1);
    XMLUISize* size = record.GetSize();
    ASSERT_NE(size, nullptr);
    // The kind must be asserted before the static_cast below, which checks nothing itself; with an
    // absolute size the rate getters would read the wrong type.
    ASSERT_EQ(size->GetKind(), (INT)XMLUISize::RELATIVE_SIZE);
    XMLUIRelativeSize* relative = static_cast<XMLUIRelativeSize*>(size);
    // Rates are written as percentages and kept as fractions: 50 becomes 0.5 and 100 becomes 1.
    EXPECT_FLOAT_EQ(relative->GetWidthRate(), 0.5f);
    EXPECT_FLOAT_EQ(relative->GetHeightRate(), 1.0f);
    EXPECT_EQ(relative->GetWidthOffset(), 0);
    XMLUIPosition* position = record.GetPosition();
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->RelativePoint, 1);  // extends nothing: top-left to top-left
    EXPECT_EQ(position->AnchorPoint, 1);
    // offsetX is left out and reads as 0 beside the given 7.
    EXPECT_EQ(position->Offset, KtPoint(0, 7));
    EXPECT_TRUE(position->RelativeTo.IsEmpty());
    EXPECT_EQ(record.GetAnchored(), 0);
    EXPECT_TRUE(record.GetTooltipType().Equals(u"Text"));
    // The Tooltip element has a type but no text, and -9999 stands for the missing number.
    EXPECT_EQ(record.GetTooltipText(), -9999);
    EXPECT_EQ(record.GetVirtual(), 1);
    EXPECT_EQ(record.GetFrameDirection(), 3);         // a frame without direction: top
    EXPECT_EQ(record.GetResizeFrameDirection(), 2);   // a resize frame without direction: right
    EXPECT_EQ(record.GetFrameExitBtn(), 1);
    EXPECT_TRUE(record.GetWorkingConfiguration().Equals(u"Game"));
    EXPECT_EQ(record.GetChildList(), nullptr);  // "Anchor" is a setting element, not a control
}

TEST_F(XmlRecordTest, ParentAttributeMovesTheWindowWithoutLoadMessages) {
    // The sample file supplies the windows that the parent path in Z.xml names.
    WriteGameFile("Interface/SampleWindows.xml", SampleFile("Interface/SampleWindows.xml"));
    WriteGameFile("Interface/Z.xml",
                  Doc("<Window parent=\"Outer.Inner\"><DefaultProperty name=\"Moved\"><Size><AbsoluteSize width=\"5\" height=\"5\"/>"
                      "</Size><Position/></DefaultProperty></Window>\n"));
    Create();
    XMLUIManager* m = XMLUIManager::GetInstance();
    KtWnd* moved = m->GetWindow(u"Moved");
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetParentWnd(), m->FindControl(u"Outer.Inner", nullptr));
    // The data manager sends it nothing: the one load message it gets comes down from Outer,
    // as every child's does, and a child gets no 0x50F.
    const auto& journal = KtProbeWnd::Journal();
    // Inner is an ordinary child, so an equal count shows that Moved gets this message by the same
    // way and no extra one of its own.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Moved 50E"), std::count(journal.begin(), journal.end(), "Inner 50E"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Moved 50F"), 0);
    // A reload destroys Outer with the moved window inside it, and makes both again; it also
    // reports the joypad status (event 660), which no script here listens to.
    Log->ExpectLine(u"script not found ,event id : 660");
    m->RegReloadUI();
    m->Tick(0.f);
    EXPECT_EQ(m->GetWindowMap().Num(), 4);
    // Moved is looked up again because the pointer taken before the reload belongs to a destroyed
    // window.
    EXPECT_EQ(m->GetWindow(u"Moved")->GetParentWnd(), m->FindControl(u"Outer.Inner", nullptr));
}

TEST_F(XmlRecordTest, PawnViewerWindowsAreLeftOutOnlyDuringNetLogin) {
    WriteGameFile("Interface/V.xml",
                  Doc("<Window WorkingConfiguration=\"PawnViewer\"><DefaultProperty name=\"Viewer\"><Size><AbsoluteSize width=\"5\" "
                      "height=\"5\"/></Size><Position/></DefaultProperty></Window>\n"));
    // This global outlives the manager, so it is set before the windows are made and has to be put
    // back before the test ends.
    GIsQxNetLogin = 1;
    Create();
    EXPECT_EQ(XMLUIManager::GetInstance()->GetWindow(u"Viewer"), nullptr);
    EXPECT_EQ(Log->Count(u"Creating Viewer..."), 0);
    // Leaving a window out is not an error: the run still ends with its success line.
    EXPECT_EQ(Log->Count(u"Finished creating windows with no error."), 1);
    // The manager is a singleton, so it is dropped to let the second pass start without the
    // windows of the first. The checks above do not return early on failure, so the flag below is
    // reset even if one fails.
    DropManager();
    GIsQxNetLogin = 0;
    XMLUIManager* m = XMLUIManager::GetInstance();
    ASSERT_TRUE(m->LoadXML());
    ASSERT_TRUE(m->CreateWindows());
    EXPECT_NE(m->GetWindow(u"Viewer"), nullptr);
}

// Copy gives only a name, a link and a position. Its size, its hidden state and its whole tree of
// controls have to come from Base.
TEST_F(XmlRecordTest, WindowWithoutChildrenGetsItsOwnCopiesOfTheExtendedWindowsControls) {
    WriteGameFile("Interface/E.xml",
                  Doc("<Window hidden=\"true\"><DefaultProperty name=\"Base\"><Size><AbsoluteSize width=\"50\" height=\"40\"/></Size>"
                      "<Position/></DefaultProperty>"
                      "<ScrollArea AreaHeight=\"90\"><DefaultProperty name=\"Area\"><Size><AbsoluteSize width=\"10\" height=\"10\"/>"
                      "</Size><Position/></DefaultProperty>"
                      "<Window><DefaultProperty name=\"Cell\"><Size><AbsoluteSize width=\"5\" height=\"5\"/></Size><Position/>"
                      "</DefaultProperty></Window></ScrollArea></Window>\n"
                      "<Window><DefaultProperty name=\"Copy\" extends=\"Base\"><Position offsetX=\"3\"/></DefaultProperty></Window>\n"));
    Create();
    XMLUIManager* m = XMLUIManager::GetInstance();
    KtWnd* base = m->GetWindow(u"Base");
    KtWnd* copy = m->GetWindow(u"Copy");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(copy, nullptr);
    // A path names the window and the control but not the levels between: Cell sits inside Area,
    // yet "Base.Cell" finds it.
    KtWnd* baseCell = m->FindControl(u"Base.Cell", nullptr);
    KtWnd* copyCell = m->FindControl(u"Copy.Cell", nullptr);
    ASSERT_NE(baseCell, nullptr);
    ASSERT_NE(copyCell, nullptr);
    EXPECT_NE(baseCell, copyCell);
    // The nesting is copied as well, so the new Cell hangs below Copy's own Area and not below
    // Base's.
    EXPECT_EQ(copyCell->GetParentWnd(), m->FindControl(u"Copy.Area", nullptr));
    EXPECT_FLOAT_EQ(copy->GetRect().width, 50.f);  // the size comes with the link
    EXPECT_FALSE(copy->GetWindowStyle() & 0x2);  // "hidden" comes through the link too
}

TEST_F(XmlRecordTest, DefinitionWindowsAreFrameWindowsWithTheirTextureAndScript) {
    // With no live window class set, a definition's window comes out as a KtFrameWnd, which the
    // casts below rely on.
    XMLWindowData::SetLiveWindowClass(nullptr);
    // The name must be registered before Create, since the script attribute refers to the class by
    // this text.
    UTestScript::RegisterScriptClass(u"FrameProbeScript", UUIScript::StaticClass());
    WriteGameFile("Interface/F.xml",
                  Doc("<Window backTex=\"Default.WhiteTexture\" script=\"FrameProbeScript\"><DefaultProperty name=\"Framed\">"
                      "<Size><AbsoluteSize width=\"40\" height=\"30\"/></Size><Position/></DefaultProperty></Window>\n"
                      "<Window><DefaultProperty name=\"Bare\"><Size><AbsoluteSize width=\"5\" height=\"5\"/></Size>"
                      "<Position/></DefaultProperty></Window>\n"));
    Create();
    XMLUIManager* m = XMLUIManager::GetInstance();
    KtFrameWnd* framed = Cast<KtFrameWnd>(m->GetWindow(u"Framed"));
    ASSERT_NE(framed, nullptr);
    ASSERT_NE(framed->GetBackTexture(), nullptr);
    EXPECT_TRUE(framed->GetBackTexture()->GetPathName().Equals(u"Default.WhiteTexture"));
    ASSERT_NE(framed->GetUIScript(), nullptr);
    EXPECT_EQ(std::u16string(framed->GetUIScript()->GetClass()->GetName()), u"FrameProbeScript");
    // Bare has neither attribute, so its texture and script stay null instead of taking a default.
    KtFrameWnd* bare = Cast<KtFrameWnd>(m->GetWindow(u"Bare"));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetBackTexture(), nullptr);
    EXPECT_EQ(bare->GetUIScript(), nullptr);
}
