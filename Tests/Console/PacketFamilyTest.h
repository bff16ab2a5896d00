// The tables of the packet families: a started console (ConsoleScriptedTest) whose test script
// hears every event id a family raises, and a case type that names the operation, calls it as the
// engine does (through the console interface) and lists the exact events it must raise.
#pragma once

#include "ConsoleScriptedTest.h"

#include "GameDataBuilder.h"
#include "ItemPacketData.h"
#include "ItemRecordMaker.h"
#include "KWndUtil.h"
#include "KtParam.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Calls the packet operation of that name as the engine does, through the console interface.
#define PACKET(Name, ...) #Name, [=](UQxConsoleWnd* c) { c->Name(__VA_ARGS__); }
// The same with a parameter stack of the values (texts and INT values, in push order).
#define PACKET_STACK(Name, ...) #Name, [=](UQxConsoleWnd* c) { QxParamStack s = Stack({__VA_ARGS__}); c->Name(s); }

struct FStackValue {
    FStackValue(INT v) : IsText(false), Int(v) {}
    FStackValue(const TCHAR* t) : IsText(true), Text(t) {}
    bool IsText;
    INT Int = 0;
    FString Text;
};

class PacketFamilyTest : public ConsoleScriptedTest {
protected:
    struct Case {
        const char* Name;
        std::function<void(UQxConsoleWnd*)> Call;
        std::vector<std::string> Events;
    };
    // Runs each case on its own and compares the events in order.
    void RunCases(const std::vector<Case>& cases, const std::function<void()>& before = {}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Name);
            if (before) before();
            UTestScript::Reset();
            c.Call(Console);
            EXPECT_EQ(TakeEvents(), c.Events);
        }
    }
    // The stack of the values; texts stay alive in the fixture until the test ends.
    static QxParamStack Stack(std::initializer_list<FStackValue> values) {
        QxParamStack stack;
        for (const FStackValue& v : values) {
            if (v.IsText) {
                Texts().push_back(v.Text);
                stack.PushBack(*Texts().back());
            } else {
                stack.PushBack(v.Int);
            }
        }
        return stack;
    }
    static std::deque<FString>& Texts() {
        static std::deque<FString> texts;
        return texts;
    }
    // "OnEvent(id, "text")".
    static std::string Ev(INT id, const FString& text = FString()) {
        return "OnEvent(" + std::to_string(id) + ", \"" + text.ToUtf8() + "\")";
    }
    // A text value as the parameter text writes it.
    static FString Wrap(const FString& text) { return FString(u"\x7F") + text + FString(u"\x7F"); }
    // The item keys of a record.
    static FString Keys(const ItemPacketData& item) {
        KtParam param;
        KWndUtil::ItemInfoToKtParam(item, param);
        return param.GetString();
    }
};
