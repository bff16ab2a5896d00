// The chat window tests' fixture: a started console without definitions, a test script
// registered for the chat's events, a small game data (the notices and the command words), and
// helpers for the player, a selected target, what reached the network and the events raised.
#pragma once

#include "ConsoleWorld.h"

#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "KtChatWnd.h"
#include "RecordingNetwork.h"
#include "TestScript.h"
#include "UUIScript.h"
#include "User.h"
#include "XMLUIManager.h"

#include <string>
#include <vector>

class ChatWndTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        Network = new FRecordingNetwork(World->Engine);
        StartWithoutInterface();
        Log->ExpectLine(u"script not found ,event id");
        Chat = Console->GetChatWnd();
        ASSERT_NE(Chat, nullptr);
        UClass* cls = UTestScript::RegisterScriptClass(u"ChatScript", UUIScript::StaticClass());
        Script = Cast<UUIScript>(UObject::StaticConstructObject(cls));
        Script->AddToRoot();
        for (INT id : {90, 540, 560, 580, 1630, 1921}) XMLUIManager::GetInstance()->RegisterUIEvent(id, Script);
        GQxGameData->Empty();
        FGameDataBuilder(*GQxGameData)
            .SystemMsg(964, u"Slow down.")
            .SystemMsg(1078, u"Chat is blocked.")
            .SystemMsg(965, u"Chat is free again.")
            .SystemMsg(966, u"You cannot chat now.")
            .SystemMsg(185, u"Whom to invite?")
            .SystemMsg(187, u"Whom to leave?")
            .SystemMsg(1256, u"Say more.")
            .SystemMsg(204, u"Mind your words.")
            .SystemMsg(80, u"Too long.")
            .SystemMsg(512, u"Really unstick?");
        GQxGameData->BadWords.AddItem(u"grub");
        GQxGameData->BadWordMask = u"****";
        const TCHAR* words[][2] = {{u"petition", u"1"}, {u"unstick", u"31"}, {u"invite", u"16"}, {u"leave", u"18"},
                                   {u"target", u"12"}, {u"title", u"98"}, {u"duel", u"111"}, {u"slot", u"27"},
                                   {u"weird", u"200"}, {u"off", u"40"}, {u"party", u"20"}};
        for (const auto& w : words) {
            FQxCommandData command;
            command.Command = w[0];
            command.Number = appAtoi(w[1]);
            GQxGameData->Commands.AddItem(command);
        }
        GIsOldChat = 0;
        GIsOnlyQxConsole = 0;
        Clear();
    }
    void TearDown() override {
        XMLUIManager::GetInstance()->UnregisterUIEvent(Script);
        Script->RemoveFromRoot();
        GQxGameData->Empty();
        Network->Net.ClearKnownObjects();
        delete Network;
        GQxTextCapture = 0;
        ConsoleTest::TearDown();
    }
    void Clear() {
        Network->Net.Recorder.ClearCalls();
        UTestScript::Reset();
    }
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        const TArray<FRecordedCall>& calls = Network->Net.Recorder.GetCalls();
        // The look-ups of known characters are left out.
        for (INT i = 0; i < calls.Num(); ++i)
            if (calls(i).ToString().InStr(u"GetUserInfo(") != 0) out.push_back(calls(i).ToString().ToUtf8());
        return out;
    }
    std::vector<std::string> Events(INT id) const {
        std::vector<std::string> out;
        const std::string head = "OnEvent(" + std::to_string(id) + ",";
        for (const FString& call : UTestScript::CallTexts())
            if (call.ToUtf8().rfind(head, 0) == 0) out.push_back(call.ToUtf8());
        return out;
    }
    // The player, a known character with a pawn under the viewport's controller.
    User& MakePlayer(INT builderLevel = 0) {
        APawn* pawn = Cast<APawn>(World->Level->SpawnActor(APawn::StaticClass(), FVector(), FRotator()));
        pawn->ObjectId = 1;
        pawn->Location = FVector(10.f, 20.f, 30.f);
        pawn->Controller = World->Controller;
        World->Controller->Pawn = pawn;
        Player.ObjectId = 1;
        Player.Pawn = pawn;
        Player.BuilderLevel = builderLevel;
        Network->Net.AddUser(1, u"Brannoc", &Player);
        Player.Name = u"Brannoc";
        return Player;
    }
    // A selected target (a player unless npc is set).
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

    FRecordingNetwork* Network = nullptr;
    KtChatWnd* Chat = nullptr;
    UUIScript* Script = nullptr;
    User Player;
    User Target;
};

