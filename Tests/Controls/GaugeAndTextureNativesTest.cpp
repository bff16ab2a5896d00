// The natives of the texture controls and the gauges, by handle and by window name: each acts on
// a control of its class and does nothing to a window of another class.
#include "ControlsWorld.h"

#include "FINT64.h"
#include "KtAnimTexture.h"
#include "KtAnimTextureCtrl.h"
#include "KtBarCtrl.h"
#include "KtProgressCtrl.h"
#include "KtStatusBarCtrl.h"
#include "KtTextureCtrl.h"
#include "UBarHandle.h"
#include "UMaterial.h"
#include "UTextureHandle.h"
#include "UUIAPIGaugeClasses.h"
#include "UUIAPI_TEXTURECTRL.h"
#include "UViewport.h"

#include <vector>

namespace {

// Drives texture, bar, progress and status bar controls through script calls, then reads the
// outcome back from the control object, the recorded canvas calls, the events or the log. The
// fixture adds one 512 by 256 texture to the base world, and each test places its own controls.
// The two-pass tests run the same steps on the control's script handle and then on a native object
// that takes the window name as its first argument. Each pass unregisters and deletes its control,
// so that the next can place a new one under the same name.
class GaugeAndTextureNativesTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        UTexture::Declare(u"Pics.Map.World", 512, 256);
    }
};

TEST_F(GaugeAndTextureNativesTest, TextureNativesByHandleAndByName) {
    for (int byName = 0; byName < 2; ++byName) {
        SCOPED_TRACE(byName ? "by name" : "by handle");
        KtTextureCtrl* pic = Place(ConstructObjectWith<KtTextureCtrl>(FString(), 0, KtRect()), "Pic", 0, 0, 40, 20);
        // ConsumedAll requires the native to have read all the arguments it was given, so a native
        // that takes too few fails here even when the control ends up in the right state.
        auto call = [&](const TCHAR* native, std::vector<FScriptValue> args, FScriptResult* r = nullptr) {
            EXPECT_TRUE(Twin<UUIAPI_TEXTURECTRL>(byName, pic, native, args, r).ConsumedAll()) << FString(native).ToUtf8();
        };
        FScriptResult name(ST_String);
        call(u"GetTextureName", {}, &name);
        EXPECT_EQ(name.Value().ToString().ToUtf8(), "\"\"");
        call(u"SetTexture", {FScriptValue::String(u"Pics.Map.World")});
        // The result object is reused for several queries, so it is reset first; an answer left
        // from the previous query could otherwise pass for the new one.
        name.Reset();
        call(u"GetTextureName", {}, &name);
        EXPECT_EQ(name.Value().ToString().ToUtf8(), "\"World\"");  // the object name alone
        call(u"SetUV", {FScriptValue::Int(3), FScriptValue::Int(4)});
        EXPECT_EQ(pic->GetU(), 3);
        EXPECT_EQ(pic->GetV(), 4);
        call(u"SetTextureCtrlType", {FScriptValue::Int(9)});  // stored unchecked
        EXPECT_EQ(pic->GetTextureCtrlType(), 9);
        call(u"SetTextureWithClanCrest", {FScriptValue::Int(12)});
        EXPECT_EQ(pic->GetPledgeID(), 12);
        EXPECT_NE(pic->GetTexture(), nullptr);  // the texture stays
        // The crest call above left the texture in place, so the null read next can only come from
        // this call.
        call(u"SetTextureWithObject", {FScriptValue::Object(nullptr)});
        EXPECT_EQ(pic->GetTexture(), nullptr);
        call(u"SetTextureWithObject", {FScriptValue::Object(UTexture::Load(u"Default.WhiteTexture"))});
        name.Reset();
        call(u"GetTextureName", {}, &name);
        EXPECT_EQ(name.Value().ToString().ToUtf8(), "\"WhiteTexture\"");
        // A texture that does not exist is reported as asked for by the addressed control.
        const FString misspelt = byName ? u"Pics.Map.Wrold" : u"Pics.Map.Wordl";
        // Each pass misspells the name in its own way, so the count of exactly 1 below belongs to
        // this pass and is not disturbed by the line the other pass logged.
        call(u"SetTexture", {FScriptValue::String(*misspelt)});
        EXPECT_EQ(Log->Count(u"Missing texture '" + misspelt + u"', asked for by Pic: drawn as Default.BlackTexture"), 1);
        // The control has to leave its parent while its handle can still be read, hence before the
        // delete.
        Host->UnRegisterChildWindow(pic->GetHandle());
        delete pic;
    }
    // The texture size by handle only.
    KtTextureCtrl* pic = Place(ConstructObjectWith<KtTextureCtrl>(FString(u"Pics.Map.World"), 0, KtRect()), "Pic", 0, 0, 40, 20);
    EXPECT_TRUE(Call(pic->GetScriptHandle(), u"SetTextureSize", {FScriptValue::Int(64), FScriptValue::Int(16)}).ConsumedAll());
    // The control sits at (0, 0) in its parent and is drawn at 100,50, so expected positions here
    // carry that offset. The set size decides the texel region, 64 by 16, while the drawn area
    // stays the control's own 40 by 20.
    EXPECT_EQ(Paint(CANVAS_Tile), "Tile 100,50 40x20 uv=0.00,0.00,64.00,16.00 tex=Pics.Map.World alpha=255 flag=1");
    Call(pic->GetScriptHandle(), u"SetTextureSize", {FScriptValue::Int(0), FScriptValue::Int(0)});
    // A size of 0 by 0 means no size of its own: the texel region falls back to the control's 40
    // by 20.
    EXPECT_EQ(Paint(CANVAS_Tile), "Tile 100,50 40x20 uv=0.00,0.00,40.00,20.00 tex=Pics.Map.World alpha=255 flag=1");
}

TEST_F(GaugeAndTextureNativesTest, AnimationNativesPlayOnAnAnimatedControl) {
    UTexture* first = UTexture::Declare(u"Anim.Spin.A", 8, 8);
    UTexture* second = UTexture::Declare(u"Anim.Spin.B", 8, 8);
    // A links to B, which makes a chain of two frames; this is what lets the control play it,
    // where a single texture would have no next frame.
    first->AnimNext = second;
    first->MaxFrameRate = 4.f;
    KtAnimTextureCtrl* spin = Place(ConstructObject<KtAnimTextureCtrl>(), "Spin", 0, 0, 8, 8);
    UWindowHandle* handle = spin->GetScriptHandle();
    Call(handle, u"Play", {});  // no animated texture yet: nothing
    EXPECT_FALSE(spin->IsPlaying());
    Call(handle, u"SetTexture", {FScriptValue::String(u"Anim.Spin.A")});  // a texture native on the animated handle
    KtAnimTexture* anim = spin->GetAnimTexture();
    // An assertion rather than an expectation, because the rest of the test dereferences this
    // pointer.
    ASSERT_NE(anim, nullptr);
    FScriptResult name(ST_String);
    Call(handle, u"GetTextureName", {}, &name);
    // The name reported is that of the animation object the control holds, so it is compared with
    // that object and not with a fixed text.
    EXPECT_EQ(name.Value().ToString().ToUtf8(), "\"" + FString(anim->GetName()).ToUtf8() + "\"");
    // A negative loop count is stored as 0, while the 3 sent next is kept as given.
    Call(handle, u"SetLoopCount", {FScriptValue::Int(-5)});
    EXPECT_EQ(anim->GetLoopCount(), 0);
    Call(handle, u"SetLoopCount", {FScriptValue::Int(3)});
    EXPECT_EQ(anim->GetLoopCount(), 3);
    Call(handle, u"Play", {});
    EXPECT_EQ(anim->GetAnimTextureState(), KtAnimTexture::STATE_Playing);
    EXPECT_TRUE(spin->IsPlaying());
    Call(handle, u"Pause", {});
    EXPECT_EQ(anim->GetAnimTextureState(), KtAnimTexture::STATE_Paused);
    Call(handle, u"Stop", {});
    EXPECT_EQ(anim->GetAnimTextureState(), KtAnimTexture::STATE_Stopped);
    // Play, Pause and Stop all ran since the last tick. The control compares states on the tick,
    // so a change that has been undone by then raises no event.
    spin->DispatchWndMsg(KWM_TICK, 0, 0);
    EXPECT_EQ(TakeEvents(), "");  // the state was last seen stopped: the play never showed
}

TEST_F(GaugeAndTextureNativesTest, BarNativesByHandleAndByName) {
    for (int byName = 0; byName < 2; ++byName) {
        SCOPED_TRACE(byName ? "by name" : "by handle");
        KtBarCtrl* bar = Place(ConstructObjectWith<KtBarCtrl>(FString(), FString(), 8, 8), "Bar", 0, 0, 200, 10);
        // The maximum comes first and the current value second, the same order in which GetValue
        // hands them back below.
        Twin<UUIAPI_BARCTRL>(byName, bar, u"SetValue", {FScriptValue::Int(100), FScriptValue::Int(25)});
        // Both start at -1, a value the bar was not given, so a native that wrote nothing would be
        // noticed.
        INT max = -1, current = -1;
        FScriptCall out;
        // By name the receiver is the native object and the control is found through the argument
        // added next; by handle the receiver already stands for the control. The cast gives both
        // branches one pointer type.
        UObject* object = byName ? (UObject*)ByName<UUIAPI_BARCTRL>() : bar->GetScriptHandle();
        if (byName) out.Value(FString(u"Bar"));
        // The out references follow the window name, since arguments are read in the order they
        // were added.
        out.OutRef(max).OutRef(current);
        EXPECT_TRUE(Invoke(object, u"GetValue", out, nullptr).ConsumedAll());
        EXPECT_EQ(max, 100);
        EXPECT_EQ(current, 25);
        const std::string tiles = Paint(CANVAS_Tile);
        // 25 of 100 on a bar 200 pixels wide fills 200 * 25 / 100 = 50 pixels, at the full height
        // of 10.
        EXPECT_NE(tiles.find("Tile 100,50 50x10"), std::string::npos) << tiles;
        Twin<UUIAPI_BARCTRL>(byName, bar, u"Clear", {});
        INT m = 0, v = 0;
        bar->GetValue(&m, &v);
        EXPECT_EQ(m + v, 0);
        Host->UnRegisterChildWindow(bar->GetHandle());
        delete bar;
    }
}

TEST_F(GaugeAndTextureNativesTest, ProgressAndStatusBarNativesByName) {
    KtProgressCtrl* timer = Place(ConstructObjectWith<KtProgressCtrl>(u"", u"", 2), "Timer", 0, 0, 104, 10);
    UUIAPI_PROGRESSCTRL* progress = ByName<UUIAPI_PROGRESSCTRL>();
    // Puts the window name in front of the native's own arguments, as the by-name form expects,
    // and checks that all of them were read.
    auto timerCall = [&](const TCHAR* native, std::vector<FScriptValue> args) {
        FScriptCall call;
        call.Value(FString(u"Timer"));
        for (const FScriptValue& v : args) call.Value(v);
        EXPECT_TRUE(Invoke(progress, native, call, nullptr).ConsumedAll());
    };
    // The time is in milliseconds: 5000 runs out within the 300 frames of 0.02 seconds drawn
    // below.
    timerCall(u"SetProgressTime", {FScriptValue::Int(5000)});
    timerCall(u"Reset", {});
    timerCall(u"Start", {});
    for (INT frame = 0; frame < 300; ++frame) Frame(0.02f);  // six seconds of drawing
    // The frames go on for about a second after the time is up, yet the event is there once: it is
    // not repeated while the finished bar is still drawn.
    EXPECT_EQ(TakeEvents(), "OnProgressTimeUp(\"Timer\")");
    timerCall(u"SetPos", {FScriptValue::Int(1000)});
    // SetPos takes the time left, not the time gone: 5000 - 1000 = 4000 elapsed.
    EXPECT_EQ(timer->GetElapsed(), 4000u);
    // The timer had run out before SetPos gave it time again, and Resume sets it running from
    // there without a new Start.
    timerCall(u"Resume", {});
    EXPECT_EQ(timer->GetState(), KtProgressCtrl::STATE_Running);
    timerCall(u"Stop", {});
    EXPECT_EQ(timer->GetState(), KtProgressCtrl::STATE_Stopped);

    KtStatusBarCtrl* hp = Place(ConstructObjectWith<KtStatusBarCtrl>(u"HP", 8, 8, u"undefined", u"undefined", u"undefined",
                                                                      u"Default.WhiteTexture"),
                                "HP", 0, 20, 200, 12);
    UUIAPI_STATUSBARCTRL* status = ByName<UUIAPI_STATUSBARCTRL>();
    auto hpCall = [&](const TCHAR* native, std::vector<FScriptValue> args) {
        FScriptCall call;
        call.Value(FString(u"HP"));
        for (const FScriptValue& v : args) call.Value(v);
        EXPECT_TRUE(Invoke(status, native, call, nullptr).ConsumedAll());
    };
    // The current value comes first here and the maximum second, the reverse of the bar's
    // SetValue. 29 of 100 turns the warning on and 30 of 100 turns it off, so the limit itself no
    // longer counts as low.
    hpCall(u"SetPoint", {FScriptValue::Int(29), FScriptValue::Int(100)});
    EXPECT_EQ(hp->GetWarning(), 1);
    hpCall(u"SetPoint", {FScriptValue::Int(30), FScriptValue::Int(100)});
    EXPECT_EQ(hp->GetWarning(), 0);
    hpCall(u"SetPoint", {FScriptValue::Int(-3), FScriptValue::Int(-100)});  // widened with their sign
    EXPECT_EQ(hp->GetCurrent(), -3);
    EXPECT_EQ(hp->GetMaximum(), -100);
    FINT64 exp{0, 100};
    hpCall(u"SetPointExp", {FScriptValue::Struct(exp), FScriptValue::Int(2)});
    EXPECT_EQ(hp->GetPercentText().ToUtf8(), "10.85%");
    // The high half comes first: {1, 5} is 1 * 2^32 + 5 = 0x100000005. The lower bound has only
    // the top bit of its low half set; widened with its sign it would turn negative instead of
    // giving 0x80000000.
    FINT64 current{1, 5}, lower{0, (INT)0x80000000}, upper{2, 0};  // low halves unsigned
    hpCall(u"SetPointPercent", {FScriptValue::Struct(current), FScriptValue::Struct(lower), FScriptValue::Struct(upper)});
    EXPECT_EQ(hp->GetCurrent(), 0x100000005LL);
    EXPECT_EQ(hp->GetLower(), 0x80000000LL);
    EXPECT_EQ(hp->GetMaximum(), 0x200000000LL);
    // With both integers zero, the 3.0 passed along does not show up as a regen amount.
    hpCall(u"SetRegenInfo", {FScriptValue::Int(0), FScriptValue::Int(0), FScriptValue::Float(3.f)});
    EXPECT_EQ(hp->GetRegenAmount(), 0.0);
}

TEST_F(GaugeAndTextureNativesTest, AWindowOfAnotherClassIsLeftAlone) {
    KtBarCtrl* bar = Place(ConstructObjectWith<KtBarCtrl>(FString(), FString(), 8, 8), "Bar", 0, 0, 200, 10);
    // Known values that none of the calls below send, so any change to the bar would show at the
    // end.
    bar->SetValue(7, 3);
    KtProgressCtrl* timer = Place(ConstructObjectWith<KtProgressCtrl>(u"", u"", 2), "Timer", 0, 0, 104, 10);
    // Texture natives on a bar, bar natives on a progress bar, gauge natives on the host probe.
    FScriptResult name(ST_String);
    Twin<UUIAPI_TEXTURECTRL>(true, bar, u"GetTextureName", {}, &name);
    EXPECT_EQ(name.Value().ToString().ToUtf8(), "\"\"");
    Twin<UUIAPI_TEXTURECTRL>(true, bar, u"SetUV", {FScriptValue::Int(1), FScriptValue::Int(1)});
    // The -1 values are what tells an untouched out parameter from one the native has set to zero.
    INT max = -1, current = -1;
    FScriptCall out;
    out.Value(FString(u"Timer")).OutRef(max).OutRef(current);
    Invoke(ByName<UUIAPI_BARCTRL>(), u"GetValue", out, nullptr);
    EXPECT_EQ(max, -1);  // out parameters left as they came
    EXPECT_EQ(current, -1);
    Twin<UUIAPI_BARCTRL>(true, timer, u"SetValue", {FScriptValue::Int(1), FScriptValue::Int(1)});
    FScriptCall call;
    call.Value(FString(u"Bar")).Value(FScriptValue::Int(10));
    // Bar exists but is no progress bar. The 10 must reach neither it nor the timer, whose total
    // is read below.
    Invoke(ByName<UUIAPI_PROGRESSCTRL>(), u"SetProgressTime", call, nullptr);
    FScriptCall point;
    point.Value(FString(u"Timer")).Value(FScriptValue::Int(1)).Value(FScriptValue::Int(2));
    Invoke(ByName<UUIAPI_STATUSBARCTRL>(), u"SetPoint", point, nullptr);
    INT m = 0, v = 0;
    bar->GetValue(&m, &v);
    EXPECT_EQ(m, 7);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(timer->GetTotal(), 1u);
    // A name that finds nothing logs the lookup's line only.
    Log->ExpectLine(u"mismatched window name : Nobody");
    FScriptCall nobody;
    nobody.Value(FString(u"Nobody")).Value(FScriptValue::Int(1)).Value(FScriptValue::Int(2));
    // The native reads its two integers even though the lookup failed, so the argument check still
    // holds.
    EXPECT_TRUE(Invoke(ByName<UUIAPI_STATUSBARCTRL>(), u"SetPoint", nobody, nullptr).ConsumedAll());
}

}  // namespace
