// A window's script handle goes with the window, unless a script object holds it: then the handle
// stays a live object without a window, every native through it gives its no-window answer, and
// it is freed when its last holder lets go (or when the module is reset).
#include "BridgeWorld.h"
#include "ScriptStructs.h"

#include <string>
#include <vector>

namespace {

class DetachedHandleTest : public BridgeTest {};

TEST_F(DetachedHandleTest, NativesThroughTheHandleOfADestroyedWindowFindNothing) {
    KtProbeWnd* frame = MakeWnd("Frame");
    KtProbeWnd* slot = MakeWnd("Slot", frame, 4.f, 4.f);
    UWindowHandle* frameHandle = frame->GetScriptHandle();
    UWindowHandle* slotHandle = slot->GetScriptHandle();
    const FString slotHandleName = slotHandle->GetName();
    // The frame's script keeps the frame's handle as its owner; no script keeps the slot's.
    UUIScript* script = MakeScript();
    script->SetOwnerWndHandle(frameHandle);
    EXPECT_EQ(frameHandle->GetScriptHolds(), 1);
    EXPECT_EQ(slotHandle->GetScriptHolds(), 0);
    // Destroying the frame destroys its child too.
    Windows.RemoveItem(slot);
    DestroyWnd(frame);
    // The slot's handle went with its window; the frame's stays for its script.
    EXPECT_FALSE(UObject::IsValidObject(slotHandle));
    EXPECT_EQ(KModule().DetachedHandles.Num(), 1);
    // New windows may take the freed addresses of the old ones, and the freed handle's name.
    KtProbeWnd* after = MakeWnd("After", nullptr, 30.f, 20.f);
    KtProbeWnd* afterChild = MakeWnd("AfterSlot", after, 4.f, 4.f);
    EXPECT_EQ(after->GetScriptHandle()->GetName(), slotHandleName);
    EXPECT_EQ(after->GetScriptHandle()->GetTargetWnd(), after);
    EXPECT_EQ(afterChild->GetScriptHandle()->GetTargetWnd(), afterChild);

    UWindowHandle* kept = frameHandle;
    ASSERT_TRUE(UObject::IsValidObject(kept));
    EXPECT_EQ(kept->GetTargetWnd(), nullptr);
    EXPECT_TRUE(kept->IsDetached());
    EXPECT_TRUE(kept->IsRooted());
    EXPECT_TRUE(KModule().DetachedHandles.ContainsItem(kept));
    EXPECT_EQ(script->GetOwnerWndHandle(), frameHandle);

    struct Case {
        const TCHAR* Native;
        std::vector<FScriptValue> Args;
        EScriptType Result;
        const char* Answer;
    };
    const std::vector<Case> cases = {
        {u"IsShowWindow", {}, ST_Bool, "false"},
        {u"IsFocused", {}, ST_Bool, "false"},
        {u"IsEnableWindow", {}, ST_Bool, "false"},
        {u"IsMinimizedWindow", {}, ST_Bool, "false"},
        {u"IsAnchored", {}, ST_Bool, "false"},
        {u"IsDraggable", {}, ST_Bool, "false"},
        {u"IsChildOf", {FScriptValue::Object(RootWnd->GetScriptHandle())}, ST_Bool, "false"},
        {u"GetRect", {}, ST_Struct, "0,0 0x0"},
        {u"GetTooltipText", {}, ST_String, "\"\""},
        {u"GetAlpha", {}, ST_Int, "none"},
        {u"GetWindowName", {}, ST_String, "none"},
        {u"GetParentWindowName", {}, ST_String, "\"\""},
        {u"GetScript", {}, ST_Object, "None"},
        {u"GetParentWindowHandle", {}, ST_Object, "none"},
    };
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(FString(c.Native).ToUtf8());
            FScriptResult r(c.Result, c.Result == ST_Struct ? sizeof(FRect) : 0);
            FScriptCall call;
            for (const FScriptValue& v : c.Args) call.Value(v);
            EXPECT_TRUE(Invoke(kept, c.Native, call, &r).ConsumedAll());
            EXPECT_EQ(Text(r), c.Answer);
        }
        // Out parameters stay as they came.
        INT w = -1, h = -2;
        FScriptCall size;
        size.OutRef(w).OutRef(h);
        Invoke(kept, u"GetWindowSize", size, nullptr);
        EXPECT_EQ(w, -1);
        EXPECT_EQ(h, -2);
        // Actions reach no window: neither a freed one nor one that took its place.
        Call(kept, u"HideWindow", {});
        Call(kept, u"DisableWindow", {});
        Call(kept, u"SetFocus", {});
        Call(kept, u"SetAlpha", {FScriptValue::Int(10), FScriptValue::Float(0)});
        Call(kept, u"MoveTo", {FScriptValue::Int(300), FScriptValue::Int(400)});
        Call(kept, u"SetWindowSize", {FScriptValue::Int(1), FScriptValue::Int(2)});
        Call(kept, u"SetTooltipText", {FScriptValue::String(u"Gone")});
        Call(kept, u"SetTimer", {FScriptValue::Int(1), FScriptValue::Int(10)});
    }
    EXPECT_EQ(Console->GetUITimers().Num(), 0);
    EXPECT_EQ(KModule().FocusedHandle, nullptr);
    KtRect r;
    after->GetWindowRect(r);
    EXPECT_EQ(r.position.x, 0);
    EXPECT_EQ(r.position.y, 0);
    EXPECT_EQ(r.width, 30.f);
    EXPECT_EQ(r.height, 20.f);
    EXPECT_TRUE(after->IsShowWindow(0));
    EXPECT_TRUE(after->IsEnable());
    EXPECT_EQ(after->GetAlpha(), 255);
    EXPECT_EQ(after->GetTooltipText().ToUtf8(), "");
}

// A held handle ends with its last holder: a script that lets go of it (or is deleted) frees it
// once no other script holds it; the module reset frees what is still held. A live window's
// handle is never on the list, whoever holds it.
TEST_F(DetachedHandleTest, AHeldHandleGoesWithItsLastHolder) {
    KtProbeWnd* first = MakeWnd("First");
    KtProbeWnd* second = MakeWnd("Second");
    KtProbeWnd* third = MakeWnd("Third");
    KtProbeWnd* live = MakeWnd("Live");
    UWindowHandle* firstHandle = first->GetScriptHandle();
    UWindowHandle* secondHandle = second->GetScriptHandle();
    UWindowHandle* thirdHandle = third->GetScriptHandle();
    UUIScript* firstScript = MakeScript();
    UUIScript* otherScript = MakeScript();
    UUIScript* secondScript = MakeScript();
    UUIScript* liveScript = MakeScript();
    firstScript->SetOwnerWndHandle(firstHandle);
    otherScript->SetOwnerWndHandle(firstHandle);
    secondScript->SetOwnerWndHandle(secondHandle);
    liveScript->SetOwnerWndHandle(live->GetScriptHandle());
    // Held, but by a script that takes another handle before the window goes.
    UUIScript* thirdScript = MakeScript();
    thirdScript->SetOwnerWndHandle(thirdHandle);
    thirdScript->SetOwnerWndHandle(live->GetScriptHandle());
    EXPECT_EQ(thirdHandle->GetScriptHolds(), 0);
    EXPECT_EQ(live->GetScriptHandle()->GetScriptHolds(), 2);
    DestroyWnd(first);
    DestroyWnd(second);
    DestroyWnd(third);
    EXPECT_FALSE(UObject::IsValidObject(thirdHandle));
    ASSERT_EQ(KModule().DetachedHandles.Num(), 2);

    // One of two holders lets go: the handle stays.
    otherScript->SetOwnerWndHandle(nullptr);
    ASSERT_TRUE(UObject::IsValidObject(firstHandle));
    EXPECT_EQ(firstHandle->GetScriptHolds(), 1);
    // The only holder is deleted: the handle goes with it.
    Scripts.RemoveItem(secondScript);
    delete secondScript;
    EXPECT_FALSE(UObject::IsValidObject(secondHandle));
    ASSERT_EQ(KModule().DetachedHandles.Num(), 1);
    EXPECT_EQ(KModule().DetachedHandles(0), firstHandle);

    KModule().ReleaseDetachedHandles();
    EXPECT_EQ(KModule().DetachedHandles.Num(), 0);
    EXPECT_FALSE(UObject::IsValidObject(firstHandle));
    ASSERT_TRUE(UObject::IsValidObject(live->GetScriptHandle()));
    EXPECT_EQ(live->GetScriptHandle()->GetTargetWnd(), live);
    FScriptResult name(ST_String);
    Call(live->GetScriptHandle(), u"GetWindowName", {}, &name);
    EXPECT_EQ(Text(name), "\"Live\"");
}

} // namespace
