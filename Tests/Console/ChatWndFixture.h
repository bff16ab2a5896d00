// The chat window tests' fixture: the started console of the scripted tests, its script
// registered for the chat's events, and a small game data (the notices and the command words).
#pragma once

#include "ConsoleScriptedTest.h"

#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "KtChatWnd.h"

#include <string>
#include <vector>

// Prepares a chat window with known game data, so that tests can type lines and compare the exact
// network calls and script events. SetUp registers the listened events, replaces the global game
// data and ends with Clear, which empties both records so that only a test's own actions show.
// Tests call Clear again between steps, and add events outside the list with Listen.
class ChatWndTest : public ConsoleScriptedTest {
protected:
    void SetUp() override {
        ConsoleScriptedTest::SetUp();
        Chat = Console->GetChatWnd();
        ASSERT_NE(Chat, nullptr);
        Listen({90, 540, 560, 580, 1630, 1921});
        // The game data is global, so entries from earlier use are removed before the builder adds
        // these.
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
        // Pairs of command word and number, the number as text; "invite" leads to command 16.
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
        // A test that stops halfway through a capture must not leave it on for the next.
        GQxTextCapture = 0;
        ConsoleScriptedTest::TearDown();
    }
    void Clear() {
        Network->Net.Recorder.ClearCalls();
        UTestScript::Reset();
    }

    KtChatWnd* Chat = nullptr;
};
