// The edit box's text model: settings, AddString, number fields with commas, GetBuffer, focus
// loss and the drag highlight.
#include "ImeWorld.h"

#include "EngineGlobals.h"
#include "UEditBoxHandle.h"

class EditBoxTextTest : public ImeTest {};

TEST_F(EditBoxTextTest, MaximumLengthSetting) {
    KtEditBox* box = MakeBox(EBT_DEFAULT, 4);
    // A negative maximum is refused and leaves the 4 set by MakeBox, while 0 is accepted and
    // stored.
    box->SetLimitedCharNum(-5);
    EXPECT_EQ(box->GetLimitedCharNum(), 4);
    box->SetLimitedCharNum(0);
    EXPECT_EQ(box->GetLimitedCharNum(), 0);
}

TEST_F(EditBoxTextTest, AddStringTestsOnlyTheNotFullFlag) {
    // The whole text goes in, even past the maximum; then the box is full and adds nothing.
    KtEditBox* box = MakeBox(EBT_DEFAULT, 3);
    // With a maximum of 3, "12" leaves one place free, so the box still counts as not full when
    // "345" arrives and takes all of it.
    box->AddString(u"12", 1);
    box->AddString(u"345", 1);
    EXPECT_EQ(Text(box), "12345");
    EXPECT_EQ(box->IsNotFull(), 0);
    box->AddString(u"6", 1);
    EXPECT_EQ(Text(box), "12345");
    // Each AddString that ran reported a change.
    EXPECT_EQ(Notifications(), (std::vector<std::string>{"notify 77 6", "notify 77 6"}));
    // A text longer than any field the box was sized for is kept whole.
    KtEditBox* wide = MakeBox(EBT_DEFAULT, 3);
    const FString longText(600, TEXT('w'));
    wide->AddString(*longText, 1);
    EXPECT_EQ(FString(wide->GetBuffer()).Len(), 600);
}

TEST_F(EditBoxTextTest, AddStringInFrontLandsAtTheStartOfTheText) {
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    Type(u"abc");
    Key(VK_LEFT);
    // Flag 0 puts the text in front of everything, not at the caret: the fore string grows from
    // "ab" to "xab" and the back string stays "c".
    box->AddString(u"x", 0);
    EXPECT_EQ(box->GetForeString().ToUtf8(), "xab");
    EXPECT_EQ(box->GetBackString().ToUtf8(), "c");
}

TEST_F(EditBoxTextTest, NumberFieldKeepsCommasAndTheCaretBetweenTheSameDigits) {
    KtEditBox* box = MakeBox(EBT_NUMBER);
    box->SetFocus();
    Type(u"1234567");
    EXPECT_EQ(Text(box), "1,234,567");
    EXPECT_EQ(FString(box->GetBuffer()).ToUtf8(), "1234567");
    // Three steps left from the end of "1,234,567" pass 7, 6 and 5. The typed 8 makes the digits
    // 12348567, which regroup as "12,348,567", and the caret still has three digits after it.
    Key(VK_LEFT);
    Key(VK_LEFT);
    Key(VK_LEFT);
    Type(u"8");
    EXPECT_EQ(box->GetForeString().ToUtf8(), "12,348,");
    EXPECT_EQ(box->GetBackString().ToUtf8(), "567");
    EXPECT_EQ(FString(box->GetBuffer()).ToUtf8(), "12348567");
    // Letters never enter a number field.
    Type(u"a-");
    EXPECT_EQ(FString(box->GetBuffer()).ToUtf8(), "12348567");
}

TEST_F(EditBoxTextTest, NumberFieldBackspaceAroundTheComma) {
    KtEditBox* box = MakeBox(EBT_NUMBER);
    box->SetFocus();
    Type(u"1234");
    ASSERT_EQ(Text(box), "1,234");
    Key(VK_BACK);
    EXPECT_EQ(Text(box), "123");

    box->Clear();
    Type(u"1234");
    // Left from the end three times leaves the caret just after the comma.
    Key(VK_LEFT);
    Key(VK_LEFT);
    Key(VK_LEFT);
    ASSERT_EQ(box->GetForeString().ToUtf8(), "1,");
    // Backspace just after a comma also takes the digit in front of it: "1," becomes empty, and
    // the "234" left over needs no comma.
    Key(VK_BACK);
    EXPECT_EQ(box->GetForeString().ToUtf8(), "");
    EXPECT_EQ(box->GetBackString().ToUtf8(), "234");
}

TEST_F(EditBoxTextTest, NumberFieldCountsItsCommasInTheMaximumLength) {
    // Commas use up places. With 4, a fourth digit would give the five characters "1,234", so
    // typing stops at "123". With 8, "123,456" has 7 characters, but one more digit brings a
    // second comma and makes 9.
    const struct {
        INT maxLength;
        const char* text;
    } cases[] = {{1, "1"}, {4, "123"}, {5, "1,234"}, {8, "123,456"}, {9, "1,234,567"}, {0x7FFFFFFF, "1,234,567,890"}};
    for (const auto& c : cases) {
        KtEditBox* box = MakeBox(EBT_NUMBER, c.maxLength);
        box->SetFocus();
        Type(u"1234567890");
        EXPECT_EQ(Text(box), c.text) << "maximum " << c.maxLength;
        // AddString tests only the not-full flag: a full box takes nothing, one with room
        // takes the whole text and shows it in the comma form.
        const UBOOL full = !box->IsNotFull();
        // The digits are copied before AddString so that the comparison can add "99" to the
        // earlier text.
        const FString before = FString(box->GetBuffer());
        box->AddString(u"99", 1);
        EXPECT_EQ(FString(box->GetBuffer()).ToUtf8(), full ? before.ToUtf8() : before.ToUtf8() + "99")
            << "maximum " << c.maxLength;
        // The box leaves its parent before the delete, so the parent keeps no child whose window
        // is gone.
        Parent->UnRegisterChildWindow(box->GetHandle());
        delete box;
    }
}

TEST_F(EditBoxTextTest, GetBufferOfAnEmptyBoxIsNull) {
    for (INT type : {EBT_DEFAULT, EBT_NUMBER, EBT_PASSWORD}) {
        KtEditBox* box = MakeBox(type);
        EXPECT_EQ(box->GetBuffer(), nullptr) << "type " << type;
        // A digit suits all three types, the number field included.
        box->AddString(u"7", 1);
        ASSERT_NE(box->GetBuffer(), nullptr);
        box->Clear();
        EXPECT_EQ(box->GetBuffer(), nullptr);
        Parent->UnRegisterChildWindow(box->GetHandle());
        delete box;
    }
}

TEST_F(EditBoxTextTest, WordWrappingLanguagesMakeEveryBoxEnglishOnly) {
    // Languages 6 and 1 turn a passed 0 into 1; under 0 and 2 the passed flag stays as it is.
    const struct {
        INT language, passed, expected;
    } cases[] = {{6, 0, 1}, {1, 0, 1}, {0, 0, 0}, {0, 1, 1}, {2, 2, 2}};
    for (const auto& c : cases) {
        GLanguageType = c.language;
        KtEditBox* box = KtEditBox::Make(EBT_DEFAULT, nullptr, 1, 0, c.passed, 0);
        EXPECT_EQ(box->IsEnglishOnly(), c.expected) << "language " << c.language << " flag " << c.passed;
        // Only the value 1 counts as English IME only, so the last case, which keeps 2, expects
        // false.
        EXPECT_EQ(box->IsEnglishIMEOnly(), c.expected == 1);
        delete box;
    }
}

TEST_F(EditBoxTextTest, LosingTheFocusCommitsTheCompositionAndMovesTheCaretToTheEnd) {
    FImeDriver ime;
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    Type(u"ab");
    Key(VK_LEFT);
    ASSERT_TRUE(ime.Compose(u"한"));
    // The caret stands between a and b, so the open syllable is committed there. All three
    // characters then belong to the fore string, which is how a caret at the end shows.
    box->ReleaseFocus();
    EXPECT_EQ(box->GetForeString().ToUtf8(), "a한b");
    EXPECT_EQ(box->GetBackString().ToUtf8(), "");
    EXPECT_EQ(box->GetCompString().ToUtf8(), "");
}

TEST_F(EditBoxTextTest, CreationStartsTheCaretTimerAndMakesTheScriptHandle) {
    KtEditBox* box = MakeBox(EBT_CHAT, 0, 200.f, 0, 1);
    const TArray<KConsoleWnd::FUITimer>& timers = Console->GetUITimers();
    INT caret = 0, marks = 0;
    for (const KConsoleWnd::FUITimer& t : timers) {
        // Other windows may have timers in the same list, and killed entries can still be in it;
        // neither may count. Expecting exactly 1 also catches a timer started twice.
        if (t.Owner != box || t.Killed) continue;
        if (t.ID == KtEditBox::CaretTimerID && t.Interval == 500) ++caret;
        if (t.ID == KtEditBox::ChatMarkTimerID && t.Interval == 1000) ++marks;
    }
    EXPECT_EQ(caret, 1);
    EXPECT_EQ(marks, 1);
    ASSERT_NE(box->GetScriptHandle(), nullptr);
    EXPECT_TRUE(box->GetScriptHandle()->IsA(UEditBoxHandle::StaticClass()));
    EXPECT_EQ(box->GetScriptHandle()->GetTargetWnd(), box);
    // The caret blinks with its timer.
    const INT phase = box->GetBlinkPhase();
    // The timer message is sent by hand, so the test need not wait 500 ms for a blink.
    box->DispatchWndMsg(WM_TIMER, KtEditBox::CaretTimerID, 0);
    EXPECT_NE(box->GetBlinkPhase(), phase);
}
