// Composite windows as data: a child table makes each row's control with its id, place, size,
// textures, caption and event code, in row order; a route table sends a control notification to
// the first row that takes its control id and event.
#include "ControlsWorld.h"

#include "GameDataBuilder.h"
#include "KtButton.h"
#include "KtChild.h"
#include "KtEditBox.h"
#include "KtProgressCtrl.h"
#include "KtPushButton.h"
#include "KtRouteTable.h"
#include "KtItemWnd.h"
#include "KtVirtualWndMain.h"
#include "UMaterial.h"

#include <string>
#include <vector>

namespace {

class ChildTableTest : public ControlsTest {
protected:
    // The host's children in their list order, which is the order they were registered in.
    std::vector<KtWnd*> MadeChildren() {
        // GetChildren fills the engine's array type; the copy into a vector gives the tests size()
        // and plain indexing.
        TArray<KtWnd*> children;
        Host->GetChildren(children);
        std::vector<KtWnd*> out;
        for (INT i = 0; i < children.Num(); ++i) out.push_back(children(i));
        return out;
    }
};

TEST_F(ChildTableTest, RowsBecomeRegisteredChildrenPlacedRelativeToTheWindowInRowOrder) {
    // The textures are declared before the rows are made and their pointers kept, so the checks at
    // the end can compare identity and not just names.
    UTexture* normal = UTexture::Declare(u"Test.Child.Btn", 32, 32);
    UTexture* pushed = UTexture::Declare(u"Test.Child.Btn_down", 32, 32);
    UTexture* over = UTexture::Declare(u"Test.Child.Btn_glow", 32, 32);
    UTexture* back = UTexture::Declare(u"Test.Child.BarBack", 8, 8);
    UTexture* bar = UTexture::Declare(u"Test.Child.Bar", 8, 8);
    FGameDataBuilder(*GQxGameData).SystemString(140, u"OK");
    // Rows give positions relative to the host while window rectangles are in screen coordinates,
    // so the host's own position is needed to compare the two.
    KtRect host;
    Host->GetWindowRect(host);
    // The braces near the end of a row hold values whose meaning depends on the kind: {250}
    // becomes the push button's auto hit time, while {2, 10000} becomes the progress bar's gap and
    // total. The event code and the style follow them and may be left out. The caption 140 is a
    // system string number, which makes the first button show "OK".
    const KtChildRow rows[] = {
        {KtChild::Button, 4100, 10, 20, 76, 23, {u"Test.Child.Btn", u"Test.Child.Btn_down", u"Test.Child.Btn_glow"}, 140,
         nullptr, {KtButton::BF_Keyboard}},
        {KtChild::PushButton, 4101, 90, 20, 20, 10, {u"Test.Child.Btn", u"Test.Child.Btn_down"},
         KtChildRow::NoCaption, nullptr, {250}, 7},
        {KtChild::EditBox, 5380, 5, 50, 156, 17, {}, KtChildRow::NoCaption, nullptr, {3, 1, 0, 1, 0}},
        {KtChild::ProgressBar, 0xF00DE, 42, 61, 222, 6, {u"Test.Child.BarBack", u"Test.Child.Bar"},
         KtChildRow::NoCaption, nullptr, {2, 10000}, KtChildRow::NoEvent, KWS_VISIBLE | KWS_TOOLTIP},
        // A row without a kind makes nothing.
        {nullptr, 99, 0, 0, 1, 1},
    };
    KtMakeChildren(*Host, rows);

    const std::vector<KtWnd*> made = MadeChildren();
    // Five rows give four children because the last has no kind. This must stop the test on
    // failure, since the loop and the casts below index by position.
    ASSERT_EQ(made.size(), 4u);
    struct FExpected {
        UClass* Class;
        INT Id, X, Y;
        FLOAT W, H;
        INT Event;
        DWORD Style;
    };
    // Listed in row order, because the loop pairs entry i with child i. An event of -1 is what a
    // control reports when its row names none.
    const FExpected expected[] = {
        {KtButton::StaticClass(), 4100, 10, 20, 76.f, 23.f, -1, KWS_VISIBLE},
        {KtPushButton::StaticClass(), 4101, 90, 20, 20.f, 10.f, 7, KWS_VISIBLE},
        {KtEditBox::StaticClass(), 5380, 5, 50, 156.f, 17.f, -1, KWS_VISIBLE},
        {KtProgressCtrl::StaticClass(), 0xF00DE, 42, 61, 222.f, 6.f, -1, KWS_VISIBLE | KWS_TOOLTIP},
    };
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        KControl* child = Cast<KControl>(made[i]);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->GetClass(), expected[i].Class);
        EXPECT_EQ(child->GetControlID(), expected[i].Id);
        EXPECT_EQ(child->GetEventCode(), expected[i].Event);
        ASSERT_NE(child->GetHandle(), nullptr);
        EXPECT_EQ(child->GetHandle()->parent, Host->GetHandle());
        // Only the expected bits are compared, so a control may carry further style bits of its
        // own. The progress bar has to show both the visible and the tooltip bit.
        EXPECT_EQ(child->GetWindowStyle() & expected[i].Style, expected[i].Style);
        KtRect rect;
        child->GetWindowRect(rect);
        // Subtracting the host's corner gives back the row's own numbers: the first button must
        // come out at 10 and 20 wherever the host stands.
        EXPECT_EQ(rect.position.x - host.position.x, expected[i].X);
        EXPECT_EQ(rect.position.y - host.position.y, expected[i].Y);
        EXPECT_EQ(rect.width, expected[i].W);
        EXPECT_EQ(rect.height, expected[i].H);
    }
    KtButton* button = Cast<KtButton>(made[0]);
    EXPECT_EQ(button->GetNormalTexture(), normal);
    EXPECT_EQ(button->GetPushedTexture(), pushed);
    EXPECT_EQ(button->GetHighlightTexture(), over);
    EXPECT_EQ(button->GetButtonFlags(), (INT)KtButton::BF_Keyboard);
    EXPECT_EQ(button->GetDrawnName().ToUtf8(), "OK");
    EXPECT_EQ(Cast<KtPushButton>(made[1])->GetAutoHitTime(), 250);
    KtEditBox* edit = Cast<KtEditBox>(made[2]);
    EXPECT_EQ(edit->GetEditType(), 3);
    EXPECT_EQ(edit->IsEnglishOnly(), 1);
    KtProgressCtrl* progress = Cast<KtProgressCtrl>(made[3]);
    EXPECT_EQ(progress->GetBackTexture(), back);
    EXPECT_EQ(progress->GetBarTexture(), bar);
    EXPECT_EQ(progress->GetGap(), 2);
    EXPECT_EQ(progress->GetTotal(), 10000u);
    EXPECT_EQ(progress->GetState(), (INT)KtProgressCtrl::STATE_Stopped);
}

// Leaving out the extra values must not write zeros over what the classes set up themselves: the
// push button keeps an auto hit time of 100 and the bar a total of 1.
TEST_F(ChildTableTest, ZeroValuesKeepTheClassDefaults) {
    const KtChildRow rows[] = {
        {KtChild::PushButton, 1, 0, 0, 10, 10, {u"Test.Child.A", u"Test.Child.B"}},
        {KtChild::ProgressBar, 2, 0, 0, 10, 10, {}},
    };
    KtMakeChildren(*Host, rows);
    const std::vector<KtWnd*> made = MadeChildren();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(Cast<KtPushButton>(made[0])->GetAutoHitTime(), 100);
    KtProgressCtrl* progress = Cast<KtProgressCtrl>(made[1]);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->GetTotal(), 1u);  // the bar's own total
}

// A window class without a kind is made from the row's values; a child the root refuses (its
// window limit is reached) is deleted again.
TEST_F(ChildTableTest, AClassIsMadeFromTheRowsValuesAndARefusedChildIsDeleted) {
    // The window limit belongs to this root class, so the test stops here if the host hangs under
    // another kind of root.
    KtVirtualWndMain* root = Cast<KtVirtualWndMain>(Host->GetRoot());
    ASSERT_NE(root, nullptr);
    // Counts the live grid objects. A refused child is missing from the host's child list whether
    // or not it was deleted, so only the object count can show that it is gone.
    auto grids = [] {
        INT n = 0;
        for (TObjectIterator<KtItemWnd> it; it; ++it) ++n;
        return n;
    };
    const INT before = grids();
    Log->ExpectLine(u"The window table is full");
    // Leaves room for exactly one more window: with 5 registered the limit becomes 6, the first
    // row fills it and the second is refused.
    root->SetWindowLimit(root->GetWindowCount() + 1);
    const KtChildRow rows[] = {
        {KtChildWith<KtItemWnd, 6>, 7, 1, 2, 150, 70, {}, KtChildRow::NoCaption, nullptr, {4, 2, 0, 32, 5, 3}},
        {KtChildWith<KtItemWnd, 6>, 8, 1, 80, 150, 70, {}, KtChildRow::NoCaption, nullptr, {4, 2, 0, 32, 5, 3}},
    };
    KtMakeChildren(*Host, rows);
    // Put back before the asserts, so that a failing one cannot leave the test with the lowered
    // limit.
    root->SetWindowLimit(KWND_MAX_WINDOWS);
    const std::vector<KtWnd*> made = MadeChildren();
    ASSERT_EQ(made.size(), 1u);
    KtItemWnd* grid = Cast<KtItemWnd>(made[0]);
    ASSERT_NE(grid, nullptr);
    // The six row values arrive in their order: 4 columns, 2 rows, and the fifth value, 5, as the
    // horizontal gap.
    EXPECT_EQ(grid->GetCol(), 4);
    EXPECT_EQ(grid->GetRow(), 2);
    EXPECT_EQ(grid->GetGapX(), 5);
    // Compared with the count from before, because other grids may already be alive. One new grid
    // is the registered child; a leaked second one would give before + 2.
    EXPECT_EQ(grids(), before + 1);  // the refused one is gone
}

// A routed owner: each handler notes its call and answers what the test set.
struct FRoutedOwner {
    std::string Calls;
    INT Answer = 1;
    // The comma operator appends the note first and then yields Answer as the return value. The
    // handlers come with and without an event parameter, since a route accepts either form.
    INT OnOk() { return Calls += "ok;", Answer; }
    INT OnKey(INT event) { return Calls += "key " + std::to_string(event) + ";", Answer; }
    INT OnEnter() { return Calls += "enter;", Answer; }
    INT OnEdit(INT event) { return Calls += "edit " + std::to_string(event) + ";", Answer; }
};

TEST(RouteTableTest, TheFirstRowTakingTheControlAndEventRunsItsHandler) {
    using O = FRoutedOwner;
    // Order decides. For control 30 the row for event 1 has to stand before the one for any event,
    // or the general row would take event 1 as well and OnEnter would never run.
    static const KtRoute<O> routes[] = {
        {10, KtRoute<O>::AnyEvent, &O::OnOk},
        {20, KtRoute<O>::AnyEvent, &O::OnKey},
        {30, 1, &O::OnEnter},
        {30, KtRoute<O>::AnyEvent, &O::OnEdit},
        {10, KtRoute<O>::AnyEvent, &O::OnEdit},  // never reached: the first row for 10 takes it
    };
    struct FCase {
        UINT Message;
        WPARAM Id;
        LPARAM Event;
        INT HandlerAnswer;
        INT Unrouted;
        INT Expected;
        const char* Calls;
    };
    // A handler's answer is reduced to 1 or 0: 7 comes back as 1, while 0 and -3 come back as 0.
    // The unrouted value counts only when no row matches or the message is no notification, which
    // is why those cases run with both 0 and 1.
    const FCase cases[] = {
        {KWM_NOTIFY, 10, 0, 1, 0, 1, "ok;"},
        {KWM_NOTIFY, 10, 5, 7, 0, 1, "ok;"},
        {KWM_NOTIFY, 10, 5, 0, 1, 0, "ok;"},    // a handler answering 0 answers 0, not the unrouted value
        {KWM_NOTIFY, 10, 5, -3, 1, 0, "ok;"},
        {KWM_NOTIFY, 20, 12, 1, 0, 1, "key 12;"},
        {KWM_NOTIFY, 30, 1, 1, 0, 1, "enter;"},
        {KWM_NOTIFY, 30, 2, 1, 0, 1, "edit 2;"},
        {KWM_NOTIFY, 30, -1, 1, 0, 1, "edit -1;"},
        {KWM_NOTIFY, 40, 0, 1, 0, 0, ""},     // no row takes control 40
        {KWM_NOTIFY, 40, 0, 1, 1, 1, ""},     // ... and the unrouted answer is kept
        {WM_KEYDOWN, 10, 0, 1, 0, 0, ""},     // another message is no notification
        {WM_KEYDOWN, 10, 0, 1, 1, 1, ""},
    };
    for (const FCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Message << " " << c.Id << " " << c.Event);
        // A fresh owner for each case keeps the call notes of earlier cases out of the comparison.
        O owner;
        owner.Answer = c.HandlerAnswer;
        EXPECT_EQ(KtRouteNotification(owner, routes, c.Message, c.Id, c.Event, c.Unrouted), c.Expected);
        // Checked besides the answer, because a wrong handler could return the same number. An
        // empty string proves that no handler ran.
        EXPECT_EQ(owner.Calls, c.Calls);
    }
}

}  // namespace
