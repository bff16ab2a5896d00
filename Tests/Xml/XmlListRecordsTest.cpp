// The list box, text list box and list control definition records: what Process reads and
// refuses, the order of their values in Interface.xdat, the controls that Create makes, and a
// damaged column count.
#include "XmlFixture.h"

#include "FArchiveMemoryReader.h"
#include "FArchiveMemoryWriter.h"
#include "KtChatListBox.h"
#include "KtHeaderCtrl.h"
#include "KtListCtrl.h"
#include "KtTextListBox.h"
#include "XMLDataManager.h"
#include "XMLListBoxData.h"
#include "XMLListData.h"
#include "XMLWindowData.h"

#include <cstring>

namespace {
// Runs list controls through the whole chain from XML to live controls. Convert puts the given
// elements into one host window, loads them through the shared XMLUIManager and answers the child
// records in document order. The tests compare those records with the attributes, search the bytes
// of Interface.xdat for the expected values, and then call CreateWindows on the same manager, so
// Convert has to come first. Refusals are checked by a null answer together with the expected log
// lines. The damaged count test skips the manager and serializes one record in memory.
class XmlListRecordsTest : public XmlTest {
protected:
    // Gives each control the same size of 200 by 120. The height matters: a list box without
    // showRow derives its row count from it.
    static std::string Common(const std::string& name) {
        return "<DefaultProperty name=\"" + name +
               "\"><Size><AbsoluteSize width=\"200\" height=\"120\"/></Size><Position/></DefaultProperty>";
    }
    // Converts a host window holding the controls (parse, write Interface.xdat, read it back) and
    // answers the host's child records as read from the file.
    TArray<XMLUIData*>* Convert(const std::string& controls) {
        InstallSchema();
        // Host and its controls stand on a single line of the document, so a schema error in a
        // control is reported at Line=3, the line of the host.
        WriteGameFile("Interface/Lists.xml", Doc("  <Window>" + Common("Host") + controls + "</Window>\n"));
        XMLWindowData::SetLiveWindowClass(nullptr);
        XMLUIManager* m = XMLUIManager::GetInstance();
        m->SetForceCreateNewData(1);
        // A refused document gives null, and so does a window count other than one below. Tests
        // that expect null therefore also name the log lines, which tell why the load failed.
        if (!m->LoadXML()) return nullptr;
        XMLDataManager* data = m->GetDataManager();
        return data->GetWindowDataList().Num() == 1 ? data->GetWindowDataList()(0)->GetChildList() : nullptr;
    }
};
}  // namespace

TEST_F(XmlListRecordsTest, ListBoxesReadTheirSettingsAndMakeTheirControls) {
    TArray<XMLUIData*>* children = Convert(
        "<ListBox maxRow=\"30\">" + Common("Bare") + "</ListBox>"
        "<ListBox maxRow=\"40\" showRow=\"4\" showLastLine=\"true\">" + Common("Log") + "</ListBox>"
        "<TextListBox maxRow=\"50\" showRow=\"6\" lineGap=\"15\" isShowScroll=\"false\">" + Common("Text") + "</TextListBox>");
    ASSERT_NE(children, nullptr);
    ASSERT_EQ(children->Num(), 3);
    // Records are found by position: 0 is Bare, 1 is Log, 2 is Text. Log is checked only through
    // its control further down.
    XMLListBoxData* bare = dynamic_cast<XMLListBoxData*>((*children)(0));
    XMLTextListBoxData* text = dynamic_cast<XMLTextListBoxData*>((*children)(2));
    ASSERT_TRUE(bare && text);
    EXPECT_EQ(bare->GetMaxRow(), 30);
    // The record keeps -1 for a missing showRow. The real number is worked out only when the
    // control is made.
    EXPECT_EQ(bare->GetShowRow(), -1);
    EXPECT_EQ(bare->GetShowLastLine(), 0);
    EXPECT_EQ(text->GetShowRow(), 6);
    EXPECT_EQ(text->GetMaxRow(), 50);
    EXPECT_EQ(text->GetLineGap(), 15);
    EXPECT_EQ(text->GetShowScroll(), 0);

    // Interface.xdat: the text list box's four values end its record, shown rows first.
    const std::string xdat = ReadGameFile("System/Interface.xdat");
    const INT tail[4] = {6, 50, 15, 0};
    // The string is built with an explicit length because the INTs contain zero bytes; as a C
    // string it would end after the first byte, 6. The search covers the whole file, so it proves
    // the order of the four values but not their place in it.
    EXPECT_EQ(xdat.find(std::string((const char*)tail, sizeof(tail))) != std::string::npos, true);

    XMLUIManager* m = XMLUIManager::GetInstance();
    ASSERT_TRUE(m->CreateWindows());
    KtListBox* a = Cast<KtListBox>(m->FindControl(u"Host.Bare", nullptr));
    KtListBox* log = Cast<KtListBox>(m->FindControl(u"Host.Log", nullptr));
    KtTextListBox* t = Cast<KtTextListBox>(m->FindControl(u"Host.Text", nullptr));
    // Cast gives null for a control of another class, so this also proves which class each element
    // makes.
    ASSERT_TRUE(a && log && t);
    EXPECT_EQ(a->GetMaxRow(), 30);
    EXPECT_EQ(a->GetShowRow(), 10);  // -1: the height of 120 / 12
    EXPECT_EQ(log->GetShowLastLine(), 1);
    for (INT i = 0; i < 6; ++i) log->AddString(u"line", 0xFF000000, i);
    // Six lines in a box that shows four: with showLastLine the view follows the newest line, so
    // the first visible row is 6 - 4 = 2.
    EXPECT_EQ(log->GetFirstRow(), 2);
    EXPECT_EQ(t->GetShowScroll(), 0);
    EXPECT_EQ(t->GetLineGap(), 15);
    EXPECT_EQ(t->GetMaxRow(), 50);
}

TEST_F(XmlListRecordsTest, ChatWindowKeepsItsOwnLineGapUnlessOneIsGiven) {
    TArray<XMLUIData*>* children = Convert("<ChatWindow>" + Common("Plain") + "</ChatWindow>"
                                           "<ChatWindow lineGap=\"4\">" + Common("Tight") + "</ChatWindow>");
    ASSERT_NE(children, nullptr);
    ASSERT_EQ(children->Num(), 2);
    XMLChatWindowData* plain = dynamic_cast<XMLChatWindowData*>((*children)(0));
    XMLChatWindowData* tight = dynamic_cast<XMLChatWindowData*>((*children)(1));
    ASSERT_TRUE(plain && tight);
    // -9999 marks a lineGap that was not given, and it has to survive the file so that the control
    // can tell it from a real value and keep its own gap of 17.
    EXPECT_EQ(plain->GetLineGap(), -9999);
    EXPECT_EQ(tight->GetLineGap(), 4);

    XMLUIManager* m = XMLUIManager::GetInstance();
    ASSERT_TRUE(m->CreateWindows());
    KtChatListBox* a = Cast<KtChatListBox>(m->FindControl(u"Host.Plain", nullptr));
    KtChatListBox* b = Cast<KtChatListBox>(m->FindControl(u"Host.Tight", nullptr));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetLineGap(), 17);
    EXPECT_EQ(b->GetLineGap(), 4);
    EXPECT_EQ(a->GetMaxRow(), 200);
    EXPECT_EQ(a->GetShowScroll(), 1);
    EXPECT_EQ(a->GetTextureFlag(), 0);
}

// The sample schema requires the four settings of a text list box, so a document without one is
// refused by the schema, with its line, before the record's own check.
TEST_F(XmlListRecordsTest, TheSchemaRequiresTheTextListBoxSettings) {
    // Announced before Convert, because the line is logged during the load.
    Log->ExpectLine(u"Lists.xml Line=3 Reason=Element '{urn:kwindow:interface}TextListBox': The attribute "
                    u"'isShowScroll' is required but missing.");
    TArray<XMLUIData*>* children = Convert("<TextListBox maxRow=\"3\" showRow=\"3\" lineGap=\"1\">" + Common("Bad") + "</TextListBox>");
    EXPECT_EQ(children, nullptr);
}

TEST_F(XmlListRecordsTest, MissingRequiredSettingsAreRefusedWithTheirMessages) {
    // Has to be set before Convert, which installs the schema on each pass. With the required
    // attributes relaxed, the document gets past the schema and reaches the record's own check.
    NoRequiredAttributes = true;
    struct Case {
        const char* element;
        const char* message;
    } cases[] = {
        {"<ListBox showRow=\"3\">", "XMLListBoxData(Bad):maxRow is not defined!!"},
        {"<TextListBox showRow=\"3\" lineGap=\"1\" isShowScroll=\"true\">", "XMLTextListBoxData(Bad):maxRow is not defined!!"},
        {"<TextListBox maxRow=\"3\" lineGap=\"1\" isShowScroll=\"true\">", "XMLTextListBoxData(Bad):showRow is not defined!!"},
        {"<TextListBox maxRow=\"3\" showRow=\"3\" isShowScroll=\"true\">", "XMLTextListBoxData(Bad):lineGap is not defined!!"},
        {"<TextListBox maxRow=\"3\" showRow=\"3\" lineGap=\"1\">", "XMLTextListBoxData(Bad):isShowScroll is not defined!!"},
        {"<TextListBox maxRow=\"3\" showRow=\"3\" lineGap=\"1\" isShowScroll=\"yes\">",
         "XMLTextListBoxData(Bad):isShowScroll is not defined!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // The last two cases, a missing isShowScroll and the value "yes", share one message.
        // Without clearing, the count of exactly one below would also see the line of the previous
        // pass.
        Log->Clear();
        Log->ExpectLine(FString::FromUtf8(c.message));
        // One refused child fails its host and then the whole document, and each level adds its
        // own line to the log.
        Log->ExpectLine(u"XMLUIData(Host):failed to process child window");
        Log->ExpectLine(u"XMLUIManager:failed to load document");
        Log->ExpectLine(u"XMLDataManager:failed to process WindowData(Host)");
        // Cuts the element name out of the opening tag for the closing one: in "<ListBox
        // showRow=..." the space is at 8, so 7 characters from position 1 give "ListBox".
        const std::string tag = std::string(c.element).substr(1, std::string(c.element).find(' ') - 1);
        TArray<XMLUIData*>* children = Convert(std::string(c.element) + Common("Bad") + "</" + tag + ">");
        EXPECT_EQ(children, nullptr);
        EXPECT_EQ(Log->Count(FString(u"XMLUI ERROR - ") + FString::FromUtf8(c.message)), 1);
        // The manager is a single shared instance, so it is dropped to let the next case load
        // without the state of this failed one.
        DropManager();
    }
}

TEST_F(XmlListRecordsTest, ListCtrlDefaultsColumnsAndTheirOrderInTheXdat) {
    TArray<XMLUIData*>* children = Convert(
        "<ListCtrl>" + Common("Bare") + "</ListCtrl>"
        "<ListCtrl maxRow=\"20\" showRow=\"4\" useScroll=\"false\" contentsHeight=\"18\" headerHeight=\"22\">" +
        Common("Servers") +
        "<ListColumn string=\"11\" width=\"60\" bNumber=\"true\" bAscend=\"false\" bClickEnable=\"true\"/>"
        "<ListColumn string=\"12\" width=\"90\"/>"
        "<ListColumn width=\"30\" bClickEnable=\"false\"/></ListCtrl>");
    ASSERT_NE(children, nullptr);
    ASSERT_EQ(children->Num(), 2);
    XMLListData* bare = dynamic_cast<XMLListData*>((*children)(0));
    XMLListData* servers = dynamic_cast<XMLListData*>((*children)(1));
    ASSERT_TRUE(bare && servers);
    EXPECT_EQ(bare->GetMaxRow(), 100);
    // A list control marks a missing showRow with -9999, where the list box record uses -1.
    // Missing maxRow, useScroll and headerHeight get real defaults instead: 100, 1 and 19.
    EXPECT_EQ(bare->GetShowRow(), -9999);
    EXPECT_EQ(bare->GetUseScroll(), 1);
    EXPECT_EQ(bare->GetContentsHeight(), -9999);
    EXPECT_EQ(bare->GetHeaderHeight(), 19);
    EXPECT_EQ(bare->GetColumns().Num(), 0);
    ASSERT_EQ(servers->GetColumns().Num(), 3);
    const XMLListData::Column& first = servers->GetColumns()(0);
    EXPECT_EQ(first.String, 11);
    EXPECT_EQ(first.Width, 60);
    EXPECT_EQ(first.Ascend, 0);
    EXPECT_EQ(first.ClickEnable, 1);
    EXPECT_EQ(first.Number, 1);
    // Column flags have three states: 1, 0 and -1 for not given. The difference between 0 and -1
    // counts later, when the header decides whether it takes clicks.
    EXPECT_EQ(servers->GetColumns()(1).ClickEnable, -1);
    // In the file: the five settings, the count, then each column as string, width, bAscend,
    // bClickEnable, bNumber.
    const INT block[] = {20, 4, 0, 18, 22, 3, 11, 60, 0, 1, 1, 12, 90, -1, -1, -1, -9999, 30, -1, 0, -1};
    // The block is 5 settings, the count 3 and 3 columns of 5 values, 21 INTs in a row. The third
    // column shows the marks for missing values: -9999 for its string, -1 for bAscend and bNumber.
    EXPECT_NE(ReadGameFile("System/Interface.xdat").find(std::string((const char*)block, sizeof(block))), std::string::npos);

    XMLUIManager* m = XMLUIManager::GetInstance();
    ASSERT_TRUE(m->CreateWindows());
    KtListCtrl* plain = Cast<KtListCtrl>(m->FindControl(u"Host.Bare", nullptr));
    KtListCtrl* list = Cast<KtListCtrl>(m->FindControl(u"Host.Servers", nullptr));
    ASSERT_TRUE(plain && list);
    EXPECT_EQ(plain->GetFlags(), 0);
    EXPECT_EQ(plain->GetColumnCount(), 0);
    // The flag works the other way round from the attribute: useScroll="false" gives 1 and no
    // scroll bar, while the default of 1 gives 0.
    EXPECT_EQ(list->GetFlags(), 1);
    EXPECT_FALSE(list->GetScrollBar().Exists());
    EXPECT_EQ(list->GetMaxRecords(), 20);
    EXPECT_EQ(list->GetShownRecords(), 4);
    EXPECT_EQ(list->GetRowHeight(), 18);
    ASSERT_EQ(list->GetColumnCount(), 3);
    // Headers stand side by side from the left edge of the list, each starting where the widths
    // before it end: offsets 0, 60 and 150.
    INT left = list->GetRect().X();
    const INT widths[] = {60, 90, 30};
    for (INT c = 0; c < 3; ++c) {
        KtHeaderCtrl* h = list->GetColumn(c);
        EXPECT_EQ(h->GetRect().X(), left);
        EXPECT_EQ(appTrunc(h->GetRect().height), 22);
        left += widths[c];
    }
    EXPECT_EQ(list->GetColumn(0)->IsNumber(), 1);
    EXPECT_EQ(list->GetColumn(1)->IsClickEnable(), -1);  // missing: -1, which still enables clicks
    EXPECT_EQ(list->GetColumn(2)->IsClickEnable(), 0);
    EXPECT_EQ(list->GetColumn(0)->IsAscend(), 1);  // every first sort ascends
}

TEST_F(XmlListRecordsTest, DamagedColumnCountsReadNoColumns) {
    // A default record has no columns, which puts the count at the very end of its bytes, where it
    // can be overwritten without moving anything else.
    XMLListData source;
    TArray<BYTE> bytes;
    {
        FArchiveMemoryWriter writer(bytes);
        source.Serialize(writer);
    }
    // The count is the last INT of a record without columns.
    struct Case {
        INT count;
        bool error;
    } cases[] = {{0, false}, {-4, false}, {1, true}, {0x10000000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Each case damages a fresh copy, so the good bytes stay as they were for the next one.
        TArray<BYTE> damaged = bytes;
        std::memcpy(&damaged(damaged.Num() - 4), &c.count, 4);
        // Zero and negative counts read as an empty list without an error. A positive count
        // promises columns although no bytes follow, so the reader runs out and logs it.
        if (c.error) Log->ExpectLine(u"Archive memory:");
        XMLListData read;
        FArchiveMemoryReader reader(damaged);
        read.Serialize(reader);
        EXPECT_EQ(reader.IsError() != 0, c.error);
        // Even with 0x10000000 promised, about 268 million columns of 20 bytes, the record has to
        // end up with none rather than with entries that were never read.
        EXPECT_EQ(read.GetColumns().Num(), 0);
    }
}
