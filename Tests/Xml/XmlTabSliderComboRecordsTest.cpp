// The tab control, slider control, combo box and tree control definition records: what Process reads and
// refuses, the order of their values in Interface.xdat (the slider's own order), and the
// controls that Create makes.
#include "XmlFixture.h"

#include "FQxGameData.h"
#include "FArchiveMemoryReader.h"
#include "FArchiveMemoryWriter.h"
#include "GameDataBuilder.h"
#include "KtComboBox.h"
#include "KtSliderCtrl.h"
#include "KtTabButton.h"
#include "KtTabControl.h"
#include "XMLComboBoxData.h"
#include "XMLDataManager.h"
#include "XMLSliderCtrlData.h"
#include "XMLTabCtrlData.h"
#include "XMLTreeCtrlData.h"
#include "KtXMLTree.h"
#include "KtXMLTreeCtrl.h"
#include "XMLWindowData.h"

#include <cstring>

namespace {
// The tests share one route: Convert wraps control markup in a window named Host, loads it through
// the manager and hands back Host's child records. Those records are then inspected directly,
// compared with the bytes in Interface.xdat, or turned into live controls with CreateWindows and
// found again as "Host.<name>".
class XmlTabSliderComboRecordsTest : public XmlTest {
protected:
    // The property block that the controls here open with. The name goes into the markup
    // unescaped, so it must hold no XML special characters. The default size of 200 by 20 is what
    // later checks on widths and heights are worked out from.
    static std::string Common(const std::string& name, int w = 200, int h = 20) {
        return "<DefaultProperty name=\"" + name + "\"><Size><AbsoluteSize width=\"" + std::to_string(w) +
               "\" height=\"" + std::to_string(h) + "\"/></Size><Position/></DefaultProperty>";
    }
    // Returns null both when LoadXML refuses the document and when the load gives anything but a
    // single window, so callers test the result before indexing it. The list is borrowed from the
    // manager's data and must not be used after DropManager.
    TArray<XMLUIData*>* Convert(const std::string& controls) {
        InstallSchema();
        WriteGameFile("Interface/Tabs.xml", Doc("  <Window>" + Common("Host", 300, 200) + controls + "</Window>\n"));
        XMLWindowData::SetLiveWindowClass(nullptr);
        XMLUIManager* m = XMLUIManager::GetInstance();
        // Makes LoadXML start from the XML just written. The slider test leaves this call out on
        // its second load, which is how it reads the binary file back instead.
        m->SetForceCreateNewData(1);
        if (!m->LoadXML()) return nullptr;
        XMLDataManager* data = m->GetDataManager();
        return data->GetWindowDataList().Num() == 1 ? data->GetWindowDataList()(0)->GetChildList() : nullptr;
    }
    // Raw bytes of the values in memory order, four per INT and without separators, so that a run
    // of fields can be searched for as one substring of the file.
    static std::string Ints(std::initializer_list<INT> values) {
        std::string s;
        for (INT v : values) s.append((const char*)&v, 4);
        return s;
    }
    // An FString as the archive writes it: count with the zero, then one byte a character.
    static std::string Text(const std::string& text) {
        // An empty string is a zero count alone, with no terminator after it: four bytes.
        // Text("n") takes six: the count 2, the letter and the zero.
        if (text.empty()) return Ints({0});
        return Ints({(INT)text.size() + 1}) + text + std::string(1, '\0');
    }
    // Loads a Host window holding the one element and expects the load to fail. A refusal climbs
    // from the control to its parent window, the document and the window data, and each level logs
    // its own line, so all four are announced beforehand.
    void ExpectRefused(const std::string& element, const char* message) {
        SCOPED_TRACE(element);
        // The count below must cover this element alone. The tab test provokes "movable is not
        // defined" twice in a row, and lines left from the first call would make the second count
        // 2.
        Log->Clear();
        Log->ExpectLine(FString::FromUtf8(message));
        Log->ExpectLine(u"XMLUIData(Host):failed to process child window");
        Log->ExpectLine(u"XMLUIManager:failed to load document");
        Log->ExpectLine(u"XMLDataManager:failed to process WindowData(Host)");
        EXPECT_EQ(Convert(element), nullptr);
        EXPECT_EQ(Log->Count(FString(u"XMLUI ERROR - ") + FString::FromUtf8(message)), 1);
        // Dropping the manager gives the next call in a loop a new one, without state from the
        // failed load.
        DropManager();
    }
    // Begins with a space so that it can follow the element name directly. The space before each
    // attribute also matters to the removal loop, which searches for " name=" and erases from that
    // space on.
    static constexpr const char* SliderRequired =
        " iNumOfTick=\"5\" iCurrTick=\"2\" iThumbBtnWidth=\"20\" iThumbBtnHeight=\"10\" strBackTexture=\"S.S.Back\" "
        "strDisableBackTexture=\"S.S.Off\" strThumbBtnNormalTexture=\"S.S.Thumb\" strThumbBtnDownTexture=\"S.S.Down\"";
};
}  // namespace

TEST_F(XmlTabSliderComboRecordsTest, ComboItemsKeepTheirOrderAndKindsAndEntry0IsSelected) {
    // Ids 10 and 20 need text before CreateWindows, because the records hold only the numbers and
    // the box shows the strings.
    FGameDataBuilder(*GQxGameData).SystemString(10, u"Ten").SystemMsg(20, u"Twenty");
    TArray<XMLUIData*>* children = Convert(
        "<ComboBox>" + Common("Empty") + "</ComboBox>"
        "<ComboBox>" + Common("Combo") +
        "<ComboItem sysstring=\"10\"/><ComboItem systemMsg=\"20\" reserved=\"3\"/>"
        "<ComboItem text=\"Plain\" reserved=\"5\"/><ComboItem text=\"Bare\"/>"
        "<ComboItem sysstring=\"-1\"/><ComboItem sysstring=\"10\" text=\"Loses\"/></ComboBox>");
    ASSERT_NE(children, nullptr);
    XMLComboBoxData* combo = dynamic_cast<XMLComboBoxData*>((*children)(1));
    ASSERT_TRUE(combo);
    // The record keeps all six items, including the one with sysstring -1 and the one with two
    // kinds. Dropping and choosing happen later, when the control is filled.
    ASSERT_EQ(combo->GetItems().Num(), 6);
    // Item 0 gave only a sysstring, so its other fields hold the unset marks: -9999 for numbers
    // and the word "undefined" for the text.
    EXPECT_EQ(combo->GetItems()(0).GetSystemMsg(), -9999);
    EXPECT_EQ(combo->GetItems()(0).GetText().ToUtf8(), "undefined");
    // In the file: the count, then each item's four values.
    const std::string block = Ints({6, 10, -9999}) + Text("undefined") + Ints({-9999, -9999, 20}) + Text("undefined") +
                              Ints({3, -9999, -9999}) + Text("Plain") + Ints({5});
    // An item is stored as sysstring, systemMsg, text, reserved. The Ints groups cross item
    // borders: in {-9999, -9999, 20} the first value is item 0's reserved, the other two open item
    // 1. The block stops after the third item.
    EXPECT_NE(ReadGameFile("System/Interface.xdat").find(block), std::string::npos);

    XMLUIManager* m = XMLUIManager::GetInstance();
    ASSERT_TRUE(m->CreateWindows());
    KtComboBox* empty = Cast<KtComboBox>(m->FindControl(u"Host.Empty", nullptr));
    KtComboBox* box = Cast<KtComboBox>(m->FindControl(u"Host.Combo", nullptr));
    ASSERT_TRUE(empty && box);
    EXPECT_EQ(empty->GetNumOfItems(), 0);
    // The selected number is 0 even without items, so it does not prove that there is an entry to
    // read.
    EXPECT_EQ(empty->GetSelectedNum(), 0);
    // The sysstring -1 is passed on and ignored by the combo box; the system string wins over a text.
    ASSERT_EQ(box->GetNumOfItems(), 5);
    const char* texts[] = {"Ten", "Twenty", "Plain", "Bare", "Ten"};
    // A reserved value left unset is -9999 in the record but 0 in the box. The skipped -1 item
    // leaves no gap either: the sixth record becomes entry 4.
    const INT reserved[] = {0, 3, 5, 0, 0};
    for (INT i = 0; i < 5; ++i) {
        EXPECT_EQ(FString(box->GetString(i)).ToUtf8(), texts[i]) << i;
        EXPECT_EQ(box->GetReserved(i), reserved[i]) << i;
    }
    EXPECT_EQ(box->GetSelectedNum(), 0);
    // The closed height is the 20 that Common gives by default.
    EXPECT_EQ(box->GetClosedHeight(), 20);
}

TEST_F(XmlTabSliderComboRecordsTest, AComboItemOfNoKindStopsTheCreationAfterTheItemsBeforeIt) {
    TArray<XMLUIData*>* children =
        Convert("<ComboBox>" + Common("Combo") + "<ComboItem text=\"a\"/><ComboItem text=\"b\"/><ComboItem/><ComboItem text=\"d\"/></ComboBox>");
    // An item with no kind passes the conversion. It is refused only when the control is made, so
    // the errors are expected from here on and not before Convert.
    ASSERT_NE(children, nullptr);
    Log->ExpectLine(u"XMLComboBoxData(Combo):undefined string!!");
    Log->ExpectLine(u"XMLWindowData(Host):failed to create child window(Combo)!!");
    Log->ExpectLine(u"XMLDataManager:Window(Host) creation failed!!");
    Log->ExpectLine(u"mismatched window name : Combo");
    XMLUIManager* m = XMLUIManager::GetInstance();
    m->CreateWindows();
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - XMLComboBoxData(Combo):undefined string!!"), 1);
    // The failed combo box cannot be found by name afterwards, although two valid items came
    // before the bad one.
    EXPECT_EQ(m->FindControl(u"Host.Combo", nullptr), nullptr);
}

TEST_F(XmlTabSliderComboRecordsTest, SliderRequiredSettingsOnlyAndItsFileOrder) {
    // Its textures are names only: no file holds them.
    Log->ExpectLine(u"which does not exist!!");
    // Volume has only the required attributes and shows the defaults; Full adds push button sizes,
    // a hit time and a tick texture, and serves for the read-back and the live control.
    TArray<XMLUIData*>* children = Convert(std::string("<SliderCtrl") + SliderRequired + ">" + Common("Volume") +
                                           "</SliderCtrl><SliderCtrl iNumOfTick=\"1\" iCurrTick=\"0\" iThumbBtnWidth=\"8\" "
                                           "iThumbBtnHeight=\"8\" strBackTexture=\"a\" strDisableBackTexture=\"b\" "
                                           "strThumbBtnNormalTexture=\"c\" strThumbBtnDownTexture=\"d\" iPushBtnWidth=\"15\" "
                                           "iPushBtnHeight=\"15\" iPushBtnAutoHitTime=\"100\" strTickTexture=\"t\">" +
                                           Common("Full") + "</SliderCtrl>");
    ASSERT_NE(children, nullptr);
    XMLSliderCtrlData* volume = dynamic_cast<XMLSliderCtrlData*>((*children)(0));
    XMLSliderCtrlData* full = dynamic_cast<XMLSliderCtrlData*>((*children)(1));
    ASSERT_TRUE(volume && full);
    const KtSliderCtrlInfo& v = volume->GetInfo();
    // Left out, the push button sizes are -1 and the hit time is 300, while optional textures stay
    // empty.
    EXPECT_EQ(v.pushBtnWidth, -1);
    EXPECT_EQ(v.pushBtnHeight, -1);
    EXPECT_EQ(v.pushBtnAutoHitTime, 300);
    EXPECT_EQ(v.x, -9999);
    EXPECT_EQ(v.y, -9999);
    EXPECT_TRUE(v.tickTexture.IsEmpty());
    EXPECT_TRUE(v.decreaseBtnNormalTexture.IsEmpty());
    EXPECT_EQ(full->GetInfo().numOfTick, 1);
    EXPECT_EQ(full->GetInfo().pushBtnAutoHitTime, 100);
    // The file: the thumb's numbers, four textures, the push buttons' numbers, five textures.
    const std::string block = Ints({5, 2, 20, 10}) + Text("S.S.Back") + Text("S.S.Off") + Text("S.S.Thumb") +
                              Text("S.S.Down") + Ints({-1, -1, 300}) + Text("") + Text("") + Text("") + Text("") + Text("");
    // The five closing empty strings are four zero bytes each, so the block ends in 20 zero bytes
    // after the 300.
    EXPECT_NE(ReadGameFile("System/Interface.xdat").find(block), std::string::npos);

    // Read back from the file: the same settings, and the placement values still -9999.
    DropManager();
    XMLUIManager* m = XMLUIManager::GetInstance();
    // The force flag is not set on this new manager, so the settings checked below come from
    // Interface.xdat. Records fetched before the drop are not touched again; the list is fetched
    // anew from this manager.
    ASSERT_TRUE(m->LoadXML());
    TArray<XMLUIData*>* again = m->GetDataManager()->GetWindowDataList()(0)->GetChildList();
    XMLSliderCtrlData* back = dynamic_cast<XMLSliderCtrlData*>((*again)(1));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetInfo().pushBtnWidth, 15);
    EXPECT_EQ(back->GetInfo().tickTexture.ToUtf8(), "t");
    EXPECT_EQ(back->GetInfo().thumbBtnDownTexture.ToUtf8(), "d");
    EXPECT_EQ(back->GetInfo().x, -9999);
    ASSERT_TRUE(m->CreateWindows());
    KtSliderCtrl* slider = Cast<KtSliderCtrl>(m->FindControl(u"Host.Full", nullptr));
    ASSERT_TRUE(slider);
    EXPECT_TRUE(slider->IsBuilt());
    // The record's iNumOfTick of 1 comes out as 2 here, so the two counts are not interchangeable.
    EXPECT_EQ(slider->GetTickCount(), 2);
    // The control is 200 wide and has a push button of 15 at both ends: 200 - 2 * 15 = 170. The
    // thumb's width of 8 is not taken off.
    EXPECT_EQ(slider->GetTrackLength(), 170);
    ASSERT_TRUE(slider->GetPushButton(1));
}

TEST_F(XmlTabSliderComboRecordsTest, SliderMissingRequiredSettingsAreRefusedInTheirOrder) {
    const char* names[] = {"iNumOfTick", "iCurrTick", "iThumbBtnWidth", "iThumbBtnHeight", "strBackTexture",
                           "strDisableBackTexture", "strThumbBtnNormalTexture", "strThumbBtnDownTexture"};
    for (const char* name : names) {
        std::string attributes = SliderRequired;
        const size_t at = attributes.find(std::string(" ") + name + "=");
        // The inner search finds the opening quote, the outer one the closing quote. For `
        // iCurrTick="2"` they lie 11 and 13 characters after at, so end + 1 - at erases 14
        // characters: the leading space, the name and the quoted value.
        const size_t end = attributes.find('"', attributes.find('"', at) + 1);
        attributes.erase(at, end + 1 - at);
        const std::string message = std::string("XMLSliderCtrlData(Bad):") + name + " is not defined!!";
        ExpectRefused("<SliderCtrl" + attributes + ">" + Common("Bad") + "</SliderCtrl>", message.c_str());
    }
}

TEST_F(XmlTabSliderComboRecordsTest, TabButtonsInDocumentOrderWithTheirDefaultsAndTheMovableStyle) {
    // Its textures are names only: no file holds them.
    Log->ExpectLine(u"which does not exist!!");
    FGameDataBuilder(*GQxGameData).SystemString(1, u"One").SystemString(2, u"Two");
    // Tabs names PageA and PageB as targets although both windows come after it in the document.
    // Still has no movable tab and is there for comparison.
    TArray<XMLUIData*>* children = Convert(
        "<Tab>" + Common("Tabs") +
        "<TabButton buttonName=\"1\" target=\"PageA\" width=\"60\" height=\"20\" normalTex=\"n\" pushedTex=\"p\" "
        "movable=\"false\"/>"
        "<TabButton buttonName=\"2\" target=\"PageB\" width=\"70\" height=\"20\" normalTex=\"n\" pushedTex=\"p\" "
        "movable=\"true\" gap=\"4\" tooltip=\"9\" noHighlight=\"true\"/></Tab>"
        "<Tab>" + Common("Still") +
        "<TabButton buttonName=\"1\" target=\"PageA\" width=\"60\" height=\"20\" normalTex=\"n\" pushedTex=\"p\" "
        "movable=\"false\"/></Tab>"
        "<Window>" + Common("PageA", 100, 50) + "</Window><Window>" + Common("PageB", 100, 50) + "</Window>");
    ASSERT_NE(children, nullptr);
    XMLTabCtrlData* record = dynamic_cast<XMLTabCtrlData*>((*children)(0));
    ASSERT_TRUE(record);
    ASSERT_EQ(record->GetTabs().Num(), 2);
    const XMLTabButtonData* first = record->GetTabs()(0);
    EXPECT_EQ(first->GetGap(), 0);
    EXPECT_EQ(first->GetTooltip(), -1);
    // The stored value keeps "not given" apart as -1, and that is what goes to the file;
    // GetNoHighlight turns it into 0 for users of the setting.
    EXPECT_EQ(first->GetStoredNoHighlight(), -1);
    EXPECT_EQ(first->GetNoHighlight(), 0);
    EXPECT_EQ(first->GetMovable(), 0);
    // In the file: the count, then each tab's ten values.
    const std::string block = Ints({2, 1}) + Text("PageA") + Ints({60, 20}) + Text("n") + Text("p") +
                              Ints({0, 0, -1, -1, 2}) + Text("PageB") + Ints({70, 20}) + Text("n") + Text("p") +
                              Ints({1, 4, 9, 1});
    // The order is buttonName, target, width, height, normalTex, pushedTex, movable, gap, tooltip,
    // noHighlight. The 2 that ends {0, 0, -1, -1, 2} already belongs to the second tab, as its
    // buttonName.
    EXPECT_NE(ReadGameFile("System/Interface.xdat").find(block), std::string::npos);

    XMLUIManager* m = XMLUIManager::GetInstance();
    ASSERT_TRUE(m->CreateWindows());
    KtTabControl* tabs = Cast<KtTabControl>(m->FindControl(u"Host.Tabs", nullptr));
    KtTabControl* still = Cast<KtTabControl>(m->FindControl(u"Host.Still", nullptr));
    ASSERT_TRUE(tabs && still);
    // One movable tab: the style bit 0x10; none: not.
    EXPECT_TRUE(tabs->GetKWindowStyle() & 0x10);
    EXPECT_FALSE(still->GetKWindowStyle() & 0x10);
    // The load message made the tabs, in document order, and brought the first to the top.
    ASSERT_EQ(tabs->GetTabCount(), 2);
    // The plain name "PageA" was resolved to the sibling window under Host.
    EXPECT_EQ(tabs->GetTarget(0), m->FindControl(u"Host.PageA", nullptr));
    // The second tab starts where the first one's width of 60 ends. Its own gap of 4 does not
    // shift its left edge.
    EXPECT_EQ(tabs->GetTabButton(1)->GetRect().X() - tabs->GetRect().X(), 60);
    EXPECT_EQ(tabs->GetTabButton(1)->GetButtonFlags(), 3);
    // Dragging is set tab by tab, unlike the 0x10 bit above, which the whole control gets as soon
    // as one of its tabs is movable.
    EXPECT_TRUE(tabs->GetTabButton(1)->GetKWindowStyle() & KWS_DRAGGABLE);
    EXPECT_FALSE(tabs->GetTabButton(0)->GetKWindowStyle() & KWS_DRAGGABLE);
    // PageB is hidden because the first tab is the one on top.
    EXPECT_FALSE(tabs->GetTarget(1)->IsShowWindow(0));
}

TEST_F(XmlTabSliderComboRecordsTest, TabButtonsMissingRequiredSettingsAreRefused) {
    NoRequiredAttributes = true;
    const std::string full =
        " buttonName=\"1\" target=\"A\" width=\"6\" height=\"2\" normalTex=\"n\" pushedTex=\"p\" movable=\"false\"";
    const char* names[] = {"buttonName", "target", "width", "height", "normalTex", "pushedTex", "movable"};
    for (const char* name : names) {
        std::string attributes = full;
        const size_t at = attributes.find(std::string(" ") + name + "=");
        const size_t end = attributes.find('"', attributes.find('"', at) + 1);
        attributes.erase(at, end + 1 - at);
        // This text ends without the "!!" that the slider's message has. ExpectRefused looks for
        // the exact wording, so the two must not be merged.
        const std::string message = std::string("XMLTabCtrlData(Bad):") + name + " is not defined";
        ExpectRefused("<Tab>" + Common("Bad") + "<TabButton" + attributes + "/></Tab>", message.c_str());
    }
    // movable is the last attribute, so cutting at " movable" removes just that one. A value that
    // is neither true nor false is refused with the same message as a missing one.
    ExpectRefused("<Tab>" + Common("Bad") + "<TabButton" + full.substr(0, full.find(" movable")) +
                      " movable=\"maybe\"/></Tab>",
                  "XMLTabCtrlData(Bad):movable is not defined");
}

TEST_F(XmlTabSliderComboRecordsTest, TreeCtrlFlagsAreOffUnlessTrue) {
    TArray<XMLUIData*>* children =
        Convert("<TreeCtrl>" + Common("Bare") + "</TreeCtrl><TreeCtrl MultiExpand=\"true\" SaveExpandedNode=\"maybe\">" +
                Common("Multi") + "</TreeCtrl>");
    ASSERT_NE(children, nullptr);
    XMLTreeCtrlData* multi = dynamic_cast<XMLTreeCtrlData*>((*children)(1));
    ASSERT_TRUE(multi);
    // "maybe" is quietly taken as off here, whereas a tab's movable refuses the same word.
    EXPECT_EQ(multi->GetSaveExpandedNode(), 0);
    EXPECT_EQ(multi->GetMultiExpand(), 1);
    EXPECT_NE(ReadGameFile("System/Interface.xdat").find(Ints({0, 0})), std::string::npos);
    XMLUIManager* m = XMLUIManager::GetInstance();
    ASSERT_TRUE(m->CreateWindows());
    KtXMLTreeCtrl* bare = Cast<KtXMLTreeCtrl>(m->FindControl(u"Host.Bare", nullptr));
    KtXMLTreeCtrl* both = Cast<KtXMLTreeCtrl>(m->FindControl(u"Host.Multi", nullptr));
    ASSERT_TRUE(bare && both);
    EXPECT_EQ(bare->GetMultiExpand(), 0);
    EXPECT_EQ(bare->GetSaveExpandedNode(), 0);
    EXPECT_EQ(both->GetMultiExpand(), 1);
    EXPECT_EQ(both->GetSaveExpandedNode(), 0);
    ASSERT_TRUE(both->GetTree());
    // The control passes its flag on to the tree inside it, so both must agree.
    EXPECT_EQ(both->GetTree()->GetMultiExpand(), 1);
    // The inner tree is 16 narrower than its control: 184 of the default 200.
    EXPECT_EQ(both->GetTree()->GetRect().width, 200.f - 16.f);
}

TEST_F(XmlTabSliderComboRecordsTest, DamagedItemAndTabCountsReadNothing) {
    // The count is the last INT of a record without items or tabs.
    struct Case {
        INT count;
        bool error;
    } const cases[] = {{0, false}, {-3, false}, {1, true}, {0x10000000, true}};
    // Zero and negative counts mean an empty list and are no error. A count of 1 promises an item
    // although no bytes follow it, and 0x10000000 promises about 268 million; both must put the
    // reader in error and leave the list empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        for (int kind = 0; kind < 2; ++kind) {
            TArray<BYTE> bytes;
            {
                // The inner scope ends the writer before its buffer is patched.
                FArchiveMemoryWriter writer(bytes);
                if (kind == 0) XMLComboBoxData().Serialize(writer);
                else XMLTabCtrlData().Serialize(writer);
            }
            // Overwrites the zero count that an empty record writes last, so the reader meets the
            // false count with nothing behind it.
            std::memcpy(&bytes(bytes.Num() - 4), &c.count, 4);
            if (c.error) Log->ExpectLine(u"Archive memory:");
            FArchiveMemoryReader reader(bytes);
            XMLComboBoxData combo;
            XMLTabCtrlData tabs;
            if (kind == 0) combo.Serialize(reader);
            else tabs.Serialize(reader);
            EXPECT_EQ(reader.IsError() != 0, c.error);
            // Only one of the two records was read; the other is still empty and adds 0, so one
            // sum serves both kinds.
            EXPECT_EQ(combo.GetItems().Num() + tabs.GetTabs().Num(), 0);
        }
    }
}
