// Types random key, character, text, mouse and input-method sequences into an edit box with a
// maximum length, and checks that typing never takes the text past it; or into a multi-line edit, and
// checks that its caret stays inside its text. Candidate lists (well formed or damaged
// records) are opened, changed, paged and clicked on the way.
#include "FuzzSupport.h"

#include "EngineGlobals.h"
#include "ImeDriver.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtCandidateBox.h"
#include "KtEditBox.h"
#include "KtMultiEdit.h"
#include "KtIMEManager.h"
#include "KtVirtualWndMain.h"
#include "UCanvas.h"
#include "UWindowHandle.h"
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
const INT GLanguages[] = {0, 5, 7, 2, 3, 4};

INT TextLength(KtEditBox* box) { return box->GetForeString().Len() + box->GetBackString().Len(); }

// Typing never takes the text past the maximum length; a text that the program adds goes in
// whole (the maximum limits typing only), so after one the limit is the longer of the two.
void CheckLimit(KtEditBox* box, INT limit) {
    if (TextLength(box) > limit) __builtin_trap();
}

// The caret stands on a line of the text, inside it; the rows hold it.
void CheckCaret(KtMultiEdit* edit) {
    KtLineNode* line = edit->GetLines().GetAt(edit->GetCaretLine());
    if (!line || edit->GetCaretColumn() < 0 || edit->GetCaretColumn() > line->Text.Len()) __builtin_trap();
    if (edit->GetTotalRows() < 1 || edit->GetFirstShownRow() < 0) __builtin_trap();
}

// A candidate list from the input: a well-formed one, or a record of raw bytes.
FImeCandidateList CandidateList(FReader& in) {
    FImeCandidateList list;
    if (in.Byte() & 1) {
        for (INT n = in.Byte() % 64; n > 0 && in.More(); --n) list.Raw.AddItem(in.Byte());
        return list;
    }
    for (INT n = in.Byte() % 30; n > 0; --n) list.Candidates.AddItem(in.Text());
    list.Selection = in.Byte();
    list.PageStart = in.Byte();
    list.PageSize = in.Byte() % 12;
    return list;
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
    INT limit = maxLength;
    GLanguageType = GLanguages[in.Byte() % 6];
    const UBOOL multi = in.Byte() & 1;

    KtEditBox* box = nullptr;
    KtMultiEdit* edit = nullptr;
    KControl* control = nullptr;
    if (multi) {
        edit = ConstructObjectWith<KtMultiEdit>(1, 1, 16);
        control = edit;
        edit->SetPosition(100, 100, 0, 0, 0, 0, 0);
        edit->SetWindowSize((FLOAT)(20 + in.Byte()), (FLOAT)(10 + in.Byte() % 80));
    } else {
        box = KtEditBox::Make(type, nullptr, in.Byte() & 1, 0, 0, in.Byte() & 1);
        control = box;
        box->SetPosition(100, 100, 0, 0, 0, 0, 0);
        box->SetWindowSize((FLOAT)(20 + in.Byte()), 17.f);
        box->SetLimitedCharNum(maxLength);
    }
    control->SetHandle(world->RootWnd->RegisterChildWindow(control, KWS_VISIBLE));
    control->SetFocus();
    FImeDriver ime;
    KtIMEManager* manager = box ? box->GetIMEManager() : edit->GetIMEManager();
    auto checkState = [&] {
        if (box) CheckLimit(box, limit);
        else CheckCaret(edit);
    };

    for (INT steps = 0; in.More() && steps < 400; ++steps) {
        const uint8_t op = in.Byte();
        switch (op % 16) {
        case 0: case 1: case 2:
            world->Root->DispatchWndMsg(WM_CHAR, in.Unit(), 0);
            break;
        case 3: case 4:
            world->Root->DispatchWndMsg(WM_KEYDOWN, GKeys[in.Byte() % 10], 0);
            if (edit && (in.Byte() & 1)) edit->OnMouseWheel(MAKEWPARAM(0, (WORD)(SHORT)(((INT)in.Byte() - 128) * 30)), 0);
            break;
        case 5:
            world->Root->DispatchWndMsg(WM_KEYUP, VK_SHIFT, 0);
            break;
        case 6: {
            const FString text = in.Text();
            if (box) {
                box->AddString(*text, in.Byte() & 1);
                limit = Max(limit, TextLength(box));
            }
            else edit->SetString(*text);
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
            else control->Clear();
            break;
        case 10: {
            const UINT msgs[] = {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
            control->DispatchWndMsg(msgs[in.Byte() % 4], 0, MAKELPARAM(in.Byte() + 60, 105));
            break;
        }
        case 11:
            if (in.Byte() & 1) {
                world->Root->SetGDevice(world->Canvas);
                world->Root->DispatchWndMsg(WM_PAINT, 0, 0);
                world->Root->ReleaseGDevice();
                world->Canvas->ClearCalls();
            } else {
                control->ReleaseFocus();
                control->SetFocus();
            }
            break;
        case 12:
            if (in.Byte() & 1) ime.OpenCandidates(CandidateList(in));
            else ime.ChangeCandidates(CandidateList(in));
            break;
        case 13:
            ime.CloseCandidates();
            break;
        case 14:
            if (KtCandidateBox* candidates = manager ? manager->GetCandidateBox() : nullptr) {
                const KtPoint at = candidates->GetRect().position;
                candidates->DispatchWndMsg(in.Byte() & 1 ? WM_LBUTTONDOWN : WM_KEYDOWN,
                                           in.Byte() % 0x30, MAKELPARAM(at.x + in.Byte() % 120, at.y + in.Byte() % 160));
            }
            break;
        case 15:
            ime.Notify(IMN_PRIVATE, in.Byte() % 30);
            break;
        }
        Win32PumpMessages();
        checkState();
    }
    control->ReleaseFocus();
    checkState();
    ime.Cancel();
    ime.CloseCandidates();
    Win32PumpMessages();
    world->RootWnd->UnRegisterChildWindow(control->GetHandle());
    delete control;
    FuzzForgetInputObjects(true, true);
    return 0;
}
