// The draw panel's definition record: its auto-size setting from the element, through
// Interface.xdat, to the live panel.
#include "XmlFixture.h"

#include "KtDrawPanel.h"
#include "XMLDataManager.h"
#include "XMLDrawPanelData.h"
#include "XMLWindowData.h"

namespace {

// A host window holding one panel per case.
struct FPanelCase {
    const char* Name;
    const char* Attribute;  // "" for none
    // Expected both in the record and in the live panel. A missing attribute and the unknown word
    // "yes" are stored as 0, not as the -1 that marks an unset value.
    INT Stored;
};

const FPanelCase GPanels[] = {
    {"Grown", " AutoSize=\"true\"", 1},
    {"Fixed", " AutoSize=\"false\"", 0},
    {"Unset", "", 0},
    {"Odd", " AutoSize=\"yes\"", 0},
};

TEST_F(XmlTest, DrawPanelAutoSizeSurvivesTheXdatAndReachesThePanel) {
    // A fresh record holds -1, so a 0 found later was put there by processing and is not merely
    // the starting value.
    EXPECT_EQ(XMLDrawPanelData().GetAutoSize(), -1);  // before Process
    std::string panels;
    // The panels are written in table order; the record checks below rely on it when they pair
    // child i with GPanels[i].
    for (const FPanelCase& c : GPanels)
        panels += std::string("    <DrawPanel") + c.Attribute + "><DefaultProperty name=\"" + c.Name +
                  "\"><Size><AbsoluteSize width=\"60\" height=\"30\"/></Size><Position/></DefaultProperty></DrawPanel>\n";
    InstallSchema();
    WriteGameFile("Interface/Panels.xml", Doc("  <Window>\n    <DefaultProperty name=\"PanelHost\"><Size><AbsoluteSize "
                                              "width=\"200\" height=\"100\"/></Size><Position/></DefaultProperty>\n" +
                                              panels + "  </Window>\n"));
    XMLWindowData::SetLiveWindowClass(nullptr);
    XMLUIManager* m = XMLUIManager::GetInstance();
    m->SetForceCreateNewData(1);
    ASSERT_TRUE(m->LoadXML());  // parsed, written to Interface.xdat and read back from it
    const std::string written = ReadGameFile("System/Interface.xdat");

    TArray<XMLUIData*>* children = m->GetDataManager()->GetWindowDataList()(0)->GetChildList();
    ASSERT_NE(children, nullptr);
    // Stopping on a different count also keeps the index into GPanels within the table.
    ASSERT_EQ(children->Num(), (INT)ARRAY_COUNT(GPanels));
    for (INT i = 0; i < children->Num(); ++i) {
        SCOPED_TRACE(GPanels[i].Name);
        XMLDrawPanelData* record = dynamic_cast<XMLDrawPanelData*>((*children)(i));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetAutoSize(), GPanels[i].Stored);
    }
    // The records now in memory came from the file, so writing them again must give the same
    // bytes; a field lost or changed on reading would show here.
    ASSERT_TRUE(m->GetDataManager()->SaveXdat());
    EXPECT_EQ(ReadGameFile("System/Interface.xdat"), written);

    ASSERT_TRUE(m->CreateWindows());
    for (const FPanelCase& c : GPanels) {
        SCOPED_TRACE(c.Name);
        // A control is found by its window's name, a dot and its own name, such as
        // PanelHost.Grown. Cast gives null for a control of another class.
        KtDrawPanel* panel = Cast<KtDrawPanel>(m->FindControl(FString(u"PanelHost.") + FString::FromUtf8(c.Name), nullptr));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetAutoSize(), c.Stored);
        EXPECT_EQ(panel->GetDrawItems().Num(), 0);
    }
    ASSERT_TRUE(m->UnloadXML());
}

}  // namespace
