// The combo box: opening to its rows, the row under the mouse, a selection told to the parent
// before the script and then closed, a disabled box, entries of every kind with their reserved
// numbers, and Clear.
#include "ButtonsWorld.h"

#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "KtComboBox.h"
#include "TestScript.h"

namespace {
class ComboBoxTest : public ButtonsTest {
protected:
    // A combo box "Combo" at (10, 10) of the parent, 120 x 21, with four text entries.
    KtComboBox* Combo(INT entries = 4) {
        KtComboBox* box = Place(ConstructObject<KtComboBox>(), "Combo", 10, 10, 120, 21);
        box->SetControlID(12);
        for (INT i = 0; i < entries; ++i) box->AddStringWithReserved(*FString::Printf(u"Entry %d", i), 100 + i);
        return box;
    }
    void MoveTo(KtComboBox* box, INT y) { box->OnMouseMove(0, At(box->GetRect().X() + 30, box->GetRect().Y() + y)); }
    void Press(KtComboBox* box) { box->OnLButtonDown(MK_LBUTTON, At(box->GetRect().X() + 30, box->GetRect().Y() + 5)); }
};
}  // namespace

TEST_F(ComboBoxTest, FourEntriesOpenTo89PixelsAndRowsAreHoveredBy17PixelSteps) {
    KtComboBox* box = Combo();
    EXPECT_EQ(box->GetClosedHeight(), 21);
    EXPECT_EQ(box->GetClosedWidth(), 120);
    EXPECT_EQ(box->GetDropButton()->GetControlID(), KtComboBox::DropButtonID);
    // The drop button sits at the top-right corner, centred on the row.
    EXPECT_EQ(box->GetDropButton()->GetRect().X(), box->GetRect().X() + 120 - 15 - 1);
    EXPECT_EQ(box->GetDropButton()->GetRect().Y(), box->GetRect().Y() + 21 / 2 - 7);
    EXPECT_TRUE(box->GetKWindowStyle() & KWS_FORCEDISPATCH);
    EXPECT_TRUE(Parent->GetKWindowStyle() & KWS_FORCEDISPATCH);
    Press(box);
    EXPECT_TRUE(box->IsOpen());
    EXPECT_TRUE(box->IsFocused());
    EXPECT_EQ(box->GetRect().height, 89.f);
    struct Case {
        INT y;
        INT hover;
    } const cases[] = {{22, 0}, {39, 1}, {88, 3}, {21, -1}, {89, -1}, {5, -1}};
    for (const Case& c : cases) {
        MoveTo(box, c.y);
        EXPECT_EQ(box->GetHoverIndex(), c.hover) << c.y;
    }
    // Left of the box: nothing.
    box->OnMouseMove(0, At(box->GetRect().X() - 3, box->GetRect().Y() + 40));
    EXPECT_EQ(box->GetHoverIndex(), -1);
}

TEST_F(ComboBoxTest, SelectingTellsTheParentThenTheScriptThenCloses) {
    KtComboBox* box = Combo();
    Press(box);
    MoveTo(box, 39);
    ClearNotes();
    NoteScriptEvents({"OnComboBoxItemSelected"});
    Press(box);
    EXPECT_EQ(Notes(), "Parent msg 501 12 1; script OnComboBoxItemSelected");
    EXPECT_EQ(ScriptCalls("OnComboBoxItemSelected"), "OnComboBoxItemSelected(\"Combo\", 1)");
    EXPECT_EQ(box->GetSelectedNum(), 1);
    EXPECT_FALSE(box->IsOpen());
    EXPECT_FALSE(box->IsFocused());
    EXPECT_EQ(box->GetRect().height, 21.f);
    // A click on the box part of an open list closes it without a change.
    Press(box);
    MoveTo(box, 5);
    ClearNotes();
    Press(box);
    EXPECT_EQ(Notes(), "");
    EXPECT_EQ(box->GetSelectedNum(), 1);
    EXPECT_FALSE(box->IsOpen());
    // Losing the focus closes it as well; the drop button's notification opens it.
    EXPECT_EQ(box->DispatchWndMsg(KWM_NOTIFY, KtComboBox::DropButtonID, 0), 1);
    EXPECT_TRUE(box->IsOpen());
    box->ReleaseFocus();
    EXPECT_FALSE(box->IsOpen());
    EXPECT_EQ(box->GetRect().height, 21.f);
}

TEST_F(ComboBoxTest, AnEmptyBoxOpensToItsClosedSizeAndADisabledOneNeitherOpensNorSelects) {
    KtComboBox* empty = Combo(0);
    Press(empty);
    EXPECT_TRUE(empty->IsOpen());
    EXPECT_EQ(empty->GetRect().height, 21.f);
    ClearNotes();
    Press(empty);
    EXPECT_FALSE(empty->IsOpen());
    EXPECT_EQ(Notes(), "");
    EXPECT_EQ(ScriptCalls(), "");

    KtComboBox* box = Combo();
    box->SetEnable(0);
    Press(box);
    EXPECT_FALSE(box->IsOpen());
    EXPECT_EQ(box->OnExpandBtnClick(), 1);
    EXPECT_FALSE(box->IsOpen());
}

TEST_F(ComboBoxTest, EntriesShowASystemStringASystemMessageOrATextWithTheirReservedNumbers) {
    FGameDataBuilder(*GQxGameData).SystemString(0, u"Zero").SystemString(4, u"Four").SystemMsg(9, u"Nine");
    KtComboBox* box = Combo(0);
    box->AddString(4);
    box->AddString(0, 70);
    box->AddStringSystemMsg(9);
    box->AddStringSystemMsg(9, 71);
    box->AddString(u"Plain");
    box->AddStringWithReserved(u"Kept", 72);
    // Ignored: negative ids, null and empty texts.
    box->AddString(-1);
    box->AddString(-1, 5);
    box->AddStringSystemMsg(-2);
    box->AddString(static_cast<const TCHAR*>(nullptr));
    box->AddString(u"");
    box->AddStringWithReserved(u"", 6);
    ASSERT_EQ(box->GetNumOfItems(), 6);
    const char* texts[6] = {"Four", "Zero", "Nine", "Nine", "Plain", "Kept"};
    // Entries added without a reserved number hold 0.
    const INT reserved[6] = {0, 70, 0, 71, 0, 72};
    for (INT i = 0; i < 6; ++i) {
        EXPECT_EQ(FString(box->GetString(i)).ToUtf8(), texts[i]) << i;
        EXPECT_EQ(box->GetReserved(i), reserved[i]) << i;
    }
    for (INT bad : {-1, 6}) {
        EXPECT_EQ(box->GetString(bad), nullptr);
        EXPECT_EQ(box->GetReserved(bad), -1);
    }
    // Both ids set: the system string wins.
    ComboElem both(4, 9, nullptr);
    EXPECT_EQ(FString(both.GetString()).ToUtf8(), "Four");
    // The selection is stored unchecked.
    EXPECT_EQ(box->SetSelectedNum(7), 7);
    EXPECT_EQ(box->GetSelectedNum(), 7);
    box->Clear();
    EXPECT_EQ(box->GetSelectedNum(), -1);
    EXPECT_EQ(box->GetHoverIndex(), -1);
    EXPECT_EQ(box->GetString(0), nullptr);
    EXPECT_EQ(box->GetNumOfItems(), 0);
}
