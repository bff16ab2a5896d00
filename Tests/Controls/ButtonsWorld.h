// The window world of the button, check box and dialog tests: an engine world, the test console with its root and
// root window, and one parent probe ("Parent", at (100, 100), 300 x 200) with a window script,
// which notes the control notifications 0x501 and 0x502 it receives. Controls are made under it.
#pragma once

#include "KWindowWorldTest.h"
#include "KtButton.h"

#include <string>

class ButtonsTest : public KWindowWorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers the control under the parent (or the window given) at (x, y) relative to it,
    // w x h, visible; answers it.
    template <class T> T* Place(T* control, const char* name, INT x, INT y, FLOAT w, FLOAT h, KtWnd* parent = nullptr) {
        return KtProbeWnd::PlaceTestWnd(control, name, x, y, w, h, KWS_VISIBLE, parent ? parent : Parent);
    }
    // A button under the parent at (10, 10) relative to it, 40 x 20, with the textures named.
    KtButton* MakeButton(const char* name = "Btn", INT controlId = 7, const char* normal = "Test.Btn.Plain",
                         const char* pushed = "Test.Btn.Plain_down");
    // Sends a message through the root, as the console does.
    INT Dispatch(UINT msg, WPARAM wParam, LPARAM lParam) { return Root->DispatchWndMsg(msg, wParam, lParam); }
    // A press and a release of the left button at the screen point.
    void Click(INT x, INT y);
    // Frames of dt seconds.
    void Frames(INT count, FLOAT dt);
    static LPARAM At(INT x, INT y) { return MAKELPARAM(x, y); }
    // The probes' journal and the script calls, each joined by "; ".
    static std::string Notes() { return KtProbeWnd::JournalText(); }
    static std::string ScriptCalls();
    // Only the script calls of that event.
    static std::string ScriptCalls(const char* event);
    void ClearNotes();
    // The script events named also note "script <event>" in the probes' journal when they
    // arrive, so that their order among the notifications shows.
    static void NoteScriptEvents(std::initializer_list<const char*> events);
    // The interface sounds the console was asked to play, joined by ",".
    std::string Sounds() const;

    KTestConsole* Console = nullptr;
    KtProbeWnd* Parent = nullptr;
};
