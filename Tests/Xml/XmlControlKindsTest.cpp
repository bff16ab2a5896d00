// The control-kind list: every built kind goes from its element through Interface.xdat to its
// live control and that control's script handle class; every kind names handle and by-name
// classes of the binding manifest; the kinds not built are refused with their line.
#include "XmlFixture.h"

#include "ControlKindElements.h"

#include "KtBarCtrl.h"
#include "KtButton.h"
#include "KtCheckBox.h"
#include "KtComboBox.h"
#include "KtHtmlViewer.h"
#include "KtDrawPanel.h"
#include "KtEditBox.h"
#include "KtEffectButton.h"
#include "KtFishViewportWnd.h"
#include "KtFrameWnd.h"
#include "KtItemWnd.h"
#include "KtListCtrl.h"
#include "KtMinimapWnd.h"
#include "KtMultiEdit.h"
#include "KtChatListBox.h"
#include "KtNameCtrl.h"
#include "KtTextListBox.h"
#include "KtProgressCtrl.h"
#include "KtRadarWnd.h"
#include "KtInvenWeightWnd.h"
#include "KtVIPShopItemInfoWnd.h"
#include "KtVIPShopNeededItemWnd.h"
#include "KtRadioButton.h"
#include "KtScrollWnd.h"
#include "KtSliderCtrl.h"
#include "KtStatusBarCtrl.h"
#include "KtShortcutItemWnd.h"
#include "KtStatusIconCtrl.h"
#include "KtTabControl.h"
#include "KtTextBox.h"
#include "KtTextureCtrl.h"
#include "KtXMLTreeCtrl.h"
#include "NativeManifest.h"
#include "UDrawPanelHandle.h"
#include "UEditBoxHandle.h"
#include "UScriptHandleClasses.h"
#include "UUIAPIControlClasses.h"
#include "XMLBarCtrlData.h"
#include "XMLButtonData.h"
#include "XMLCheckBoxData.h"
#include "XMLComboBoxData.h"
#include "XMLMinimapCtrlData.h"
#include "XMLRadarData.h"
#include "XMLInvenWeightData.h"
#include "XMLMultiSellItemInfo.h"
#include "XMLMultiSellNeededItem.h"

#include "XMLHtmlCtrlData.h"
#include "XMLDataManager.h"
#include "XMLDrawPanelData.h"
#include "XMLEditBoxData.h"
#include "XMLEffectButtonData.h"
#include "XMLFishViewportWindowData.h"
#include "XMLItemWindowData.h"
#include "XMLListBoxData.h"
#include "XMLListData.h"
#include "XMLMultiEditData.h"
#include "XMLNameCtrlData.h"
#include "XMLProgressData.h"
#include "XMLRadioButtonData.h"
#include "XMLScrollAreaData.h"
#include "XMLSliderCtrlData.h"
#include "XMLStatusBarCtrlData.h"
#include "XMLShortcutItemWindowData.h"
#include "XMLStatusIconCtrlData.h"
#include "XMLTabCtrlData.h"
#include "XMLTextBoxData.h"
#include "XMLTextureCtrlData.h"
#include "XMLTreeCtrlData.h"
#include "XMLUIDataFactory.h"
#include "XMLWindowData.h"

#include <cstring>
#include <set>

namespace {

// Expands the list in ControlKinds.def into two tables, one of all kinds and one of the built
// kinds alone, and checks the program against them. The first test writes one element for each
// built kind, converts the document, and follows the records to their live controls and script
// handles. The others check the classes that each row names and what the record factory answers
// for it. A kind added to the list is therefore tested without new test code, apart from the fixed
// total in the second test.
struct FKindRow {
    const char* Element;
    const char* Record;
    bool Built;
    UClass* (*HandleClass)();
    UClass* (*ByNameClass)();
};

// Both macros are defined here, so the kinds that are not built get a row as well, with Built set
// to false. The class functions are stored by address and called only when a test runs. The macros
// are undefined afterwards so that the list can be expanded again below with another meaning.
const FKindRow GRows[] = {
#define CONTROL_KIND(Element, Record, Control, Handle, ByName) \
    {#Element, #Record, true, &Handle::StaticClass, &ByName::StaticClass},
#define CONTROL_KIND_LATER(Element, Record, Control, Handle, ByName) \
    {#Element, #Record, false, &Handle::StaticClass, &ByName::StaticClass},
#include "ControlKinds.def"
#undef CONTROL_KIND
#undef CONTROL_KIND_LATER
};

// The built kinds with what their record and control must be.
struct FBuiltKind {
    const char* Element;
    // A dynamic_cast needs its type at compile time and a table cannot hold a type, so each row
    // carries a small function that tests for its own record class.
    bool (*IsRecord)(XMLUIData*);
    UClass* (*ControlClass)();
    UClass* (*HandleClass)();
};

// The rows stand in the order of the list. The first test relies on that order, as it writes the
// elements from this table and later matches the children to it by index.
const FBuiltKind GBuilt[] = {
#define CONTROL_KIND(Element, Record, Control, Handle, ByName)                                     \
    {#Element, [](XMLUIData* r) { return dynamic_cast<Record*>(r) != nullptr; }, &Control::StaticClass, \
     &Handle::StaticClass},
#include "ControlKinds.def"
#undef CONTROL_KIND
};

// Compares the whole name with each manifest entry in turn and answers false when none is equal.
bool IsManifestClass(const FString& name) {
    for (const FManifestClass& c : GManifestClasses)
        if (name.Equals(FString::FromUtf8(c.Name))) return true;
    return false;
}

}  // namespace

// Takes all built kinds through one document at once, so a kind that reads too many or too few
// bytes from the file also upsets the records that follow it.
TEST_F(XmlTest, EveryBuiltKindParsesSurvivesTheXdatAndMakesItsControlWithItsHandleClass) {
    // Its textures are names only: no file holds them.
    Log->ExpectLine(u"which does not exist!!");
    // Captions by number whose entries these tables do not hold.
    Log->ExpectLine(u"which the game data does not have");
    // One element of each built kind inside a host window; only the common part is given.
    std::string controls;
    // Adds the attributes an element cannot do without, then a name made of "Kind" and the
    // element, so Button becomes KindButton. The name is unique for each kind and is used again to
    // check the record and to find the control.
    for (const FBuiltKind& kind : GBuilt)
        controls += std::string("    <") + kind.Element + FControlKindElements::RequiredAttributes(kind.Element) + "><DefaultProperty name=\"Kind" + kind.Element +
                    "\"><Size><AbsoluteSize width=\"40\" height=\"20\"/></Size><Position/></DefaultProperty></" +
                    kind.Element + ">\n";
    InstallSchema();
    WriteGameFile("Interface/Kinds.xml", Doc("  <Window>\n    <DefaultProperty name=\"KindHost\"><Size><AbsoluteSize "
                                             "width=\"200\" height=\"100\"/></Size><Position/></DefaultProperty>\n" +
                                             controls + "  </Window>\n"));
    XMLWindowData::SetLiveWindowClass(nullptr);
    XMLUIManager* m = XMLUIManager::GetInstance();
    m->SetForceCreateNewData(1);
    ASSERT_TRUE(m->LoadXML());  // parse, write Interface.xdat, read the records back from it
    // Kept before SaveXdat below writes the same file again; read later, the comparison would only
    // hold the new file against itself.
    const std::string written = ReadGameFile("System/Interface.xdat");

    XMLDataManager* data = m->GetDataManager();
    ASSERT_EQ(data->GetWindowDataList().Num(), 1);
    TArray<XMLUIData*>* children = data->GetWindowDataList()(0)->GetChildList();
    ASSERT_NE(children, nullptr);
    // Must hold before the loop, which uses the child's index in GBuilt too.
    ASSERT_EQ(children->Num(), (INT)ARRAY_COUNT(GBuilt));
    for (INT i = 0; i < children->Num(); ++i) {
        const FBuiltKind& kind = GBuilt[i];
        SCOPED_TRACE(kind.Element);
        XMLUIData* record = (*children)(i);
        EXPECT_TRUE(kind.IsRecord(record));
        EXPECT_TRUE(record->GetType().Equals(FString::FromUtf8(kind.Element)));
        EXPECT_TRUE(record->GetName().Equals(FString(u"Kind") + FString::FromUtf8(kind.Element)));
    }
    // Writing the imported records again shows up a value that was lost or changed on reading,
    // even one that no getter here looks at.
    ASSERT_TRUE(data->SaveXdat());
    EXPECT_EQ(ReadGameFile("System/Interface.xdat"), written);  // the records read back write the same bytes

    ASSERT_TRUE(m->CreateWindows());
    for (const FBuiltKind& kind : GBuilt) {
        SCOPED_TRACE(kind.Element);
        KtWnd* control = m->FindControl(FString(u"KindHost.Kind") + FString::FromUtf8(kind.Element), nullptr);
        ASSERT_NE(control, nullptr);
        // A control of a derived class is accepted too, whereas the handle's class below must
        // match by name exactly.
        EXPECT_TRUE(control->IsA(kind.ControlClass()));
        ASSERT_NE(control->GetScriptHandle(), nullptr);
        EXPECT_EQ(control->GetScriptHandle()->GetClass()->GetCppName().ToUtf8(), kind.HandleClass()->GetCppName().ToUtf8());
        // The link has to run both ways: the control knows its handle, and the handle points back
        // at this very control.
        EXPECT_EQ(control->GetScriptHandle()->GetTargetWnd(), control);
    }
    ASSERT_TRUE(m->UnloadXML());
}

// Looks at the classes only and creates nothing, so it holds for the kinds that are not built as
// well.
TEST_F(XmlTest, EveryKindNamesHandleAndByNameClassesOfTheManifest) {
    std::set<std::string> elements;
    for (const FKindRow& row : GRows) {
        SCOPED_TRACE(row.Element);
        // The second part of insert's answer is false for an element already in the set, so a kind
        // listed twice fails here.
        EXPECT_TRUE(elements.insert(row.Element).second);
        UClass* handle = row.HandleClass();
        UClass* byName = row.ByNameClass();
        EXPECT_TRUE(handle->IsChildOf(UWindowHandle::StaticClass()));
        EXPECT_TRUE(IsManifestClass(handle->GetCppName()));
        // The by-name classes descend from UUIAPI_WINDOW, with UUIAPI_RADAR as the one exception
        // allowed.
        EXPECT_TRUE(byName->IsChildOf(UUIAPI_WINDOW::StaticClass()) || byName == UUIAPI_RADAR::StaticClass());
        EXPECT_TRUE(IsManifestClass(byName->GetCppName()));
    }
    // Counts built and unbuilt kinds together; this number has to change whenever a kind is added
    // to the list or removed from it.
    EXPECT_EQ(elements.size(), 33u);
}

TEST_F(XmlTest, KindsNotBuiltAreRefusedWithTheirLineAndBuiltOnesMakeTheirRecord) {
    Log->ExpectLine(u"is not supported by this build!!");
    for (const FKindRow& row : GRows) {
        SCOPED_TRACE(row.Element);
        const FString element = FString::FromUtf8(row.Element);
        // The line carries both the record's and the element's name, so it differs for each row
        // and can be counted without emptying the log between rows.
        const FString line = FString(u"XMLUI ERROR - XMLDataManager:") + FString::FromUtf8(row.Record) + u"(" + element +
                             u") is not supported by this build!!";
        XMLUIData* record = XMLUIDataFactory::Create(element);
        EXPECT_EQ(XMLUIDataFactory::IsBuilt(element), row.Built);
        EXPECT_EQ(record != nullptr, row.Built);
        // Exactly one line for a refused kind, although IsBuilt was asked as well: only the
        // attempt to create may log it.
        EXPECT_EQ(Log->Count(*line), row.Built ? 0 : 1);
        if (record) {
            EXPECT_TRUE(record->GetType().Equals(element));
        }
        // The factory hands the record over to the caller. For a refused kind the pointer is null,
        // and deleting null does nothing.
        delete record;
    }
    // A name that is in no row also gives null.
    EXPECT_EQ(XMLUIDataFactory::Create(u"Gadget"), nullptr);
}
