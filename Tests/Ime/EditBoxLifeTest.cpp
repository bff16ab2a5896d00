// The edit box's focus hand-over when hidden, its drag highlight and its destruction.
#include "ImeWorld.h"

#include "EngineGlobals.h"

namespace {
// A window of the quick-slot window's class name, the only source whose drag lights the box.
class KtShortcutItemWnd : public KtWnd {
    DECLARE_CLASS(KtShortcutItemWnd, KtWnd, 0, KWindowTests)
};
}
IMPLEMENT_CLASS(KtShortcutItemWnd)

class EditBoxLifeTest : public ImeTest {};

TEST_F(EditBoxLifeTest, HidingTheFocusedBoxReleasesTheInputMethodAndPassesTheFocusOn) {
    GIsEnterChatting = 1;
    FImeDriver ime;
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    ASSERT_TRUE(ime.IsAttached());
    box->HideWindow();
    EXPECT_FALSE(box->IsFocused());
    EXPECT_FALSE(ime.IsAttached());
    EXPECT_TRUE(Parent->IsFocused());
}

TEST_F(EditBoxLifeTest, QuickSlotDragLightsTheBoxUntilTheDragEnds) {
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    KtShortcutItemWnd* slot = ConstructObject<KtShortcutItemWnd>();
    slot->SetHandle(RootWnd->RegisterChildWindow(slot, KWS_VISIBLE));
    KtWnd* other = ConstructObject<KtWnd>();
    other->SetHandle(RootWnd->RegisterChildWindow(other, KWS_VISIBLE));
    // The box only asks whether something is dragged; any object stands for the item here.
    INT itemStandIn = 0;
    KtItem* item = reinterpret_cast<KtItem*>(&itemStandIn);

    EXPECT_EQ(box->OnDragItem(0, 0), 0);
    Console->SetDragDropState(1, item, nullptr, other);
    EXPECT_EQ(box->OnDragItem(0, 0), 1);
    EXPECT_EQ(box->GetHighLight(), 0);
    Console->SetDragDropState(1, item, nullptr, slot);
    EXPECT_EQ(box->OnDragItem(0, 0), 1);
    EXPECT_EQ(box->GetHighLight(), 1);
    EXPECT_EQ(box->OnDragItemEnd(0, 0), 1);
    EXPECT_EQ(box->GetHighLight(), 0);
    Console->SetDragDropState(0, nullptr, nullptr, nullptr);
}

TEST_F(EditBoxLifeTest, DestructionStopsTheTimersAndTakesTheImeWithIt) {
    KtEditBox* box = MakeBox(EBT_CHAT, 0, 200.f, 0, 1);
    KtIMEManager* manager = box->GetIMEManager();
    ASSERT_NE(manager, nullptr);
    Parent->UnRegisterChildWindow(box->GetHandle());
    EXPECT_EQ(box->GetIMEManager(), nullptr);
    Console->TickUITimers(0.f);
    for (const KConsoleWnd::FUITimer& t : Console->GetUITimers()) EXPECT_NE(t.Owner, box);
    delete box;
    // No IME of the box is left among the live objects.
    INT imes = 0;
    for (TObjectIterator<KtIMEManager> it; it; ++it) ++imes;
    EXPECT_EQ(imes, 0);
}
