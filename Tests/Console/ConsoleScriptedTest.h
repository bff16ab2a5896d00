// A started console (without definitions) whose requests go to a recording network and whose
// UI events of the ids the test names reach a test script; helpers for what reached the network,
// the events heard, the player and a selected target, and the script's natives. The tests of the
// hot keys, the special modes, the relays, the chat window, the message output, the command
// natives, the system dialog box and the macros build on it.
#pragma once

#include "ConsoleWorld.h"

#include "FQxGameData.h"
#include "NativeCall.h"
#include "RecordingNetwork.h"
#include "ScriptCallBuilder.h"
#include "TestScript.h"
#include "UUIScript.h"
#include "User.h"
#include "XMLUIManager.h"

#include <initializer_list>
#include <string>
#include <vector>

class ConsoleScriptedTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        Network = new FRecordingNetwork(World->Engine);
        StartWithoutInterface();
        // Events no script listens to are logged and allowed.
        Log->ExpectLine(u"script not found ,event id");
        UClass* cls = UTestScript::RegisterScriptClass(u"ScriptedConsoleScript", UUIScript::StaticClass());
        Script = Cast<UUIScript>(UObject::StaticConstructObject(cls));
        Script->AddToRoot();
        UTestScript::Reset();
        World->Engine->Log.Clear();
    }
    void TearDown() override {
        if (TSingleton<XMLUIManager>::HasInstance()) XMLUIManager::GetInstance()->UnregisterUIEvent(Script);
        Script->RemoveFromRoot();
        if (GQxGameData) GQxGameData->Empty();
        Network->Net.ClearKnownObjects();
        delete Network;
        ConsoleTest::TearDown();
    }
    // The script hears these events from now on.
    void Listen(std::initializer_list<INT> ids) {
        for (INT id : ids) XMLUIManager::GetInstance()->RegisterUIEvent(id, Script);
    }
    // The events heard (other than the chat window's lines), "OnEvent(id, "text")" each, in
    // order; forgets them.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> out;
        for (const FScriptEventRecord& call : UTestScript::Calls()) {
            if (call.Event != FString(u"OnEvent") || call.Args.Num() < 2 || call.Args(0).IntValue == 540) continue;
            out.push_back(call.ToString().ToUtf8());
        }
        UTestScript::Reset();
        return out;
    }
    // The events of one id heard so far, "OnEvent(id, "text")" each, in order.
    std::vector<std::string> Events(INT id) const {
        std::vector<std::string> out;
        const std::string head = "OnEvent(" + std::to_string(id) + ",";
        for (const FString& call : UTestScript::CallTexts())
            if (call.ToUtf8().rfind(head, 0) == 0) out.push_back(call.ToUtf8());
        return out;
    }
    // The requests sent so far, "Name(values)" each, in order; the look-ups of known characters
    // ("GetUserInfo(...)") only when asked for.
    std::vector<std::string> Sent(bool withLookUps = false) const {
        std::vector<std::string> out;
        const TArray<FRecordedCall>& calls = Network->Net.Recorder.GetCalls();
        for (INT i = 0; i < calls.Num(); ++i)
            if (withLookUps || calls(i).ToString().InStr(u"GetUserInfo(") != 0) out.push_back(calls(i).ToString().ToUtf8());
        return out;
    }
    // Every request sent, look-ups too; forgets them.
    std::vector<std::string> TakeSent() {
        std::vector<std::string> out = Sent(true);
        Network->Net.Recorder.ClearCalls();
        return out;
    }
    // The engine's lines (sounds and the like), "|"-joined; forgets them.
    std::string TakeEngineLines() {
        std::string s;
        for (const FString& line : World->Engine->Log.Lines) s += (s.empty() ? "" : "|") + line.ToUtf8();
        World->Engine->Log.Clear();
        return s;
    }
    static std::string SoundLine(INT index) {
        return "PlaySound " + FString(KConsoleWnd::GetInterfaceSoundName(index)).ToUtf8();
    }
    // The player "Brannoc", known character 1 with a pawn at (10, 20, 30) under the viewport's
    // controller.
    User& MakePlayer(INT builderLevel = 0) {
        APawn* pawn = World->SpawnPlayerPawn(1);
        pawn->Location = FVector(10.f, 20.f, 30.f);
        Player.ObjectId = 1;
        Player.Pawn = pawn;
        Player.BuilderLevel = builderLevel;
        Network->Net.AddUser(1, u"Brannoc", &Player);
        Player.Name = u"Brannoc";
        return Player;
    }
    // A selected target, a known character (a player unless npc is set).
    void Select(INT id, const TCHAR* name, INT npc) {
        APawn* pawn = Cast<APawn>(World->Level->SpawnActor(APawn::StaticClass(), FVector(), FRotator()));
        pawn->ObjectId = id;
        Target.ObjectId = id;
        Target.IsNpc = npc;
        Target.Pawn = pawn;
        Network->Net.AddUser(id, name, &Target);
        Target.Name = name;
        World->Controller->Target = pawn;
    }
    // Calls the script's native with the values; the answer lands in result when one is given.
    void Run(const TCHAR* native, const std::vector<FScriptValue>& args, FScriptResult* result = nullptr) {
        CallNative(Script, native, args, result ? result->Address() : nullptr);
    }
    // The native's text answer, or "none" when it wrote none.
    std::string RunText(const TCHAR* native, const std::vector<FScriptValue>& args) {
        FScriptResult result(ST_String);
        Run(native, args, &result);
        return result.WroteResult() ? result.As<FString>().ToUtf8() : "none";
    }

    FRecordingNetwork* Network = nullptr;
    UUIScript* Script = nullptr;
    User Player;
    User Target;
};
