// The check-box natives by handle and by name, and the window native that names a group's
// checked radio button.
#include "BridgeWorld.h"

#include "KtCheckBox.h"
#include "KtFrameWnd.h"
#include "KtRadioButton.h"

namespace {
// Checks the check-box natives through a box's script handle and through a UIAPI object that takes
// the window's name, then the window native that finds a group's checked radio button. The first
// test runs one sequence over both routes, with a lambda adding the name where the route needs it.
// Keep places each window and lists it for the base fixture's TearDown, which deletes in reverse
// order, so a parent has to be kept before its children.
class CheckBoxNativesTest : public BridgeTest {
protected:
    template <class T> T* Keep(T* w, const char* name, KtWnd* parent = nullptr) {
        KtProbeWnd::PlaceTestWnd(w, name, 0, 0, 60, 14, KWS_VISIBLE, parent ? parent : RootWnd);
        Windows.AddItem(w);
        return w;
    }
    UObject* ByName(const TCHAR* cls) {
        UObject* o = UObject::StaticConstructObject(UObject::StaticLoadClass(UObject::StaticClass(), nullptr, cls));
        Scripts.AddItem(o);
        return o;
    }
};
}  // namespace

TEST_F(CheckBoxNativesTest, EachNativeByHandleAndByName) {
    UObject* byName = ByName(u"KWindow.UIAPI_CHECKBOX");
    for (int named = 0; named < 2; ++named) {
        SCOPED_TRACE(named ? "by name" : "by handle");
        // Each pass uses a name of its own because the first box is still alive during the second;
        // the call by name must find the new one.
        KtCheckBox* box = Keep(KtCheckBox::Make(u"Old", 0, 0, 0), named ? "Named" : "Handled");
        UObject* target = named ? byName : (UObject*)box->GetScriptHandle();
        auto call = [&](const TCHAR* native, std::initializer_list<FScriptValue> args, FScriptResult* r = nullptr) {
            std::vector<FScriptValue> all;
            // By name, the window's name goes ahead of the native's own arguments; by handle, the
            // receiver already identifies the box.
            if (named) all.push_back(FScriptValue::String(u"Named"));
            all.insert(all.end(), args.begin(), args.end());
            FScriptCall c;
            for (const FScriptValue& v : all) c.Value(v);
            // Fails if the native leaves a parameter unread, which would show that the arguments
            // and its signature disagree.
            EXPECT_TRUE(Invoke(target, native, c, r).ConsumedAll());
        };
        call(u"SetTitle", {FScriptValue::String(u"Fresh")});
        EXPECT_EQ(box->GetTitle().ToUtf8(), "Fresh");
        call(u"SetCheck", {FScriptValue::Bool(1)});
        EXPECT_TRUE(box->IsChecked());
        FScriptResult checked(ST_Bool);
        call(u"IsChecked", {}, &checked);
        EXPECT_EQ(Text(checked), "true");
        call(u"SetDisable", {FScriptValue::Bool(1)});
        EXPECT_TRUE(box->IsDisabled());
        // The click goes straight to the box, to show that the state set by the native also
        // governs input: the check mark must stay.
        box->OnLButtonDown(MK_LBUTTON, 0);  // ignored while disabled
        EXPECT_TRUE(box->IsChecked());
        // Two toggles go from disabled to enabled and back, so IsDisable must answer true again.
        call(u"ToggleDisable", {});
        call(u"ToggleDisable", {});
        FScriptResult disabled(ST_Bool);
        call(u"IsDisable", {}, &disabled);
        EXPECT_EQ(Text(disabled), "true");
        EXPECT_EQ(UTestScript::Calls().Num(), 0);  // SetCheck raises no script event
    }
}

TEST_F(CheckBoxNativesTest, OtherWindowsAreLeftAloneAndGettersWriteNothing) {
    MakeWnd("Plain");
    UObject* byName = ByName(u"KWindow.UIAPI_CHECKBOX");
    FScriptResult checked(ST_Bool);
    Call(byName, u"IsChecked", {FScriptValue::String(u"Plain")}, &checked);
    EXPECT_FALSE(checked.WroteResult());
    // There is no result to compare; this step only shows that the call returns.
    Call(byName, u"SetCheck", {FScriptValue::String(u"Plain"), FScriptValue::Bool(1)});
}

TEST_F(CheckBoxNativesTest, SelectedRadioButtonNameOfAFrameWindowsGroup) {
    KtFrameWnd* form = Keep(ConstructObject<KtFrameWnd>(), "Form");
    // Both buttons share group 4, and the second argument, 0 here and 1 for "Fast", makes "Fast"
    // the checked one.
    Keep(KtRadioButton::Make(1, 0, 4), "Slow", form);
    Keep(KtRadioButton::Make(2, 1, 4), "Fast", form);
    MakeWnd("Plain");
    UObject* window = ByName(u"KWindow.UIAPI_WINDOW");
    struct Case {
        const TCHAR* Window;
        INT Group;
        const char* Expected;
    } cases[] = {{u"Form", 4, "\"Fast\""}, {u"Form", 5, "\"\""}, {u"Plain", 4, "\"\""}};
    for (const Case& c : cases) {
        FScriptResult name(ST_String);
        Call(window, u"GetSelectedRadioButtonName", {FScriptValue::String(c.Window), FScriptValue::Int(c.Group)}, &name);
        EXPECT_EQ(Text(name), c.Expected);
    }
}
