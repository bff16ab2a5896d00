// The edit box's reactions to the input method's private messages.
#include "ImeWorld.h"

#include "EngineGlobals.h"
#include "KtCandidateBox.h"

class EditBoxImeTest : public ImeTest {};

TEST_F(EditBoxImeTest, FullBoxKeepsNoComposition) {
    // 60 pixels wide: the bound is 60 - 12 = 48, eight half-width characters.
    FImeDriver ime;
    KtEditBox* box = MakeBox(EBT_DEFAULT, 0, 60.f);
    box->SetFocus();
    Type(u"abcdefgh");
    Paint();
    ASSERT_EQ(box->IsNotFull(), 0);
    Type(u"i");
    EXPECT_EQ(Text(box), "abcdefgh");
    ASSERT_TRUE(ime.Compose(u"하"));
    EXPECT_EQ(box->GetCompString().ToUtf8(), "");
    // Backspace still works on a full box.
    ASSERT_TRUE(ime.Cancel());
    Key(VK_BACK);
    EXPECT_EQ(Text(box), "abcdefg");
}

TEST_F(EditBoxImeTest, CompositionWiderThanTheRoomIsCutFromItsEnd) {
    FImeDriver ime;
    KtEditBox* box = MakeBox(EBT_DEFAULT, 0, 60.f);
    box->SetFocus();
    Type(u"ab");
    // 12 + 36 = 48 is not below the bound of 48: the last wide character goes.
    ASSERT_TRUE(ime.Compose(u"한한한"));
    EXPECT_EQ(box->GetCompString().ToUtf8(), "한한");
    EXPECT_EQ(box->IsNotFull(), 0);
    // Not even the first character fits beside 42 pixels of text: the composition empties.
    box->Clear();
    box->AddString(u"abcdefg", 1);
    box->GetIMEManager()->DispatchWndMsg(KIME_COMPSTR, u'한', 0);
    EXPECT_EQ(box->GetCompString().ToUtf8(), "");
}

TEST_F(EditBoxImeTest, NumberFieldTakesOnlyDigitCompositions) {
    FImeDriver ime;
    KtEditBox* box = MakeBox(EBT_NUMBER);
    box->SetFocus();
    ASSERT_TRUE(ime.Compose(u"하"));
    EXPECT_EQ(box->GetCompString().ToUtf8(), "");
    ASSERT_TRUE(ime.Cancel());
    ASSERT_TRUE(ime.Compose(u"5"));
    EXPECT_EQ(box->GetCompString().ToUtf8(), "5");
    ASSERT_TRUE(ime.Result(u"5"));
    EXPECT_EQ(Text(box), "5");
    EXPECT_EQ(box->GetCompString().ToUtf8(), "");
}

TEST_F(EditBoxImeTest, ResultRespectsTheMaximumLength) {
    FImeDriver ime;
    KtEditBox* box = MakeBox(EBT_DEFAULT, 3);
    box->SetFocus();
    Type(u"ab");
    ASSERT_TRUE(ime.Compose(u"한국"));
    ASSERT_TRUE(ime.Result(u"한국"));
    EXPECT_EQ(Text(box), "ab한");
    EXPECT_EQ(box->IsNotFull(), 0);
}

TEST_F(EditBoxImeTest, EndOfCompositionEmptiesOnlyWhenTheImeReportsIt) {
    FImeDriver ime;
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    ASSERT_TRUE(ime.Compose(u"하"));
    box->DispatchWndMsg(KIME_ENDCOMPOSITION, 0, 0);
    EXPECT_EQ(box->GetCompString().ToUtf8(), "하");
    Send(WM_IME_ENDCOMPOSITION, 0, 0);
    box->DispatchWndMsg(KIME_ENDCOMPOSITION, 0, 0);
    EXPECT_EQ(box->GetCompString().ToUtf8(), "");
}

TEST_F(EditBoxImeTest, StartOfCompositionDeletesTheSelection) {
    FImeDriver ime;
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    Type(u"abcdef");
    Key(VK_SHIFT);
    Key(VK_LEFT);
    Key(VK_LEFT);
    KeyUp(VK_SHIFT);
    ASSERT_TRUE(ime.Compose(u"ㅎ"));
    EXPECT_EQ(Text(box), "abcd");
    EXPECT_EQ(box->GetCompString().ToUtf8(), "ㅎ");
}

// The answer keeps the candidate box inside the edit box: x is pulled back by what the box
// would reach past the right edge (an edit box 200 wide; the Japanese and traditional boxes
// are made 80 wide, the Korean IME has none).
TEST_F(EditBoxImeTest, CandidatePositionAnswer) {
    const struct {
        INT language, above, y, x150, x50, x230;
    } cases[] = {{2, 1, -137, 120, 50, 120}, {3, 0, -17, 120, 50, 120}, {0, 1, 137, 150, 50, 200}, {0, 0, 17, 150, 50, 200}};
    for (const auto& c : cases) {
        GLanguageType = c.language;
        KtEditBox* box = KtEditBox::Make(EBT_DEFAULT, nullptr, c.above, 0, 0, 0);
        box->SetWindowSize(200.f, 17.f);
        box->SetHandle(Parent->RegisterChildWindow(box, KWS_VISIBLE));
        EXPECT_EQ(box->GetCandidateYOffset(), c.y) << "language " << c.language << " above " << c.above;
        if (KtCandidateBox* candidates = box->GetIMEManager()->GetCandidateBox()) candidates->SetBoxSize(80, 135);
        for (const auto& [candX, answer] : {std::pair<INT, INT>{150, c.x150}, {50, c.x50}, {230, c.x230}}) {
            ImeJournal().clear();
            box->SetCandidateX(candX);
            box->DispatchWndMsg(KIME_CANDCURSORPOS, (WPARAM)Parent->GetHandle(), 0);
            ASSERT_EQ(ImeJournal().size(), 1u);
            EXPECT_EQ(ImeJournal()[0], "parent F0000016 " + std::to_string(answer) + " " + std::to_string(c.y))
                << "language " << c.language << " x " << candX;
        }
        // Without a handle nothing is sent.
        ImeJournal().clear();
        box->DispatchWndMsg(KIME_CANDCURSORPOS, 0, 0);
        EXPECT_TRUE(ImeJournal().empty());
        Parent->UnRegisterChildWindow(box->GetHandle());
        delete box;
    }
}
