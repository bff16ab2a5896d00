// Compositions of the Korean input method as the edit box receives them: the private messages
// in their order, each with the IME's buffers already filled.
#include "ImeWorld.h"

#include "KtIME.h"

namespace {
// The journal prints wParam in decimal, so an expected line needs the character's code in that
// form: ㄱ (U+3131) becomes "12593".
std::string Code(char16_t c) { return std::to_string((int)c); }
}

class ImeCompositionTest : public ImeTest {
protected:
    // Keeps, in arrival order, the lines the recording box wrote, which begin with the message
    // number; "notify" and "parent" lines drop out.
    std::vector<std::string> Private() const {
        std::vector<std::string> out;
        for (const std::string& line : ImeJournal())
            if (line.rfind("F00000", 0) == 0) out.push_back(line);
        return out;
    }
};

TEST_F(ImeCompositionTest, KoreanTranscriptReachesTheBoxInOrderWithFilledBuffers) {
    FImeDriver ime;
    KtRecordingEditBox* box = MakeRecordingBox();
    box->SetFocus();
    // Taking the focus can itself raise a script event, so both records are emptied here. The
    // single script call expected at the end depends on it.
    UTestScript::Reset();
    ImeJournal().clear();

    ASSERT_TRUE(ime.Compose(u"ㅎ"));
    EXPECT_EQ(box->GetCompString().ToUtf8(), "ㅎ");
    ASSERT_TRUE(ime.Compose(u"하"));
    ASSERT_TRUE(ime.Compose(u"한"));
    EXPECT_EQ(box->GetCompString().ToUtf8(), "한");
    EXPECT_EQ(Text(box), "");
    ASSERT_TRUE(ime.Result(u"한"));

    // F000001B comes once, before the first syllable. Each update then sends three messages:
    // F0000012 with the character's code, F0000018 with zeros, and F0000019 with the caret, here
    // 1, after the one character.
    const std::vector<std::string> expected = {
        "F000001B 0 0 comp= result=",
        "F0000012 " + Code(u'ㅎ') + " 0 comp=ㅎ result=",
        "F0000018 0 0 comp=ㅎ result=",
        "F0000019 1 0 comp=ㅎ result=",
        "F0000012 " + Code(u'하') + " 0 comp=하 result=",
        "F0000018 0 0 comp=하 result=",
        "F0000019 1 0 comp=하 result=",
        "F0000012 " + Code(u'한') + " 0 comp=한 result=",
        "F0000018 0 0 comp=한 result=",
        "F0000019 1 0 comp=한 result=",
        // The result: ready, then the composition state, then the emptied composition.
        "F0000013 0 0 comp=한 result=한",
        "F0000018 1 1 comp=한 result=한",
        "F0000012 0 0 comp= result=한",
    };
    EXPECT_EQ(Private(), expected);
    EXPECT_EQ(Text(box), "한");
    EXPECT_EQ(box->GetCompString().ToUtf8(), "");
    EXPECT_EQ(box->GetIMEManager()->IsEndComposition(), 1);
    // One change: event 6 to the parent, then the script event.
    EXPECT_EQ(Notifications(), std::vector<std::string>{"notify 0 6"});
    // The script call names the box by its window name. The parent's line above has id 0 because
    // MakeRecordingBox sets no control id, unlike MakeBox with its 77.
    ASSERT_EQ(UTestScript::CallTexts().Num(), 1);
    EXPECT_EQ(UTestScript::CallTexts()(0).ToUtf8(), "OnChangeEditBox(\"Box\")");
}

TEST_F(ImeCompositionTest, FinishedSyllableWithTheNextStartedReportsTheResultFirst) {
    FImeDriver ime;
    KtRecordingEditBox* box = MakeRecordingBox();
    box->SetFocus();
    ASSERT_TRUE(ime.Compose(u"한"));
    ImeJournal().clear();
    FImeComposition next;
    next.Text = u"ㄱ";
    // Result and new composition arrive in one update. The empty F0000012 that ends a lone result
    // is therefore missing, and the one for ㄱ stands in its place.
    ASSERT_TRUE(ime.ResultAndCompose(u"한", next));
    const std::vector<std::string> expected = {
        // The composition buffer is read after the result is reported.
        "F0000013 0 0 comp=한 result=한",
        "F0000018 1 1 comp=한 result=한",
        "F0000012 " + Code(u'ㄱ') + " 0 comp=ㄱ result=한",
        "F0000018 0 0 comp=ㄱ result=한",
        "F0000019 1 0 comp=ㄱ result=한",
    };
    EXPECT_EQ(Private(), expected);
    EXPECT_EQ(Text(box), "한");
    EXPECT_EQ(box->GetCompString().ToUtf8(), "ㄱ");
}

TEST_F(ImeCompositionTest, CancelledCompositionClearsEveryBufferAndSendsOnlyTheEmptyComposition) {
    FImeDriver ime;
    KtRecordingEditBox* box = MakeRecordingBox();
    box->SetFocus();
    ASSERT_TRUE(ime.Compose(u"하"));
    ImeJournal().clear();
    ASSERT_TRUE(ime.Cancel());
    // No F0000013 comes, so nothing is inserted into the text; the box learns of the cancel from
    // the empty composition alone.
    EXPECT_EQ(Private(), std::vector<std::string>{"F0000012 0 0 comp= result="});
    KtIME* korean = box->GetIMEManager()->GetIME();
    EXPECT_EQ(korean->GetCompLen(), 0);
    EXPECT_EQ(korean->GetCompAttrLen(), 0);
    EXPECT_EQ(korean->GetResultLen(), 0);
    EXPECT_EQ(box->GetCompString().ToUtf8(), "");
    // An input context taken from Windows has to be released again; 0 means that none is still
    // held.
    EXPECT_EQ(ime.OutstandingContexts(), 0);
}

TEST_F(ImeCompositionTest, MarkedAttributesWithoutClausesSendTheEndMessage) {
    // A converted first attribute sets the mark: no (0, 0); without clauses the end rule
    // reports incomplete attribute information.
    FImeDriver ime;
    KtRecordingEditBox* box = MakeRecordingBox();
    box->SetFocus();
    ImeJournal().clear();
    FImeComposition c;
    c.Text = u"漢";
    c.Attributes.AddItem(ATTR_TARGET_CONVERTED);
    ASSERT_TRUE(ime.Compose(c));
    // Compared with an unmarked syllable, F0000018 with zeros is gone, and a closing F0000012
    // carries 1 where a character code would otherwise stand.
    const std::vector<std::string> expected = {
        "F000001B 0 0 comp= result=",
        "F0000012 " + Code(u'漢') + " 0 comp=漢 result=",
        "F0000019 1 0 comp=漢 result=",
        "F0000012 1 0 comp=漢 result=",
    };
    EXPECT_EQ(Private(), expected);
    // With a clause table the end rule has nothing to add.
    ImeJournal().clear();
    // A clause table lists where each clause starts and ends with the text's length, so one clause
    // over one character is 0, 1.
    c.Clauses.AddItem(0);
    c.Clauses.AddItem(1);
    ASSERT_TRUE(ime.Compose(c));
    // Of the four messages above, the start is not repeated while the composition is open, and the
    // closing one is no longer due. That leaves two.
    EXPECT_EQ(Private().size(), 2u);
}

TEST_F(ImeCompositionTest, LongCompositionIsCutToTheBuffer) {
    FImeDriver ime;
    KtRecordingEditBox* box = MakeRecordingBox();
    box->SetFocus();
    std::u16string longText(3000, u'가');
    ASSERT_TRUE(ime.Compose(longText.c_str()));
    KtIME* korean = box->GetIMEManager()->GetIME();
    // One place of the buffer is kept for the terminating zero. The stored length and the length
    // counted up to that zero must agree, or readers of the string would run past the cut.
    EXPECT_EQ(korean->GetCompLen(), KtIME::StrSize - 1);
    EXPECT_EQ(appStrlen(korean->GetCompStr()), KtIME::StrSize - 1);
}
