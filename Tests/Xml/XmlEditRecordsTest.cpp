// The edit box and multi-line edit definition records: what Process reads, what comes back from
// Interface.xdat, and the controls that Create makes.
#include "XmlFixture.h"

#include "KtEditBox.h"
#include "KtMultiEdit.h"
#include "XMLDataManager.h"
#include "XMLEditBoxData.h"
#include "XMLMultiEditData.h"
#include "XMLWindowData.h"

namespace {
// Each test hands its controls to ConvertAndCreate as XML text, then compares two views of the
// same setting: the record read back from the file and the live control made from it.
class XmlEditRecordsTest : public XmlTest {
protected:
    // The name goes in unescaped, so it must hold nothing that XML treats as markup. The size is
    // the same for each control because no check here depends on it.
    static std::string Common(const std::string& name) {
        return "<DefaultProperty name=\"" + name + "\"><Size><AbsoluteSize width=\"120\" height=\"40\"/></Size><Position/></DefaultProperty>";
    }
    // Parses a host window holding the controls, writes Interface.xdat, reads it back and makes
    // the windows; answers the host's child records as read from the file.
    TArray<XMLUIData*>* ConvertAndCreate(const std::string& controls) {
        InstallSchema();
        WriteGameFile("Interface/Edits.xml", Doc("  <Window>" + Common("Host") + controls + "</Window>\n"));
        // SetUp installs the probe class for live windows; it is cleared here because these tests
        // look at the real controls and not at the probes' journal.
        XMLWindowData::SetLiveWindowClass(nullptr);
        XMLUIManager* m = XMLUIManager::GetInstance();
        m->SetForceCreateNewData(1);
        if (!m->LoadXML() || !m->CreateWindows()) return nullptr;
        XMLDataManager* data = m->GetDataManager();
        // Null stands for a failed load, a failed creation or a window count other than one, so
        // callers must check it before use. The tests read the list before they call UnloadXML.
        return data->GetWindowDataList().Num() == 1 ? data->GetWindowDataList()(0)->GetChildList() : nullptr;
    }
};
}  // namespace

TEST_F(XmlEditRecordsTest, EditBoxSettingsSurviveTheXdatAndMakeTheBox) {
    TArray<XMLUIData*>* children = ConvertAndCreate(
        "<EditBox editBoxType=\"Password\" maxLength=\"16\">" + Common("Pass") + "</EditBox>"
        "<EditBox>" + Common("Plain") + "</EditBox>"
        "<EditBox editBoxType=\"Chat\" maxLength=\"0\" bShowCursor=\"false\" ChatMarkOn=\"true\">" + Common("Chat") + "</EditBox>"
        "<EditBox editBoxType=\"Sideways\" ChatMarkOn=\"yes\">" + Common("Odd") + "</EditBox>");
    ASSERT_NE(children, nullptr);
    ASSERT_EQ(children->Num(), 4);
    // The record keeps "not given" apart from a given zero, while the box does not. Plain leaves
    // maxLength out and its record holds -9999; Chat gives 0 and its record holds 0; both boxes
    // end with 0. In the same way an absent bShowCursor is -1 in the record and becomes 1 in the
    // box. Odd shows that an unknown type falls back to the default and that "yes" does not turn
    // the chat mark on.
    const struct {
        const char16_t* name;
        INT type, maxLength, showCursor, chatMark;  // as the record holds them
        INT boxMax, boxCursor;                       // as the box has them
    } cases[] = {
        {u"Pass", EBT_PASSWORD, 16, -1, 0, 16, 1},
        {u"Plain", EBT_DEFAULT, -9999, -1, 0, 0, 1},
        {u"Chat", EBT_CHAT, 0, 0, 1, 0, 0},
        {u"Odd", EBT_DEFAULT, -9999, -1, 0, 0, 1},
    };
    XMLUIManager* m = XMLUIManager::GetInstance();
    // The table follows the order of the controls in the document, since the child list is read by
    // the same index.
    for (INT i = 0; i < 4; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(FString(c.name).ToUtf8());
        XMLEditBoxData* record = dynamic_cast<XMLEditBoxData*>((*children)(i));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetEditBoxType(), c.type);
        EXPECT_EQ(record->GetMaxLength(), c.maxLength);
        EXPECT_EQ(record->GetShowCursor(), c.showCursor);
        EXPECT_EQ(record->GetChatMark(), c.chatMark);
        KtEditBox* box = Cast<KtEditBox>(m->FindControl(FString(u"Host.") + c.name, nullptr));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetEditType(), c.type);
        EXPECT_EQ(box->GetLimitedCharNum(), c.boxMax);
        EXPECT_EQ(box->GetShowCursor(), c.boxCursor);
    }
    // The password box's maximum of sixteen: AddString puts its whole text in, then the box is
    // full and takes nothing more.
    KtEditBox* pass = Cast<KtEditBox>(m->FindControl(u"Host.Pass", nullptr));
    // The text has 19 characters against a limit of 16, yet all 19 stay, so the limit does not cut
    // a single call's text. With 19 already held, the later "Q" is dropped.
    pass->AddString(u"0123456789abcdefXYZ", 1);
    EXPECT_EQ(FString(pass->GetBuffer()).ToUtf8(), "0123456789abcdefXYZ");
    pass->AddString(u"Q", 1);
    EXPECT_EQ(FString(pass->GetBuffer()).ToUtf8(), "0123456789abcdefXYZ");
    ASSERT_TRUE(m->UnloadXML());
}

TEST_F(XmlEditRecordsTest, MultiEditTakesBothRowCountsOrNeither) {
    TArray<XMLUIData*>* children = ConvertAndCreate(
        "<MultiEdit maxRow=\"10\">" + Common("OnlyMax") + "</MultiEdit>"
        "<MultiEdit maxRow=\"10\" showRow=\"4\">" + Common("Both") + "</MultiEdit>"
        "<MultiEdit>" + Common("None") + "</MultiEdit>");
    ASSERT_NE(children, nullptr);
    ASSERT_EQ(children->Num(), 3);
    // OnlyMax keeps its 10 in the record, but the control stays at 1 and 1, the same as None,
    // because showRow is missing. Only Both, with 10 and 4, changes the control.
    const struct {
        const char16_t* name;
        INT recordMax, recordShow, max, show;
    } cases[] = {{u"OnlyMax", 10, -9999, 1, 1}, {u"Both", 10, 4, 10, 4}, {u"None", -9999, -9999, 1, 1}};
    XMLUIManager* m = XMLUIManager::GetInstance();
    for (INT i = 0; i < 3; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(FString(c.name).ToUtf8());
        XMLMultiEditData* record = dynamic_cast<XMLMultiEditData*>((*children)(i));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetMaxRow(), c.recordMax);
        EXPECT_EQ(record->GetShowRow(), c.recordShow);
        KtMultiEdit* edit = Cast<KtMultiEdit>(m->FindControl(FString(u"Host.") + c.name, nullptr));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->GetMaxRow(), c.max);
        EXPECT_EQ(edit->GetShowRow(), c.show);
        // This value is 16 in all three cases, so it does not depend on whether the row counts
        // were given.
        EXPECT_EQ(edit->GetThirdValue(), 16);
    }
    ASSERT_TRUE(m->UnloadXML());
}
