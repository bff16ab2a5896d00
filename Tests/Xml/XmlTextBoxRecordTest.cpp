// The text box definition record: what Process reads, the settings taken from the extended text
// box definition (and only from one), the explicit settings that equal the marker of a missing
// one and so fall through to the extended definition, the colour child and its failures, all through Interface.xdat, and the box that Create makes.
#include "XmlFixture.h"

#include "GameDataBuilder.h"
#include "KtTextBox.h"
#include "XMLDataManager.h"
#include "XMLTextBoxData.h"
#include "XMLWindowData.h"

namespace {

class XmlTextBoxRecordTest : public XmlTest {
protected:
    static std::string Box(const std::string& name, const std::string& attributes, const std::string& extends = "",
                           const std::string& inner = "") {
        return "<TextBox" + attributes + "><DefaultProperty name=\"" + name + "\"" +
               (extends.empty() ? "" : " extends=\"" + extends + "\"") +
               "><Size><AbsoluteSize width=\"120\" height=\"20\"/></Size><Position/></DefaultProperty>" + inner +
               "</TextBox>";
    }
    // Converts a host window holding the controls (parse, write Interface.xdat, read it back) and
    // creates the windows; answers the host's child records as read from the file.
    TArray<XMLUIData*>* Convert(const std::string& controls) {
        InstallSchema();
        WriteGameFile("Interface/Boxes.xml",
                      Doc("  <Window><DefaultProperty name=\"Host\"><Size><AbsoluteSize width=\"300\" height=\"200\"/>"
                          "</Size><Position/></DefaultProperty>" + controls + "</Window>\n"));
        XMLWindowData::SetLiveWindowClass(nullptr);
        XMLUIManager* m = XMLUIManager::GetInstance();
        m->SetForceCreateNewData(1);
        if (!m->LoadXML()) return nullptr;
        XMLDataManager* data = m->GetDataManager();
        if (data->GetWindowDataList().Num() != 1) return nullptr;
        if (!m->CreateWindows()) return nullptr;
        return data->GetWindowDataList()(0)->GetChildList();
    }
    static XMLTextBoxData* Record(TArray<XMLUIData*>* list, INT i) { return dynamic_cast<XMLTextBoxData*>((*list)(i)); }
    static KtTextBox* Live(const TCHAR* name) {
        return Cast<KtTextBox>(XMLUIManager::GetInstance()->FindControl(FString(u"Host.") + name, nullptr));
    }
};

TEST_F(XmlTextBoxRecordTest, SettingsComeFromTheElementElseTheExtendedTextBoxElseTheDefaults) {
    // Captions by number whose entries these tables do not hold.
    Log->ExpectLine(u"which the game data does not have");
    FGameDataBuilder(*GQxGameData).SystemString(40, u"Account");
    const std::string base = Box("Base",
                                 " align=\"Right\" fontType=\"Big\" backTex=\"Default.WhiteTexture\" offsetY=\"4\" "
                                 "sysstring=\"40\" systemMsg=\"7\" emoticon=\"true\" autosize=\"true\" text=\"base\"",
                                 "", "<TextColor R=\"255\" G=\"0\" B=\"0\"/>");
    TArray<XMLUIData*>* list = Convert(
        base + Box("Child", " text=\"child\"", "Base") +
        // Explicit values that equal the markers of missing ones count as not given: each falls
        // through to Base. Flags written "false" are given.
        Box("Plain", " text=\"undefined\" fontType=\"Normal\" offsetY=\"-9999\" sysstring=\"-9999\" "
                     "systemMsg=\"-9999\" emoticon=\"false\" autosize=\"false\"",
            "Base", "<TextColor R=\"220\" G=\"220\" B=\"220\"/>") +
        "<Window><DefaultProperty name=\"Frame\"><Size><AbsoluteSize width=\"5\" height=\"5\"/></Size><Position/>"
        "</DefaultProperty></Window>" +
        Box("Stranger", "", "Frame") + Box("Bare", ""));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Num(), 6);
    struct Case {
        INT Index;
        const char* Name;
        const char* Text;
        INT Align, Font;
        const char* BackTex;
        INT OffsetY, Sysstring, SystemMsg;
        DWORD Color;
        INT Emoticon, Autosize;
    } cases[] = {
        {0, "Base", "base", 3, 1, "Default.WhiteTexture", 4, 40, 7, 0xFFFF0000, 1, 1},
        {1, "Child", "child", 3, 1, "Default.WhiteTexture", 4, 40, 7, 0xFFFF0000, 1, 1},
        {2, "Plain", "base", 3, 1, "Default.WhiteTexture", 4, 40, 7, 0xFFFF0000, 0, 0},
        {4, "Stranger", "", 1, 0, "", 0, -1, -1, 0xFFDCDCDC, 0, 0},
        {5, "Bare", "", 1, 0, "", 0, -1, -1, 0xFFDCDCDC, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        XMLTextBoxData* r = Record(list, c.Index);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->GetText().ToUtf8(), c.Text);
        EXPECT_EQ(r->GetTextAlign(), c.Align);
        EXPECT_EQ(r->GetFontType(), c.Font);
        EXPECT_EQ(r->GetBackTex().ToUtf8(), c.BackTex);
        EXPECT_EQ(r->GetOffsetY(), c.OffsetY);
        EXPECT_EQ(r->GetSysstring(), c.Sysstring);
        EXPECT_EQ(r->GetSystemMsg(), c.SystemMsg);
        EXPECT_EQ((DWORD)r->GetTextColor(), c.Color);
        EXPECT_EQ(r->GetEmoticon(), c.Emoticon);
        EXPECT_EQ(r->GetAutosize(), c.Autosize);
    }
    // A text box never inherits from a definition of another kind.
    EXPECT_EQ(Record(list, 4)->GetExtendsData(), nullptr);
    EXPECT_EQ(Record(list, 1)->GetExtendsData(), Record(list, 0));
    // The live boxes: the system string wins over the literal; an explicit Normal font and a
    // colour of 220, 220, 220 take the extended Big font and red.
    KtTextBox* child = Live(u"Child");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetTextCopy().ToUtf8(), "Account");
    EXPECT_EQ(child->GetTextColor(), 0xFFFF0000u);
    EXPECT_EQ(child->GetFontType(), 1);
    EXPECT_TRUE(child->IsAutoSize());
    KtTextBox* plain = Live(u"Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetFontType(), 1);
    EXPECT_EQ(plain->GetTextColor(), 0xFFFF0000u);
    KtTextBox* bare = Live(u"Bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetTextCopy().ToUtf8(), "");
    EXPECT_EQ(bare->GetSysStringID(), -1);
    EXPECT_EQ(bare->GetSysMsgID(), -1);
    EXPECT_EQ(bare->GetAlign(), 1);
    ASSERT_TRUE(XMLUIManager::GetInstance()->UnloadXML());
}

TEST_F(XmlTextBoxRecordTest, ATextColourWithoutAComponentFailsTheRecord) {
    struct Case {
        const char* Color;
        const TCHAR* Line;
    } cases[] = {
        {"<TextColor G=\"1\" B=\"2\"/>", u"XMLTextBoxData(Tinted):R is not defined for TextColor!!"},
        {"<TextColor R=\"1\" B=\"2\"/>", u"XMLTextBoxData(Tinted):G is not defined for TextColor!!"},
        {"<TextColor R=\"1\" G=\"2\"/>", u"XMLTextBoxData(Tinted):B is not defined for TextColor!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Color);
        Log->ExpectLine(c.Line);
        Log->ExpectLine(u"failed to process child window");
        Log->ExpectLine(u"failed to process WindowData(Host)");
        Log->ExpectLine(u"failed to load document!!");
        EXPECT_EQ(Convert(Box("Tinted", " text=\"x\"", "", c.Color)), nullptr);
        EXPECT_EQ(Log->Count((FString(u"XMLUI ERROR - ") + c.Line)), 1);
        DropManager();
    }
}

TEST_F(XmlTextBoxRecordTest, EveryTruncatedTextBoxEntryFailsTheWholeImport) {
    ASSERT_NE(Convert(Box("Cut", " text=\"A\\nB\" align=\"Center\" autosize=\"true\"", "",
                          "<TextColor R=\"1\" G=\"2\" B=\"3\"/>")),
              nullptr);
    const std::string good = ReadGameFile("System/Interface.xdat");
    XMLDataManager* data = XMLUIManager::GetInstance()->GetDataManager();
    Log->ExpectLine(u"is damaged, nothing imported");
    Log->ExpectLine(u"Archive");
    Log->ExpectLine(u"archive");
    // The last 80 bytes: the text box's own part and the sections that follow it.
    for (size_t n = good.size() - 80; n < good.size(); ++n) {
        data->Destroy();
        WriteGameFile("System/Interface.xdat", good.substr(0, n));
        ASSERT_FALSE(data->LoadXdat()) << n;
        ASSERT_EQ(data->GetWindowDataList().Num(), 0) << n;
    }
    data->Destroy();
    WriteGameFile("System/Interface.xdat", good);
    ASSERT_TRUE(data->LoadXdat());
    XMLTextBoxData* cut = Record(data->GetWindowDataList()(0)->GetChildList(), 0);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->GetText().ToUtf8(), "A\\nB");
    EXPECT_EQ((DWORD)cut->GetTextColor(), 0xFF010203u);
    EXPECT_EQ(cut->GetTextAlign(), 2);
    EXPECT_EQ(cut->GetAutosize(), 1);
}

}  // namespace
