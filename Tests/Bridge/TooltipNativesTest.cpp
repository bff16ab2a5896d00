// Tooltips through the scripts: the window's custom tooltip by handle, the tooltip manager's
// requests (UI event 2920) answered with ReturnTooltipInfo, the window's post-paint tooltip,
// and the draw panel's natives.
#include "BridgeWorld.h"

#include "KtButton.h"
#include "KtCheckBox.h"
#include "KtDrawPanel.h"
#include "KtLVRecord.h"
#include "KtTooltip.h"
#include "KtTooltipManager.h"
#include "ScriptStructs.h"
#include "UCanvas.h"
#include "UDrawPanelHandle.h"

#include <string>

namespace {

// Follows tooltips from a request to the drawn text. The fixture lends its own manager to the
// console and registers a script for the tooltip event; AnswerWith lets that script reply from
// inside the event, so the record is filled when MakeTooltipInfo returns. The tests read the
// requests back from the recorded calls and the drawing from the test canvas. A filled record is
// used again without a new request until it is cleared or the language changes. Text values in a
// request stand between two of these separator characters, numbers stand bare.
const FString W(u"\x7F");

// In these tests an eType of 1 marks an item that shows Text; the picture item further down uses
// 2. The other fields keep their defaults.
FDrawItemInfo TextItem(const TCHAR* text) {
    FDrawItemInfo i;
    i.eType = 1;
    i.Text = text;
    return i;
}

class TooltipNativesTest : public BridgeTest {
protected:
    // The script must register for the event, since the tests count on it receiving each request.
    void SetUp() override {
        BridgeTest::SetUp();
        Console->SetTooltipManager(&Manager);
        Script = MakeScript();
        Call(Script, u"RegisterEvent", {FScriptValue::Int(KtTooltipManager::EventTooltip)});
    }
    void TearDown() override {
        // The console holds only a pointer to Manager, which is a member of this fixture. It is
        // taken back while both still exist, so the console is not left pointing at a destroyed
        // object.
        Console->SetTooltipManager(nullptr);
        BridgeTest::TearDown();
    }
    // The script answers each request with a tooltip of one text item.
    void AnswerWith(const TCHAR* text) {
        // The handler keeps the pointer and not a copy of the text, so callers must pass a string
        // that outlives it, such as a literal. It also captures the fixture to reach Script.
        UTestScript::SetHandler(u"OnEvent", [this, text](UObject*, const TArray<FScriptValue>& args) {
            // OnEvent serves all event ids, so anything but a tooltip request is left unanswered.
            if (args(0).IntValue != KtTooltipManager::EventTooltip) return;
            FCustomTooltip answer;
            answer.DrawList.AddItem(TextItem(text));
            Call(Script, u"ReturnTooltipInfo", {FScriptValue::Struct(answer)});
        });
    }
    // The texts of the requests the script received.
    static std::string Requests() {
        // Joins the second argument of each OnEvent call with " | " and gives an empty string when
        // there was none. It does not filter by event id, so an unrelated event would show up in
        // the comparison too.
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
    // The record takes over the structure's numbers: Value1 of 120 becomes the minimum width and
    // Value2 of 2 the line count.
    Call(w->GetScriptHandle(), u"SetTooltipCustomType", {FScriptValue::Struct(tip)});
    // This is a reference into the window's own tooltip, so it must not be used once the window is
    // destroyed below.
    const TooltipInfo& record = w->GetTooltip()->GetTooltipInfo();
    EXPECT_EQ(record.IsExistTooltipInfo(), 1);
    EXPECT_EQ(record.GetMinimumWidth(), 120);
    EXPECT_EQ(record.GetLineCount(), 2);
    ASSERT_EQ(record.GetItems().Num(), 2);

    // The out structure's old items are replaced; its size values stay as they came.
    FCustomTooltip out;
    // The numbers differ from the record's 120 and 2, so a native that filled them in would be
    // noticed.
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

    // A handle whose window is gone (a script holds it, so it outlives its window) leaves the
    // out structure as it came.
    UWindowHandle* handle = w->GetScriptHandle();
    MakeScript()->SetOwnerWndHandle(handle);
    // From here on w and record are dead, and only the handle may be used.
    DestroyWnd(w);
    FScriptCall gone;
    gone.OutRef(out);
    Invoke(handle, u"GetTooltipCustomType", gone, nullptr);
    // The structure still holds the two items of the earlier call, so 2 means that it was neither
    // emptied nor filled again.
    EXPECT_EQ(out.DrawList.Num(), 2);
    // Nothing is compared afterwards; the call only has to return without touching the window that
    // is gone.
    Call(handle, u"SetTooltipCustomType", {FScriptValue::Struct(tip)});
}

TEST_F(TooltipNativesTest, ManagerAsksTheScriptsOnceAndStoresTheAnswer) {
    AnswerWith(u"Sharp blade");
    TooltipInfo record;
    // The last argument chooses the type named in the request: 0 gives Text here, and 1 gives
    // Description further down.
    EXPECT_EQ(Manager.MakeTooltipInfo(FString(u"blade"), &record, 0), 1);
    EXPECT_EQ(Requests(), "SourceType=0 TooltipType=" + W.ToUtf8() + "Text" + W.ToUtf8() + " Text=" + W.ToUtf8() + "blade" +
                              W.ToUtf8());
    ASSERT_EQ(record.GetItems().Num(), 1);
    EXPECT_TRUE(record.GetItems()(0)->m_strText.Equals(u"Sharp blade"));

    // Held and current: no second request.
    UTestScript::Reset();
    // The new answer differs from the held one, so a needless request would also show up as
    // changed text in the record.
    AnswerWith(u"other");
    EXPECT_EQ(Manager.MakeTooltipInfo(FString(u"blade"), &record, 0), 1);
    EXPECT_EQ(Requests(), "");

    // A language change makes it stale: cleared and asked again.
    Manager.ResetItemLanguage();
    EXPECT_EQ(Manager.MakeTooltipInfo(FString(u"blade"), &record, 1), 1);
    EXPECT_EQ(Requests(), "SourceType=0 TooltipType=" + W.ToUtf8() + "Description" + W.ToUtf8() + " Text=" + W.ToUtf8() +
                              "blade" + W.ToUtf8());
    // The old text is gone, so the stale record was emptied before the new item went in, and it
    // now carries the new language version.
    EXPECT_TRUE(record.GetItems()(0)->m_strText.Equals(u"other"));
    EXPECT_EQ(record.GetLanguageVer(), 1);

    TooltipInfo byNumber;
    UTestScript::Reset();
    AnswerWith(u"numbered");
    // The overload for a number sends ID=5 in place of a Text value.
    EXPECT_EQ(Manager.MakeTooltipInfo(5, &byNumber), 1);
    EXPECT_EQ(Requests(), "SourceType=0 TooltipType=" + W.ToUtf8() + "Text" + W.ToUtf8() + " ID=5");
}

TEST_F(TooltipNativesTest, ManagerAnswersZeroWithoutAnAnswerOrWithNothingToAsk) {
    TooltipInfo record;
    // No script answers: 0, and the next request asks again.
    EXPECT_EQ(Manager.MakeTooltipInfo(FString(u"quiet"), &record, 0), 0);
    // The script receives the event but has no handler that replies, so nothing is stored. The
    // unanswered request is not remembered either, which is why two calls are recorded.
    EXPECT_EQ(Manager.MakeTooltipInfo(FString(u"quiet"), &record, 0), 0);
    EXPECT_EQ(UTestScript::Calls().Num(), 2);
    EXPECT_EQ(record.IsExistTooltipInfo(), 0);

    UTestScript::Reset();
    AnswerWith(u"never");
    // The id 0, an empty text and a null record are each turned down before any event is sent. A
    // script that would answer is in place, so the zeros cannot come from a missing reply.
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
    // The module's canvas is global and needs resetting at the end of the test, while the device
    // is the test's own and is deleted there.
    KModule().Canvas = World->Canvas;
    World->Canvas->ClearCalls();
    // The message carries the device as a pointer in its first parameter, so the device must stay
    // alive until the call returns.
    w->DispatchWndMsg(0x50A, (WPARAM)device, 0);
    EXPECT_EQ(Requests(), "SourceType=0 TooltipType=" + W.ToUtf8() + "Text" + W.ToUtf8() + " Text=" + W.ToUtf8() + "tip" +
                              W.ToUtf8());
    const TArray<FString> clips = World->Canvas->Describe(CANVAS_Clip);
    ASSERT_EQ(clips.Num(), 2);
    // The second clip is the tooltip box. It starts at the window's left edge, 100, and 278 + 22 =
    // 300 puts its bottom exactly on the window's top.
    EXPECT_TRUE(clips(1).Equals(u"Clip 100,278 22x22")) << clips(1).ToUtf8();
    EXPECT_EQ(World->Canvas->Describe(CANVAS_Text).Num(), 1);
    // Drawing must leave the device's origin where it was, or whatever is painted next would be
    // shifted.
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
    // The panel natives belong to this handle class, so the test stops here if the panel hands out
    // a handle of another kind.
    ASSERT_TRUE(handle->IsA(UDrawPanelHandle::StaticClass()));
    Call(handle, u"InsertDrawItem", {FScriptValue::Struct(TextItem(u"abcde"))});
    FDrawItemInfo pic;
    pic.eType = 2;
    pic.Width = 10;
    pic.Height = 20;
    // The line break puts the picture below the text, so the heights add up and the wider line
    // sets the width.
    pic.bLineBreak = 1;
    Call(handle, u"InsertDrawItem", {FScriptValue::Struct(pic)});
    ASSERT_EQ(panel->GetDrawItems().Num(), 2);

    INT width = -1, height = -1;
    FScriptCall measure;
    measure.OutRef(width).OutRef(height);
    Invoke(handle, u"PreCheckPanelSize", measure, nullptr);
    // The five characters give 30, more than the picture's 10. The height is 12 for the text line
    // plus 20 for the picture. Both variables start at -1, so the native must have written them.
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 32);

    Call(handle, u"Clear", {});
    EXPECT_EQ(panel->GetDrawItems().Num(), 0);

    // A handle of another kind of window: nothing inserted, and a size of 0 by 0.
    KtProbeWnd* plain = MakeWnd("Plain");
    // The handle is of the right class but its target is no draw panel, so the natives have to
    // check the window itself and not rely on the handle's type.
    UDrawPanelHandle* foreign = ConstructObject<UDrawPanelHandle>();
    foreign->SetTargetWnd(plain);
    Scripts.AddItem(foreign);
    Call(foreign, u"InsertDrawItem", {FScriptValue::Struct(TextItem(u"x"))});
    // Set back to -1 so that the zeros below are seen to be written and not left over.
    width = height = -1;
    FScriptCall other;
    other.OutRef(width).OutRef(height);
    Invoke(foreign, u"PreCheckPanelSize", other, nullptr);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    KModule().Canvas = nullptr;
}

TEST_F(TooltipNativesTest, ListRowTooltipSendsTheRowAndEachCellInOrder) {
    AnswerWith(u"row tip");
    KtLVRecord row(2);
    row.SetReserved(u"srv");
    // SetReserved has one form for a string and one for three numbers, and both parts must appear
    // in the request.
    row.SetReserved(1, 2, 3);
    const TCHAR* texts[] = {u"North", u"open"};
    for (INT i = 0; i < 2; ++i) {
        row.GetData(i)->SetText(texts[i]);
        row.GetData(i)->SetReserved(i ? u"r1" : u"r0");
        // The values differ by field and by cell, 10, 20, 30 and then 11, 21, 31, so a swapped
        // field or column cannot go unnoticed.
        row.GetData(i)->SetReserved(10 + i, 20 + i, 30 + i);
    }
    EXPECT_EQ(Manager.MakeTooltipInfo(&row, FString(u"Server")), 1);
    const std::string w = W.ToUtf8();
    // The row's own values come first, followed by each cell with its column number as a suffix,
    // as in szData_0 and szData_1. A row is sent with SourceType 2, where a plain text or number
    // has 0.
    EXPECT_EQ(Requests(), "SourceType=2 TooltipType=" + w + "Server" + w + " szReserved=" + w + "srv" + w +
                              " nReserved1=1 nReserved2=2 nReserved3=3 MaxColumn=2 szData_0=" + w + "North" + w +
                              " szReserved_0=" + w + "r0" + w + " nReserved1_0=10 nReserved2_0=20 nReserved3_0=30 szData_1=" +
                              w + "open" + w + " szReserved_1=" + w + "r1" + w +
                              " nReserved1_1=11 nReserved2_1=21 nReserved3_1=31");
    // No record is passed in for a row: the answer is kept in the row itself, which is why the
    // second call sends nothing.
    EXPECT_EQ(row.GetTooltipInfo().IsExistTooltipInfo(), 1);
    UTestScript::Reset();
    EXPECT_EQ(Manager.MakeTooltipInfo(&row, FString(u"Server")), 1);
    EXPECT_EQ(Requests(), "");
    // The cast names the row overload, since a bare nullptr has no row type of its own.
    EXPECT_EQ(Manager.MakeTooltipInfo((KtLVRecord*)nullptr, FString(u"Server")), 0);
}

// The button builds its tooltip only while the mouse is over it; each SetToolTip clears the
// record, so the next post-paint asks with the new text.
TEST_F(TooltipNativesTest, ButtonTooltipIsBuiltWhileHoveredAndSetToolTipClearsTheRecord) {
    AnswerWith(u"ok");
    KtButton* button = KtProbeWnd::PlaceTestWnd(KtButton::Make(FString(), FString(), 0), "Tip", 100, 300, 40, 20,
                                                KWS_VISIBLE, RootWnd);
    Windows.AddItem(button);
    button->SetToolTip(FString(u"first"), 1, 0);
    KtGDevice* device = ConstructObject<KtGDevice>();
    device->SetCanvas(World->Canvas);
    KModule().Canvas = World->Canvas;
    const std::string w = W.ToUtf8();
    // The steps build on each other. The mouse stays over the button after "over", so "again"
    // draws from the held record without asking, and "set" has to ask anew. The drawn field counts
    // the text calls of one paint.
    struct Step {
        const char* what;
        const char* requests;
        INT drawn;
    } steps[] = {
        {"away", "", 0},
        {"over", "first", 1},
        {"again", "", 1},
        {"set", "second", 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        UTestScript::Reset();
        // Reset starts the step with no recorded calls, so the handler is set up again to keep the
        // script answering.
        AnswerWith(u"ok");
        const std::string what = step.what;
        // The point 110, 305 lies inside the button, which covers 100 to 140 across and 300 to 320
        // down.
        if (what == "over") button->OnMouseMove(0, MAKELPARAM(110, 305));
        if (what == "set") {
            button->SetToolTip(FString(u"second"), 1, 0);
            // The record is already empty here, before any paint, so clearing is the work of
            // SetToolTip and not of the drawing.
            EXPECT_EQ(button->GetTooltip()->GetTooltipInfo().IsExistTooltipInfo(), 0);
        }
        World->Canvas->ClearCalls();
        button->DispatchWndMsg(0x50A, (WPARAM)device, 0);
        // An empty entry in the table stands for no request at all, not for a request with an
        // empty text.
        const std::string expected = *step.requests ? "SourceType=0 TooltipType=" + w + "Text" + w + " Text=" + w +
                                                          step.requests + w
                                                    : "";
        EXPECT_EQ(Requests(), expected);
        EXPECT_EQ(World->Canvas->Describe(CANVAS_Text).Num(), step.drawn);
    }
    KModule().Canvas = nullptr;
    delete device;
}

TEST_F(TooltipNativesTest, CheckBoxDrawsTheRecordItHoldsInTheOneTextForm) {
    KtCheckBox* box = KtProbeWnd::PlaceTestWnd(KtCheckBox::Make(u"Keep", 0, 0, 80), "Keep", 100, 300, 80, 14, KWS_VISIBLE,
                                               RootWnd);
    Windows.AddItem(box);
    FCustomTooltip tip;
    tip.DrawList.AddItem(TextItem(u"held"));
    // The record is filled directly and no script answer is set up, so the drawn text can only
    // come from what the box already holds.
    box->GetTooltip()->GetTooltipInfo().SetTooltipInfo(tip);
    KtGDevice* device = ConstructObject<KtGDevice>();
    device->SetCanvas(World->Canvas);
    KModule().Canvas = World->Canvas;
    World->Canvas->ClearCalls();
    box->DispatchWndMsg(0x50A, (WPARAM)device, 0);
    const TArray<FString> texts = World->Canvas->Describe(CANVAS_Text);
    // One text call means that this message draws the tooltip alone; the box's own label, Keep, is
    // not painted with it.
    ASSERT_EQ(texts.Num(), 1);
    EXPECT_NE(texts(0).ToUtf8().find("held"), std::string::npos);
    EXPECT_EQ(device->GetOriginX(), 0);
    KModule().Canvas = nullptr;
    delete device;
}

}  // namespace
