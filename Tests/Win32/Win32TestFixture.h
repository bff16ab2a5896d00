// Fixture of the operating-system stand-in's tests: a clean stand-in before and after each
// test, and a recorder for the game window that reads the input-method buffers as each
// message arrives (the way an edit control would).
#pragma once

#include "KWindowTestEnv.h"
#include "Win32.h"
#include "ImeDriver.h"

#include <string>
#include <vector>

class Win32Test : public KWindowTest {
protected:
    void SetUp() override {
        KWindowTest::SetUp();
        Win32ResetState();
    }
    void TearDown() override {
        Win32ResetState();
        KWindowTest::TearDown();
    }
};

// One message as the game window saw it, with the buffers read on arrival.
struct FSeenMessage {
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
    std::u16string Comp;
    std::u16string Result;
    std::vector<BYTE> Attributes;
    LONG Cursor;
};

// Installs itself as the game window's handler; passes every message on to DefWindowProcW, as
// the engine does with what the interface leaves alone.
class FGameWindowRecorder {
public:
    explicit FGameWindowRecorder(HWND hwnd = Win32GetGameWindow()) : Window(hwnd) {
        SetGameWindowProc(hwnd, [this](HWND h, UINT m, WPARAM w, LPARAM l) { return OnMessage(h, m, w, l); });
    }
    LRESULT OnMessage(HWND h, UINT m, WPARAM w, LPARAM l) {
        FSeenMessage seen{m, w, l, {}, {}, {}, 0};
        if (HIMC himc = ImmGetContext(h)) {
            seen.Comp = ReadString(himc, GCS_COMPSTR);
            seen.Result = ReadString(himc, GCS_RESULTSTR);
            BYTE attr[64];
            LONG n = ImmGetCompositionStringW(himc, GCS_COMPATTR, attr, sizeof(attr));
            seen.Attributes.assign(attr, attr + (n > 0 ? n : 0));
            seen.Cursor = ImmGetCompositionStringW(himc, GCS_CURSORPOS, nullptr, 0);
            ImmReleaseContext(h, himc);
        }
        Seen.push_back(seen);
        return DefWindowProcW(h, m, w, l);
    }
    static std::u16string ReadString(HIMC himc, DWORD item) {
        TCHAR buf[256] = {};
        LONG bytes = ImmGetCompositionStringW(himc, item, buf, sizeof(buf) - sizeof(TCHAR));
        return bytes > 0 ? std::u16string(buf, (size_t)bytes / 2) : std::u16string();
    }
    std::vector<UINT> Messages() const {
        std::vector<UINT> out;
        for (auto& s : Seen) out.push_back(s.Msg);
        return out;
    }
    HWND Window;
    std::vector<FSeenMessage> Seen;
};
