// A started console (without definitions) whose requests go to a recording network and whose
// UI events of the ids the test names reach a test script; the tests of the hot keys, the
// special modes and the relays use it.
#pragma once

#include "ConsoleWorld.h"

#include "RecordingNetwork.h"
#include "TestScript.h"
#include "UUIScript.h"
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
    // The requests sent, "Name(values)" each, in order; forgets them.
    std::vector<std::string> TakeSent() {
        std::vector<std::string> out;
        const TArray<FRecordedCall>& calls = Network->Net.Recorder.GetCalls();
        for (INT i = 0; i < calls.Num(); ++i) out.push_back(calls(i).ToString().ToUtf8());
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

    FRecordingNetwork* Network = nullptr;
    UUIScript* Script = nullptr;
};
