// The console of every test area: the module's console, which also notes the steps of its life
// that tests look at, notes the hot-key commands that its key bindings reach (accepting only
// those the test names, unless the test lets the console's own commands run), and keeps the
// windows it was told were destroyed. The class is "KWindowTests.TestConsole".
//
// Header only, like KtProbeWnd.h.
#pragma once

#include "KConsoleWnd.h"
#include "KtShortcutManager.h"
#include "XMLUIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class KTestConsole : public KConsoleWnd {
    DECLARE_CLASS(KTestConsole, KConsoleWnd, 0, KWindowTests)
public:
    void SetUIState(const FString& StateName) override {
        Note("SetUIState " + StateName.ToUtf8());
        KConsoleWnd::SetUIState(StateName);
    }
    void UpdateJoypadStatus() override {
        Note("UpdateJoypadStatus");
        KConsoleWnd::UpdateJoypadStatus();
    }
    void DefaultPosition() override {
        Note("DefaultPosition");
        KConsoleWnd::DefaultPosition();
    }
    void OnDestroyWnd(KtWnd* Window) override {
        Destroyed.AddItem(Window);
        KConsoleWnd::OnDestroyWnd(Window);
    }

    // The engine's music steps, noted by name.
    void PlayIntroMusic() override { Journal.push_back("PlayIntroMusic"); }
    void RestoreLobbyMusic() override { Journal.push_back("RestoreLobbyMusic"); }

    // The texts given to the message bar, noted as "ShowMessageWndText <text>".
    void ShowMessageWndText(const TCHAR* Text) override {
        Journal.push_back("ShowMessageWndText " + FString(Text ? Text : u"").ToUtf8());
        KConsoleWnd::ShowMessageWndText(Text);
    }

    // The PK state that the requests read, when a test fixes it (0 or 1); -1 leaves the answer to
    // the console itself.
    INT IsPKMode() override { return PKModeAnswer >= 0 ? PKModeAnswer : KConsoleWnd::IsPKMode(); }
    INT PKModeAnswer = -1;
    // What the young-user restriction query answers.
    INT YoungUsersAnswer = 0;
    INT IsLimitContentForYoungUsers() override { return YoungUsersAnswer; }

    // Binds command through the console's key-binding manager (made by the start-up or by
    // CreateManagers).
    void Bind(const char* state, INT key, INT subkey1, INT subkey2, const char* command) {
        ASSERT_NE(GetShortcutManager(), nullptr);
        GetShortcutManager()->SetCommand(FString::FromUtf8(state), key, subkey1, subkey2, FString::FromUtf8(command));
    }
    // Commands that the executor accepts; with RunCommands set, the console's own hot-key
    // commands run instead.
    std::vector<std::string> Accepted;
    INT RunCommands = 0;
    // "run <command>|<state>" and the noted steps, in order.
    std::vector<std::string> Journal;
    // The windows the console was told about by OnDestroyWnd, in order.
    TArray<KtWnd*> Destroyed;

    INT ExecuteShortcutCommand(const KtShortcutCommand& command) override {
        Journal.push_back("run " + command.Command.ToUtf8() + "|" + command.State.ToUtf8());
        if (RunCommands) return KConsoleWnd::ExecuteShortcutCommand(command);
        for (const std::string& a : Accepted)
            if (a == command.Command.ToUtf8()) return 1;
        return 0;
    }

private:
    // "<what> root=<0|1> xml=<0|1> init=<0|1>": what already stands when the step runs.
    void Note(const std::string& what) {
        Journal.push_back(what + " root=" + (GetConsoleWnd() ? "1" : "0") +
                          " xml=" + (TSingleton<XMLUIManager>::HasInstance() ? "1" : "0") +
                          " init=" + (IsInitialized() ? "1" : "0"));
    }
};

inline IMPLEMENT_CLASS(KTestConsole)
