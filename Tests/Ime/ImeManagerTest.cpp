// The IME manager: the language IME by language type, the input context, the relays and the
// messages every IME consumes.
#include "ImeWorld.h"

#include "EngineGlobals.h"
#include "KtIME.h"

class ImeManagerTest : public ImeTest {};

TEST_F(ImeManagerTest, LanguageTypeChoosesTheIme) {
    const struct {
        INT language;
        const char* ime;  // class name, or "" for none
    } cases[] = {{0, "KtKoreanIME"}, {1, "KtKoreanIME"}, {6, "KtKoreanIME"}, {2, "KtJapaneseIME"},
                 {3, "KtTaiwanIME"}, {4, "KtChineseIME"}, {5, "KtThaiIME"}, {7, ""}, {-1, ""}};
    for (const auto& c : cases) {
        GLanguageType = c.language;
        KtEditBox* box = MakeBox(EBT_DEFAULT);
        KtIMEManager* manager = box->GetIMEManager();
        ASSERT_NE(manager, nullptr);
        // Class names are registered without the first letter.
        const std::string made = manager->HasIME() ? "K" + appToUtf8(manager->GetIME()->GetClass()->GetName()) : "";
        EXPECT_EQ(made, c.ime) << "language " << c.language;
        // The IME is the manager's only child, registered visible.
        KtWnd::ChildNode* child = manager->GetChildHead();
        EXPECT_EQ(child != nullptr, *c.ime != 0);
        if (child) {
            EXPECT_TRUE(child->handle->window->GetKWindowStyle() & KWS_VISIBLE);
        }
        Parent->UnRegisterChildWindow(box->GetHandle());
        delete box;
    }
}

TEST_F(ImeManagerTest, WithoutAnImeTheGettersFailTheCheckAndTheBoxStillEdits) {
    GLanguageType = 7;
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    KtIMEManager* manager = box->GetIMEManager();
    Log->ExpectLine(u"m_pIME");
    EXPECT_THROW(manager->IsEndComposition(), FAssertionFailed);
    EXPECT_THROW(manager->GetCompStr(), FAssertionFailed);
    EXPECT_THROW(manager->ActivateIME(), FAssertionFailed);
    EXPECT_EQ(manager->GetCandidateBox(), nullptr);
    EXPECT_EQ(manager->GetCompositeBox(), nullptr);
    // A box under such a language still takes the focus, typing and Backspace.
    box->SetFocus();
    Type(u"ab");
    Key(VK_BACK);
    EXPECT_EQ(Text(box), "a");
}

TEST_F(ImeManagerTest, EnglishOnlyFocusDetachesWithoutEventAndOrdinaryFocusAttachesWithEvent) {
    FImeDriver ime;
    KtEditBox* english = MakeBox(EBT_DEFAULT, 0, 200.f, 1);
    KtEditBox* plain = MakeBox(EBT_DEFAULT);
    ASSERT_TRUE(ime.IsAttached());

    english->SetFocus();
    EXPECT_FALSE(ime.IsAttached());
    EXPECT_EQ(ImeEventCount(), 0);

    plain->SetFocus();
    EXPECT_TRUE(ime.IsAttached());
    EXPECT_EQ(ime.Context(), KtIMEManager::GetKeptContext());
    EXPECT_EQ(ImeEventCount(), 1);

    // A second activation without a deactivation between does nothing.
    plain->GetIMEManager()->ActivateIME();
    EXPECT_EQ(ImeEventCount(), 1);
}

TEST_F(ImeManagerTest, LeavingTheBoxCancelsAndDetachesOnlyInEnterChattingMode) {
    for (INT enterChatting : {1, 0}) {
        GIsEnterChatting = enterChatting;
        FImeDriver ime;
        KtEditBox* box = MakeBox(EBT_DEFAULT);
        box->SetFocus();
        ASSERT_TRUE(ime.Compose(u"ㅎ"));
        EXPECT_EQ(box->GetIMEManager()->IsEndComposition(), 0);
        ime.ClearNotifyCalls();

        box->ReleaseFocus();
        // The cancel's own messages arrive later, when no field has the focus.
        Win32PumpMessages();
        // The Korean IME cancels through a fresh context of the game window.
        ASSERT_EQ(ime.NotifyCalls().size(), 1u);
        EXPECT_EQ(ime.NotifyCalls()[0].Action, (DWORD)NI_COMPOSITIONSTR);
        EXPECT_EQ(ime.NotifyCalls()[0].Index, (DWORD)CPS_CANCEL);
        EXPECT_EQ(ime.IsAttached(), enterChatting == 0) << "enter chatting " << enterChatting;
        EXPECT_EQ(box->GetIMEManager()->IsEndComposition(), 1);
        EXPECT_EQ(ime.OutstandingContexts(), 0);
        // The composition went into the text.
        EXPECT_EQ(Text(box), "ㅎ");
        KtIMEManager::EnableIME();
        Parent->UnRegisterChildWindow(box->GetHandle());
        delete box;
    }
}

// A notification that only the base handles raises its event once under every language IME
// (the language IMEs once offered it a second time).
TEST_F(ImeManagerTest, NotificationsRaiseTheEventOnceUnderEveryLanguage) {
    for (const auto& c : {std::pair<INT, INT>{0, 1}, std::pair<INT, INT>{2, 1}, std::pair<INT, INT>{3, 1},
                          std::pair<INT, INT>{4, 1}, std::pair<INT, INT>{5, 1}}) {
        GLanguageType = c.first;
        KtEditBox* box = MakeBox(EBT_DEFAULT);
        box->SetFocus();
        const INT before = ImeEventCount();
        Send(WM_IME_NOTIFY, IMN_SETCONVERSIONMODE, 0);
        Send(WM_IME_NOTIFY, IMN_GUIDELINE, 0);
        EXPECT_EQ(ImeEventCount() - before, c.second) << "language " << c.first;
        // An inactive IME raises nothing.
        box->ReleaseFocus();
        const INT after = ImeEventCount();
        Send(WM_IME_NOTIFY, IMN_SETOPENSTATUS, 0);
        EXPECT_EQ(ImeEventCount(), after);
        Parent->UnRegisterChildWindow(box->GetHandle());
        delete box;
    }
}

TEST_F(ImeManagerTest, ReservedMessageIsAnsweredByTheManagerAndNeverReachesTheBox) {
    KtRecordingEditBox* box = MakeRecordingBox();
    KtIMEManager* manager = box->GetIMEManager();
    EXPECT_EQ(manager->DispatchWndMsg(KIME_RESERVED, 5, 6), 1);
    EXPECT_TRUE(ImeJournal().empty());
    // The other private messages go up unchanged.
    EXPECT_EQ(manager->DispatchWndMsg(KIME_CURSORPOS, 3, 0), 1);
    ASSERT_EQ(ImeJournal().size(), 1u);
    EXPECT_EQ(ImeJournal()[0].substr(0, 15), "F0000019 3 0 co");
    EXPECT_EQ(box->GetCompositionCaret(), 3);
}

TEST_F(ImeManagerTest, CharControlAndCompositionFullAreConsumedWithoutEffect) {
    for (INT language : {0, 2, 3, 4, 5}) {
        GLanguageType = language;
        KtEditBox* box = MakeBox(EBT_DEFAULT);
        box->SetFocus();
        // WM_IME_CHAR is no message of the root's; the IME still consumes it when it comes.
        KtIME* ime = box->GetIMEManager()->GetIME();
        for (UINT msg : {(UINT)WM_IME_CHAR, (UINT)WM_IME_CONTROL, (UINT)WM_IME_COMPOSITIONFULL})
            EXPECT_EQ(ime->DispatchWndMsg(msg, u'x', 0), 1) << "language " << language << " message " << msg;
        EXPECT_EQ(Root->DispatchWndMsg(WM_IME_CONTROL, 0, 0), 1);
        EXPECT_EQ(Text(box), "");
        Parent->UnRegisterChildWindow(box->GetHandle());
        delete box;
    }
}

TEST_F(ImeManagerTest, InitHidesTheSystemImeWindowAndDisableEnableSwitchTheContext) {
    const HWND imeWindow = ImmGetDefaultIMEWnd(Game);
    ASSERT_NE(imeWindow, nullptr);
    EXPECT_FALSE(IsWindowVisible(imeWindow));
    FImeDriver ime;
    KtIMEManager::DisableIME();
    EXPECT_FALSE(ime.IsAttached());
    EXPECT_EQ(ImeEventCount(), 0);
    KtIMEManager::EnableIME();
    EXPECT_EQ(ime.Context(), KtIMEManager::GetKeptContext());
    EXPECT_EQ(ImeEventCount(), 1);
}

TEST_F(ImeManagerTest, ThaiCancelClosesTheCandidatesOnTheKeptContext) {
    GLanguageType = 5;
    FImeDriver ime;
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    ime.ClearNotifyCalls();
    box->ReleaseFocus();
    const HIMC kept = KtIMEManager::GetKeptContext();
    const std::vector<FImeNotifyCall> expected = {{kept, NI_COMPOSITIONSTR, CPS_CANCEL, 0}, {kept, NI_CLOSECANDIDATE, 0, 0}};
    EXPECT_EQ(ime.NotifyCalls(), expected);
}
