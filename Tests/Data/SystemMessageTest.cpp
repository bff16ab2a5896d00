// System message composition: the three substitution forms, the particle choice, the parameter
// types and the bounds of a composed text.
#include "DataWorld.h"

#include "KtParam.h"
#include "QxParamStack.h"

#include <vector>

namespace {

class SystemMessageTest : public DataTest {
protected:
    KSystemMessageManager* Manager() { return KSystemMessageManager::GetInstance(); }
    // Composes message number with type-0 text parameters through the stack forms, answering the
    // returned text.
    std::string Collected(INT number, std::vector<const TCHAR*> params) {
        for (const TCHAR* p : params) {
            QxParamStack param;
            param.PushBack(0);
            param.PushBack(p);
            Manager()->AddSystemMessageParam(param);
        }
        QxParamStack end;
        end.PushBack(number);
        TCHAR out[KSystemMessageManager::MSG_BUFFER] = u"untouched";
        Manager()->EndSystemMessageParam(end, 1, out, 0);
        EXPECT_EQ(Manager()->GetParamCount(), 0);
        return FString(out).ToUtf8();
    }
    static std::string Ordered(const TCHAR* format, const TCHAR* p1, const TCHAR* p2 = nullptr, const TCHAR* p3 = nullptr) {
        TCHAR out[KSystemMessageManager::MSG_BUFFER];
        KSystemMessageManager::MakeFullSystemMsg(out, format, p1, p2, p3);
        return FString(out).ToUtf8();
    }
    static std::string Numbered(const TCHAR* format, const TCHAR* p1, const TCHAR* p2 = u"", const TCHAR* p3 = u"") {
        FString out;
        KSystemMessageManager::MakeFullSystemMsg(out, FString(format), FString(p1), FString(p2), FString(p3));
        return out.ToUtf8();
    }
};

TEST_F(SystemMessageTest, TheParticleAfterAWordFollowsItsLastCharacter) {
    // 을 is the key of 을/를: it stays after a final consonant and becomes 를 after none, and
    // after a character that is no Hangul syllable.
    Data().SystemMsg(10, u"$s1%\uC744 \uC5BB\uC5C8\uB2E4")  // "$s1%을 얻었다"
        .SystemMsg(11, u"$s1%\uC774 $s1%\uC740 $s1%\uC640");     // 이/가, 은/는, 와/과
    struct Case {
        const TCHAR* Word;
        const char* Message10;
        const char* Message11;
    } cases[] = {
        {u"\uAC80", "\uAC80\uC744 \uC5BB\uC5C8\uB2E4", "\uAC80\uC774 \uAC80\uC740 \uAC80\uACFC"},       // 검: final consonant
        {u"\uB098\uBB34", "\uB098\uBB34\uB97C \uC5BB\uC5C8\uB2E4", "\uB098\uBB34\uAC00 \uB098\uBB34\uB294 \uB098\uBB34\uC640"},  // 나무
        {u"Sword", "Sword\uB97C \uC5BB\uC5C8\uB2E4", "Sword\uAC00 Sword\uB294 Sword\uC640"},
        {u"x7", "x7\uB97C \uC5BB\uC5C8\uB2E4", "x7\uAC00 x7\uB294 x7\uC640"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Word).ToUtf8());
        EXPECT_EQ(Collected(10, {c.Word}), c.Message10);
        EXPECT_EQ(Collected(11, {c.Word}), c.Message11);
        // The two buffer forms test the character written last.
        EXPECT_EQ(Ordered(u"$s1%\uC744", c.Word), std::string(c.Message10).substr(0, std::string(c.Message10).find(' ')));
        EXPECT_EQ(Numbered(u"$s1%\uC744", c.Word), std::string(c.Message10).substr(0, std::string(c.Message10).find(' ')));
    }
}

TEST_F(SystemMessageTest, ParticlesBeforeAnyWordAndPercentSignsThatAreNoParticle) {
    Data().SystemMsg(12, u"%\uC774%\uC744%\uC740%\uC640 $s1").SystemMsg(13, u"100% sure, 5%% $s1");
    EXPECT_EQ(Collected(12, {u"A"}), "\uC774\uB97C\uB294\uC640 A");
    // The collected form writes a "%" that is no particle key; both buffer forms drop it with
    // the character after it.
    EXPECT_EQ(Collected(13, {u"A"}), "100% sure, 5%% A");
    EXPECT_EQ(Ordered(u"100% sure $s1", u"A"), "100sure A");
    EXPECT_EQ(Numbered(u"100% sure $s1", u"A"), "100sure A");
    // At the very start the buffer forms have no word before the particle: the fixed form.
    EXPECT_EQ(Ordered(u"%\uC744", u"A"), "\uB97C");
    EXPECT_EQ(Numbered(u"%\uC744", u"A"), "\uB97C");
}

TEST_F(SystemMessageTest, PlaceholdersInTheirOrderOfEachForm) {
    Data().SystemMsg(20, u"$s2 before $s1");
    EXPECT_EQ(Collected(20, {u"A", u"B"}), "B before A");
    EXPECT_EQ(Numbered(u"$s2 before $s1", u"A", u"B"), "B before A");
    EXPECT_EQ(Ordered(u"$s2 before $s1", u"A", u"B"), "A before B");
    // The ordered form skips null texts; with none left only the "$" goes.
    EXPECT_EQ(Ordered(u"[$s1] [$s2]", nullptr, u"B"), "[B] [s2]");
    // The numbered form: an empty text or another letter than "s" drops only the "$".
    EXPECT_EQ(Numbered(u"[$s1] [$s2] [$x1] [$s4]", u"A"), "[A] [s2] [x1] [s4]");
    // A "$" or "%" at the very end is written as it is.
    EXPECT_EQ(Numbered(u"cost $", u"A"), "cost $");
    EXPECT_EQ(Numbered(u"up 5%", u"A"), "up 5%");
}

TEST_F(SystemMessageTest, AParticleAfterAPlaceholderWithoutTextAndPlaceholdersThatNameNoParameter) {
    Data().SystemMsg(21, u"[$s3%\uC744] [$s1%\uC774]").SystemMsg(22, u"ends $s");
    // $s3 names no collected parameter: it writes nothing, and the particle after it stays as
    // written without its "%".
    EXPECT_EQ(Collected(21, {u"\uAC80"}), "[\uC744] [\uAC80\uC774]");
    // A "$" with fewer than two characters after it ends the message.
    EXPECT_EQ(Collected(22, {u"A"}), "ends ");
}

TEST_F(SystemMessageTest, AServerTextIsSubstitutedAsItIsNeverReadAsAFormat) {
    Data().SystemMsg(23, u"<$s1> <$s2>");
    EXPECT_EQ(Collected(23, {u"$s2%d%s", u"B"}), "<$s2%d%s> <B>");
    EXPECT_EQ(Ordered(u"<$s1>", u"$s1%s"), "<$s1%s>");
    EXPECT_EQ(Numbered(u"<$s1>", u"$s1%s"), "<$s1%s>");
}

TEST_F(SystemMessageTest, ParameterTypesFromAStack) {
    Data().Npc(31, u"Warden Olms").Item(57, u"Glimmerbit").Item(80, u"Ashen Blade").Skill(1001, 2, u"Ember Lance")
        .Castle(3, u"Thornhold").Variation(11, 301).Variation(12, 302).VariationEffect(301, 302, u"Hollow")
        .SystemMsg(KItemDataManager::REFINED_ITEM_NAME_MSG, u"$s2 $s1").SystemMsg(30, u"$s1|$s2|$s3|$s4|$s5|$s6|$s7|$s8|$s9");
    QxParamStack stack;
    const TCHAR* text = u"plain";
    stack.PushBack(30);
    stack.PushBack(9);
    stack.PushBack(0); stack.PushBack(text);                         // 1: a text
    stack.PushBack(1); stack.PushBack(-42);                          // 2: a number
    stack.PushBack(2); stack.PushBack(1000031);                      // 3: an NPC
    stack.PushBack(3); stack.PushBack(57);                           // 4: an item
    stack.PushBack(4); stack.PushBack(1001); stack.PushBack(2);      // 5: skill id, then level
    stack.PushBack(5); stack.PushBack(3);                            // 6: a castle
    stack.PushBack(6); stack.PushBack(-1);                           // 7: a 64-bit number, sign-extended
    stack.PushBack(8); stack.PushBack(80); stack.PushBack(11); stack.PushBack(12);  // 8: a refined item
    stack.PushBack(9);                                               // 9: an unknown type reads nothing more
    TCHAR out[KSystemMessageManager::MSG_BUFFER] = u"";
    Manager()->SetSystemMessageParam(stack, out);
    EXPECT_EQ(FString(out).ToUtf8(), "plain|-42|Warden Olms|Glimmerbit|Ember Lance|Thornhold|-1|Hollow Ashen Blade|");
    EXPECT_EQ(stack.GetReadPos(), stack.Num());
    EXPECT_EQ(Manager()->GetParamCount(), 0);
}

TEST_F(SystemMessageTest, LookUpsThatFailLeaveTheirParameterEmpty) {
    Data().SystemMsg(32, u"[$s1][$s2][$s3][$s4]");
    QxParamStack stack;
    for (INT v : {32, 4, 2, 5, 3, 57, 4, 1001, 9, 5, 77}) stack.PushBack(v);
    TCHAR out[KSystemMessageManager::MSG_BUFFER] = u"";
    Manager()->SetSystemMessageParam(stack, out);
    EXPECT_EQ(FString(out).ToUtf8(), "[][][][]");
}

TEST_F(SystemMessageTest, ParameterTypesFromAParameterText) {
    Data().Npc(31, u"Warden Olms").Skill(1001, 2, u"Ember Lance").SystemMsg(33, u"$s1|$s2|$s3|$s4|$s5|$s6");
    auto add = [&](INT type, auto value1, INT level = -1) {
        KtParam p;
        p.AddParam(u"Type", type);
        p.AddParam(u"param1", value1);
        if (level >= 0) p.AddParam(u"param2", level);
        Manager()->AddSystemMessageParam(p.GetString());
    };
    add(0, FString(u"plain"));
    add(1, 17);
    add(2, 1000031);
    add(4, 1001, 2);
    FINT64 wide;
    wide.high = 2;
    wide.low = 5;
    add(6, wide);
    add(8, 80);  // read from a stack only: an empty parameter
    EXPECT_EQ(Manager()->GetParamCount(), 6);
    TCHAR out[KSystemMessageManager::MSG_BUFFER] = u"";
    QxParamStack end;
    end.PushBack(33);
    Manager()->EndSystemMessageParam(end, 1, out, 0);
    EXPECT_EQ(FString(out).ToUtf8(), "plain|17|Warden Olms|Ember Lance|8589934597|");
}

TEST_F(SystemMessageTest, UnknownAndUndefinedNumbersComposeNothing) {
    Data().SystemMsg(40, u"known");
    GQxGameData->SystemMessages.Find(40)->Defined = 0;
    for (INT number : {40, 41, 3000, -1}) {
        SCOPED_TRACE(number);
        QxParamStack stack;
        stack.PushBack(number);
        stack.PushBack(1);
        stack.PushBack(0);
        stack.PushBack(u"A");
        TCHAR out[KSystemMessageManager::MSG_BUFFER] = u"untouched";
        Manager()->SetSystemMessageParam(stack, out);
        EXPECT_EQ(FString(out).ToUtf8(), "untouched");
        EXPECT_EQ(Manager()->GetParamCount(), 0);
        EXPECT_EQ(Collected(number, {u"A"}), "untouched");
    }
    EXPECT_EQ(FString::Printf(KSystemMessageManager::UnknownFormat(), 3000).ToUtf8(),
              "\uC54C \uC218 \uC5C6\uB294 System Message format : 3000");
}

TEST_F(SystemMessageTest, ACountBeyondTheStackReadsOnlyWhatItHolds) {
    Data().SystemMsg(42, u"[$s1][$s2]");
    QxParamStack stack;
    for (INT v : {42, 1000000, 1, 7}) stack.PushBack(v);
    TCHAR out[KSystemMessageManager::MSG_BUFFER] = u"";
    Manager()->SetSystemMessageParam(stack, out);
    EXPECT_EQ(FString(out).ToUtf8(), "[7][]");
    EXPECT_EQ(stack.GetReadPos(), stack.Num());
}

TEST_F(SystemMessageTest, AComposedTextIsCutAtTheBuffer) {
    FString longWord;
    for (INT i = 0; i < 700; ++i) longWord += u'w';
    Data().SystemMsg(50, u"$s1$s1$s1 and more");
    const std::string collected = Collected(50, {*longWord});
    EXPECT_EQ(collected, std::string(KSystemMessageManager::MSG_BUFFER - 1, 'w'));
    EXPECT_EQ(Ordered(u"$s1 $s2", *longWord, *longWord).size(), (size_t)KSystemMessageManager::MSG_BUFFER - 1);
    EXPECT_EQ(Numbered(u"$s1 $s2", *longWord, *longWord).size(), (size_t)KSystemMessageManager::MSG_BUFFER - 1);
}

TEST_F(SystemMessageTest, AMessageWithOneNumber) {
    Data().SystemMsg(60, u"You have $s1 tries left.");
    TCHAR out[KSystemMessageManager::MSG_BUFFER] = u"";
    Manager()->GetSystemMsgWithParamNumber(60, 3, out);
    EXPECT_EQ(FString(out).ToUtf8(), "You have 3 tries left.");
    EXPECT_EQ(Manager()->GetParamCount(), 0);
}

TEST_F(SystemMessageTest, ADialogEndWithNumberZeroLeavesNoParameterBehind) {
    Data().SystemMsg(0, u"zero");
    QxParamStack param;
    param.PushBack(1);
    param.PushBack(5);
    Manager()->AddSystemMessageParam(param);
    QxParamStack end;
    end.PushBack(0);
    TCHAR out[KSystemMessageManager::MSG_BUFFER] = u"untouched";
    Manager()->EndSystemMessageParam(end, 1, out, 1);
    EXPECT_EQ(FString(out).ToUtf8(), "untouched");
    EXPECT_EQ(Manager()->GetParamCount(), 0);
    EXPECT_EQ(end.GetReadPos(), 1);
}

}  // namespace
