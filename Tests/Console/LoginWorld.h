// The world of the login screen's tests: the console started without definitions, a recording
// network interface, and the game data texts that the pre-game windows show.
#pragma once

#include "ConsoleWorld.h"
#include "GameDataBuilder.h"
#include "KtConsole.h"
#include "KtMessageWnd.h"
#include "RecordingNetwork.h"

#include <memory>
#include <string>

class LoginTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        Network = std::make_unique<FRecordingNetwork>(World->Engine);
        FGameDataBuilder data(*GQxGameData);
        for (INT n : {86, 87, 88, 89, 90, 94, 127, 428, 437, 444, 448, 449, 450, 1186, 1187, 1236, 1243, 1808, 2126})
            data.SystemMsg(n, *FString::Printf(u"message %d", n));
        data.SystemMsg(1237, u"Card key $s1 please").SystemMsg(445, u"blocked: %s").SystemMsg(1912, u"one-time password");
        for (INT n : {140, 141, 149, 150, 151, 152, 153, 154, 155, 156, 416, 451, 452, 456, 457, 458, 460, 461, 462,
                      463, 464, 466, 539, 598, 599, 600, 601, 602, 603, 805, 1251, 1473})
            data.SystemString(n, *FString::Printf(u"string %d", n));
    }
    void TearDown() override {
        Network.reset();
        ConsoleTest::TearDown();
    }

    // Starts the console (its root window makes the pre-game windows) in the login state.
    void StartLogin() {
        StartWithoutInterface();
        Root = Console->GetConsoleWnd();
        ASSERT_NE(Root, nullptr);
        Network->Net.Recorder.ClearCalls();
    }

    // The requests that reached the network interface since the last call, "; "-separated
    // (the look-ups left out), then forgotten.
    std::string Sent() {
        std::string s;
        const TArray<FRecordedCall>& calls = Network->Net.Recorder.GetCalls();
        for (INT i = 0; i < calls.Num(); ++i)
            if (!calls(i).Name.StartsWith(u"Get")) s += (s.empty() ? "" : "; ") + calls(i).ToString().ToUtf8();
        Network->Net.Recorder.ClearCalls();
        return s;
    }
    // What the message bar shows.
    std::string Message() const {
        KtMessageWnd* bar = Root ? Root->GetMessageWnd() : nullptr;
        return bar ? bar->GetShownText().ToUtf8() : "<no bar>";
    }
    // The canvas operations of one paint pass, one described operation a line.
    std::string Drawn() {
        World->Canvas->ClearCalls();
        Console->ConsolePostRender(World->Canvas);
        std::string s;
        for (INT i = 0; i < World->Canvas->Calls.Num(); ++i) s += World->Canvas->Calls[i].Describe().ToUtf8() + "\n";
        return s;
    }
    std::string State() { return Console->GetUIState().ToUtf8(); }
    static INT Notify(KtWnd* window, INT id, INT event = 0) {
        return window->DispatchWndMsg(KWM_NOTIFY, (WPARAM)(UINT)id, (LPARAM)event);
    }

    std::unique_ptr<FRecordingNetwork> Network;
    KtConsole* Root = nullptr;
};
