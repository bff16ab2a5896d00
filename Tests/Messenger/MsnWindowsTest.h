// The messenger windows' test world: the console world (timers, the recording network that
// hears the lines handed to the game server, the recording canvas with a glyph font of 6-pixel
// characters, the game data's messenger texts), the socket notices of the game window handed to
// the messenger client registered in the module state, and a paint pass with its canvas calls.
#pragma once

#include "EngineTestWorld.h"
#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "KWindowWorldTest.h"
#include "KtGDevice.h"
#include "MsnSocketNoticeTarget.h"
#include "NetSettings.h"
#include "RecordingNetwork.h"
#include "SocketNoticePump.h"
#include "Win32State.h"
#include "XMLUIManager.h"

#include <string>
#include <vector>

class MsnWindowsTest : public KWindowWorldTest {
protected:
    // Every glyph is this wide and 12 high.
    static constexpr INT GlyphWidth = 6;

    void SetUp() override {
        KWindowTest::SetUp();
        Win32ResetState();
        Win32NetResetState();
        TSingleton<XMLUIManager>::DestroyInstance();
        Console = StartConsoleWorld();
        GQxConsole = Console;
        Network = new FRecordingNetwork(World->Engine);
        KModule().GameWindow = Win32GetGameWindow();
        SetGameWindowProc(KModule().GameWindow, [](HWND, UINT m, WPARAM w, LPARAM l) {
            MsnSocketNoticeTarget* client = KModule().Messenger;
            if (!client) return (LRESULT)0;
            if (m == KWM_SOCKET) return (LRESULT)client->OnSocketConnect((SOCKET)w, l);
            if (m == KWM_SOCKETDATA) return (LRESULT)client->OnSocketEvent((SOCKET)w, l);
            return (LRESULT)0;
        });
        UTestGlyphFont::Glyphs().clear();
        FQxGlyphEx glyph;
        glyph.Width = GlyphWidth;
        glyph.Height = 12;
        for (TCHAR c = 32; c < 127; ++c) UTestGlyphFont::Glyphs()[c] = glyph;
        World->Canvas->SetFont(0, ConstructObject<UTestGlyphFont>());
        KModule().Canvas = World->Canvas;
        for (const TCHAR* icon : {u"QxUI_Tz3.Msn.msnicon1", u"QxUI_Tz3.Msn.msnicon2", u"QxUI_Tz3.Msn.msnicon3",
                                  u"QxUI_Tz3.Msn.msnicon4", u"QxUI_Tz3.Msn.msnicon5", u"QxUI_Tz3.Msn.msnicon6",
                                  u"QxUI_Tz3.Msn.msnicon7"})
            UTexture::Declare(icon, 16, 16);
        for (const TCHAR* button : {u"QxUI_Tz3.Msn.msnbutton", u"QxUI_Tz3.Msn.msnbutton_down", u"QxUI_Tz3.Msn.msnbutton_light"})
            UTexture::Declare(button, 140, 21);
        GQxGameData->Empty();
        FGameDataBuilder(*GQxGameData)
            .SystemString(1002, u"Messenger")
            .SystemString(1006, u"Online")
            .SystemString(1007, u"Offline")
            .SystemString(1012, u"Talking:")
            .SystemString(1013, u" people")
            .SystemString(1014, u"Invite")
            .SystemString(1025, u"Typing")
            .SystemMsg(1309, u"Update the messenger.")
            .SystemMsg(1313, u"$s2 asks $s1 to talk.")
            .SystemMsg(1326, u"$s1 says:")
            .SystemMsg(1327, u"The line could not be delivered.")
            .SystemMsg(1345, u"Pick a contact.")
            .SystemMsg(1346, u"is typing.")
            .SystemMsg(1347, u"Invitations are not taken here.")
            .SystemMsg(1348, u"$s1 joined.")
            .SystemMsg(1349, u"$s1 left.")
            .SystemMsg(1354, u"No such friend.")
            .SystemMsg(1355, u"The friend is away.")
            .SystemMsg(1356, u"The friend is offline.")
            .SystemMsg(1357, u"Friend lines are blocked.");
    }
    void TearDown() override {
        World->Canvas->SetFont(0, nullptr);
        UTestGlyphFont::Glyphs().clear();
        KModule().Messenger = nullptr;
        TSingleton<XMLUIManager>::DestroyInstance();
        Win32NetResetState();
        DestroyWindowRoot();
        delete Network;
        GQxConsole = nullptr;
        DropConsole(Console);
        delete World;
        ResetModule();
        Win32ResetState();
        KWindowTest::TearDown();
    }

    // Registers the window under the root window at (x, y), w x h, with the style (which creates it).
    template <class T>
    T* Place(T* window, INT x, INT y, INT w, INT h, DWORD style = KWS_VISIBLE) {
        RootWnd->AdoptChild(window, KtChildPlace{0, x, y, w, h, style});
        return window;
    }
    // One paint pass of the root; the canvas calls of the pass (only those of op when given).
    std::vector<std::string> Paint(ECanvasOp op = CANVAS_OpCount) {
        World->Canvas->ClearCalls();
        Root->SetGDevice(World->Canvas);
        Root->DispatchWndMsg(WM_PAINT, 0, 0);
        Root->ReleaseGDevice();
        std::vector<std::string> out;
        const TArray<FString> lines = op == CANVAS_OpCount ? World->Canvas->Describe() : World->Canvas->Describe(op);
        for (const FString& line : lines) out.push_back(line.ToUtf8());
        return out;
    }
    // Whether one of the lines contains the text.
    static bool Holds(const std::vector<std::string>& lines, const std::string& text) {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // The console's UI timers advance by the seconds, in steps of a tenth.
    void Advance(FLOAT seconds) {
        for (FLOAT done = 0.f; done < seconds - 0.001f; done += 0.1f) Console->Tick(0.1f);
    }
    // The lines handed to the game server since the last call, each "account|text|received".
    std::vector<std::string> TakeServerLines() {
        std::vector<std::string> out;
        for (const FRecordedCall& call : Network->Net.Recorder.GetCalls()) out.push_back(call.ToString().ToUtf8());
        Network->Net.Recorder.ClearCalls();
        return out;
    }

    KTestConsole* Console = nullptr;
    FRecordingNetwork* Network = nullptr;
};
