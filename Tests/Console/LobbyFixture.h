// The lobby and creation screens of a started console: the native root window's lobby and
// creation screen, characters of our own, the texts they show, and short forms of what the
// canvas, the engine console base and the network were asked.
#pragma once

#include "ConsoleScriptedTest.h"

#include "GameDataBuilder.h"
#include "KtGDevice.h"
#include "KtLobbyWnd.h"
#include "KtPawnCreateWnd.h"
#include "KtPawnSelectWnd.h"
#include "KtVirtualWndMain.h"

#include <string>
#include <vector>

class LobbyTest : public ConsoleScriptedTest {
protected:
    void SetUp() override {
        ConsoleScriptedTest::SetUp();
        Lobby = Console->GetLobbyWnd();
        Create = Console->GetPawnCreateWnd();
        ASSERT_NE(Lobby, nullptr);
        ASSERT_NE(Create, nullptr);
        FGameDataBuilder(*GQxGameData)
            .SystemMsg(77, u"No room for another character.")
            .SystemMsg(78, u"Delete $s1?")
            .SystemMsg(80, u"Bad name length.")
            .SystemMsg(81, u"Choose a race.")
            .SystemMsg(82, u"Choose a class.")
            .SystemMsg(83, u"Choose a sex.")
            .SystemMsg(91, u"Choose a hair style.")
            .SystemMsg(128, u"Refused.")
            .SystemMsg(204, u"That name cannot be used.")
            .SystemMsg(205, u"That name cannot be shown.")
            .SystemMsg(306, u"Deleted.")
            .SystemMsg(1555, u"Restore the character?")
            .SystemMsg(2109, u"$s1 needs a new name.")
            .SystemMsg(2110, u"Try another name.")
            .SystemString(1108, u"Deletion")
            .SystemString(1109, u"d")
            .SystemString(1110, u"h")
            .SystemString(1111, u"m");
        Console->BaseCalls.ClearCalls();
        Console->Journal.clear();
    }

    // A character of the server's list, with a pawn class that spawns.
    static User Character(const TCHAR* name, INT level = 10) {
        User c;
        c.Name = name;
        c.Level = level;
        c.PawnClassName = u"Engine.Pawn";
        return c;
    }
    // The server's list: ReceiveCharacterInfo then one AddCharacterInfo per character.
    void ReceiveList(const std::vector<User>& characters, INT flag = 1) {
        Console->ReceiveCharacterInfo(flag);
        for (const User& c : characters) Console->AddCharacterInfo(c);
    }
    // The calls of the engine console base, "Name(args)" each; forgets them.
    std::vector<std::string> TakeBaseCalls() {
        std::vector<std::string> out;
        const TArray<FRecordedCall>& calls = Console->BaseCalls.GetCalls();
        for (INT i = 0; i < calls.Num(); ++i) out.push_back(calls(i).ToString().ToUtf8());
        Console->BaseCalls.ClearCalls();
        return out;
    }
    // The base calls of one operation.
    std::vector<std::string> BaseCallsOf(const char* name) const {
        std::vector<std::string> out;
        const TArray<FRecordedCall> calls = Console->BaseCalls.CallsOf(FString::FromUtf8(name));
        for (INT i = 0; i < calls.Num(); ++i) out.push_back(calls(i).ToString().ToUtf8());
        return out;
    }
    // What the console's message bar was given, in order; forgets it.
    std::vector<std::string> TakeMessages() {
        std::vector<std::string> out;
        for (const std::string& line : Console->Journal)
            if (line.rfind("ShowMessageWndText ", 0) == 0) out.push_back(line.substr(19));
        Console->Journal.clear();
        return out;
    }
    // The canvas calls of one paint of the window, in a short form: "Text x,y FFRRGGBB text",
    // "Digit x,y text", "Tile x,y wxh", "3D (x,y,z) FFRRGGBB text", "Balloon ... text".
    std::vector<std::string> Paint(KtWnd* window) {
        KtGDevice* device = Console->GetWndMain()->GetGDevice();
        device->SetCanvas(World->Canvas);
        World->Canvas->ClearCalls();
        window->OnPaint(device);
        device->ReleaseCanvas();
        std::vector<std::string> out;
        char line[512];
        for (const FCanvasCall& call : World->Canvas->Calls) {
            switch (call.Op) {
            case CANVAS_Text:
                snprintf(line, sizeof line, "Text %d,%d %08X %s", call.X, call.Y, call.Color, call.Text.ToUtf8().c_str());
                break;
            case CANVAS_Digit:
                snprintf(line, sizeof line, "Digit %d,%d %s", call.X, call.Y, call.Text.ToUtf8().c_str());
                break;
            case CANVAS_Tile:
                snprintf(line, sizeof line, "Tile %d,%d %dx%d", call.X, call.Y, call.W, call.H);
                break;
            case CANVAS_3DCoordText:
            case CANVAS_Chatting:
                snprintf(line, sizeof line, "%s (%.0f,%.0f,%.0f) %08X %s", call.Op == CANVAS_Chatting ? "Balloon" : "3D",
                         call.Location.X, call.Location.Y, call.Location.Z, call.Color, call.Text.ToUtf8().c_str());
                break;
            default:
                continue;
            }
            out.push_back(line);
        }
        return out;
    }
    // The window's place relative to the lobby or creation screen and its size.
    static std::string PlaceIn(const KtWnd* parent, const KtWnd* child) {
        if (!child) return "missing";
        char line[64];
        snprintf(line, sizeof line, "%d,%d %dx%d", child->GetRect().X() - parent->GetRect().X(),
                 child->GetRect().Y() - parent->GetRect().Y(), appTrunc(child->GetRect().width),
                 appTrunc(child->GetRect().height));
        return line;
    }

    KtLobbyWnd* Lobby = nullptr;
    KtPawnCreateWnd* Create = nullptr;
};
