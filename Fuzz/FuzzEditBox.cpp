// Types random key, character, text, mouse and input-method sequences into an edit box with a
// maximum length, and checks that the text never passes it.
#include "FuzzSupport.h"

#include "EngineGlobals.h"
#include "ImeDriver.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtEditBox.h"
#include "KtIMEManager.h"
#include "KtVirtualWndMain.h"
#include "UCanvas.h"
#include "Win32.h"
#include "XMLUIManager.h"

#include <cstddef>
#include <cstdint>

namespace {
struct FWorld {
    KConsoleWnd* Console = nullptr;
    KtVirtualWndMain* Root = nullptr;
    KtWnd* RootWnd = nullptr;
    UCanvas* Canvas = nullptr;
    HWND Game = nullptr;

    FWorld() {
        FuzzSilenceLogs();
        Console = ConstructObject<KConsoleWnd>();
        Console->AddToRoot();
        KModule().Console = Console;
        Root = ConstructObject<KtVirtualWndMain>();
        Console->SetWndMain(Root);
        RootWnd = ConstructObject<KtWnd>();
        RootWnd->SetWindowSize(1024.f, 768.f);
        RootWnd->SetHandle(Root->RegisterKWindow(RootWnd, KWS_VISIBLE, nullptr));
        Console->SetRootWnd(RootWnd);
        Canvas = new UCanvas();
        KModule().Canvas = Canvas;
        Game = Win32GetGameWindow();
        KModule().GameWindow = Game;
        SetGameWindowProc(Game, [this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            const INT answer = Root->DispatchWndMsg(m, w, l);
            return answer ? answer : DefWindowProcW(h, m, w, l);
        });
        KtIMEManager::InitIMEContext();
        // The XML UI manager carries the input method's UI event; it is made once, up front.
        XMLUIManager::GetInstance();
    }
};

FWorld* GWorld = nullptr;

struct FReader {
    const uint8_t* Data;
    size_t Size;
    size_t Pos = 0;
    bool More() const { return Pos < Size; }
    uint8_t Byte() { return Pos < Size ? Data[Pos++] : 0; }
    char16_t Unit() {
        const uint8_t lo = Byte();
        return (char16_t)(lo | (Byte() << 8));
    }
    // A short text; units below 0x20 become spaces so that the text is not cut by a zero.
    FString Text() {
        FString s;
        for (INT n = Byte() % 12; n > 0; --n) {
            char16_t u = Unit();
            if (u == 0) u = u' ';
            s += u;
        }
        return s;
    }
};

const INT GKeys[] = {VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_BACK, VK_DELETE, VK_SHIFT, VK_RETURN, VK_ESCAPE, VK_UP};
const INT GLanguages[] = {0, 5, 7, 2};

void CheckLimit(KtEditBox* box, INT maxLength) {
    if (box->GetForeString().Len() + box->GetBackString().Len() > maxLength) __builtin_trap();
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    GWorld = new FWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FWorld* world = GWorld;
    FReader in{data, size};
    const INT type = in.Byte() % 7;
    const INT maxLength = 1 + in.Byte() % 40;
    GLanguageType = GLanguages[in.Byte() % 4];

    KtEditBox* box = KtEditBox::Make(type, nullptr, in.Byte() & 1, 0, 0, in.Byte() & 1);
    box->SetPosition(100, 100, 0, 0, 0, 0, 0);
    box->SetWindowSize((FLOAT)(20 + in.Byte()), 17.f);
    box->SetLimitedCharNum(maxLength);
    box->SetHandle(world->RootWnd->RegisterChildWindow(box, KWS_VISIBLE));
    box->SetFocus();
    FImeDriver ime;

    for (INT steps = 0; in.More() && steps < 400; ++steps) {
        const uint8_t op = in.Byte();
        switch (op % 12) {
        case 0: case 1: case 2:
            world->Root->DispatchWndMsg(WM_CHAR, in.Unit(), 0);
            break;
        case 3: case 4:
            world->Root->DispatchWndMsg(WM_KEYDOWN, GKeys[in.Byte() % 10], 0);
            break;
        case 5:
            world->Root->DispatchWndMsg(WM_KEYUP, VK_SHIFT, 0);
            break;
        case 6: {
            const FString text = in.Text();
            box->AddString(*text, in.Byte() & 1);
            break;
        }
        case 7: {
            const FString text = in.Text();
            ime.Compose(*text);
            break;
        }
        case 8: {
            const FString text = in.Text();
            ime.Result(*text);
            break;
        }
        case 9:
            if (in.Byte() & 1) ime.Cancel();
            else box->Clear();
            break;
        case 10: {
            const UINT msgs[] = {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
            box->DispatchWndMsg(msgs[in.Byte() % 4], 0, MAKELPARAM(in.Byte() + 60, 105));
            break;
        }
        case 11:
            if (in.Byte() & 1) {
                world->Root->SetGDevice(world->Canvas);
                world->Root->DispatchWndMsg(WM_PAINT, 0, 0);
                world->Root->ReleaseGDevice();
                world->Canvas->ClearCalls();
            } else {
                box->ReleaseFocus();
                box->SetFocus();
            }
            break;
        }
        Win32PumpMessages();
        CheckLimit(box, maxLength);
    }
    box->ReleaseFocus();
    CheckLimit(box, maxLength);
    ime.Cancel();
    Win32PumpMessages();
    world->RootWnd->UnRegisterChildWindow(box->GetHandle());
    delete box;
    return 0;
}
