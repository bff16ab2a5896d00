// The quick-slot button natives by window name: UpdateShortcut points the button at a slot,
// Clear takes it back to none; a window of another class is left alone.
#include "ControlsWorld.h"
#include "KtShortcutItemWnd.h"
#include "UUIAPI_SHORTCUTITEMWINDOW.h"

namespace {

class ShortcutItemNativesTest : public ControlsTest {};

TEST_F(ShortcutItemNativesTest, UpdateShortcutAndClearChooseTheSlotTheButtonShows) {
    KtShortcutItemWnd* button = Place(ConstructObjectWith<KtShortcutItemWnd>(), "QuickSlot1", 10, 10, 34, 34);
    UUIAPI_SHORTCUTITEMWINDOW* api = ByName<UUIAPI_SHORTCUTITEMWINDOW>();
    EXPECT_EQ(button->GetShortcutID(), -1);

    // A slot outside the 120 of the manager: the index is kept, no item.
    Call(api, u"UpdateShortcut", {FScriptValue::String(u"QuickSlot1"), FScriptValue::Int(120)});
    EXPECT_EQ(button->GetShortcutID(), 120);
    EXPECT_EQ(button->GetShortcutItem(), nullptr);
    Call(api, u"Clear", {FScriptValue::String(u"QuickSlot1")});
    EXPECT_EQ(button->GetShortcutID(), -1);

    Call(api, u"UpdateShortcut", {FScriptValue::String(u"QuickSlot1"), FScriptValue::Int(7)});
    EXPECT_EQ(button->GetShortcutID(), 7);
    // A missing window's name changes nothing (the look-up reports it).
    Log->ExpectLine(u"mismatched window name : NoSuchWindow");
    Call(api, u"Clear", {FScriptValue::String(u"NoSuchWindow")});
    EXPECT_EQ(button->GetShortcutID(), 7);
}

}  // namespace
