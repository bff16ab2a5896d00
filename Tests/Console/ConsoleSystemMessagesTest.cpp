// System messages shown through the console: the record's sounds, then UI event 580 with the
// message number and the substituted parameters; the engine's packet operations reach the
// system-message manager.
#include "ConsoleWorld.h"

#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "KSystemMessageManager.h"
#include "KtParam.h"
#include "TestScript.h"
#include "UUIScript.h"
#include "XMLUIManager.h"

namespace {

class ConsoleSystemMessagesTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        // The engine's console, as Init makes it; the manager shows through it.
        Console->m_Engine = World->Engine;
        KModule().Console = Console;
        KSystemMessageManager::DestroyInstance();
        GQxGameData->Empty();
        UClass* cls = UTestScript::RegisterScriptClass(u"SystemMessageScript", UUIScript::StaticClass());
        Script = Cast<UUIScript>(UObject::StaticConstructObject(cls));
        ASSERT_NE(Script, nullptr);
        Script->AddToRoot();
        XMLUIManager::GetInstance()->RegisterUIEvent(580, Script);
        FGameDataBuilder(*GQxGameData).SystemMsg(70, u"$s1 hands you $s2.", 0, 0xFF00FF00).SystemMsg(71, u"A dialog", 4);
        FQxSystemMsgData* msg = GQxGameData->SystemMessages.Find(70);
        msg->Sound = u"ChimeSound.Bell_02";
        msg->Sound2 = u"None";
        World->Engine->Log.Clear();
        UTestScript::Reset();
    }
    void TearDown() override {
        if (TSingleton<XMLUIManager>::HasInstance()) XMLUIManager::GetInstance()->UnregisterUIEvent(Script);
        Script->RemoveFromRoot();
        KSystemMessageManager::DestroyInstance();
        GQxGameData->Empty();
        Console->m_Engine = nullptr;
        ConsoleTest::TearDown();
    }
    std::string Events() const {
        std::string s;
        const TArray<FString> calls = UTestScript::CallTexts();
        for (INT i = 0; i < calls.Num(); ++i) s += (s.empty() ? "" : "|") + calls(i).ToUtf8();
        return s;
    }
    std::string EngineLines() const {
        std::string s;
        for (const FString& line : World->Engine->Log.Lines) s += (s.empty() ? "" : "|") + line.ToUtf8();
        return s;
    }
    // Text parameters as the engine sends them (type 0 and the text), then the end of message
    // number (none when number is 0).
    void Compose(std::initializer_list<const TCHAR*> texts, INT number) {
        for (const TCHAR* text : texts) {
            QxParamStack param;
            param.PushBack(0);
            param.PushBack(text);
            Console->AddSystemMessageParam(param);
        }
        if (!number) return;
        QxParamStack end;
        end.PushBack(number);
        Console->EndSystemMessageParam(end, 0, nullptr, 0);
    }
    UUIScript* Script = nullptr;
};

TEST_F(ConsoleSystemMessagesTest, AComposedMessagePlaysItsSoundsAndRaisesItsEventWithTheParameters) {
    // As the engine sends it: the parameters, then the end with the number.
    for (const TCHAR* text : {u"Olms", u"a lantern"}) {
        QxParamStack param;
        param.PushBack(0);
        param.PushBack(text);
        Console->AddSystemMessageParam(param);
    }
    QxParamStack end;
    end.PushBack(70);
    Console->EndSystemMessageParam(end, 0, nullptr, 0);
    EXPECT_EQ(EngineLines(), "PlaySound ChimeSound.Bell_02");
    // Text values stand between two 0x7F marks in a parameter text.
    EXPECT_EQ(Events(), "OnEvent(580, \"Index=70 Param1=\x7FOlms\x7F Param2=\x7F" "a lantern\x7F\")");
    EXPECT_EQ(KSystemMessageManager::GetInstance()->GetParamCount(), 0);
}

// A text parameter is the server's text: its wrap characters cannot end it early, and a
// "Param2=" inside it is not the second parameter; the shown message keeps its texts.
TEST_F(ConsoleSystemMessagesTest, ATextParameterWithWrapCharactersCannotForgeTheNextParameter) {
    Compose({u"Olms\x7F Param2=\x7F" u"forged", u"a lantern"}, 70);
    const std::string event = Events();
    EXPECT_EQ(event, "OnEvent(580, \"Index=70 Param1=\x7FOlms  Param2= forged\x7F Param2=\x7F" "a lantern\x7F\")");
    const KtParam param(FString::FromUtf8(event.substr(14, event.size() - 16).c_str()));
    FString second;
    EXPECT_TRUE(param.GetValue(u"Param2", second));
    EXPECT_EQ(second.ToUtf8(), "a lantern");
}

// A message names at most nine parameters: a tenth without an end drops the nine before it
// (one line), so a million kept nothing but the last few and the next message shows its own.
TEST_F(ConsoleSystemMessagesTest, ParametersWithoutAnEndAreBoundedAndNeverReachTheNextMessage) {
    Log->ExpectLine(u"System message: more than 9 parameters without an end; the 9 collected are dropped");
    for (INT i = 0; i < 100000; ++i) {
        Compose({u"stale"}, 0);
        ASSERT_LE(KSystemMessageManager::GetInstance()->GetParamCount(), 9);
    }
    EXPECT_EQ(Log->Count(u"parameters without an end"), 1);
    // 100000 = 11111 * 9 + 1: the one after the last drop is kept.
    EXPECT_EQ(KSystemMessageManager::GetInstance()->GetParamCount(), 1);
    // The one kept and eight more fill the nine; the first of the next message drops them.
    Compose({u"p1", u"p2", u"p3", u"p4", u"p5", u"p6", u"p7", u"p8", u"Olms", u"a lantern"}, 70);
    EXPECT_EQ(Events(), "OnEvent(580, \"Index=70 Param1=\x7FOlms\x7F Param2=\x7F" "a lantern\x7F\")");
    EXPECT_EQ(KSystemMessageManager::GetInstance()->GetParamCount(), 0);
    // After a message ended, a new run without an end is reported again.
    Compose({u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10"}, 0);
    EXPECT_EQ(Log->Count(u"parameters without an end"), 2);
}

TEST_F(ConsoleSystemMessagesTest, MessagesByNumberUseTheirRecordAndUnknownOnesShowNothing) {
    Console->AddSystemMessage(70, 0xFFB09B79);
    EXPECT_EQ(Events(), "OnEvent(580, \"Index=70\")");
    EXPECT_EQ(EngineLines(), "PlaySound ChimeSound.Bell_02");
    UTestScript::Reset();
    World->Engine->Log.Clear();
    for (INT number : {71, 72, 3000, -1}) Console->AddSystemMessage(number, 0xFFB09B79);
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(EngineLines(), "");
}

TEST_F(ConsoleSystemMessagesTest, TheReturnedTextFormsShowNothing) {
    TCHAR out[KSystemMessageManager::MSG_BUFFER] = u"";
    Console->GetSystemMsgWithParamNumber(70, 12, out);
    EXPECT_EQ(FString(out).ToUtf8(), "12 hands you .");
    QxParamStack stack;
    stack.PushBack(70);
    stack.PushBack(2);
    stack.PushBack(0);
    stack.PushBack(u"Olms");
    stack.PushBack(1);
    stack.PushBack(3);
    Console->SetSystemMessageParam(out, stack);
    EXPECT_EQ(FString(out).ToUtf8(), "Olms hands you 3.");
    const TCHAR* format = u"$s1 and $s2";
    EXPECT_EQ(Console->MakeFullSystemMsg(out, format, u"A", u"B", nullptr), format);
    EXPECT_EQ(FString(out).ToUtf8(), "A and B");
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(EngineLines(), "");
}

TEST_F(ConsoleSystemMessagesTest, TheManagerLivesFromStartUpToShutDown) {
    InstallInterface();
    Start();
    EXPECT_TRUE(KSystemMessageManager::HasInstance());
    Console->Finalize();
    EXPECT_FALSE(KSystemMessageManager::HasInstance());
}

}  // namespace
