// The item window, name control and status icon records: what each reads, what survives
// Interface.xdat, the item window's settings inherited along its "extends" chain, and the
// controls they make.
#include "XmlFixture.h"

#include "KtItem.h"
#include "KtItemWnd.h"
#include "KtNameCtrl.h"
#include "KtSliderBar.h"
#include "KtStatusIconCtrl.h"
#include "UMaterial.h"
#include "UWindowHandle.h"
#include "XMLDataManager.h"
#include "XMLItemWindowData.h"
#include "XMLStatusIconCtrlData.h"
#include "XMLWindowData.h"

#include <string>

namespace {

// Load parses a "Panel" window around the given controls and fills Records; Control then finds a
// live control by its short name, which works only after the test has called CreateWindows.
class XmlItemRecordsTest : public XmlTest {
protected:
    // Without a second argument the extends attribute is left out entirely rather than written
    // empty.
    static std::string Prop(const char* name, const char* extends = nullptr) {
        return std::string("<DefaultProperty name=\"") + name + "\"" + (extends ? std::string(" extends=\"") + extends + "\"" : "") +
               "><Size><AbsoluteSize width=\"200\" height=\"100\"/></Size><Position/></DefaultProperty>";
    }
    // Answers 0 when the documents are refused, and then leaves Records as it was. The refusal
    // tests rely on this result, so the helper itself asserts nothing.
    UBOOL Load(const std::string& controls) {
        InstallSchema();
        WriteGameFile("Interface/Panel.xml", Doc("  <Window>" + Prop("Panel") + controls + "</Window>\n"));
        XMLUIManager* m = XMLUIManager::GetInstance();
        m->SetForceCreateNewData(1);
        if (!m->LoadXML()) return 0;
        // Copies the list of pointers, not the records behind them, so Records must not be used
        // once the definitions are unloaded.
        Records = *m->GetDataManager()->GetWindowDataList()(0)->GetChildList();
        return 1;
    }
    template <class T> T* Control(const char* name) {
        return Cast<T>(XMLUIManager::GetInstance()->FindControl(FString(u"Panel.") + FString::FromUtf8(name), nullptr));
    }
    TArray<XMLUIData*> Records;
};

// A count or size beyond what its control can show is refused when the document is read, with a
// line naming the document and the window, whatever the schema allows; the grid next to it in
// another document is made as it says.
TEST_F(XmlItemRecordsTest, ACountBeyondItsControlsLimitRefusesTheWindowWithALine) {
    // Each case breaks one limit. A grid has two kinds: 64 columns and 64 rows each pass their own
    // limit of 64, but make 4096 cells against 512. In the case of a million by a million the
    // column is refused on its own, before the product could matter. The lower bound differs as
    // well: the list box's showRow allows -1, the other counts start at 0.
    struct Case {
        const char* What;
        std::string Control;
        const char* Line;
    } cases[] = {
        {"rows", "<ItemWindow col=\"5\" row=\"100000000\">" + Prop("Grid") + "</ItemWindow>", "window Grid: row 100000000 is outside 0 to 64"},
        {"a product that overflows", "<ItemWindow col=\"1000000\" row=\"1000000\">" + Prop("Grid") + "</ItemWindow>",
         "window Grid: col 1000000 is outside 0 to 64"},
        {"too many cells", "<ItemWindow col=\"64\" row=\"64\">" + Prop("Grid") + "</ItemWindow>",
         "window Grid: a grid of 64 columns and 64 rows is more than 512 cells"},
        {"items", "<ItemWindow maxItem=\"2000000000\">" + Prop("Grid") + "</ItemWindow>", "window Grid: maxItem 2000000000 is outside 0 to 10000"},
        {"list rows shown", "<ListCtrl showRow=\"2000000000\">" + Prop("List") + "</ListCtrl>", "window List: showRow 2000000000 is outside 0 to 256"},
        {"list rows kept", "<ListCtrl maxRow=\"2147483647\">" + Prop("List") + "</ListCtrl>", "window List: maxRow 2147483647 is outside 0 to 100000"},
        {"list box rows", "<ListBox maxRow=\"20\" showRow=\"900000\">" + Prop("Box") + "</ListBox>", "window Box: showRow 900000 is outside -1 to 256"},
        {"editor rows", "<MultiEdit maxRow=\"2000000000\" showRow=\"3\">" + Prop("Edit") + "</MultiEdit>", "window Edit: maxRow 2000000000 is outside 0 to 10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Drops the records of the round before, so that the window count of zero at the end
        // speaks for this document alone.
        XMLUIManager::GetInstance()->GetDataManager()->Destroy();
        Log->Clear();
        Log->ExpectLine(FString::FromUtf8(c.Line));
        Log->ExpectLine(u"failed to load document");
        EXPECT_FALSE(Load(c.Control));
        // Counts the log lines that hold the expected text and checks that each also names the
        // reader, the document and the refusal. Exactly one is wanted, so a limit that is reported
        // twice fails the test too.
        INT named = 0;
        for (const auto& line : Log->Lines()) {
            const std::string text = line.Text.ToUtf8();
            if (text.find(c.Line) == std::string::npos) continue;
            ++named;
            EXPECT_NE(text.find("XMLDataManager("), std::string::npos) << text;
            EXPECT_NE(text.find("Panel.xml"), std::string::npos) << text;
            EXPECT_NE(text.find("; the window is refused!!"), std::string::npos) << text;
        }
        EXPECT_EQ(named, 1);
        // The refusal takes the whole top-level window with it: not even Panel is left in the
        // list, although only its child was out of range.
        EXPECT_EQ(XMLUIManager::GetInstance()->GetDataManager()->GetWindowDataList().Num(), 0);
    }
    // At the limits the definitions are taken.
    XMLUIManager::GetInstance()->GetDataManager()->Destroy();
    // 8 columns by 64 rows is exactly 512 cells, and 256 is the largest showRow, so both limits
    // include their end value.
    ASSERT_TRUE(Load("<ItemWindow col=\"8\" row=\"64\">" + Prop("Grid") + "</ItemWindow><ListCtrl showRow=\"256\">" + Prop("List") +
                     "</ListCtrl>"));
    ASSERT_TRUE(XMLUIManager::GetInstance()->CreateWindows());
    KtItemWnd* grid = Control<KtItemWnd>("Grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetRow(), 64);
    EXPECT_EQ(grid->GetCol(), 8);
}

TEST_F(XmlItemRecordsTest, AnItemWindowTakesWhatItsChainGives) {
    // The background texture has to exist because the table below checks whether the live grid
    // holds a texture object.
    UTexture::Declare(u"Grid.Cell.Back", 34, 34);
    // A extends B and B extends C, so what A leaves out is looked up in B and then in C. Stranger
    // extends a Texture, a record of another kind, to show that such a base gives it no settings.
    ASSERT_TRUE(Load("<ItemWindow col=\"4\" row=\"3\" gapX=\"2\" UseCoolTime=\"true\">" + Prop("C") +
                     "<BackgroundItem width=\"34\" height=\"34\" texture=\"Grid.Cell.Back\"/></ItemWindow>"
                     "<ItemWindow itemWidth=\"36\" noScroll=\"maybe\">" + Prop("B", "C") + "</ItemWindow>"
                     "<ItemWindow col=\"6\" NoItemDrag=\"true\">" + Prop("A", "B") + "</ItemWindow>"
                     "<ItemWindow>" + Prop("Plain") + "</ItemWindow>"
                     "<Texture>" + Prop("Tex") + "</Texture>"
                     "<ItemWindow row=\"2\">" + Prop("Stranger", "Tex") + "</ItemWindow>"
                     "<ItemWindow col=\"2\" row=\"1\" noScroll=\"true\">" + Prop("NoBar") + "</ItemWindow>"));
    ASSERT_TRUE(XMLUIManager::GetInstance()->CreateWindows());
    // Row A shows the whole chain: 6 columns and the drag setting are its own, the cell width of
    // 36 comes from B, and the 3 rows, the gap of 2, the cool time and the background come from C.
    // C's own cell width stays 0, so the 34 of its BackgroundItem does not count as itemWidth.
    struct Case {
        const char* Name;
        INT Col, Row, CellWidth, GapX, CoolTime, NoDrag;
        UBOOL Background;
    } cases[] = {
        {"C", 4, 3, 0, 2, 1, 0, 1},
        {"B", 4, 3, 36, 2, 1, 0, 1},       // "maybe": undefined, nothing above sets it
        {"A", 6, 3, 36, 2, 1, 1, 1},       // three steps: C's gap reaches A
        {"Plain", 5, 0, 0, 0, 0, 0, 0},    // no columns anywhere: the grid keeps 5
        {"Stranger", 5, 2, 0, 0, 0, 0, 0}, // extends a texture: nothing inherited
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        KtItemWnd* grid = Control<KtItemWnd>(c.Name);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->GetCol(), c.Col);
        EXPECT_EQ(grid->GetRow(), c.Row);
        EXPECT_EQ(grid->GetCellWidth(), c.CellWidth);
        EXPECT_EQ(grid->GetGapX(), c.GapX);
        EXPECT_EQ(grid->IsUseCoolTime(), c.CoolTime);
        EXPECT_EQ(grid->IsNoDrag(), c.NoDrag);
        EXPECT_EQ(grid->GetBackgroundTexture() != nullptr, c.Background);
        // No definition here sets a horizontal offset, so the unset value must reach the control
        // as 0.
        EXPECT_EQ(grid->GetOffsetX(), 0);
        ASSERT_NE(grid->GetOutlineTexture(), nullptr);
        EXPECT_EQ(grid->GetOutlineTexture()->GetPathName().ToUtf8(), "Default.BlackTexture");  // the default name
        EXPECT_EQ(grid->GetScriptHandle()->GetClass()->GetCppName().ToUtf8(), "UItemWindowHandle");
    }
    // "noScroll": the slider stays hidden even when the items do not fit.
    KtItemWnd* noBar = Control<KtItemWnd>("NoBar");
    ASSERT_NE(noBar, nullptr);
    // Six items in 2 columns need 3 rows, while the grid shows only 1. That is the situation in
    // which a slider would have a use, so its absence below is due to noScroll.
    for (INT i = 0; i < 6; ++i) {
        KtItemInfo info;
        noBar->AddItem(info);
    }
    noBar->ShowWindow();
    EXPECT_EQ(noBar->GetTotalRows(), 3);
    EXPECT_FALSE(noBar->GetSlider()->IsShowWindow(0));
    ASSERT_TRUE(XMLUIManager::GetInstance()->UnloadXML());
}

TEST_F(XmlItemRecordsTest, SettingsAndUnsetValuesSurviveTheXdat) {
    // Its textures are names only: no file holds them.
    Log->ExpectLine(u"which does not exist!!");
    ASSERT_TRUE(Load("<ItemWindow col=\"4\" OffsetY=\"3\" ButtonClick=\"false\">" + Prop("G") +
                     "<SelectedItem width=\"30\" height=\"31\" texture=\"Grid.Sel\"/>"
                     "<ButtonItem OutLineUp=\"Grid.Up\" OutLineDown=\"Grid.Down\"/></ItemWindow>"
                     "<StatusIconCtrl NoClip=\"true\" NoTooltip=\"perhaps\">" + Prop("Buffs") + "</StatusIconCtrl>"
                     "<NameCtrl>" + Prop("Name") + "</NameCtrl>"));
    // The records stand in document order: the grid, the status icons, the name control.
    ASSERT_EQ(Records.Num(), 3);
    XMLItemWindowData* grid = dynamic_cast<XMLItemWindowData*>(Records(0));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetCol(), 4);
    // The row was never given and reads as 0, while an unset texture name below reads as the text
    // "undefined".
    EXPECT_EQ(grid->GetRow(), 0);
    EXPECT_EQ(grid->GetOffsetY(), 3);
    EXPECT_EQ(grid->GetButtonClick(), 0);
    EXPECT_EQ(grid->GetSelectedItemTex(), FString(u"Grid.Sel"));
    // The 31 is the height of the SelectedItem element; each kind of cell keeps its own size,
    // apart from the grid's itemWidth.
    EXPECT_EQ(grid->GetCellHeight(XMLItemWindowData::C_Selected), 31);
    EXPECT_EQ(grid->GetBackgroundItemTex(), FString(u"undefined"));
    EXPECT_EQ(grid->GetOutLineDown(), FString(u"Grid.Down"));
    XMLStatusIconCtrlData* icons = dynamic_cast<XMLStatusIconCtrlData*>(Records(1));
    // Unlike the item window, where "maybe" for noScroll counts as undefined, this record turns
    // unknown text into a plain 0.
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->GetNoClip(), 1);
    EXPECT_EQ(icons->GetNoTooltip(), 0);  // any other text means off
    ASSERT_TRUE(XMLUIManager::GetInstance()->CreateWindows());
    KtStatusIconCtrl* control = Control<KtStatusIconCtrl>("Buffs");
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetNoClip(), 1);
    EXPECT_EQ(control->GetScriptHandle()->GetClass()->GetCppName().ToUtf8(), "UStatusIconHandle");
    ASSERT_NE(Control<KtNameCtrl>("Name"), nullptr);
    ASSERT_TRUE(XMLUIManager::GetInstance()->UnloadXML());
}

// Each case leaves a value out of one cell child and expects the load to fail with a line naming
// both the value and the child element.
TEST_F(XmlItemRecordsTest, ACellChildWithoutOneOfItsValuesFailsTheDefinition) {
    struct Case {
        const char* Child;
        const TCHAR* Line;
    } cases[] = {
        {"<BackgroundItem width=\"3\" texture=\"T\"/>", u"XMLUI ERROR - XMLItemWindowData(G):height in BackgroundItem is not defined!!"},
        {"<UnselectedItem height=\"3\"/>", u"XMLUI ERROR - XMLItemWindowData(G):width in UnselectedItem is not defined!!"},
        {"<SelectedItem width=\"3\" height=\"3\"/>", u"XMLUI ERROR - XMLItemWindowData(G):texture in SelectedItem is not defined!!"},
        {"<ButtonItem OutLineUp=\"U\"/>", u"XMLUI ERROR - XMLItemWindowData(G):OutLineDown in ButtonItem is not defined!!"},
    };
    Log->ExpectLine(u"XMLItemWindowData(G)");
    Log->ExpectLine(u"XMLUI ERROR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Child);
        Log->Clear();
        EXPECT_FALSE(Load(std::string("<ItemWindow>") + Prop("G") + c.Child + "</ItemWindow>"));
        EXPECT_EQ(Log->Count(c.Line), 1);
        // Unloads after each failed load, so that the next document of the same name starts
        // without leftovers.
        XMLUIManager::GetInstance()->UnloadXML();
    }
}

}  // namespace
