/*
 * Checks how a control's messages reach its parent, what comes back as the answer, and how the
 * control keeps its variable name. A hook plays the parent's part and records each notification as
 * a pair of control id and event code.
 */
#include "FrameworkWorld.h"

#include "KControl.h"

#include <memory>

namespace {
class ControlTest : public FrameworkTest {};

TEST_F(ControlTest, NotificationsTravelOneLevel) {
    // The parent answers 0x501 only for id 1, and notes what it hears.
    auto heard = std::make_shared<std::vector<std::pair<INT, INT>>>();
    // The hook is static and can outlive this test body, so it holds its own shared pointer to the
    // vector instead of a reference to a local.
    KtProbeWnd::MessageHook = [heard](KtProbeWnd&, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<INT> {
        if (message != KWM_NOTIFY) return std::nullopt;
        heard->push_back({(INT)wParam, (INT)lParam});
        return (INT)wParam == 1 ? 1 : 0;
    };
    KtProbeWnd* parent = ConstructObject<KtProbeWnd>();
    parent->SetHandle(RootWnd->RegisterChildWindow(parent, KWS_VISIBLE));
    KControl* c = ConstructObject<KControl>();
    c->SetHandle(parent->RegisterChildWindow(c, KWS_VISIBLE));
    EXPECT_EQ(c->GetEventCode(), -1);
    c->SetControlID(7);
    EXPECT_EQ(c->SendEventMessage(c->GetEventCode()), 1);  // answered 1 though the parent ignored it
    ASSERT_EQ(heard->size(), 1u);
    EXPECT_EQ((*heard)[0], std::make_pair(7, -1));
    EXPECT_EQ(KControl::SendMessageTo(parent->GetHandle(), KWM_NOTIFY, 7, 0), 0);  // the window's own verdict
    EXPECT_EQ(KControl::SendMessageTo(parent->GetHandle(), KWM_NOTIFY, 1, 0), 1);
    EXPECT_EQ(KControl::SendMessageTo(nullptr, KWM_NOTIFY, 1, 0), 0);

    KControl* loose = ConstructObject<KControl>();
    // Without a parent there is nobody to notify, and the result is 0 instead of the usual 1.
    EXPECT_EQ(loose->SendEventMessage(3), 0);
    EXPECT_EQ(loose->SendMessageToParent(KWM_BUTTONTIMER, 0, 0), 0);
    delete loose;

    // The base window acts only on the resize grip's id.
    EXPECT_EQ(RootWnd->DispatchWndMsg(KWM_NOTIFY, 5, 0), 0);

    c->SetFocus();
    c->PassFocusToParent();
    EXPECT_TRUE(parent->IsFocused());
    EXPECT_FALSE(c->IsFocused());
}

TEST_F(ControlTest, VariableNameIsBoundedAndNullWhenUnset) {
    KControl* c = ConstructObject<KControl>();
    EXPECT_EQ(c->GetVarName(), nullptr);
    c->SetVarName(TEXT("amount"));
    EXPECT_TRUE(FString(c->GetVarName()).Equals(TEXT("amount")));
    // Null is ignored, so a name once set cannot be removed this way.
    c->SetVarName(nullptr);
    EXPECT_TRUE(FString(c->GetVarName()).Equals(TEXT("amount")));
    const FString longName(300, 'v');
    c->SetVarName(*longName);
    // The 300 characters are cut to 127, which leaves a place for the terminator in a buffer of
    // 128.
    EXPECT_EQ(appStrlen(c->GetVarName()), 127);
    EXPECT_EQ(c->GetFormValue(), nullptr);
    delete c;
}
}  // namespace
