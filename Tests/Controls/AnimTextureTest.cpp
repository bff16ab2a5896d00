// The animated texture and its control: the chain's last frame, the player's states and loop
// count, the frame rate bounds, the time base of Play, the end events, and the animation that a
// new texture replaces.
#include "ControlsWorld.h"

#include "KtAnimTexture.h"
#include "KtAnimTextureCtrl.h"
#include "KtWndHandle.h"
#include "UTextureHandle.h"
#include "UMaterial.h"
#include "UViewport.h"

#include <string>
#include <vector>

namespace {

class AnimTextureTest : public ControlsTest {
protected:
    // Frames "Anim.Run.F<i>", 16 x 16, at fps frames a second; next[i] is the index of the frame
    // after frame i (-1: none).
    std::vector<UTexture*> Chain(const std::vector<INT>& next, FLOAT fps = 4.f) {
        std::vector<UTexture*> frames;
        for (size_t i = 0; i < next.size(); ++i)
            frames.push_back(UTexture::Declare(*FString::Printf(u"Anim.Run.F%d", (INT)i), 16, 16));
        for (size_t i = 0; i < next.size(); ++i) {
            frames[i]->AnimNext = next[i] < 0 ? nullptr : frames[next[i]];
            frames[i]->MaxFrameRate = fps;
        }
        return frames;
    }
    static INT LiveAnimations() {
        INT n = 0;
        for (TObjectIterator<KtAnimTexture> it; it; ++it) ++n;
        return n;
    }
    static std::string FrameName(KtAnimTexture* anim) {
        return anim->GetCurrentTex() ? FString(anim->GetCurrentTex()->GetName()).ToUtf8() : std::string("none");
    }
    // The frames shown after each of the steps (one frame time each) from time t.
    static std::string Run(KtAnimTexture* anim, DOUBLE& t, DOUBLE step, INT steps) {
        std::string s;
        for (INT i = 0; i < steps; ++i) {
            t += step;
            anim->Tick(t);
            s += (s.empty() ? "" : " ") + FString(anim->GetCurrentTex() ? anim->GetCurrentTex()->GetName() : u"none").ToUtf8();
        }
        return s;
    }
};

TEST_F(AnimTextureTest, TheLastFrameIsTheLastDistinctTextureOfTheChain) {
    struct Case {
        const char* Label;
        std::vector<INT> Next;
        const TCHAR* Last;
    } cases[] = {
        {"A > B > C > A", {1, 2, 0}, u"F2"},
        {"A > B, then nothing", {1, -1}, u"F1"},
        {"a single texture", {-1}, u"F0"},
        {"A > B > C > B: back into the middle", {1, 2, 1}, u"F2"},
        {"A > A", {0}, u"F0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        std::vector<UTexture*> frames = Chain(c.Next);
        KtAnimTexture* anim = ConstructObject<KtAnimTexture>();
        anim->SetStartTex(frames[0]);
        EXPECT_EQ(FString(anim->GetLastTex()->GetName()).ToUtf8(), FString(c.Last).ToUtf8());
        EXPECT_EQ(anim->GetCurrentTex(), frames[0]);
        EXPECT_EQ(anim->AnimCurrent, frames[0]);
        EXPECT_NE(anim->GetFlags() & RF_NotForGC, 0u);
        delete anim;
        for (UTexture* f : frames) delete f;
    }
    KtAnimTexture* empty = ConstructObject<KtAnimTexture>();
    empty->SetStartTex(nullptr);
    EXPECT_EQ(empty->GetLastTex(), nullptr);
    EXPECT_EQ(empty->GetCurrentTex(), nullptr);
}

TEST_F(AnimTextureTest, LoopCountsEndTheRunsAndEndlessNeverStops) {
    struct Case {
        INT Count;
        const char* Frames;
        INT State;
    } cases[] = {
        {1, "F1 F2 F0 F0 F0", KtAnimTexture::STATE_Stopped},
        {0, "F1 F2 F0 F0 F0", KtAnimTexture::STATE_Stopped},
        {2, "F1 F2 F0 F1 F2", KtAnimTexture::STATE_Playing},
        {-1, "F1 F2 F0 F1 F2", KtAnimTexture::STATE_Playing},
        {-7, "F1 F2 F0 F0 F0", KtAnimTexture::STATE_Stopped},  // stored as 0
    };
    std::vector<UTexture*> frames = Chain({1, 2, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Count);
        KtAnimTexture* anim = ConstructObject<KtAnimTexture>();
        anim->MaxFrameRate = 4.f;
        anim->SetStartTex(frames[0]);
        anim->SetLoopCount(c.Count);
        World->Viewport->CurrentTime = 100.0;
        anim->Play();
        DOUBLE t = 100.0;
        EXPECT_EQ(Run(anim, t, 0.25, 5), c.Frames);
        EXPECT_EQ(anim->GetAnimTextureState(), c.State);
        delete anim;
    }
}

TEST_F(AnimTextureTest, FrameRateIsHeldBetweenATenthAndAHundredFramesASecond) {
    std::vector<UTexture*> frames = Chain({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1});
    struct Case {
        FLOAT Rate;
        DOUBLE Seconds;
        const char* Frame;
    } cases[] = {{0.f, 9.9, "F0"}, {0.f, 10.05, "F1"}, {-3.f, 10.05, "F1"}, {500.f, 0.0305, "F3"}, {10.f, 0.25, "F2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Rate);
        KtAnimTexture* anim = ConstructObject<KtAnimTexture>();
        anim->MaxFrameRate = c.Rate;
        anim->SetStartTex(frames[0]);
        anim->SetLoopCount(-1);
        World->Viewport->CurrentTime = 50.0;
        anim->Play();
        anim->Tick(50.0 + c.Seconds);
        EXPECT_EQ(FrameName(anim), c.Frame);
        delete anim;
    }
}

TEST_F(AnimTextureTest, PlayTimesFromTheViewportSoAPauseDoesNotJumpFrames) {
    std::vector<UTexture*> frames = Chain({1, 2, 3, -1});
    KtAnimTexture* anim = ConstructObject<KtAnimTexture>();
    anim->MaxFrameRate = 4.f;
    anim->SetStartTex(frames[0]);
    anim->SetLoopCount(-1);
    World->Viewport->CurrentTime = 1.0;
    anim->Play();
    DOUBLE t = 1.0;
    EXPECT_EQ(Run(anim, t, 0.25, 1), "F1");
    anim->Pause();
    EXPECT_EQ(Run(anim, t, 0.25, 3), "F1 F1 F1");
    anim->Tick(500.0);  // a long pause
    World->Viewport->CurrentTime = 600.0;
    anim->Play();
    t = 600.0;
    EXPECT_EQ(Run(anim, t, 0.25, 1), "F2");  // one frame on, not thousands
    anim->Stop();
    EXPECT_EQ(Run(anim, t, 0.25, 1), "F0");  // stopped: the first frame
    delete anim;
}

TEST_F(AnimTextureTest, TheControlReportsTheEndOfEachRunAndOfTheAnimation) {
    std::vector<UTexture*> frames = Chain({1, 0});
    KtAnimTextureCtrl* ctrl = Place(ConstructObject<KtAnimTextureCtrl>(), "Flame", 0, 0, 16, 16);
    ctrl->SetTexture(FString(u"Anim.Run.F0"));
    KtAnimTexture* anim = ctrl->GetAnimTexture();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(ctrl->GetTexture(), anim);
    EXPECT_EQ(anim->USize, 16);
    EXPECT_FLOAT_EQ(anim->MaxFrameRate, 4.f);
    ASSERT_EQ(ctrl->GetScriptHandle()->GetClass(), UAnimTextureHandle::StaticClass());

    ctrl->SetLoopCount(3);
    World->Viewport->CurrentTime = 10.0;
    ctrl->Play();
    DOUBLE t = 10.0;
    std::string ends;
    for (INT frame = 0; frame < 12; ++frame) {
        t += 0.25;
        anim->Tick(t);
        ctrl->DispatchWndMsg(KWM_TICK, 0, 0);
        const std::string events = TakeEvents();
        if (!events.empty()) ends += std::to_string(frame) + ":" + std::to_string(anim->GetLoopCount()) + " ";
    }
    // The runs end at frames 1 (3 > 2), 3 (2 > 1) and 5 (stopped).
    EXPECT_EQ(ends, "1:2 3:1 5:1 ");
    EXPECT_EQ(anim->GetAnimTextureState(), KtAnimTexture::STATE_Stopped);
    EXPECT_FALSE(ctrl->IsPlaying());

    // The count is used up: the next Play plays one run.
    World->Viewport->CurrentTime = t;
    ctrl->Play();
    for (INT frame = 0; frame < 4; ++frame) {
        t += 0.25;
        anim->Tick(t);
        ctrl->DispatchWndMsg(KWM_TICK, 0, 0);
    }
    EXPECT_EQ(UTestScript::Calls().Num(), 1);
    ASSERT_GE(UTestScript::Calls().Num(), 1);
    EXPECT_TRUE(UTestScript::Calls()(0).Event.Equals(u"OnTextureAnimEnd"));
    TakeEvents();

    // A stop while playing reports once; a pause reports nothing.
    ctrl->SetLoopCount(-1);
    ctrl->Play();
    ctrl->DispatchWndMsg(KWM_TICK, 0, 0);
    ctrl->Pause();
    ctrl->DispatchWndMsg(KWM_TICK, 0, 0);
    EXPECT_EQ(TakeEvents(), "");
    ctrl->Stop();
    ctrl->DispatchWndMsg(KWM_TICK, 0, 0);
    ctrl->DispatchWndMsg(KWM_TICK, 0, 0);
    EXPECT_EQ(UTestScript::Calls().Num(), 1);
}

// A script that destroys the control when it hears the end leaves the tick with nothing more
// to write (under the address checks, a write after the end event would read freed memory).
TEST_F(AnimTextureTest, AnEndHandlerThatDestroysTheControlEndsItsTick) {
    std::vector<UTexture*> frames = Chain({1, 0});
    KtAnimTextureCtrl* ctrl = Place(ConstructObject<KtAnimTextureCtrl>(), "Flame", 0, 0, 16, 16);
    ctrl->SetTexture(FString(u"Anim.Run.F0"));
    KtAnimTexture* anim = ctrl->GetAnimTexture();
    ASSERT_NE(anim, nullptr);
    KtWnd* parent = ctrl->GetParentWnd();
    ASSERT_NE(parent, nullptr);
    INT ends = 0;
    UTestScript::SetHandler(u"OnTextureAnimEnd", [&](UObject*, const TArray<FScriptValue>&) {
        ++ends;
        parent->UnRegisterChildWindow(ctrl->GetHandle());
        delete ctrl;
    });
    ctrl->SetLoopCount(1);
    World->Viewport->CurrentTime = 10.0;
    ctrl->Play();
    const KtWndRef ref(ctrl->GetHandle());
    DOUBLE t = 10.0;
    for (INT frame = 0; frame < 6 && ends == 0; ++frame) {
        t += 0.25;
        anim->Tick(t);
        ctrl->DispatchWndMsg(KWM_TICK, 0, 0);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ref.Live(), nullptr);
    UTestScript::SetHandler(u"OnTextureAnimEnd", nullptr);
}

TEST_F(AnimTextureTest, ANewTextureReleasesThePreviousAnimation) {
    Chain({1, 0});
    KtAnimTextureCtrl* ctrl = Place(ConstructObject<KtAnimTextureCtrl>(), "Flame", 0, 0, 16, 16);
    ctrl->SetTexture(FString(u"Anim.Run.F0"));
    EXPECT_EQ(LiveAnimations(), 1);
    ctrl->SetTexture(FString(u"Anim.Run.F1"));
    KtAnimTexture* second = ctrl->GetAnimTexture();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(LiveAnimations(), 1);  // the first one is gone
    EXPECT_EQ(second->GetStartTex()->GetPathName().ToUtf8(), "Anim.Run.F1");
    EXPECT_EQ(ctrl->SetTexture(FString()), 0);  // no texture: no animation either
    EXPECT_EQ(LiveAnimations(), 0);
    EXPECT_EQ(ctrl->GetAnimTexture(), nullptr);
    ctrl->Play();  // nothing to play
    EXPECT_FALSE(ctrl->IsPlaying());

    ctrl->SetTexture(FString(u"Anim.Run.F0"));
    EXPECT_EQ(LiveAnimations(), 1);
    Host->UnRegisterChildWindow(ctrl->GetHandle());
    delete ctrl;
    EXPECT_EQ(LiveAnimations(), 0);  // the control takes its animation along
}

TEST_F(AnimTextureTest, AChainThatChangedUnderThePlayerEndsTheRunInsteadOfFailing) {
    std::vector<UTexture*> frames = Chain({1, 2, 0});
    KtAnimTexture* anim = ConstructObject<KtAnimTexture>();
    anim->MaxFrameRate = 4.f;
    anim->SetStartTex(frames[0]);
    anim->SetLoopCount(-1);
    World->Viewport->CurrentTime = 1.0;
    anim->Play();
    frames[1]->AnimNext = nullptr;  // F1 no longer leads anywhere
    DOUBLE t = 1.0;
    EXPECT_EQ(Run(anim, t, 0.25, 3), "F1 F0 F1");
    delete anim;
}

}  // namespace
