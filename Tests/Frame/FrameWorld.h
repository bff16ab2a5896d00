// The world of the placement, anchor, UI state and frame window tests: an engine world, the
// console with its root and a 1024 x 768 native root window, windows that count what they
// receive, and frame windows with recording scripts.
#pragma once

#include "EngineTestWorld.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KWindowWorldTest.h"
#include "KtFrameWnd.h"
#include "KtVirtualWndMain.h"
#include "KtWnd.h"
#include "TestScript.h"
#include "UUIScript.h"

#include <string>
#include <vector>

// A plain window that counts its Clear and send-packet calls and its transition ends.
class KtFrameTestWnd : public KtWnd {
    DECLARE_CLASS(KtFrameTestWnd, KtWnd, 0, KWindowTests)
public:
    void Clear() override { ++Cleared; }
    void SendPacketWhenHiding() override { ++PacketsSent; }
    void PositionTransitionFinished() override { ++MovesFinished; }
    void AlphaTransitionFinished() override { ++FadesFinished; }
    INT Cleared = 0, PacketsSent = 0, MovesFinished = 0, FadesFinished = 0;
};

// A frame window that counts its Clear calls.
class KtFrameTestFrameWnd : public KtFrameWnd {
    DECLARE_CLASS(KtFrameTestFrameWnd, KtFrameWnd, 0, KWindowTests)
public:
    void Clear() override { ++Cleared; }
    void SetBackTexture(UTexture* texture) { m_pBackTexture = texture; }
    INT Cleared = 0;
};

class FrameTest : public KWindowWorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A counting window named name at (x, y) relative to its parent (the native root window
    // when null), of size w x h, registered with the style and created.
    KtFrameTestWnd* MakeWnd(const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style = KWS_VISIBLE,
                            KtWnd* parent = nullptr);
    // A frame window made from a definition (XML window): with the script class "Interface.<script>"
    // when script is given (see ScriptClass), registered like MakeWnd.
    KtFrameTestFrameWnd* MakeFrame(const char* name, INT x, INT y, FLOAT w, FLOAT h, const char* script = nullptr,
                                   DWORD style = KWS_VISIBLE | KWS_SHOWINSTATE, KtWnd* parent = nullptr);
    // Registers the recording script class "Interface.<name>" (a UUIScript).
    static UClass* ScriptClass(const char* name);
    // One console frame of dt (it stores the frame time), then the tick message to the window.
    void Tick(KtWnd* wnd, FLOAT dt);
    // The recorded script calls as texts ("OnShow()", ...) of one script object.
    static std::vector<std::string> CallsOf(UObject* script);
    static std::string Join(const std::vector<std::string>& lines);

    KConsoleWnd* Console = nullptr;
};
