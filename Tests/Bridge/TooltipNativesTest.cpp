// Tooltips through the scripts: the window's custom tooltip by handle, the tooltip manager's
// requests (UI event 2920) answered with ReturnTooltipInfo, the window's post-paint tooltip,
// and the draw panel's natives.
#include "BridgeWorld.h"

#include "KtDrawPanel.h"
#include "KtTooltip.h"
#include "KtTooltipManager.h"
#include "ScriptStructs.h"
#include "UCanvas.h"
#include "UDrawPanelHandle.h"

#include <string>

namespace {

const FString W(u"\x7F");

FDrawItemInfo TextItem(const TCHAR* text) {
    FDrawItemInfo i;
    i.eType = 1;
    i.Text = text;
    return i;
}

class TooltipNativesTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        Console->SetTooltipManager(&Manager);
        Script = MakeScript();
        Call(Script, u"RegisterEvent", {FScriptValue::Int(KtTooltipManager::EventTooltip)});
    }
    void TearDown() override {
        Console->SetTooltipManager(nullptr);
        BridgeTest::TearDown();
    }
    // The script answers each request with a tooltip of one text item.
    void AnswerWith(const TCHAR* text) {
        UTestScript::SetHandler(u"OnEvent", [this, text](UObject*, const TArray<FScriptValue>& args) {
            if (args(0).IntValue != KtTooltipManager::EventTooltip) return;
            FCustomTooltip answer;
            answer.DrawList.AddItem(TextItem(text));
            Call(Script, u"ReturnTooltipInfo", {FScriptValue::Struct(answer)});
        });
    }
    // The texts of the requests the script received.
    static std::string Requests() {
        std::string s;
        for (const FScriptEventRecord& r : UTestScript::Calls())
            if (r.Event.Equals(u"OnEvent")) s += (s.empty() ? "" : " | ") + r.Args(1).StrValue.ToUtf8();
        return s;
    }

    KtTooltipManager Manager;
    UUIScript* Script = nullptr;
};

TEST_F(TooltipNativesTest, CustomTooltipByHandleFillsAndGivesBackTheWindowsRecord) {
    KtProbeWnd* w = MakeWnd("Tipped");
    FCustomTooltip tip;
    tip.Value1 = 120;
    tip.Value2 = 2;
    tip.DrawList.AddItem(TextItem(u"first"));
    tip.DrawList.AddItem(TextItem(u"second"));
    Call(w->GetScriptHandle(), u"SetTooltipCustomType", {FScriptValue::Struct(tip)});
    const TooltipInfo& record = w->GetTooltip()->GetTooltipInfo();
    EXPECT_EQ(record.IsExistTooltipInfo(), 1);
    EXPECT_EQ(record.GetMinimumWidth(), 120);
    EXPECT_EQ(record.GetLineCount(), 2);
    ASSERT_EQ(record.GetItems().Num(), 2);

    // The out structure's old items are replaced; its size values stay as they came.
    FCustomTooltip out;
    out.Value1 = 9;
    out.Value2 = 8;
    out.DrawList.AddItem(TextItem(u"stale"));
    FScriptCall call;
    call.OutRef(out);
    Invoke(w->GetScriptHandle(), u"GetTooltipCustomType", call, nullptr);
    EXPECT_EQ(out.Value1, 9);
    EXPECT_EQ(out.Value2, 8);
    ASSERT_EQ(out.DrawList.Num(), 2);
    EXPECT_TRUE(out.DrawList(0).Text.Equals(u"first"));
    EXPECT_TRUE(out.DrawList(1).Text.Equals(u"second"));

    // A handle whose window is gone leaves the out structure as it came.
    UWindowHandle* handle = w->GetScriptHandle();
    DestroyWnd(w);
    FScriptCall gone;
    gone.OutRef(out);
    Invoke(handle, u"GetTooltipCustomType", gone, nullptr);
    EXPECT_EQ(out.DrawList.Num(), 2);
    Call(handle, u"SetTooltipCustomType", {FScriptValue::Struct(tip)});
}

TEST_F(TooltipNativesTest, ManagerAsksTheScriptsOnceAndStoresTheAnswer) {
    AnswerWith(u"Sharp blade");
    TooltipInfo record;
    EXPECT_EQ(Manager.MakeTooltipInfo(FString(u"blade"), &record, 0), 1);
    EXPECT_EQ(Requests(), "SourceType=0 TooltipType=" + W.ToUtf8() + "Text" + W.ToUtf8() + " Text=" + W.ToUtf8() + "blade" +
                              W.ToUtf8());
    ASSERT_EQ(record.GetItems().Num(), 1);
    EXPECT_TRUE(record.GetItems()(0)->m_strText.Equals(u"Sharp blade"));

    // Held and current: no second request.
    UTestScript::Reset();
    AnswerWith(u"other");
    EXPECT_EQ(Manager.MakeTooltipInfo(FString(u"blade"), &record, 0), 1);
    EXPECT_EQ(Requests(), "");

    // A language change makes it stale: cleared and asked again.
    Manager.ResetItemLanguage();
    EXPECT_EQ(Manager.MakeTooltipInfo(FString(u"blade"), &record, 1), 1);
    EXPECT_EQ(Requests(), "SourceType=0 TooltipType=" + W.ToUtf8() + "Description" + W.ToUtf8() + " Text=" + W.ToUtf8() +
                              "blade" + W.ToUtf8());
    EXPECT_TRUE(record.GetItems()(0)->m_strText.Equals(u"other"));
    EXPECT_EQ(record.GetLanguageVer(), 1);

    TooltipInfo byNumber;
    UTestScript::Reset();
    AnswerWith(u"numbered");
    EXPECT_EQ(Manager.MakeTooltipInfo(5, &byNumber), 1);
    EXPECT_EQ(Requests(), "SourceType=0 TooltipType=" + W.ToUtf8() + "Text" + W.ToUtf8() + " ID=5");
}

TEST_F(TooltipNativesTest, ManagerAnswersZeroWithoutAnAnswerOrWithNothingToAsk) {
    TooltipInfo record;
    // No script answers: 0, and the next request asks again.
    EXPECT_EQ(Manager.MakeTooltipInfo(FString(u"quiet"), &record, 0), 0);
    EXPECT_EQ(Manager.MakeTooltipInfo(FString(u"quiet"), &record, 0), 0);
    EXPECT_EQ(UTestScript::Calls().Num(), 2);
    EXPECT_EQ(record.IsExistTooltipInfo(), 0);

    UTestScript::Reset();
    AnswerWith(u"never");
    EXPECT_EQ(Manager.MakeTooltipInfo(0, &record), 0);
    EXPECT_EQ(Manager.MakeTooltipInfo(FString(), &record, 0), 0);
    EXPECT_EQ(Manager.MakeTooltipInfo(FString(u"x"), nullptr, 0), 0);
    EXPECT_EQ(Manager.MakeTooltipInfo(3, nullptr), 0);
    EXPECT_EQ(UTestScript::Calls().Num(), 0);
}

// The window under the mouse builds its tooltip from its text and draws it above itself.
TEST_F(TooltipNativesTest, PostPaintBuildsAndDrawsTheWindowsTooltip) {
    AnswerWith(u"ab");
    KtProbeWnd* w = MakeWnd("Tipped");
    w->MoveWindowAbs(100, 300, 0.f);
    w->SetTooltipText(FString(u"tip"));
    KtGDevice* device = ConstructObject<KtGDevice>();
    device->SetCanvas(World->Canvas);
    KModule().Canvas = World->Canvas;
    World->Canvas->ClearCalls();
    w->DispatchWndMsg(0x50A, (WPARAM)device, 0);
    EXPECT_EQ(Requests(), "SourceType=0 TooltipType=" + W.ToUtf8() + "Text" + W.ToUtf8() + " Text=" + W.ToUtf8() + "tip" +
                              W.ToUtf8());
    const TArray<FString> clips = World->Canvas->Describe(CANVAS_Clip);
    ASSERT_EQ(clips.Num(), 2);
    EXPECT_TRUE(clips(1).Equals(u"Clip 100,278 22x22")) << clips(1).ToUtf8();
    EXPECT_EQ(World->Canvas->Describe(CANVAS_Text).Num(), 1);
    EXPECT_EQ(device->GetOriginX(), 0);

    // The record holds the tooltip now: the next paint asks nothing.
    UTestScript::Reset();
    w->DispatchWndMsg(0x50A, (WPARAM)device, 0);
    EXPECT_EQ(Requests(), "");
    KModule().Canvas = nullptr;
    delete device;
}

TEST_F(TooltipNativesTest, DrawPanelNativesFillMeasureAndClearThePanel) {
    KtDrawPanel* panel = KtProbeWnd::PlaceTestWnd(ConstructObject<KtDrawPanel>(), "Panel", 0, 0, 80, 40, KWS_VISIBLE, RootWnd);
    Windows.AddItem(panel);
    KModule().Canvas = World->Canvas;
    UWindowHandle* handle = panel->GetScriptHandle();
    ASSERT_TRUE(handle->IsA(UDrawPanelHandle::StaticClass()));
    Call(handle, u"InsertDrawItem", {FScriptValue::Struct(TextItem(u"abcde"))});
    FDrawItemInfo pic;
    pic.eType = 2;
    pic.Width = 10;
    pic.Height = 20;
    pic.bLineBreak = 1;
    Call(handle, u"InsertDrawItem", {FScriptValue::Struct(pic)});
    ASSERT_EQ(panel->GetDrawItems().Num(), 2);

    INT width = -1, height = -1;
    FScriptCall measure;
    measure.OutRef(width).OutRef(height);
    Invoke(handle, u"PreCheckPanelSize", measure, nullptr);
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 32);

    Call(handle, u"Clear", {});
    EXPECT_EQ(panel->GetDrawItems().Num(), 0);

    // A handle of another kind of window: nothing inserted, and a size of 0 by 0.
    KtProbeWnd* plain = MakeWnd("Plain");
    UDrawPanelHandle* foreign = ConstructObject<UDrawPanelHandle>();
    foreign->SetTargetWnd(plain);
    Scripts.AddItem(foreign);
    Call(foreign, u"InsertDrawItem", {FScriptValue::Struct(TextItem(u"x"))});
    width = height = -1;
    FScriptCall other;
    other.OutRef(width).OutRef(height);
    Invoke(foreign, u"PreCheckPanelSize", other, nullptr);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    KModule().Canvas = nullptr;
}

}  // namespace
