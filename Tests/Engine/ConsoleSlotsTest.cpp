// The engine console base class: every slot answers neutrally through the base, the recording
// console keeps every call, and the base's own operations record what the lobby and camera asked.
#include "CallWithDefaults.h"
#include "KWindowTestEnv.h"
#include "UClass.h"
#include "URecordingConsole.h"

// Drives two consoles through pointers to their common base class: a plain one that shows the
// neutral behaviour, and a recording one whose log is compared with the expected text. Both are
// built fresh for each test and deleted before the window environment is torn down. Two logs are
// in play and must not be confused: the recorder's log holds the slots that were called, while
// BaseCalls in the base class holds what its own operations wrote down. The comparisons rely on
// call order, so adding or moving a call in a test also shifts the indices checked after it.
class ConsoleSlotsTest : public KWindowTest {
protected:
    void SetUp() override {
        KWindowTest::SetUp();
        Recorder = ConstructObject<URecordingConsole>();
        Plain = ConstructObject<UQxConsoleWnd>();
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, where
        // deleting a null pointer does nothing.
        ASSERT_NE(Recorder, nullptr);
        ASSERT_NE(Plain, nullptr);
    }
    void TearDown() override {
        delete Recorder;
        delete Plain;
        KWindowTest::TearDown();
    }
    URecordingConsole* Recorder = nullptr;
    UQxConsoleWnd* Plain = nullptr;
};

TEST_F(ConsoleSlotsTest, EverySlotRunsThroughTheBasePointerAndIsRecordedInSlotOrder) {
    UQxConsoleWnd* console = Recorder;
    TArray<FString> names;
// Expands once for each entry of ConsoleSlots.def, so the order of that list is both the call
// order and the order of names. The cast picks one overload by its parameter list, and calling
// through the member pointer still dispatches virtually. The call on Plain runs the base body; the
// one on console should leave a record.
#define CONSOLE_SLOT(Ret, Name, Params, Args)                                               \
    CallWithDefaults(Plain, static_cast<Ret (UQxConsoleWnd::*) Params>(&UQxConsoleWnd::Name));   \
    CallWithDefaults(console, static_cast<Ret (UQxConsoleWnd::*) Params>(&UQxConsoleWnd::Name)); \
    names.AddItem(TEXT(#Name));
// Entries listed under either macro get the same treatment, so both kinds count as slots.
#define CONSOLE_BASE CONSOLE_SLOT
#include "ConsoleSlots.def"
#undef CONSOLE_SLOT
#undef CONSOLE_BASE
    const TArray<FRecordedCall>& calls = Recorder->Recorder.GetCalls();
    // Fatal because the loop below indexes names with positions taken from calls.
    ASSERT_EQ(calls.Num(), names.Num());
    for (INT i = 0; i < calls.Num(); ++i) EXPECT_TRUE(calls(i).Name.Equals(names(i))) << i;
    // A slot dropped from the list is neither called nor named, so the loop above would still
    // pass. The fixed count and the two end names catch that.
    EXPECT_EQ(names.Num(), 491);
    EXPECT_TRUE(names(0).Equals(TEXT("Tick")));
    EXPECT_TRUE(names.Last().Equals(TEXT("IncreaseGMChangeServerState")));
}

TEST_F(ConsoleSlotsTest, BaseSlotsAnswerTheNeutralValue) {
    UQxConsoleWnd* console = Plain;
    EXPECT_EQ(console->Init(nullptr), 0);
    EXPECT_EQ(console->IsFinalRelease(), 0);
    EXPECT_EQ(console->DispatchWndMsg(0x100, 65, 0), 0);
    EXPECT_EQ(console->FindXMLControl(TEXT("ChatWnd")), nullptr);
    EXPECT_TRUE(console->GetUIState().IsEmpty());
    EXPECT_EQ(console->ConsolePostRender(nullptr), 0);
}

TEST_F(ConsoleSlotsTest, PacketArgumentsAreDecodedAtTheMomentOfTheCall) {
    UQxConsoleWnd* console = Recorder;
    ItemPacketData item;
    item.ServerId = 9;
    item.ClassId = 1463;
    item.Count = 20;
    console->UpdateInventoryItem(2, item);
    QxParamStack stack;
    FString name = TEXT("Rival");
    stack.PushBack(*name);
    stack.PushBack(1);
    console->ReceiveDuelAskStart(stack);
    // The stack was filled from this string. The record must still say "Rival" afterwards, so its
    // text has to be made during the call.
    name = TEXT("gone");
    console->ShowZoneTitle(TEXT("Town"), nullptr, nullptr);
    TCHAR out[3] = {'x', 'x', 'x'};  // an output buffer, not yet terminated
    QxParamStack message;
    message.PushBack(80);
    console->EndSystemMessageParam(message, 1, out, 0);
    const TArray<FRecordedCall>& calls = Recorder->Recorder.GetCalls();
    ASSERT_EQ(calls.Num(), 4);
    // The writable buffer is shown as ptr and not as text: it holds three characters without a
    // terminator, and reading it as a string would run past its end.
    EXPECT_TRUE(calls(3).ToString().Equals(TEXT("EndSystemMessageParam((80), 1, ptr, 0)")));
    EXPECT_TRUE(calls(0).ToString().Equals(TEXT("UpdateInventoryItem(2, Item{serverID=9 classID=1463 count=20})")));
    EXPECT_TRUE(calls(1).ToString().Equals(TEXT("ReceiveDuelAskStart((\"Rival\", 1))")));
    EXPECT_TRUE(calls(2).ToString().Equals(TEXT("ShowZoneTitle(\"Town\", null, null)")));
}

TEST_F(ConsoleSlotsTest, IntegerSlotsAnswerWhatTheTestSet) {
    UQxConsoleWnd* console = Recorder;
    // Answers are looked up by slot name. A slot that was given none, such as IsPartyMember below,
    // keeps answering 0.
    Recorder->Recorder.SetAnswer(TEXT("IsPKMode"), 1);
    Recorder->Recorder.SetAnswer(TEXT("DispatchWndMsg"), 1);
    EXPECT_EQ(console->IsPKMode(), 1);
    EXPECT_EQ(console->DispatchWndMsg(0x201, 0, 0), 1);
    EXPECT_EQ(console->IsPartyMember(5), 0);
}

TEST_F(ConsoleSlotsTest, EngineBaseOperationsRecordTheLobbyCameraAndState) {
    UQxConsoleWnd* console = Recorder;
    User character;
    character.ObjectId = 77;
    character.Name = TEXT("Anna");
    console->MoveCameraByState(0, 2);
    console->SetState(2);
    console->InsertSelectCharacterInfo(1, character);
    console->SelectedCharacterNum(-1);
    console->StopIntroMusic();
    console->Tick(0.25f);
    console->Tick(0.5f);
    EXPECT_EQ(console->GetState(), 2);
    EXPECT_EQ(console->TickCount, 2);
    EXPECT_FLOAT_EQ(console->LastDeltaTime, 0.5f);
    // Ticks leave no entry in this log; they only show in TickCount and LastDeltaTime. That is why
    // seven calls give five expected lines.
    const TArray<FRecordedCall>& base = console->BaseCalls.GetCalls();
    const TCHAR* expected[] = {
        TEXT("MoveCameraByState(0, 2)"),
        TEXT("SetState(2)"),
        TEXT("InsertSelectCharacterInfo(1, User{id=77 name=\"Anna\"})"),
        TEXT("SelectedCharacterNum(-1)"),
        TEXT("StopIntroMusic()"),
    };
    ASSERT_EQ(base.Num(), (INT)ARRAY_COUNT(expected));
    for (INT i = 0; i < base.Num(); ++i) EXPECT_TRUE(base(i).ToString().Equals(expected[i])) << base(i).ToString().ToUtf8();
    // The recording console saw the base operations and the ticks too, but not SetState, which
    // is no slot.
    EXPECT_EQ(Recorder->Recorder.GetCalls().Num(), 6);
    // Six is the four base operations that are slots plus the two ticks.
    EXPECT_TRUE(Recorder->Recorder.LastCall().ToString().Equals(TEXT("Tick(0.500000)")));
}

TEST_F(ConsoleSlotsTest, ConsoleBaseClassIsRegisteredWithoutItsFirstLetter) {
    EXPECT_EQ(UObject::StaticLoadClass(UQxConsoleWnd::StaticClass(), nullptr, TEXT("Engine.QxConsoleWnd")),
              UQxConsoleWnd::StaticClass());
    EXPECT_TRUE(Recorder->IsA(UQxConsoleWnd::StaticClass()));
}
