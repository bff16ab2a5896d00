// The window natives, by handle and by name: one table runs each operation both ways and holds
// the answers of the two classes side by side.
#include "BridgeWorld.h"
#include "GameDataBuilder.h"
#include "KtIcon.h"
#include "ScriptStructs.h"
#include "UMaterial.h"
#include "XMLUIManager.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class WindowNativesTest : public BridgeTest {
protected:
    // "Bag" (10.9 x 20.4) under the native root window, with the child "Slot".
    KtProbeWnd* MakeBag() {
        KtProbeWnd* bag = MakeWnd("Bag", nullptr, 10.9f, 20.4f);
        MakeWnd("Slot", bag, 4.f, 4.f);
        return bag;
    }
    static std::string Rect(KtWnd* w) {
        KtRect r;
        w->GetWindowRect(r);
        char s[64];
        std::snprintf(s, sizeof(s), "%d,%d %gx%g", r.position.x, r.position.y, r.width, r.height);
        return s;
    }
};

struct FTwinCase {
    const char* Label;
    const TCHAR* HandleNative;
    const TCHAR* NameNative;
    std::vector<FScriptValue> Args; // after the window name
    EScriptType Result;
    // Run before the call on the fresh window.
    std::function<void(KtWnd*)> Prepare;
    // What the case looks at afterwards ("" for the result alone).
    std::function<std::string(KtWnd*)> Observe;
    const char* ByHandle;
    const char* ByName;
};

TEST_F(WindowNativesTest, EachOperationByHandleAndByName) {
    auto alpha = [](KtWnd* w) { return "alpha " + std::to_string(w->GetAlpha()); };
    auto rect = [](KtWnd* w) { return Rect(w); };
    auto shown = [](KtWnd* w) { return std::string(w->IsShowWindow(0) ? "shown" : "hidden"); };
    auto timers = [this](KtWnd* w) {
        std::string s;
        for (const KConsoleWnd::FUITimer& t : Console->GetUITimers())
            if (t.Owner == w) s += "[" + std::to_string(t.ID) + " " + std::to_string(t.Interval) + (t.Killed ? " killed]" : "]");
        return s;
    };
    auto none = [](KtWnd*) {};
    const FScriptValue I0 = FScriptValue::Int(0);
    const std::vector<FTwinCase> cases = {
        {"alpha above the byte", u"SetAlpha", u"SetAlpha", {FScriptValue::Int(300), FScriptValue::Float(0)}, ST_None, none, alpha, "alpha 255", "alpha 44"},
        {"alpha below zero", u"SetAlpha", u"SetAlpha", {FScriptValue::Int(-4), FScriptValue::Float(0)}, ST_None, none, alpha, "alpha 0", "alpha 252"},
        {"rect truncates the size", u"GetRect", u"GetRect", {}, ST_Struct, none, nullptr, "0,0 10x20", "0,0 10x20"},
        {"shown under a hidden parent", u"IsShowWindow", u"IsShowWindow", {}, ST_Bool,
         [](KtWnd* w) { w->GetParentWnd()->HideWindow(); }, nullptr, "true", "true"},
        {"hide", u"HideWindow", u"HideWindow", {}, ST_None, none, shown, "hidden", "hidden"},
        {"show", u"ShowWindow", u"ShowWindow", {}, ST_None, [](KtWnd* w) { w->HideWindow(); }, shown, "shown", "shown"},
        {"disable", u"DisableWindow", u"DisableWindow", {}, ST_None, none,
         [](KtWnd* w) { return std::to_string(w->IsEnable()); }, "0", "0"},
        {"is enabled", u"IsEnableWindow", u"IsEnableWindow", {}, ST_Bool, [](KtWnd* w) { w->SetEnable(0); }, nullptr, "false", "false"},
        {"move to", u"MoveTo", u"MoveTo", {FScriptValue::Int(30), FScriptValue::Int(40)}, ST_None, none, rect, "30,40 10.9x20.4", "30,40 10.9x20.4"},
        {"move by", u"MoveEx", u"MoveEx", {FScriptValue::Int(5), FScriptValue::Int(-5)}, ST_None, none, rect, "5,-5 10.9x20.4", "5,-5 10.9x20.4"},
        {"move by nothing", u"Move", u"Move", {I0, I0, FScriptValue::Float(2)}, ST_None, none, rect, "0,0 10.9x20.4", "0,0 10.9x20.4"},
        {"size", u"SetWindowSize", u"SetWindowSize", {FScriptValue::Int(12), FScriptValue::Int(7)}, ST_None, none, rect, "0,0 12x7", "0,0 12x7"},
        {"tooltip text", u"GetTooltipText", u"GetTooltipText", {}, ST_String,
         [](KtWnd* w) { w->SetTooltipText(FString(u"Heavy")); }, nullptr, "\"Heavy\"", "\"Heavy\""},
        {"set tooltip text", u"SetTooltipText", u"SetTooltipText", {FScriptValue::String(u"Light")}, ST_None, none,
         [](KtWnd* w) { return w->GetTooltipText().ToUtf8(); }, "Light", "Light"},
        {"timer", u"SetTimer", u"SetUITimer", {FScriptValue::Int(5), FScriptValue::Int(100)}, ST_None, none, timers, "[5 100]", "[5 100]"},
        {"kill the first of two timers", u"KillTimer", u"KillUITimer", {FScriptValue::Int(5)}, ST_None,
         [this](KtWnd* w) {
             Console->KSetTimer(5, 100, w);
             Console->KSetTimer(5, 200, w);
         },
         timers, "[5 100 killed][5 200]", "[5 100 killed][5 200]"},
    };
    for (const FTwinCase& c : cases) {
        for (int byName = 0; byName < 2; ++byName) {
            SCOPED_TRACE(std::string(c.Label) + (byName ? " by name" : " by handle"));
            KtProbeWnd* bag = MakeBag();
            KtWnd* target = bag;
            c.Prepare(target);
            FScriptCall call;
            UObject* object = target->GetScriptHandle();
            if (byName) {
                object = Scripts.Num() ? Scripts(0) : nullptr;
                if (!object) {
                    object = UObject::StaticConstructObject(
                        UObject::StaticLoadClass(UObject::StaticClass(), nullptr, u"KWindow.UIAPI_WINDOW"));
                    Scripts.AddItem(object);
                }
                call.Value(FString(u"Bag"));
            }
            for (const FScriptValue& v : c.Args) call.Value(v);
            FScriptResult result(c.Result == ST_None ? ST_Int : c.Result, c.Result == ST_Struct ? sizeof(FRect) : 0);
            auto outcome = Invoke(object, byName ? c.NameNative : c.HandleNative, call, &result);
            EXPECT_TRUE(outcome.ConsumedAll());
            const std::string got = c.Observe ? c.Observe(target) : Text(result);
            EXPECT_EQ(got, byName ? c.ByName : c.ByHandle);
            DestroyWnd(bag->FindChildWnd(u"Slot", 0));
            DestroyWnd(bag);
            RootWnd->ShowWindow();
            Console->ClearUITimers();
        }
    }
}

} // namespace

namespace {

// A handle without a window, a handle whose window was deleted and a name that finds nothing:
// each native gives its no-target answer, and only the name lookup logs.
TEST_F(WindowNativesTest, MissingWindowAnswers) {
    UWindowHandle* lone = ConstructObject<UWindowHandle>();
    Scripts.AddItem(lone);
    // A script keeps the handle of a window that is then deleted without being destroyed.
    KtProbeWnd* gone = MakeWnd("Gone");
    UWindowHandle* stale = gone->GetScriptHandle();
    MakeScript()->SetOwnerWndHandle(stale);
    Windows.RemoveItem(gone);
    delete gone;
    KtProbeWnd* after = MakeWnd("After"); // may take the freed address
    (void)after;
    UObject* byName = UObject::StaticConstructObject(UObject::StaticLoadClass(UObject::StaticClass(), nullptr, u"KWindow.UIAPI_WINDOW"));
    Scripts.AddItem(byName);

    struct Case {
        const TCHAR* Handle;
        const TCHAR* Name;
        EScriptType Result;
        const char* ByHandle;
        const char* ByName;
    } cases[] = {
        {u"IsShowWindow", u"IsShowWindow", ST_Bool, "false", "none"},
        {u"IsFocused", u"IsFocused", ST_Bool, "false", "none"},
        {u"IsEnableWindow", u"IsEnableWindow", ST_Bool, "false", "false"},
        {u"IsMinimizedWindow", u"IsMinimizedWindow", ST_Bool, "false", "false"},
        {u"GetRect", u"GetRect", ST_Struct, "0,0 0x0", "0,0 0x0"},
        {u"GetTooltipText", u"GetTooltipText", ST_String, "\"\"", "\"\""},
        {u"IsAnchored", nullptr, ST_Bool, "false", nullptr},
        {u"IsDraggable", nullptr, ST_Bool, "false", nullptr},
        {u"GetAlpha", nullptr, ST_Int, "none", nullptr},
        {u"GetWindowName", nullptr, ST_String, "none", nullptr},
        {u"GetParentWindowName", nullptr, ST_String, "\"\"", nullptr},
        {u"GetScript", nullptr, ST_Object, "None", nullptr},
        {u"GetParentWindowHandle", nullptr, ST_Object, "none", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Handle).ToUtf8());
        for (UWindowHandle* h : {lone, stale}) {
            FScriptResult r(c.Result, c.Result == ST_Struct ? sizeof(FRect) : 0);
            Call(h, c.Handle, {}, &r);
            EXPECT_EQ(Text(r), c.ByHandle);
        }
        if (!c.Name) continue;
        Log->ExpectLine(u"mismatched window name : Missing");
        const INT before = Log->Count(u"mismatched window name : Missing");
        FScriptResult r(c.Result, c.Result == ST_Struct ? sizeof(FRect) : 0);
        Call(byName, c.Name, {FScriptValue::String(u"Missing")}, &r);
        EXPECT_EQ(Text(r), c.ByName);
        EXPECT_EQ(Log->Count(u"mismatched window name : Missing"), before + 1);
    }
    // Out parameters stay as they came; actions do nothing.
    INT w = -1, h = -2;
    FScriptCall size;
    size.OutRef(w).OutRef(h);
    Invoke(stale, u"GetWindowSize", size, nullptr);
    EXPECT_EQ(w, -1);
    EXPECT_EQ(h, -2);
    Call(stale, u"SetAlpha", {FScriptValue::Int(10), FScriptValue::Float(0)});
    Call(stale, u"SetTimer", {FScriptValue::Int(1), FScriptValue::Int(10)});
    EXPECT_EQ(Console->GetUITimers().Num(), 0);
    // An empty name finds nothing and logs nothing.
    FScriptResult empty(ST_Bool);
    Call(byName, u"IsShowWindow", {FScriptValue::String(u"")}, &empty);
    EXPECT_FALSE(empty.WroteResult());
}

TEST_F(WindowNativesTest, SizesAreTruncatedTowardZero) {
    KtProbeWnd* bag = MakeWnd("Bag", nullptr, 10.9f, 20.4f);
    INT w = 0, h = 0;
    FScriptCall size;
    size.OutRef(w).OutRef(h);
    Invoke(bag->GetScriptHandle(), u"GetWindowSize", size, nullptr);
    EXPECT_EQ(w, 10);
    EXPECT_EQ(h, 20);
    Call(bag->GetScriptHandle(), u"SetResizeFrameSize", {FScriptValue::Int(33), FScriptValue::Int(44)});
    KtRect frame;
    bag->GetResizeFrameRect(frame);
    EXPECT_EQ(frame.width, 33.f);
    EXPECT_EQ(frame.height, 44.f);
}

TEST_F(WindowNativesTest, FamilyNatives) {
    KtProbeWnd* top = MakeWnd("Top");
    KtProbeWnd* mid = MakeWnd("Mid", top);
    KtProbeWnd* leaf = MakeWnd("Leaf", mid);
    UWindowHandle* h = leaf->GetScriptHandle();
    auto childOf = [&](UObject* other) {
        FScriptResult r(ST_Bool);
        Call(h, u"IsChildOf", {FScriptValue::Object(other)}, &r);
        return Text(r);
    };
    EXPECT_EQ(childOf(h), "false");
    EXPECT_EQ(childOf(mid->GetScriptHandle()), "true");
    EXPECT_EQ(childOf(top->GetScriptHandle()), "true");
    EXPECT_EQ(childOf(nullptr), "false");

    FScriptResult parentName(ST_String);
    Call(h, u"GetParentWindowName", {}, &parentName);
    EXPECT_EQ(Text(parentName), "\"Mid\"");
    FScriptResult parent(ST_Object);
    Call(h, u"GetParentWindowHandle", {}, &parent);
    EXPECT_EQ(parent.Value().ObjectValue, mid->GetScriptHandle());

    // The native root window has no parent.
    Log->ExpectLine(u"Failed to find window handle(Console)");
    FScriptResult none(ST_Object);
    Call(RootWnd->GetScriptHandle(), u"GetParentWindowHandle", {}, &none);
    EXPECT_FALSE(none.WroteResult());
    EXPECT_EQ(Log->Count(u"Failed to find window handle(Console)"), 1);

    // The script of the nearest window that has one.
    UUIScript* script = MakeScript();
    mid->Script = script;
    FScriptResult s(ST_Object);
    Call(h, u"GetScript", {}, &s);
    EXPECT_EQ(s.Value().ObjectValue, script);
}

TEST_F(WindowNativesTest, GetHandleLooksUnderTheScriptsOwnWindowFirst) {
    KtProbeWnd* frameA = MakeWnd("FrameA");
    KtProbeWnd* frameB = MakeWnd("FrameB");
    KtProbeWnd* buttonA = MakeWnd("OkButton", frameA);
    KtProbeWnd* buttonB = MakeWnd("OkButton", frameB);
    UUIScript* scriptA = MakeScript();
    UUIScript* scriptB = MakeScript();
    frameA->Script = scriptA;
    frameB->Script = scriptB;
    scriptA->SetOwnerWndHandle(frameA->GetScriptHandle());
    XMLUIManager::GetInstance()->GetWindowMap().Set(u"OkButton", buttonB);

    FScriptResult handle(ST_Object);
    Call(scriptA, u"GetHandle", {FScriptValue::String(u"OkButton")}, &handle);
    EXPECT_EQ(handle.Value().ObjectValue, buttonA->GetScriptHandle());
    FScriptResult script(ST_Object);
    Call(scriptA, u"GetScript", {FScriptValue::String(u"OkButton")}, &script);
    EXPECT_EQ(script.Value().ObjectValue, scriptB);
    // A dotted name finds the second window among the children of the first.
    FScriptResult dotted(ST_Object);
    Call(scriptB, u"GetHandle", {FScriptValue::String(u"FrameA.OkButton")}, &dotted);
    EXPECT_EQ(dotted.Value().ObjectValue, buttonA->GetScriptHandle());

    Log->ExpectLine(u"Failed to find window handle()");
    FScriptResult empty(ST_Object);
    Call(scriptA, u"GetHandle", {FScriptValue::String(u"")}, &empty);
    EXPECT_FALSE(empty.WroteResult());
    Log->ExpectLine(u"mismatched window name : Nowhere");
    Log->ExpectLine(u"Failed to find window handle(Nowhere)");
    FScriptResult missing(ST_Object);
    Call(scriptA, u"GetScript", {FScriptValue::String(u"Nowhere")}, &missing);
    EXPECT_FALSE(missing.WroteResult());
    Call(scriptA, u"GetHandle", {FScriptValue::String(u"Nowhere")}, &missing);
    EXPECT_FALSE(missing.WroteResult());
    EXPECT_EQ(Log->Count(u"Failed to find window handle(Nowhere)"), 1);
}

TEST_F(WindowNativesTest, AnchorsAndMovesOfAnchoredWindows) {
    KtProbeWnd* box = MakeWnd("Box");
    KtProbeWnd* inner = MakeWnd("Inner", box);
    UWindowHandle* h = inner->GetScriptHandle();
    auto anchored = [&] {
        FScriptResult r(ST_Bool);
        Call(h, u"IsAnchored", {}, &r);
        return Text(r);
    };
    const FScriptValue I0 = FScriptValue::Int(0);
    // An empty relativeTo anchors to the native root window.
    Call(h, u"SetAnchor", {FScriptValue::String(u""), FScriptValue::String(u"TopLeft"), FScriptValue::String(u"topleft"), I0, I0});
    EXPECT_EQ(anchored(), "true");
    EXPECT_EQ(inner->GetAnchorTarget(), RootWnd);
    EXPECT_EQ(inner->GetAnchorPointCode(), 1);
    // A relativeTo that finds nothing leaves the anchor as it was.
    Log->ExpectLine(u"mismatched window name : Nobody");
    Call(h, u"SetAnchor", {FScriptValue::String(u"Nobody"), FScriptValue::String(u"BottomRight"), FScriptValue::String(u""), I0, I0});
    EXPECT_EQ(inner->GetAnchorPointCode(), 1);
    // An anchor point outside the table takes the relative point for both.
    Call(h, u"SetAnchor", {FScriptValue::String(u"Box"), FScriptValue::String(u"BottomRight"), FScriptValue::String(u"Middle"), I0, I0});
    EXPECT_EQ(inner->GetAnchorPointCode(), 9);
    EXPECT_EQ(inner->GetAnchorTarget(), box);

    Log->ExpectLine(u"Cannot move anchored window(Inner)");
    Call(h, u"Move", {FScriptValue::Int(3), FScriptValue::Int(3), FScriptValue::Float(0)});
    Call(h, u"MoveTo", {FScriptValue::Int(3), FScriptValue::Int(3)});
    Call(h, u"MoveEx", {FScriptValue::Int(3), FScriptValue::Int(3)});
    EXPECT_EQ(Log->Count(u"Cannot move anchored window"), 1);
    // By name the warning names the window as the script spelled it.
    UObject* byName = UObject::StaticConstructObject(UObject::StaticLoadClass(UObject::StaticClass(), nullptr, u"KWindow.UIAPI_WINDOW"));
    Scripts.AddItem(byName);
    Log->ExpectLine(u"Cannot move anchored window(Box.Inner)");
    Call(byName, u"Move", {FScriptValue::String(u"Box.Inner"), FScriptValue::Int(1), FScriptValue::Int(1), FScriptValue::Float(0)});
    EXPECT_EQ(Log->Count(u"Cannot move anchored window(Box.Inner)"), 1);

    // Both names outside the table leave the window without an anchor.
    Call(byName, u"SetAnchor", {FScriptValue::String(u"Box.Inner"), FScriptValue::String(u"Box"), FScriptValue::String(u""),
                                FScriptValue::String(u"Nowhere"), I0, I0});
    EXPECT_EQ(anchored(), "false");
    Call(h, u"SetAnchor", {FScriptValue::String(u"Box"), FScriptValue::String(u"CenterCenter"), FScriptValue::String(u""), I0, I0});
    Call(byName, u"ClearAnchor", {FScriptValue::String(u"Box.Inner")});
    EXPECT_EQ(anchored(), "false");
}

TEST_F(WindowNativesTest, StyleNativesAndNameOnlyNatives) {
    KtProbeWnd* bag = MakeWnd("Bag");
    KtProbeWnd* first = MakeWnd("First");
    KtProbeWnd* second = MakeWnd("Second");
    UWindowHandle* h = bag->GetScriptHandle();
    Call(h, u"SetDraggable", {FScriptValue::Bool(1)});
    EXPECT_TRUE(bag->GetWindowStyle() & KWS_DRAGGABLE);
    FScriptResult draggable(ST_Bool);
    Call(h, u"IsDraggable", {}, &draggable);
    EXPECT_EQ(Text(draggable), "true");
    Call(h, u"SetDraggable", {FScriptValue::Bool(0)});
    EXPECT_FALSE(bag->GetWindowStyle() & KWS_DRAGGABLE);
    Call(h, u"SetSettledWnd", {FScriptValue::Bool(1)});
    EXPECT_TRUE(bag->GetWindowStyle() & KWS_SETTLED);
    Call(h, u"SetSettledWnd", {FScriptValue::Bool(0)});
    EXPECT_FALSE(bag->GetWindowStyle() & KWS_SETTLED);

    UObject* byName = UObject::StaticConstructObject(UObject::StaticLoadClass(UObject::StaticClass(), nullptr, u"KWindow.UIAPI_WINDOW"));
    Scripts.AddItem(byName);
    Call(byName, u"SetAlwaysOnTop", {FScriptValue::String(u"Bag"), FScriptValue::Bool(1)});
    EXPECT_TRUE(bag->GetWindowStyle() & KWS_ALWAYSONTOP);
    Call(byName, u"SetAlwaysOnTop", {FScriptValue::String(u"Bag"), FScriptValue::Bool(0)});
    EXPECT_FALSE(bag->GetWindowStyle() & KWS_ALWAYSONTOP);
    Call(byName, u"Clear", {FScriptValue::String(u"Bag")});
    EXPECT_EQ(bag->Cleared, 1);

    // An empty previous name keeps the previous window in tab order; only the next one changes.
    bag->SetTabOrder(nullptr, first->GetHandle());
    Call(byName, u"SetTabOrder", {FScriptValue::String(u"Bag"), FScriptValue::String(u""), FScriptValue::String(u"Second")});
    EXPECT_EQ(bag->GetPreOrder(), first->GetHandle());
    EXPECT_EQ(bag->GetNextOrder(), second->GetHandle());
}

TEST_F(WindowNativesTest, InitializeNamesTheEventsInTableOrder) {
    UUIScript* script = MakeScript();
    script->Initialize();
    EXPECT_EQ(FString(*UUIScript::GetEventName(0)), FString(u"OnLoad"));
    EXPECT_EQ(FString(*UUIScript::GetEventName(6)), FString(u"OnMinimize"));
    EXPECT_EQ(FString(*UUIScript::GetEventName(45)), FString(u"OnModifyCurrentTickSliderCtrl"));
    // The generated operations pass their arguments in declaration order; a bool as 0 or 1.
    script->eventOnFrameExpandClick(7);
    script->eventOnComboBoxItemSelected(u"Combo", 3);
    script->eventOnLButtonDown(script->GetOwnerWndHandle(), -2, 5);
    TArray<FString> texts = UTestScript::CallTexts();
    ASSERT_EQ(texts.Num(), 3);
    EXPECT_EQ(texts(0).ToUtf8(), "OnFrameExpandClick(true)");
    EXPECT_EQ(UTestScript::Calls()(0).Args(0).IntValue, 1);
    EXPECT_EQ(texts(1).ToUtf8(), "OnComboBoxItemSelected(\"Combo\", 3)");
    EXPECT_EQ(texts(2).ToUtf8(), "OnLButtonDown(None, -2, 5)");
}

} // namespace

namespace {

// The handle asks the window (style 0x2000 and a shown icon); the name twin looks at the icon
// alone.
TEST_F(WindowNativesTest, MinimizedByHandleNeedsTheIconStyleByNameOnlyTheIcon) {
    KtProbeWnd* bag = MakeWnd("Bag");
    KtProbeWnd* icon = MakeWnd("BagIcon", bag);
    bag->SetIcon(icon);
    UObject* byName = UObject::StaticConstructObject(UObject::StaticLoadClass(UObject::StaticClass(), nullptr, u"KWindow.UIAPI_WINDOW"));
    Scripts.AddItem(byName);
    auto ask = [&](UObject* object, std::initializer_list<FScriptValue> args) {
        FScriptResult r(ST_Bool);
        Call(object, u"IsMinimizedWindow", args, &r);
        return Text(r);
    };
    EXPECT_EQ(ask(bag->GetScriptHandle(), {}), "false");
    EXPECT_EQ(ask(byName, {FScriptValue::String(u"Bag")}), "true");
    bag->AddWindowStyle(KWS_ICONABLE);
    EXPECT_EQ(ask(bag->GetScriptHandle(), {}), "true");
    icon->HideWindow();
    EXPECT_EQ(ask(bag->GetScriptHandle(), {}), "false");
    EXPECT_EQ(ask(byName, {FScriptValue::String(u"Bag")}), "false");
}

// A timer set by a native fires on the script of the window's nearest frame window.
TEST_F(WindowNativesTest, TimerOfANativeReachesTheWindowsScript) {
    KtProbeWnd* frame = MakeWnd("Frame");
    KtProbeWnd* button = MakeWnd("Button", frame);
    frame->Script = MakeScript();
    Call(button->GetScriptHandle(), u"SetTimer", {FScriptValue::Int(5), FScriptValue::Int(100)});
    Console->TickUITimers(0.05f);
    EXPECT_EQ(UTestScript::Calls().Num(), 0);
    Console->TickUITimers(0.06f);
    ASSERT_EQ(UTestScript::Calls().Num(), 1);
    EXPECT_EQ(UTestScript::Calls()(0).Object, frame->Script);
    EXPECT_EQ(UTestScript::Calls()(0).ToString(), FString(u"OnTimer(5)"));
}

} // namespace

namespace {

// Iconize gives the window's icon its picture and, for a number of 0 or more, the title of that
// system string, and clears the icon's flag; a window without an icon is left alone.
TEST_F(WindowNativesTest, IconizeDressesTheIconOfTheWindow) {
    FGameDataBuilder(*GQxGameData).SystemString(195, u"Rucksack");
    UTexture* picture = UTexture::Declare(u"Test.Icon.Bag", 32, 32);
    KtProbeWnd* bag = KtProbeWnd::Make("Bag", 10, 10, 120, 80, KWS_VISIBLE | KWS_ICONABLE, RootWnd);
    Windows.AddItem(bag);
    KtProbeWnd* plain = MakeWnd("Plain");
    KtIcon* icon = Cast<KtIcon>(bag->GetIcon());
    ASSERT_NE(icon, nullptr);
    icon->SetIconEnable(nullptr, u"Before", 1);
    UObject* byName = UObject::StaticConstructObject(UObject::StaticLoadClass(UObject::StaticClass(), nullptr, u"KWindow.UIAPI_WINDOW"));
    Scripts.AddItem(byName);
    struct Case {
        const TCHAR* Texture;
        INT Number;
        UTexture* Picture;
        const char* Title;
    } cases[] = {
        {u"Test.Icon.Bag", -1, picture, "Before"},  // a negative number keeps the title
        {u"", 195, picture, "Rucksack"},             // no texture name keeps the picture
    };
    for (const Case& c : cases) {
        icon->SetIconEnable(nullptr, (const TCHAR*)nullptr, 1);
        Call(byName, u"Iconize", {FScriptValue::String(u"Bag"), FScriptValue::String(c.Texture), FScriptValue::Int(c.Number)});
        EXPECT_EQ(icon->GetIconTexture(), c.Picture);
        EXPECT_EQ(icon->GetTitle().ToUtf8(), c.Title);
        EXPECT_EQ(icon->IsTitleAbove(), 0);
    }
    Call(byName, u"Iconize", {FScriptValue::String(u"Plain"), FScriptValue::String(u"Test.Icon.Bag"), FScriptValue::Int(195)});
    EXPECT_EQ(plain->GetIcon(), nullptr);
}

}  // namespace
