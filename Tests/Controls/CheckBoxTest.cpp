// The check box and the radio button: clicks, notifications, groups, the disabled state, the
// textures and the layout of box and title.
#include "ButtonsWorld.h"

#include "GameDataBuilder.h"
#include "KtCheckBox.h"
#include "KtFrameWnd.h"
#include "KtGDevice.h"
#include "KtRadioButton.h"
#include "UCheckBoxHandle.h"
#include "UMaterial.h"
#include "UCanvas.h"

namespace {
class CheckBoxTest : public ButtonsTest {
protected:
    // The id also sets the row: id 2 lands at y = 10 + 20 * 2 = 50. With a height of 14 and steps
    // of 20, buttons with different ids under one parent never overlap.
    KtRadioButton* Radio(const char* name, INT id, INT group, INT checked = 0, KtWnd* parent = nullptr) {
        KtRadioButton* radio = Place(KtRadioButton::Make(5, checked, group), name, 10, 10 + 20 * id, 80, 14, parent);
        radio->SetControlID(id);
        return radio;
    }
};
}  // namespace

TEST_F(CheckBoxTest, TwoClicksSendOneThenZeroAndRaiseTheScriptEventEachTime) {
    KtCheckBox* box = Place(KtCheckBox::Make(u"Remember", 0, 0, 100), "Keep", 10, 10, 100, 14);
    box->SetControlID(21);
    // Screen coordinates: the parent at 100 plus the box at 10 puts its corner at (110, 110), so
    // (115, 115) lies inside its 100 x 14 area.
    Click(115, 115);
    Click(115, 115);
    EXPECT_EQ(Notes(), "Parent msg 501 21 1; Parent msg 501 21 0");
    EXPECT_EQ(ScriptCalls("OnClickCheckBox"), "OnClickCheckBox(\"Keep\"); OnClickCheckBox(\"Keep\")");
    EXPECT_EQ(Sounds(), "");
    EXPECT_TRUE(box->GetScriptHandle()->IsA(UCheckBoxHandle::StaticClass()));
}

TEST_F(CheckBoxTest, DisabledCheckBoxChangesNothingAndSendsNothing) {
    // The box starts checked, so a click that got through would show as a cleared box as well as a
    // notification.
    KtCheckBox* box = Place(KtCheckBox::Make(u"Remember", 1, 0, 100), "Keep", 10, 10, 100, 14);
    box->SetEnable(0);
    EXPECT_TRUE(box->IsDisabled());
    Click(115, 115);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(Notes(), "");
    EXPECT_EQ(ScriptCalls("OnClickCheckBox"), "");
    box->SetEnable(1);
    EXPECT_FALSE(box->IsDisabled());
}

TEST_F(CheckBoxTest, ClickOnOneOfThreeRadioButtonsSendsOneThenZeroZeroAndOtherGroupsHearNothing) {
    KtRadioButton* a = Radio("A", 1, 3, 1);
    KtRadioButton* b = Radio("B", 2, 3);
    KtRadioButton* c = Radio("C", 3, 3);
    // This button is checked in another group; if the click cleared buttons across groups, it
    // would lose its check and add a message for id 4.
    KtRadioButton* other = Radio("Other", 4, 4, 1);
    // A checked sibling that is no radio button, so the walk over the parent's children also meets
    // a control of another class.
    Place(KtCheckBox::Make(u"Plain", 1, 0, 0), "Plain", 200, 10, 50, 14);
    // The handler is called directly, so neither hit testing nor a button release takes part.
    b->OnLButtonDown(MK_LBUTTON, 0);
    // The clicked one first, then the rest of its group from the head of the child list.
    std::string order;
    // The expected notes below list id 1 before id 3, which holds only if the child list has a
    // before c. This walk pins that order down first, so a change in the list order fails here and
    // not only in the notes.
    for (KtWnd::ChildNode* n = Parent->GetChildHead(); n; n = n->next)
        if (n->handle->window == a || n->handle->window == c) order += n->handle->window == a ? "a" : "c";
    EXPECT_EQ(order, "ac");
    EXPECT_EQ(Notes(), "Parent msg 501 2 1; Parent msg 501 1 0; Parent msg 501 3 0");
    EXPECT_FALSE(a->IsChecked());
    EXPECT_TRUE(b->IsChecked());
    EXPECT_FALSE(c->IsChecked());
    EXPECT_TRUE(other->IsChecked());
    EXPECT_EQ(ScriptCalls(), "");
}

TEST_F(CheckBoxTest, RadioButtonsWithoutGroupFormOneGroupAndOneWithoutParentChecksItself) {
    KtRadioButton* a = Radio("A", 1, -1, 1);
    Radio("B", 2, -1);
    // Checked in group 8 next to the two buttons with group -1. The absence of a message for id 3
    // shows that -1 is matched as a group of its own and not as a wildcard.
    Radio("Grouped", 3, 8, 1);
    KtRadioButton* b = Cast<KtRadioButton>(Parent->FindChildWnd(u"B", 0));
    b->OnLButtonDown(MK_LBUTTON, 0);
    EXPECT_EQ(Notes(), "Parent msg 501 2 1; Parent msg 501 1 0");
    EXPECT_FALSE(a->IsChecked());

    // It is never placed, so it has no parent to notify and no siblings to clear. The test also
    // has to delete it itself.
    KtRadioButton* lone = KtRadioButton::Make(5, 0, 1);
    lone->OnLButtonDown(MK_LBUTTON, 0);
    EXPECT_TRUE(lone->IsChecked());
    delete lone;
}

TEST_F(CheckBoxTest, FrameWindowFindsTheCheckedRadioButtonOfAGroupAmongItsOwnChildren) {
    KtFrameWnd* frame = KtProbeWnd::PlaceTestWnd(ConstructObject<KtFrameWnd>(), "Form", 0, 0, 200, 200, KWS_VISIBLE, RootWnd);
    Radio("Low", 1, 2, 0, frame);
    KtRadioButton* high = Radio("High", 2, 2, 1, frame);
    Radio("Elsewhere", 3, 5, 1, frame);
    KtProbeWnd* inner = KtProbeWnd::Make("Inner", 0, 0, 50, 50, KWS_VISIBLE, frame);
    // Checked and alone in group 6, so the null answer for that group comes from its depth in the
    // tree and not from a missing check.
    Radio("Deep", 4, 6, 1, inner);
    EXPECT_EQ(frame->GetSelectedRadioButton(2), high);
    EXPECT_EQ(frame->GetSelectedRadioButton(6), nullptr);  // inside a child container
    // No button uses group 9, so an unknown group answers null too.
    EXPECT_EQ(frame->GetSelectedRadioButton(9), nullptr);
}

TEST_F(CheckBoxTest, TexturesOfTheRecordReplaceOnlyTheNamedOnes) {
    for (const TCHAR* t : {u"QxUI.Control.CheckBox_Checked", u"QxUI.Control.CheckBox", u"QxUI.Control.CheckBox_Unable",
                           u"QxUI.Control.CheckBox_Checked_unable", u"QxUI_Tz3.RadioCtrl.RadioButton2",
                           u"QxUI_Tz3.RadioCtrl.RadioButton1", u"Own.Box.On"})
        UTexture::Declare(t, 12, 12);
    KtCheckBox* box = Place(KtCheckBox::Make(7, 0, 0, 0), "Box", 10, 10, 50, 14);
    // Comparing pointers works because declaring a name a second time answers the texture that
    // already exists under it.
    EXPECT_EQ(box->GetCheckedTexture(), UTexture::Declare(u"QxUI.Control.CheckBox_Checked", 12, 12));
    // Only the checked picture is given a new name; the unchecked one read back below is still the
    // class's own.
    box->SetTexture(u"Own.Box.On", u"", nullptr, u"");
    EXPECT_EQ(box->GetCheckedTexture(), UTexture::Declare(u"Own.Box.On", 12, 12));
    EXPECT_EQ(box->GetUncheckedTexture(), UTexture::Declare(u"QxUI.Control.CheckBox", 12, 12));
    KtRadioButton* radio = Radio("R", 1, 1);
    EXPECT_EQ(radio->GetCheckedTexture(), UTexture::Declare(u"QxUI_Tz3.RadioCtrl.RadioButton2", 12, 12));
    EXPECT_EQ(radio->GetUncheckedTexture(), UTexture::Declare(u"QxUI_Tz3.RadioCtrl.RadioButton1", 12, 12));
    // The radio button has its own checked and unchecked pictures but shares the disabled one with
    // the check box.
    EXPECT_EQ(radio->GetDisabledTexture(), UTexture::Declare(u"QxUI.Control.CheckBox_Unable", 12, 12));
}

TEST_F(CheckBoxTest, TitleComesFromTheTextASystemStringOrASystemMessage) {
    // Both tables get an entry under the same number 7, so the title alone tells which table was
    // read.
    FGameDataBuilder(*GQxGameData).SystemString(7, u"Keep me").SystemMsg(7, u"Said so");
    KtCheckBox* box = KtCheckBox::Make(7, 0, 0, 0);
    EXPECT_EQ(box->GetTitle().ToUtf8(), "Keep me");
    box->SetTitleSource(KtCheckBox::TS_SystemMessage);
    EXPECT_EQ(box->GetTitle().ToUtf8(), "Said so");
    // The expected log line is announced before the invalid source is set, so it is already known
    // when the complaint comes.
    Log->ExpectLine(u"KtCheckBox : m_TitleSource should be valid");
    box->SetTitleSource(2);
    EXPECT_EQ(box->GetTitle().ToUtf8(), "");
    delete box;
    KtCheckBox* own = KtCheckBox::Make(u"Own words", 0, 0, 0);
    own->SetTitleText(u"New words");
    EXPECT_EQ(own->GetTitle().ToUtf8(), "New words");
    delete own;
    // Constructed without Make, so the title and the group id read below are the class defaults.
    KtRadioButton* plain = ConstructObject<KtRadioButton>();
    EXPECT_EQ(plain->GetTitle().ToUtf8(), "default");
    EXPECT_EQ(plain->GetRadioGroupID(), -1);
    delete plain;
}
