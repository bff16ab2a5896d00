// The button variants: the push button's repeat, the ex button's press and release, the thumb's
// moves, the tab button's front and back states, and the effect button's glow and actions.
#include "ButtonsWorld.h"

#include "KtEffectButton.h"
#include "KtExButton.h"
#include "KtPushButton.h"
#include "KtTabButton.h"
#include "KtThumbButton.h"
#include "RecordingNetwork.h"
#include "UMaterial.h"
#include "XMLUIManager.h"

namespace {
class ButtonVariantsTest : public ButtonsTest {
protected:
    void TearDown() override {
        TSingleton<XMLUIManager>::DestroyInstance();
        ButtonsTest::TearDown();
    }
    // Registers the parent's script for the UI events.
    void Hear(std::initializer_list<INT> events) {
        for (INT id : events) XMLUIManager::GetInstance()->RegisterUIEvent(id, Parent->Script);
    }
};

constexpr INT InX = 120, InY = 115;
constexpr INT OutX = 250, OutY = 250;
}  // namespace

TEST_F(ButtonVariantsTest, PushButtonHeld350msAt60FramesNotifiesItsCodeThenThreeZeros) {
    KtPushButton* push = Place(KtPushButton::Make(u"Test.Btn.Plain", u"Test.Btn.Plain_down"), "Up", 10, 10, 15, 15);
    push->SetControlID(9);
    push->SetEventCode(5);
    Dispatch(WM_LBUTTONDOWN, MK_LBUTTON, At(112, 112));
    EXPECT_TRUE(push->IsHeld());
    Frames(21, 1.f / 60.f);
    Dispatch(WM_LBUTTONUP, 0, At(112, 112));
    EXPECT_EQ(Notes(), "Parent msg 501 9 5; Parent msg 501 9 0; Parent msg 501 9 0; Parent msg 501 9 0");
    EXPECT_FALSE(push->IsHeld());
    EXPECT_EQ(Sounds(), "0");
    // Released: the repeat timer is gone, nothing follows.
    ClearNotes();
    Frames(20, 1.f / 60.f);
    EXPECT_EQ(Notes(), "");
    // No repeat: one notification per press; an unset event code is sent as it is.
    push->SetRepeat(0);
    push->SetEventCode(-1);
    Dispatch(WM_LBUTTONDOWN, MK_LBUTTON, At(112, 112));
    Frames(21, 1.f / 60.f);
    EXPECT_EQ(Notes(), "Parent msg 501 9 -1");
}

TEST_F(ButtonVariantsTest, PushButtonMovedOffWhileHeldStopsRepeating) {
    KtPushButton* push = Place(KtPushButton::Make(u"Test.Btn.Plain", u"Test.Btn.Plain_down"), "Up", 10, 10, 15, 15);
    push->SetControlID(9);
    push->OnLButtonDown(MK_LBUTTON, At(112, 112));
    push->OnMouseMove(MK_LBUTTON, At(OutX, OutY));
    EXPECT_FALSE(push->IsHeld());
    ClearNotes();
    Frames(21, 1.f / 60.f);
    EXPECT_EQ(Notes(), "");
}

TEST_F(ButtonVariantsTest, PushButtonTakesTheOverTextureAsHighlightWhenItExists) {
    UTexture* over = UTexture::Declare(u"Test.Btn.Plain_over", 8, 8);
    KtPushButton* push = KtPushButton::Make(u"Test.Btn.Plain", u"Test.Btn.Plain_down");
    EXPECT_EQ(push->GetHighlightTexture(), over);
    EXPECT_EQ(push->GetAutoHitTime(), 100);
    delete push;
}

TEST_F(ButtonVariantsTest, ExButtonNotifiesPressAndReleaseEvenOffTheButton) {
    KtExButton* ex = Place(KtExButton::Make(u"Test.Btn.Plain", u"Test.Btn.Plain_down", 0), "Ex", 10, 10, 40, 20);
    ex->SetControlID(3);
    ex->OnLButtonDown(MK_LBUTTON, At(OutX, OutY));
    EXPECT_EQ(ex->GetState(), KtButton::BS_Normal);
    ex->OnLButtonUp(0, At(OutX, OutY));
    ex->OnLButtonDown(MK_LBUTTON, At(InX, InY));
    EXPECT_EQ(ex->GetState(), KtButton::BS_Pushed);
    ex->OnLButtonUp(0, At(InX, InY));
    EXPECT_EQ(Notes(), "Parent msg 501 3 1; Parent msg 501 3 0; Parent msg 501 3 1; Parent msg 501 3 0");
    EXPECT_EQ(ScriptCalls(), "");
    EXPECT_EQ(Sounds(), "");
}

TEST_F(ButtonVariantsTest, ThumbReportsTheMouseXWhileHeldAndNothingWhileDisabled) {
    KtThumbButton* thumb = Place(KtThumbButton::Make(u"Test.Btn.Plain", u"Test.Btn.Plain_down", 0), "Thumb", 10, 10, 10, 10);
    thumb->SetControlID(4);
    thumb->OnLButtonDown(MK_LBUTTON, At(115, 115));
    EXPECT_EQ(thumb->GetState(), KtButton::BS_Pushed);
    thumb->OnMouseMove(MK_LBUTTON, At(130, 115));
    thumb->OnMouseMove(0, At(140, 115));
    thumb->OnLButtonUp(0, At(130, 115));
    EXPECT_EQ(thumb->GetState(), KtButton::BS_Normal);
    EXPECT_EQ(Notes(), "Parent msg 501 4 130");
    ClearNotes();
    thumb->SetEnable(0);
    thumb->OnLButtonDown(MK_LBUTTON, At(115, 115));
    thumb->OnMouseMove(MK_LBUTTON, At(130, 115));
    EXPECT_EQ(thumb->GetState(), KtButton::BS_Normal);
    EXPECT_EQ(Notes(), "");
    EXPECT_EQ(ScriptCalls(), "");
}

TEST_F(ButtonVariantsTest, TabButtonShowsPushedBehindAndHighlightInFront) {
    KtTabButton* tab = Place(KtTabButton::Make(u"Test.Btn.Plain", u"Test.Btn.Plain_down", 0), "Tab", 10, 10, 40, 20);
    tab->SetForeGround(0);
    EXPECT_EQ(tab->GetState(), KtButton::BS_Pushed);
    tab->OnMouseMove(0, At(InX, InY));
    EXPECT_EQ(tab->GetState(), KtButton::BS_Pushed);
    EXPECT_TRUE(tab->IsHover());
    tab->SetForeGround(1);
    EXPECT_EQ(tab->GetState(), KtButton::BS_Normal);
    tab->OnMouseMove(0, At(InX, InY));
    EXPECT_EQ(tab->GetState(), KtButton::BS_Highlight);
    tab->OnMouseMove(0, At(OutX, OutY));
    EXPECT_EQ(tab->GetState(), KtButton::BS_Normal);
    EXPECT_FALSE(tab->IsHover());
    // Its parent is no tab control: no original place.
    KtRect r;
    EXPECT_EQ(tab->GetOriginalRect(&r), 0);
    // Moved away, it goes back to its default offset on the parent.
    tab->SetDefaultAnchorOffset(5, 6);
    tab->MoveWindowAbs(300, 300, 0.f);
    INT dx = 0, dy = 0;
    tab->MoveToOrgPosition(&dx, &dy);
    EXPECT_EQ(tab->GetRect().position, KtPoint(105, 106));
    EXPECT_EQ(dx, -195);
    EXPECT_EQ(dy, -194);
    EXPECT_FALSE(tab->IsAnchored());
    Log->ExpectLine(u"Assertion failed: a_pX");
    EXPECT_THROW(tab->MoveToOrgPosition(nullptr, &dy), FAssertionFailed);
}

TEST_F(ButtonVariantsTest, QuestEffectButtonRaisesTheClickEventsThenUIEvent730WithTheQuestId) {
    Hear({730, 1190});
    KtEffectButton* effect = Place(KtEffectButton::Make(EBT_Quest, u"Test.Btn.Plain", u"Test.Btn.Plain_down",
                                                        u"Test.Btn.Plain", u"", u"", 500, 0),
                                   "Quest", 10, 10, 32, 32);
    effect->SetControlID(11);
    effect->SetData(204);
    NoteScriptEvents({"OnClickButton", "OnClickButtonWithHandle", "OnEvent"});
    Click(InX, InY);
    EXPECT_EQ(Notes(), "script OnClickButton; script OnClickButtonWithHandle; Parent msg 501 11 11; script OnEvent");
    EXPECT_TRUE(ScriptCalls().ends_with("OnEvent(730, \"QuestID=204\")")) << ScriptCalls();
}

TEST_F(ButtonVariantsTest, MailAndTutorialEffectButtonsDoTheirActions) {
    Hear({730, 1190});
    FRecordingNetwork network(World->Engine);
    KtEffectButton* mail = Place(KtEffectButton::Make(EBT_Mail, u"Test.Btn.Plain", u"Test.Btn.Plain_down",
                                                      u"Test.Btn.Plain", u"", u"", 500, 0),
                                 "Mail", 10, 10, 32, 32);
    mail->OnLButtonUp(0, At(InX, InY));
    EXPECT_TRUE(ScriptCalls().ends_with("OnEvent(1190, \"Index=5\")")) << ScriptCalls();
    KtEffectButton* tutorial = Place(KtEffectButton::Make(EBT_Tutorial, u"Test.Btn.Plain", u"Test.Btn.Plain_down",
                                                          u"Test.Btn.Plain", u"", u"", 500, 0),
                                     "Tutorial", 100, 10, 32, 32);
    tutorial->SetData(77);
    tutorial->OnLButtonUp(0, At(210, InY));
    ASSERT_EQ(network.Net.Recorder.GetCalls().Num(), 1);
    EXPECT_EQ(network.Net.Recorder.GetCalls()(0).ToString().ToUtf8(), "RequestTutorialQuestionMark(77)");
}

TEST_F(ButtonVariantsTest, GlowFadesInAndOutThenTheHighlightKeepsBlinking) {
    KtEffectButton* effect = Place(KtEffectButton::Make(EBT_Quest, u"Test.Btn.Plain", u"Test.Btn.Plain_down",
                                                        u"Test.Btn.Plain", u"", u"", 500, 0),
                                   "Glow", 10, 10, 32, 32);
    EXPECT_NE(effect->GetEffectTexture1(), nullptr);  // the built-in glow (here the black stand-in)
    effect->SetData(1);
    EXPECT_TRUE(effect->IsRunning());
    // One fade step a frame: 18 up (255 is reached at the 18th), 18 down.
    Frames(17, 0.02f);
    EXPECT_EQ(effect->GetEffectAlpha(), 255);
    EXPECT_TRUE(effect->IsRising());
    Frames(1, 0.02f);
    EXPECT_FALSE(effect->IsRising());
    Frames(18, 0.02f);
    EXPECT_FALSE(effect->IsRunning());
    EXPECT_EQ(effect->GetEffectAlpha(), 0);
    const INT size = effect->GetEffectSize();
    EXPECT_GT(size, 50);
    // The growth stopped with the glow; the blink goes on every 500 ms.
    const INT blink = effect->IsBlinkOn();
    Frames(26, 0.02f);  // past the next blink time
    EXPECT_EQ(effect->GetEffectSize(), size);
    EXPECT_NE(effect->IsBlinkOn(), blink);
    Frames(25, 0.02f);
    EXPECT_EQ(effect->IsBlinkOn(), blink);
}
