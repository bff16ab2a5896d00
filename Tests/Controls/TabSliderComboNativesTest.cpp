// The tab, slider and combo-box natives by handle and by window name: each twin acts on its
// control, and on a window of another class writes no result.
#include "ControlsWorld.h"

#include "NativeCall.h"
#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "KtComboBox.h"
#include "KtSliderCtrl.h"
#include "KtTabButton.h"
#include "KtTabControl.h"
#include "UUIAPI_COMBOBOX.h"
#include "UUIAPI_TABCTRL.h"

#include <vector>

namespace {
// Calls the script natives and compares their effect with what the control itself reports. Twin
// runs one native either through the control's handle or through its window name, so the tab and
// combo tests loop over the same steps twice. The slider test passes the name itself with Call.
// TakeNotes and TakeEvents return what was recorded and start afresh, so a call made before an
// action limits the next check to that action. Output variables start with a value that no native
// would return, which shows whether a result was written.
class TabSliderComboNativesTest : public ControlsTest {
protected:
};
}  // namespace

TEST_F(TabSliderComboNativesTest, TabNativesByHandleAndByName) {
    // The tabs take their names from these strings; AddTabControl adds no tab for a number without
    // a system string.
    FGameDataBuilder(*GQxGameData).SystemString(1, u"One").SystemString(2, u"Two");
    for (int byName = 0; byName < 2; ++byName) {
        SCOPED_TRACE(byName ? "by name" : "by handle");
        // Each pass uses its own window name, because the control of the first pass stays under
        // Host and a lookup by name has to find the right one. The last part of the test also
        // fetches "Tabs" again.
        KtTabControl* tabs = Place(ConstructObject<KtTabControl>(), byName ? "NamedTabs" : "Tabs", 10, 10, 200, 20);
        ASSERT_TRUE(tabs->GetScriptHandle()->IsA(UTabHandle::StaticClass()));
        tabs->SetControlID(3);
        KtWnd* a = KtProbeWnd::Make("A", 0, 30, 50, 50, KWS_VISIBLE, Host);
        KtWnd* b = KtProbeWnd::Make("B", 0, 30, 50, 50, KWS_VISIBLE, Host);
        // The 1 near the end makes the tab movable. A fixed tab would never split, and MergeTab
        // below would have nothing to merge.
        tabs->AddTabControl(1, a, 40, 20, u"", u"", 0, -1, 1, 0);
        tabs->AddTabControl(2, b, 40, 20, u"", u"", 0, -1, 1, 0);
        // Drops whatever adding the tabs recorded.
        TakeNotes();
        // The second argument is 0, so the top tab changes without a notification to Host, which
        // the empty notes below confirm.
        Twin<UUIAPI_TABCTRL>(byName, tabs, u"SetTopOrder", {FScriptValue::Int(1), FScriptValue::Bool(0)});
        INT top = -5;
        Twin<UUIAPI_TABCTRL>(byName, tabs, u"GetTopIndex", {}, &top);
        EXPECT_EQ(top, 1);
        EXPECT_FALSE(a->IsShowWindow(0));
        EXPECT_EQ(TakeNotes(), "");
        Twin<UUIAPI_TABCTRL>(byName, tabs, u"InitTabCtrl", {});
        EXPECT_EQ(tabs->GetTopIndex(), 0);
        // Unlike the silent SetTopOrder, InitTabCtrl does notify: 3 is the control ID set above
        // and 0 is the tab now on top.
        EXPECT_EQ(TakeNotes(), "Host msg 501 3 0");
        Twin<UUIAPI_TABCTRL>(byName, tabs, u"SetDisable", {FScriptValue::Int(1), FScriptValue::Bool(1)});
        EXPECT_FALSE(tabs->GetTabButton(1)->IsEnable());
        // Enabling the tab again also matters further down, since a disabled tab ignores OnTabMove
        // and could not be split.
        Twin<UUIAPI_TABCTRL>(byName, tabs, u"SetDisable", {FScriptValue::Int(1), FScriptValue::Bool(0)});
        EXPECT_TRUE(tabs->GetTabButton(1)->IsEnable());
        // A window of another class by name: no result.
        INT untouched = -5;
        if (byName) Twin<UUIAPI_TABCTRL>(byName, Host, u"GetTopIndex", {}, &untouched);
        EXPECT_EQ(untouched, -5);
    }
    // MergeTab exists by handle only.
    KtTabControl* tabs = Cast<KtTabControl>(Host->FindChildByMap(u"Tabs"));
    ASSERT_TRUE(tabs);
    tabs->OnTabMove(1, 4, 4);
    // The split has to be proven first; otherwise the check after MergeTab would pass even if the
    // native did nothing.
    ASSERT_TRUE(tabs->IsSplit(1));
    Twin<UUIAPI_TABCTRL>(false, tabs, u"MergeTab", {FScriptValue::Int(1)});
    EXPECT_FALSE(tabs->IsSplit(1));
    // Looks the native up in the class directly, because there is nothing to call by name.
    EXPECT_EQ(ByName<UUIAPI_TABCTRL>()->GetClass()->FindNative(FName(u"MergeTab")), nullptr);
}

TEST_F(TabSliderComboNativesTest, SliderNativesByName) {
    KtSliderCtrlInfo info;
    info.numOfTick = 4;
    info.currTick = 1;
    info.thumbBtnWidth = 10;
    info.thumbBtnHeight = 10;
    KtSliderCtrl* slider = Place(ConstructObjectWith<KtSliderCtrl>(info), "Volume", 0, 0, 90, 16);
    // The slider builds its parts at the first sizing after its registration, so it needs this
    // call although Place was given the same size.
    slider->SetWindowSize(90.f, 16.f);
    UUIAPI_SLIDERCTRL* api = ByName<UUIAPI_SLIDERCTRL>();
    FScriptResult tick(ST_Int);
    Call(api, u"GetCurrentTick", {FScriptValue::String(u"Volume")}, &tick);
    EXPECT_EQ(tick.Value().IntValue, 1);
    // Clears events from the setup so that the comparison below holds only the two SetCurrentTick
    // calls.
    TakeEvents();
    // The same tick again still raises the event.
    Call(api, u"SetCurrentTick", {FScriptValue::String(u"Volume"), FScriptValue::Int(1)});
    // 3 is the last of the four ticks, which count from 0.
    Call(api, u"SetCurrentTick", {FScriptValue::String(u"Volume"), FScriptValue::Int(3)});
    EXPECT_EQ(slider->GetCurrentTick(), 3);
    EXPECT_EQ(TakeEvents(), "OnModifyCurrentTickSliderCtrl(\"Volume\", 1); OnModifyCurrentTickSliderCtrl(\"Volume\", 3)");
    FScriptResult none(ST_Int);
    Call(api, u"GetCurrentTick", {FScriptValue::String(u"Host")}, &none);
    // Host exists but is no slider. WroteResult tells a missing result from a tick that happens to
    // be 0.
    EXPECT_FALSE(none.WroteResult());
}

TEST_F(TabSliderComboNativesTest, ComboNativesByHandleAndByName) {
    // String 0 is defined on purpose: 0 is a valid number for SYS_AddString, and only the -1 below
    // is turned down.
    FGameDataBuilder(*GQxGameData).SystemString(0, u"Zero").SystemString(5, u"Five");
    for (int byName = 0; byName < 2; ++byName) {
        SCOPED_TRACE(byName ? "by name" : "by handle");
        KtComboBox* box = Place(ConstructObject<KtComboBox>(), byName ? "NamedCombo" : "Combo", 10, 10, 100, 21);
        ASSERT_TRUE(box->GetScriptHandle()->IsA(UComboBoxHandle::StaticClass()));
        Twin<UUIAPI_COMBOBOX>(byName, box, u"AddString", {FScriptValue::String(u"Text")});
        Twin<UUIAPI_COMBOBOX>(byName, box, u"AddString", {FScriptValue::String(u"")});
        Twin<UUIAPI_COMBOBOX>(byName, box, u"SYS_AddString", {FScriptValue::Int(0)});
        Twin<UUIAPI_COMBOBOX>(byName, box, u"SYS_AddString", {FScriptValue::Int(-1)});
        Twin<UUIAPI_COMBOBOX>(byName, box, u"AddStringWithReserved", {FScriptValue::String(u"Kept"), FScriptValue::Int(7)});
        Twin<UUIAPI_COMBOBOX>(byName, box, u"SYS_AddStringWithReserved", {FScriptValue::Int(5), FScriptValue::Int(8)});
        // Six adds leave four items, as the empty text and the number -1 add nothing.
        ASSERT_EQ(box->GetNumOfItems(), 4);
        const char* texts[] = {"Text", "Zero", "Kept", "Five", ""};
        // Items added without a reserved value report 0. Index 4 is one past the last item and
        // reports -1 with an empty text.
        const INT reserved[] = {0, 0, 7, 8, -1};
        for (INT i = 0; i < 5; ++i) {
            // Starts as a non-empty text, so the empty result for index 4 proves that the native
            // wrote it.
            FString text = u"sentinel";
            Twin<UUIAPI_COMBOBOX>(byName, box, u"GetString", {FScriptValue::Int(i)}, &text);
            EXPECT_EQ(text.ToUtf8(), texts[i]) << i;
            INT r = -5;
            Twin<UUIAPI_COMBOBOX>(byName, box, u"GetReserved", {FScriptValue::Int(i)}, &r);
            EXPECT_EQ(r, reserved[i]) << i;
        }
        Twin<UUIAPI_COMBOBOX>(byName, box, u"SetSelectedNum", {FScriptValue::Int(5)});
        INT selected = -5;
        Twin<UUIAPI_COMBOBOX>(byName, box, u"GetSelectedNum", {}, &selected);
        // The selection is kept as given, although the four items end at index 3.
        EXPECT_EQ(selected, 5);
        // Neither the adds nor a selection made by script raises an event.
        EXPECT_EQ(TakeEvents(), "");
        Twin<UUIAPI_COMBOBOX>(byName, box, u"Clear", {});
        // The variable still holds 5 here, so the -1 checked next must come from this call.
        Twin<UUIAPI_COMBOBOX>(byName, box, u"GetSelectedNum", {}, &selected);
        EXPECT_EQ(selected, -1);
        EXPECT_EQ(box->GetNumOfItems(), 0);
        // A window of another class by name: no result.
        INT untouched = -5;
        if (byName) Twin<UUIAPI_COMBOBOX>(byName, Host, u"GetSelectedNum", {}, &untouched);
        EXPECT_EQ(untouched, -5);
    }
    UUIAPI_COMBOBOX* api = ByName<UUIAPI_COMBOBOX>();
    // This box is left over from the second pass and was emptied by Clear, so a single AddString
    // must give a count of 1.
    KtComboBox* box = Cast<KtComboBox>(Host->FindChildByMap(u"NamedCombo"));
    ASSERT_TRUE(box);
    box->AddString(u"one");
    FScriptResult count(ST_Int);
    Call(api, u"GetNumOfItems", {FScriptValue::String(u"NamedCombo")}, &count);
    EXPECT_EQ(count.Value().IntValue, 1);
}
