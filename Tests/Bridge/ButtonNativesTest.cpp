// The button natives by handle and by name: each reaches only a button (or a subclass); on any
// other window it does nothing and writes no result.
#include "BridgeWorld.h"

#include "GameDataBuilder.h"
#include "KtButton.h"
#include "KtEffectButton.h"
#include "UButtonHandle.h"
#include "UMaterial.h"

namespace {
// Checks the button natives along two routes: through a button's own script handle, and through a
// UIAPI object that takes the window's name as its first argument. SetUp declares the textures and
// system strings that the tests refer to. Buttons are made under the root window and listed in
// Windows, and the UIAPI objects in Scripts, so the base fixture deletes them. Expectations are
// read from the button itself or from the console's timer list.
class ButtonNativesTest : public BridgeTest {
protected:
    // The name given here is the one that calls by name look up.
    KtButton* MakeButton(const char* name) {
        KtButton* button = KtProbeWnd::PlaceTestWnd(KtButton::Make(u"Nat.B.n", u"Nat.B.p", 0), name, 0, 0, 40, 20,
                                                    KWS_VISIBLE, RootWnd);
        Windows.AddItem(button);
        return button;
    }
    // Loads the class from its full name and creates an object of it, to serve as the receiver of
    // calls by name.
    UObject* ByName(const TCHAR* cls) {
        UObject* o = UObject::StaticConstructObject(UObject::StaticLoadClass(UObject::StaticClass(), nullptr, cls));
        Scripts.AddItem(o);
        return o;
    }
    void SetUp() override {
        // The base comes first because the last line dereferences GQxGameData, which must exist by
        // then.
        BridgeTest::SetUp();
        for (const TCHAR* t : {u"Nat.B.n", u"Nat.B.p", u"Nat.B.fg", u"Nat.B.bg", u"Nat.B.hl"}) UTexture::Declare(t, 8, 8);
        FGameDataBuilder(*GQxGameData).SystemString(140, u"Accept").SystemString(141, u"Refuse");
    }
};
}  // namespace

TEST_F(ButtonNativesTest, NameByHandleAndByNameAndTexturesByHandle) {
    KtButton* button = MakeButton("Ok");
    Call(button->GetScriptHandle(), u"SetButtonName", {FScriptValue::Int(140)});
    EXPECT_EQ(button->GetButtonNameID(), 140);
    Call(ByName(u"KWindow.UIAPI_BUTTON"), u"SetButtonName", {FScriptValue::String(u"Ok"), FScriptValue::Int(141)});
    EXPECT_EQ(button->GetButtonNameID(), 141);
    // The id 999 is not among the strings SetUp registers, and the button is expected to keep 141
    // from the call before.
    Call(button->GetScriptHandle(), u"SetButtonName", {FScriptValue::Int(999)});  // no such string
    EXPECT_EQ(button->GetButtonNameID(), 141);

    // Set directly on the button, so the getter is tested apart from the native setter. Text
    // quotes strings, hence the quotation marks in the expected value.
    button->SetButtonName(FString(u"Go"));
    FScriptResult name(ST_String);
    Call(button->GetScriptHandle(), u"GetButtonName", {}, &name);
    EXPECT_EQ(Text(name), "\"Go\"");

    // Remembered before the call, so that the same pointer afterwards proves the texture was not
    // replaced.
    UTexture* normal = button->GetNormalTexture();
    Call(button->GetScriptHandle(), u"SetTexture",
         {FScriptValue::String(u""), FScriptValue::String(u"Nat.B.bg"), FScriptValue::String(u"Nat.B.hl")});
    EXPECT_EQ(button->GetNormalTexture(), normal);  // an empty name keeps its texture
    // Declaring a known name again is expected to give the existing texture, so pointers can be
    // compared.
    EXPECT_EQ(button->GetPushedTexture(), UTexture::Declare(u"Nat.B.bg", 8, 8));
    EXPECT_EQ(button->GetHighlightTexture(), UTexture::Declare(u"Nat.B.hl", 8, 8));
}

TEST_F(ButtonNativesTest, WindowsOfAnotherClassAreLeftAlone) {
    MakeWnd("Plain");
    Call(ByName(u"KWindow.UIAPI_BUTTON"), u"SetButtonName", {FScriptValue::String(u"Plain"), FScriptValue::Int(140)});
    Call(ByName(u"KWindow.UIAPI_EFFECTBUTTON"), u"BeginEffect", {FScriptValue::String(u"Plain"), FScriptValue::Int(3)});
    // A start that took hold would show here, since BeginEffect on an effect button adds three
    // timers.
    EXPECT_EQ(Console->GetUITimers().Num(), 0);
    // A button handle without its button answers nothing.
    UButtonHandle* lone = ConstructObject<UButtonHandle>();
    Scripts.AddItem(lone);
    FScriptResult name(ST_String);
    Call(lone, u"GetButtonName", {}, &name);
    // Checks that nothing was written at all, which an empty name would not show.
    EXPECT_FALSE(name.WroteResult());
}

TEST_F(ButtonNativesTest, BeginEffectStartsTheGlowWithItsDatum) {
    KtEffectButton* effect = KtProbeWnd::PlaceTestWnd(
        KtEffectButton::Make(EBT_Tutorial, u"Nat.B.n", u"Nat.B.p", u"Nat.B.hl", u"", u"", 500, 0), "Hint", 0, 0, 32, 32,
        KWS_VISIBLE, RootWnd);
    Windows.AddItem(effect);
    // The number passed is the datum read back through GetEffectData; it does not affect the count
    // of timers.
    Call(ByName(u"KWindow.UIAPI_EFFECTBUTTON"), u"BeginEffect", {FScriptValue::String(u"Hint"), FScriptValue::Int(31)});
    EXPECT_EQ(effect->GetEffectData(), 31);
    EXPECT_TRUE(effect->IsRunning());
    EXPECT_EQ(Console->GetUITimers().Num(), 3);
    // A second start while the glow runs adds a second set of the three timers.
    Call(ByName(u"KWindow.UIAPI_EFFECTBUTTON"), u"BeginEffect", {FScriptValue::String(u"Hint"), FScriptValue::Int(32)});
    EXPECT_EQ(Console->GetUITimers().Num(), 6);
    // The test lets no time pass, and the alpha is expected to be 0 after both starts.
    EXPECT_EQ(effect->GetEffectAlpha(), 0);
}
