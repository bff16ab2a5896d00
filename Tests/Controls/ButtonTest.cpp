// The push button: textures by state, the click with its script events and notification, the
// disable time, keyboard activation, sounds and the drawn name.
#include "ButtonsWorld.h"

#include "GameDataBuilder.h"
#include "KtGDevice.h"
#include "KtDrawItem.h"
#include "KtTooltip.h"
#include "UButtonHandle.h"
#include "UMaterial.h"

namespace {
class ButtonTest : public ButtonsTest {};

// Button at screen (110, 110) - (150, 130).
constexpr INT InX = 120, InY = 115;
constexpr INT OutX = 250, OutY = 250;
}  // namespace

TEST_F(ButtonTest, HoverTextureIsTheOverTextureOnlyWhenItExists) {
    UTexture* over = UTexture::Declare(u"Test.Btn.Lit_over", 32, 32);
    UTexture::Declare(u"Test.Btn.Lit", 32, 32);
    KtButton* lit = KtButton::Make(u"Test.Btn.Lit", u"Test.Btn.Plain_down", 0);
    EXPECT_EQ(lit->GetHighlightTexture(), over);
    KtButton* plain = KtButton::Make(u"Test.Btn.Plain", u"Test.Btn.Plain_down", 0);
    EXPECT_EQ(plain->GetHighlightTexture(), nullptr);  // no black stand-in for a missing hover texture
    EXPECT_EQ(Log->Count(u"Test.Btn.Plain_over"), 0);  // and no log line for it
    EXPECT_NE(plain->GetNormalTexture(), nullptr);
    KtButton* suppressed = KtButton::Make(u"Test.Btn.Lit", u"Test.Btn.Plain_down", KtButton::BF_NoHighlight);
    EXPECT_EQ(suppressed->GetHighlightTexture(), nullptr);
    // A named highlight wins over the derived one; a missing drop name means no drop texture.
    UTexture* named = UTexture::Declare(u"Test.Btn.Glow", 32, 32);
    KtButton* withNamed = KtButton::Make(u"Test.Btn.Lit", u"Test.Btn.Plain_down", u"Test.Btn.Glow", 0);
    EXPECT_EQ(withNamed->GetHighlightTexture(), named);
    EXPECT_EQ(withNamed->GetDropTexture(), nullptr);
    for (KtButton* b : {lit, plain, suppressed, withNamed}) delete b;
}

TEST_F(ButtonTest, ClickRaisesScriptEventsThenNotifiesWithEventCodeOrControlId) {
    KtButton* button = MakeButton();
    NoteScriptEvents({"OnClickButton", "OnClickButtonWithHandle"});
    Click(InX, InY);
    EXPECT_EQ(Notes(), "script OnClickButton; script OnClickButtonWithHandle; Parent msg 501 7 7");
    const TArray<FScriptEventRecord>& calls = UTestScript::Calls();
    INT clicks = 0;
    for (INT i = 0; i < calls.Num(); ++i) {
        if (calls(i).Event.Equals(u"OnClickButton")) {
            EXPECT_TRUE(calls(i).Args(0).ToString().Equals(u"\"Btn\""));
            ++clicks;
        }
        if (calls(i).Event.Equals(u"OnClickButtonWithHandle")) {
            EXPECT_EQ(calls(i).Args(0).ObjectValue, button->GetScriptHandle());
        }
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->GetScriptHandle()->IsA(UButtonHandle::StaticClass()));
    EXPECT_EQ(button->GetState(), KtButton::BS_Highlight);  // still the top window at the release point
    EXPECT_EQ(Sounds(), "0");

    ClearNotes();
    button->SetEventCode(42);
    Click(InX, InY);
    EXPECT_EQ(Notes(), "Parent msg 501 7 42");
}

TEST_F(ButtonTest, DisableTimeOfThreeSecondsDisablesAndEnablesAgainWithItsMessages) {
    KtButton* button = MakeButton();
    button->SetDisableTimer(3000);
    NoteScriptEvents({"OnClickButton", "OnClickButtonWithHandle", "OnButtonTimer"});
    Click(InX, InY);
    EXPECT_EQ(Notes(), "script OnClickButton; script OnClickButtonWithHandle; Parent msg 501 7 7; Parent msg 502 7 0; "
                       "script OnButtonTimer");
    EXPECT_FALSE(button->IsEnable());
    EXPECT_TRUE(button->IsTimerRunning());

    // A click on the disabled button gives no click, only the refusal sound on the press.
    ClearNotes();
    Click(InX, InY);
    EXPECT_EQ(Notes(), "");
    EXPECT_EQ(Sounds(), "0,2");

    NoteScriptEvents({"OnButtonTimer"});
    Frames(59, 0.05f);  // 2.95 s
    EXPECT_EQ(Notes(), "");
    Frames(2, 0.05f);  // past 3 s
    EXPECT_EQ(Notes(), "Parent msg 502 7 1; script OnButtonTimer");
    EXPECT_TRUE(button->IsEnable());
    EXPECT_FALSE(button->IsTimerRunning());
    // The console's timer reaches the script first (OnTimer with the timer id), then the button's end.
    EXPECT_TRUE(ScriptCalls().ends_with("OnTimer(-16711935); OnButtonTimer(true)")) << ScriptCalls();

    // A direct click while the timer runs keeps the one timer and disables the button again.
    ClearNotes();
    button->OnClickButton();
    button->SetEnable(1);
    button->OnClickButton();
    EXPECT_FALSE(button->IsEnable());
    INT timers = 0;
    for (INT i = 0; i < Console->GetUITimers().Num(); ++i)
        if (Console->GetUITimers()(i).ID == KtButton::DisableTimerID && !Console->GetUITimers()(i).Killed) ++timers;
    EXPECT_EQ(timers, 1);
}

TEST_F(ButtonTest, ReleaseOutsideTheButtonDragsInsteadOfClicking) {
    KtButton* button = MakeButton();
    Dispatch(WM_LBUTTONDOWN, MK_LBUTTON, At(InX, InY));
    EXPECT_EQ(button->GetState(), KtButton::BS_Pushed);
    button->OnLButtonUp(0, At(OutX, OutY));
    EXPECT_EQ(Notes(), "");
    EXPECT_EQ(button->GetState(), KtButton::BS_Normal);
    // Pressed outside: nothing changes.
    button->OnLButtonDown(MK_LBUTTON, At(OutX, OutY));
    EXPECT_EQ(button->GetState(), KtButton::BS_Normal);
    EXPECT_EQ(Sounds(), "0");
}

TEST_F(ButtonTest, SoundFlagOffPlaysNothing) {
    KtButton* button = MakeButton();
    button->SetSoundFlag(0);
    Click(InX, InY);
    EXPECT_EQ(Sounds(), "");
    EXPECT_EQ(Notes(), "Parent msg 501 7 7");
}

TEST_F(ButtonTest, EnterAndSpaceNotifyZeroOnlyForFlagsOfExactlyOne) {
    struct Case {
        INT Flags;
        WPARAM Key;
        const char* Expected;
    } cases[] = {
        {1, VK_RETURN, "Parent msg 501 7 0"}, {1, VK_SPACE, "Parent msg 501 7 0"}, {1, 'A', ""},
        {0, VK_RETURN, ""},                   {3, VK_SPACE, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Flags);
        KtButton* button = KtButton::Make(u"Test.Btn.Plain", u"Test.Btn.Plain_down", c.Flags);
        button->SetControlID(7);
        Place(button, "Key", 10, 10, 40, 20);
        button->SetDisableTimer(1000);
        ClearNotes();
        button->OnKeyDown(c.Key, 0);
        EXPECT_EQ(Notes(), c.Expected);
        EXPECT_FALSE(button->IsTimerRunning());
        EXPECT_EQ(ScriptCalls(), "");
        Parent->UnRegisterChildWindow(button->GetHandle());
        delete button;
    }
}

TEST_F(ButtonTest, MouseMovesChooseThePushedAndHighlightStates) {
    KtButton* button = MakeButton();
    button->OnMouseMove(0, At(InX, InY));
    EXPECT_EQ(button->GetState(), KtButton::BS_Highlight);
    EXPECT_TRUE(button->IsHover());
    button->OnMouseMove(MK_LBUTTON, At(InX, InY));
    EXPECT_EQ(button->GetState(), KtButton::BS_Pushed);
    button->OnMouseMove(0, At(OutX, OutY));
    EXPECT_EQ(button->GetState(), KtButton::BS_Normal);
    EXPECT_FALSE(button->IsHover());
}

TEST_F(ButtonTest, DropTextureShowsDuringADragAndGoesAtTheFirstPaintAfterIt) {
    UTexture* drop = UTexture::Declare(u"Test.Btn.Drop", 32, 32);
    KtButton* button = KtButton::Make(u"Test.Btn.Plain", u"Test.Btn.Plain_down", u"", u"Test.Btn.Drop", 0);
    Place(button, "Dropper", 10, 10, 40, 20);
    EXPECT_EQ(button->GetDropTexture(), drop);
    button->OnDragItem(0, 0);
    EXPECT_EQ(button->GetState(), KtButton::BS_Drop);
    KtGDevice* device = Root->GetGDevice();
    button->DrawButton(device);  // no drag in progress
    EXPECT_EQ(button->GetState(), KtButton::BS_Normal);
    delete button;
}

TEST_F(ButtonTest, NameFromASystemStringOrATextAndItsSetters) {
    FGameDataBuilder(*GQxGameData).SystemString(140, u"Accept");
    KtButton* button = MakeButton();
    button->SetButtonName(999);  // no such string: nothing changes
    EXPECT_EQ(button->GetButtonNameID(), -1);
    button->SetButtonName(140);
    EXPECT_EQ(button->GetButtonNameID(), 140);
    EXPECT_TRUE(button->GetDrawnName().Equals(u"Accept"));
    EXPECT_TRUE(button->GetButtonName().IsEmpty());
    button->SetButtonName(FString());  // an empty text changes nothing
    EXPECT_EQ(button->GetButtonNameID(), 140);
    button->SetButtonName(FString(u"Go"));
    EXPECT_EQ(button->GetButtonNameID(), -1);
    EXPECT_TRUE(button->GetDrawnName().Equals(u"Go"));
    button->SetForeground(FString());
    EXPECT_EQ(button->GetNormalTexture(), nullptr);
    button->SetToolTip(FString(u"Tip"), 3, 5);
    EXPECT_TRUE(button->GetButtonTooltip().Equals(u"Tip"));
    EXPECT_EQ(button->GetTooltipParameter(), 5);
    button->OnDestroy();
    EXPECT_TRUE(button->GetButtonName().IsEmpty());
}

TEST_F(ButtonTest, PostPaintDrawsTheTooltipOnlyWhileTheMouseIsOver) {
    KtButton* button = MakeButton();
    ASSERT_NE(button->GetTooltip(), nullptr);
    // The tooltip record as built the last time the mouse was over the button.
    KtDrawItem* line = new KtDrawItem;
    line->m_strText = u"Open the bag";
    button->GetTooltip()->GetTooltipInfo().AddDrawItem(line);
    button->GetTooltip()->GetTooltipInfo().CalculateSize();
    // One post-paint pass of the button alone; answers the texts drawn.
    auto postPaint = [&]() {
        World->Canvas->ClearCalls();
        Root->SetGDevice(World->Canvas);
        button->OnPostPaint(Root->GetGDevice());
        Root->ReleaseGDevice();
        std::string s;
        for (const FString& text : World->Canvas->Describe(CANVAS_Text)) s += text.ToUtf8() + ";";
        return s;
    };
    EXPECT_EQ(postPaint(), "");  // never hovered
    Dispatch(WM_MOUSEMOVE, 0, At(InX, InY));
    ASSERT_EQ(button->GetState(), KtButton::BS_Highlight);
    EXPECT_NE(postPaint().find("\"Open the bag\""), std::string::npos);
    // Once the mouse has left, the record is not drawn again.
    Dispatch(WM_MOUSEMOVE, 0, At(OutX, OutY));
    EXPECT_EQ(postPaint(), "");
}
