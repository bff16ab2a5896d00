// The console of every test area: the module's console, which also notes the steps of its life
// that tests look at, answers key bindings from a table of the test (the module has no
// key-binding manager of its own yet; an empty table answers as the console does: no command),
// and keeps the windows it was told were destroyed. The class is "KWindowTests.TestConsole".
//
// Header only, like KtProbeWnd.h.
#pragma once

#include "KConsoleWnd.h"
#include "XMLUIManager.h"

#include <map>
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

    // "<key>+<subkey1>+<subkey2>|<state>" -> command.
    std::map<std::string, std::string> Bindings;
    // Commands that the executor accepts.
    std::vector<std::string> Accepted;
    // "find <binding>", "run <command>" and the noted steps, in order.
    std::vector<std::string> Journal;
    // The windows the console was told about by OnDestroyWnd, in order.
    TArray<KtWnd*> Destroyed;

protected:
    FString FindShortcutCommand(INT key, INT subkey1, INT subkey2, const FString& state) override {
        const std::string k = std::to_string(key) + "+" + std::to_string(subkey1) + "+" + std::to_string(subkey2) +
                              "|" + state.ToUtf8();
        Journal.push_back("find " + k);
        auto it = Bindings.find(k);
        return it == Bindings.end() ? FString() : FString::FromUtf8(it->second.c_str());
    }
    INT ExecuteShortcutCommand(const FString& state, const FString& command) override {
        Journal.push_back("run " + command.ToUtf8());
        for (const std::string& a : Accepted)
            if (a == command.ToUtf8()) return 1;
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
