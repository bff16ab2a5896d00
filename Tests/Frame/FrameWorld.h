// The world of the placement, anchor, UI state and frame window tests: an engine world, the
// test console with its root and a 1024 x 768 native root window, probe windows, and frame
// windows with recording scripts.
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

// The name earlier tests of this area use for the probe window (it counts the calls of Clear,
// SendPacketWhenHiding and the transition ends).
using KtFrameTestWnd = KtProbeWnd;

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

    // A probe named name at (x, y) relative to its parent (the native root window
    // when null), of size w x h, registered with the style and created.
    KtProbeWnd* MakeWnd(const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style = KWS_VISIBLE,
                            KtWnd* parent = nullptr);
    // A frame window made from a definition (XML window): with the script class "Interface.<script>"
    // when script is given (see ScriptClass), registered like MakeWnd.
    KtFrameTestFrameWnd* MakeFrame(const char* name, INT x, INT y, FLOAT w, FLOAT h, const char* script = nullptr,
                                   DWORD style = KWS_VISIBLE | KWS_SHOWINSTATE, KtWnd* parent = nullptr);
    // One console frame of dt (it stores the frame time), then the tick message to the window.
    void Tick(KtWnd* wnd, FLOAT dt);
    // The recorded script calls as texts ("OnShow()", ...) of one script object.
    static std::vector<std::string> CallsOf(UObject* script);
    static std::string Join(const std::vector<std::string>& lines);

    KTestConsole* Console = nullptr;
};
