#include "XmlFixture.h"

#include "GameDataBuilder.h"

#include "EditorCommandlet.h"
#include "KWndUtil.h"
#include "XMLDataManager.h"
#include "XMLWindowData.h"

namespace {
struct FWindowShape {
    std::string Name;
    std::string Parent;
    KtRect Rect;
    DWORD Style;
};

void Shapes(KtWnd* wnd, std::vector<FWindowShape>& out) {
    TArray<KtWnd*> children;
    wnd->GetChildren(children);
    for (KtWnd* c : children) {
        out.push_back({c->GetWindowName().ToUtf8(), wnd->GetWindowName().ToUtf8(), c->GetRect(), c->GetWindowStyle()});
        Shapes(c, out);
    }
}
}  // namespace

class XmlConvertTest : public XmlTest {
protected:
    void SetUp() override {
        XmlTest::SetUp();
        InstallSchema();
        WriteGameFile("Interface/SampleWindows.xml", SampleFile("Interface/SampleWindows.xml"));
        UMakeCommandlet::SetOutcome({1, FString(), 0});
    }
    // What the console's conversion runs: force, compile, load.
    UBOOL Convert() {
        XMLUIManager* m = XMLUIManager::GetInstance();
        m->SetForceCreateNewData(1);
        m->CompileUIScripts();
        return m->LoadXML();
    }
    // What the console's start-up runs after the manager exists.
    UBOOL Start() {
        XMLUIManager* m = XMLUIManager::GetInstance();
        m->CompileUIScripts();
        return m->LoadXML() && m->CreateWindows() && m->UnloadXML();
    }
    std::vector<FWindowShape> TreeShapes() {
        std::vector<FWindowShape> out;
        Shapes(RootWnd, out);
        return out;
    }
};

TEST_F(XmlConvertTest, ConversionThenReleaseStartsCreateTheSameWindowsWithLoadMessagesOnce) {
    ASSERT_TRUE(Convert());
    EXPECT_GT(ReadGameFile("System/Interface.xdat").size(), 12u);
    EXPECT_EQ(Log->Count(u"XMLUI - Finished exporting MetaData to interface.xdat with no error"), 1);
    EXPECT_EQ(UMakeCommandlet::GetRunCount(), 1);
    EXPECT_TRUE(UMakeCommandlet::GetLastParms().Equals(u"-UIScriptCompile"));

    // The converting process goes on to create its windows from the file it wrote.
    ASSERT_TRUE(XMLUIManager::GetInstance()->CreateWindows());
    std::vector<FWindowShape> converted = TreeShapes();
    std::vector<std::string> convertedJournal = KtProbeWnd::Journal();
    DropManager();
    KtProbeWnd::Journal().clear();

    // A release start imports only.
    Log->Clear();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Log->Count(u"XMLUI - Importing MetaData from interface.xdat..."), 1);
    EXPECT_EQ(Log->Count(u"Loading XML documents..."), 0);
    std::vector<FWindowShape> released = TreeShapes();

    ASSERT_EQ(converted.size(), released.size());
    for (size_t i = 0; i < converted.size(); ++i) {
        EXPECT_EQ(converted[i].Name, released[i].Name);
        EXPECT_EQ(converted[i].Parent, released[i].Parent);
        EXPECT_TRUE(converted[i].Rect == released[i].Rect) << converted[i].Name;
        EXPECT_EQ(converted[i].Style, released[i].Style) << converted[i].Name;
    }
    // The top-level windows stand under the native root window, each child under its window.
    std::vector<std::string> names;
    for (auto& s : released) names.push_back(s.Parent + "/" + s.Name);
    EXPECT_NE(std::find(names.begin(), names.end(), "Console/Outer"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Outer/Inner"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "List/Row"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Console/Status"), names.end());

    // Every top-level window: 0x50E in a first pass, then 0x50F, once each (what a window passes
    // on to its children is the window's own business).
    auto topLevel = [](std::vector<std::string> journal) {
        std::vector<std::string> out;
        for (auto& line : journal)
            if (line.rfind("Outer ", 0) == 0 || line.rfind("Template ", 0) == 0 || line.rfind("Status ", 0) == 0) out.push_back(line);
        return out;
    };
    std::vector<std::string> expected = {"Outer 50E", "Template 50E", "Status 50E", "Outer 50F", "Template 50F", "Status 50F"};
    EXPECT_EQ(topLevel(KtProbeWnd::Journal()), expected);
    EXPECT_EQ(topLevel(convertedJournal), expected);

    XMLUIManager* m = XMLUIManager::GetInstance();
    KtWnd* inner = m->FindControl(u"Outer.Inner", nullptr);
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->GetWindowName().Equals(u"Inner"));
    EXPECT_EQ(inner->GetParentWnd(), m->GetWindow(u"outer"));
    EXPECT_EQ(m->FindControl(u"OUTER.Row", nullptr)->GetWindowName().ToUtf8(), "Row");
}

TEST_F(XmlConvertTest, InheritedSizeAndSettingsComeFromTheExtendedWindow) {
    ASSERT_TRUE(Convert());
    ASSERT_TRUE(XMLUIManager::GetInstance()->CreateWindows());
    XMLUIManager* m = XMLUIManager::GetInstance();
    KtWnd* status = m->GetWindow(u"Status");
    KtWnd* outer = m->GetWindow(u"Outer");
    ASSERT_NE(status, nullptr);
    ASSERT_NE(outer, nullptr);
    EXPECT_FLOAT_EQ(status->GetRect().width, 120.f);
    EXPECT_FLOAT_EQ(status->GetRect().height, 60.f);
    EXPECT_TRUE(status->GetWindowStyle() & 0x800000);  // its own alwaysOnTop
    EXPECT_FALSE(m->GetWindow(u"Template")->GetWindowStyle() & 0x2);  // hidden, not inherited as shown
    EXPECT_TRUE(outer->GetWindowStyle() & 0x80);      // framed
    EXPECT_TRUE(outer->GetWindowStyle() & 0x400000);  // draggable
}

TEST_F(XmlConvertTest, StartWithoutDefinitionFileCreatesNothing) {
    Log->ExpectLine(u"Failed to import MetaData!!");
    EXPECT_FALSE(Start());
    EXPECT_EQ(XMLUIManager::GetInstance()->GetWindowMap().Num(), 0);
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - Failed to import MetaData!!"), 1);
}

TEST_F(XmlConvertTest, BrokenDocumentFailsTheConversionAndKeepsTheOldFile) {
    ASSERT_TRUE(Convert());
    std::string good = ReadGameFile("System/Interface.xdat");
    DropManager();
    Log->Clear();
    WriteGameFile("Interface/Sub/Broken.xml", Doc("<Window><Unknown/></Window>\n"));
    Log->ExpectLine(u"XMLDocument:failed to load document!!");
    EXPECT_FALSE(Convert());
    EXPECT_EQ(ReadGameFile("System/Interface.xdat"), good);
    // The other documents were still tried.
    EXPECT_EQ(Log->Count(u"loading "), 1);
}

// What the schema cannot see is reported with the document and the window, and the conversion
// goes on: a name defined twice (the first definition is kept), a RelativeTo naming no window, a
// texture that does not exist and a UI state the client does not have.
TEST_F(XmlConvertTest, DefinitionErrorsTheSchemaCannotCatchNameTheDocumentAndTheWindow) {
    const std::string size = "<Size><AbsoluteSize width=\"10\" height=\"10\"/></Size>";
    WriteGameFile("Interface/First.xml",
                  Doc("<Window backTex=\"Default.WhiteTexture\" state=\"GamingState\">\n"
                      "<DefaultProperty name=\"Kept\">" + size + "<Position relativeTo=\"Other\"/></DefaultProperty>\n"
                      "<Window backTex=\"SampleUI.Nothing.Here\"><DefaultProperty name=\"Child\">" + size +
                      "<Position relativeTo=\"Kept.Nobody\"/></DefaultProperty></Window>\n"
                      "</Window>\n"
                      "<Window state=\"Gamming\"><DefaultProperty name=\"Other\">" + size + "<Position relativeTo=\"Kept.Child\"/></DefaultProperty></Window>\n"));
    WriteGameFile("Interface/Second.xml", Doc("<Window><DefaultProperty name=\"kept\">" + size + "</DefaultProperty></Window>\n"));
    for (const TCHAR* line : {u"is defined again", u"which names no window", u"which does not exist", u"which the client does not have"})
        Log->ExpectLine(line);
    ASSERT_TRUE(Convert());
    const FString dir = KWndUtil::GetInterfaceDir();
    // Each finding names the line on which its window's element starts.
    const FString first = dir + u"\\First.xml", second = dir + u"\\Second.xml";
    const FString lines[] = {
        u"XMLUI ERROR - XMLDataManager(" + second + u":3):window kept is defined again; the definition in " + first +
            u":3 is kept and this one is dropped!!",
        u"XMLUI ERROR - XMLDataManager(" + first + u":5):window Child uses the texture SampleUI.Nothing.Here, which does not exist!!",
        u"XMLUI ERROR - XMLDataManager(" + first + u":5):window Child is placed relative to Kept.Nobody, which names no window!!",
        u"XMLUI ERROR - XMLDataManager(" + first + u":7):window Other names the UI state Gamming, which the client does not have!!",
    };
    for (const FString& line : lines) EXPECT_EQ(Log->Count(line), 1) << line.ToUtf8();
    // Nothing else of the two documents is reported.
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - XMLDataManager("), 4);
}

// Every texture setting of a control is checked as the background is, with the document, the
// line, the window and the attribute; a setting that extends another definition's is reported
// where it is written, once, and a texture that exists is not reported.
TEST_F(XmlConvertTest, EachTextureSettingThatNamesNoTextureIsReported) {
    FGameDataBuilder(*GQxGameData).SystemString(1, u"Remember me");
    const std::string size = "<Size><AbsoluteSize width=\"20\" height=\"20\"/></Size>";
    auto prop = [&](const std::string& name) { return "<DefaultProperty name=\"" + name + "\">" + size + "</DefaultProperty>"; };
    const std::string white = "Default.WhiteTexture";
    const struct {
        const char* Window;
        std::string Element;
        const char* Reported;  // "texture as its attribute", or null
    } cases[] = {
        {"Plain", "<Button normalTex=\"SampleUI.Nope.Normal\" pushedTex=\"" + white + "\">" + prop("Plain") + "</Button>",
         "SampleUI.Nope.Normal as its normalTex"},
        {"Lit", "<Button normalTex=\"" + white + "\" pushedTex=\"" + white + "\" highlightTex=\"SampleUI.Nope.Over\">" + prop("Lit") + "</Button>",
         "SampleUI.Nope.Over as its highlightTex"},
        {"Heir", "<Button><DefaultProperty name=\"Heir\" extends=\"Lit\">" + size + "</DefaultProperty></Button>", nullptr},
        {"Tick", "<CheckBox string=\"1\" CheckTexture=\"SampleUI.Nope.On\" UnCheckTexture=\"" + white + "\">" + prop("Tick") + "</CheckBox>",
         "SampleUI.Nope.On as its CheckTexture"},
        {"Picture", "<Texture file=\"SampleUI.Nope.Picture\">" + prop("Picture") + "</Texture>", "SampleUI.Nope.Picture as its file"},
        {"Label", "<TextBox text=\"a\" backTex=\"SampleUI.Nope.Back\">" + prop("Label") + "</TextBox>", "SampleUI.Nope.Back as its backTex"},
        {"Tabs", "<Tab>" + prop("Tabs") + "<TabButton buttonName=\"1\" target=\"Good\" width=\"10\" height=\"10\" normalTex=\"" + white +
                     "\" pushedTex=\"SampleUI.Nope.TabDown\" movable=\"false\"/></Tab>",
         "SampleUI.Nope.TabDown as its TabButton pushedTex"},
        {"Good", "<Button normalTex=\"" + white + "\" pushedTex=\"" + white + "\" highlightTex=\"\">" + prop("Good") + "</Button>", nullptr},
    };
    std::string body = "<Window>" + prop("Panel") + "\n";
    for (const auto& c : cases) body += c.Element + "\n";
    body += "</Window>\n";
    WriteGameFile("Interface/Textures.xml", Doc(body));
    Log->ExpectLine(u"which does not exist!!");
    ASSERT_TRUE(Convert());
    const FString textures = KWndUtil::GetInterfaceDir() + u"\\Textures.xml";
    INT expected = 0, line = 4;  // the document's two lines and the panel's line come first
    for (const auto& c : cases) {
        const INT at = line++;
        if (!c.Reported) continue;
        ++expected;
        const FString wanted = u"XMLUI ERROR - XMLDataManager(" + textures + FString::Printf(u":%d):window ", at) + FString::FromUtf8(c.Window) +
                               u" uses the texture " + FString::FromUtf8(c.Reported) + u", which does not exist!!";
        EXPECT_EQ(Log->Count(wanted), 1) << wanted.ToUtf8();
    }
    EXPECT_EQ(Log->Count(u"which does not exist!!"), expected);
}

// Two children of one window with one name (without regard to case) are reported once per extra
// child; children of different windows may share a name.
TEST_F(XmlConvertTest, TwoChildrenOfOneWindowWithOneNameAreReported) {
    const std::string size = "<Size><AbsoluteSize width=\"10\" height=\"10\"/></Size>";
    auto child = [&](const std::string& name) {
        return "<Window><DefaultProperty name=\"" + name + "\">" + size + "</DefaultProperty></Window>";
    };
    WriteGameFile("Interface/Twins.xml",
                  Doc("<Window><DefaultProperty name=\"Bag\">" + size + "</DefaultProperty>" + child("Slot") + child("slot") +
                      child("Slot") + child("Lid") + "</Window>\n"
                      "<Window><DefaultProperty name=\"Box\">" + size + "</DefaultProperty>" + child("Lid") + "</Window>\n"));
    Log->ExpectLine(u"has more than one child named");
    ASSERT_TRUE(Convert());
    const FString twins = KWndUtil::GetInterfaceDir() + u"\\Twins.xml";
    const FString head = u"XMLUI ERROR - XMLDataManager(" + twins + u":3):window Bag has more than one child named ";
    EXPECT_EQ(Log->Count(head + u"slot!!"), 1);
    EXPECT_EQ(Log->Count(head + u"Slot!!"), 1);
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - XMLDataManager("), 2);
}

// A caption given by number whose entry the game data lacks is reported with the document, the
// window and the number; one with an entry is not.
TEST_F(XmlConvertTest, ACaptionNumberWithoutItsEntryIsReported) {
    FGameDataBuilder(*GQxGameData).SystemString(76, u"Open").SystemMsg(5, u"Welcome");
    const std::string size = "<Size><AbsoluteSize width=\"40\" height=\"20\"/></Size>";
    auto prop = [&](const std::string& name) { return "<DefaultProperty name=\"" + name + "\">" + size + "</DefaultProperty>"; };
    WriteGameFile("Interface/Captions.xml",
                  Doc("<Window>" + prop("Panel") +
                      "<Button buttonName=\"76\" normalTex=\"Default.WhiteTexture\" pushedTex=\"Default.WhiteTexture\">" +
                      prop("Known") + "</Button>"
                      "<Button buttonName=\"77\" normalTex=\"Default.WhiteTexture\" pushedTex=\"Default.WhiteTexture\">" +
                      prop("Unknown") + "</Button>"
                      "<TextBox systemMsg=\"5\">" + prop("Greeting") + "</TextBox>"
                      "<TextBox systemMsg=\"6\">" + prop("Farewell") + "</TextBox>"
                      "</Window>\n"));
    Log->ExpectLine(u"which the game data does not have");
    ASSERT_TRUE(Convert());
    const FString head = u"XMLUI ERROR - XMLDataManager(" + KWndUtil::GetInterfaceDir() + u"\\Captions.xml:3):window ";
    EXPECT_EQ(Log->Count(head + u"Unknown shows the system string 77, which the game data does not have!!"), 1);
    EXPECT_EQ(Log->Count(head + u"Farewell shows the system message 6, which the game data does not have!!"), 1);
    EXPECT_EQ(Log->Count(u"which the game data does not have"), 2);
}

// A RelativeTo is checked part by part, each part naming a window anywhere in the definitions
// without regard to case, among more names than a small table holds; a setting left empty or
// spelled "undefined" in any case is not given, and a UI state is known without regard to case
// (an unknown one is reported for every window that names it).
TEST_F(XmlConvertTest, DefinitionChecksFindEveryPartOfAPathWithoutRegardToCase) {
    const std::string size = "<Size><AbsoluteSize width=\"10\" height=\"10\"/></Size>";
    std::string body;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "Win" + std::to_string(i);
        body += "<Window><DefaultProperty name=\"" + name + "\">" + size + "</DefaultProperty><Window><DefaultProperty name=\"" + name +
                "Child\">" + size + "</DefaultProperty></Window></Window>\n";
    }
    const struct {
        const char* RelativeTo;
        bool Reported;
    } cases[] = {
        {"win39child", false}, {"WIN0.Win39Child", false}, {"Win5.", false},       {"", false},
        {"UNDEFINED", false},  {"Probe0", false},          {".Win5", true},        {"Win5..Win6", true},
        {"Win40", true},       {"Win5.Win40Child", true},  {"Win5Chil", true},     {"Win5.Win6.Nobody", true},
    };
    const char* const states[] = {"gamingstate", "Undefined", "GamingStat"};
    int reported = 0;
    for (size_t k = 0; k < std::size(cases); ++k)
        body += "<Window state=\"" + std::string(states[k % 3]) + "\" backTex=\"\"><DefaultProperty name=\"Probe" +
                std::to_string(k) + "\">" + size + "<Position relativeTo=\"" + cases[k].RelativeTo + "\"/></DefaultProperty></Window>\n";
    body += "<Window><DefaultProperty name=\"WIN39\">" + size + "</DefaultProperty></Window>\n";
    WriteGameFile("Interface/Many.xml", Doc(body));
    Log->ExpectLine(u"which names no window");
    Log->ExpectLine(u"is defined again");
    Log->ExpectLine(u"which the client does not have");
    ASSERT_TRUE(Convert());
    const FString many = KWndUtil::GetInterfaceDir() + u"\\Many.xml";
    for (size_t k = 0; k < std::size(cases); ++k) {
        // The probes stand on lines 43 and on, after the document's two lines and the 40 windows.
        const FString window = u"XMLUI ERROR - XMLDataManager(" + many + FString::Printf(u":%d):window Probe%d", 43 + (INT)k, (INT)k);
        EXPECT_EQ(Log->Count(window + u" is placed relative to " + FString::FromUtf8(cases[k].RelativeTo) + u", which names no window!!"),
                  cases[k].Reported ? 1 : 0)
            << cases[k].RelativeTo;
        EXPECT_EQ(Log->Count(window + u" names the UI state GamingStat, which the client does not have!!"), k % 3 == 2 ? 1 : 0) << k;
        reported += cases[k].Reported + (k % 3 == 2);
    }
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - XMLDataManager(" + many + u":55):window WIN39 is defined again; the definition in " + many +
                         u":42 is kept and this one is dropped!!"),
              1);
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - XMLDataManager("), reported + 1);
}

TEST_F(XmlConvertTest, WritingTheImportedDefinitionsAgainGivesTheSameBytes) {
    ASSERT_TRUE(Convert());
    std::string first = ReadGameFile("System/Interface.xdat");
    XMLDataManager* data = XMLUIManager::GetInstance()->GetDataManager();
    ASSERT_EQ(data->GetWindowDataList().Num(), 3);
    ASSERT_TRUE(data->SaveXdat());
    EXPECT_EQ(ReadGameFile("System/Interface.xdat"), first);
}

TEST_F(XmlConvertTest, CompilerOutcomesGiveTheirLines) {
    struct Case {
        UMakeCommandlet::FOutcome Outcome;
        const TCHAR* Line;
        const TCHAR* Text;
    } cases[] = {
        {{0, FString(), 0}, u"XMLUI - Skipped compiling. No script change detected", nullptr},
        {{1, FString(), 0}, u"XMLUI - Succeeded compiling with no error", nullptr},
        {{-1, FString(u"Classes\\A.uc(3) : Error, 100%s unexpected"), 0}, u"XMLUI ERROR - Failed to compile!!",
         u"XMLUI ERROR - Classes\\A.uc(3) : Error, 100%s unexpected"},
        {{1, FString(u"Missing ';' in B.uc"), 1}, u"XMLUI ERROR - Failed to compile!!", u"XMLUI ERROR - Missing ';' in B.uc"},
    };
    Log->ExpectLine(u"Failed to compile!!");
    Log->ExpectLine(u"unexpected");
    Log->ExpectLine(u"Missing ';'");
    for (const Case& c : cases) {
        Log->Clear();
        UMakeCommandlet::SetOutcome(c.Outcome);
        XMLUIManager::GetInstance()->CompileUIScripts();
        EXPECT_EQ(Log->Count(c.Line), 1) << FString(c.Line).ToUtf8();
        if (c.Text) {
            EXPECT_EQ(Log->Count(c.Text), 1) << FString(c.Text).ToUtf8();
        }
        EXPECT_EQ(GIsDynamicRecompile, 0);
    }
}

TEST_F(XmlConvertTest, WithoutInterfaceScriptSourcesNothingIsCompiledAndTheLogSaysSo) {
    // No outcome set: the commandlet answers from the game folder's script sources.
    UMakeCommandlet::ResetOutcome();
    XMLUIManager::GetInstance()->SetForceCreateNewData(1);
    XMLUIManager::GetInstance()->CompileUIScripts();
    EXPECT_EQ(Log->Count(u"MakeCommandlet: no interface script"), 1);
    EXPECT_EQ(Log->Count(u"XMLUI - Skipped compiling. No script change detected"), 1);
    EXPECT_EQ(Log->Count(u"Succeeded compiling"), 0);
    // With a source there is something to compile.
    Log->Clear();
    WriteGameFile("Interface/Classes/Greeter.uc", "class Greeter extends UIScript;\n");
    XMLUIManager::GetInstance()->CompileUIScripts();
    EXPECT_EQ(Log->Count(u"no interface script"), 0);
    EXPECT_EQ(Log->Count(u"XMLUI - Succeeded compiling with no error"), 1);
}
