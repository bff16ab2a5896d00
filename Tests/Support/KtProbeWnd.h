// The probe window of every test area: a window that notes what it receives in one journal,
// answers its callers' questions with values the test sets, and counts the calls that have no
// visible effect. Each area's fixture turns on the handlers that note (Notes) and may add its
// own view of the messages (MessageHook); what it leaves off is the plain window's behaviour.
//
// Header only, like KWindowWorldTest.h: the support library does not link the module, the areas
// that include this do. The class is implemented inline, so each test executable has it once.
#pragma once

#include "KtGDevice.h"
#include "KtWnd.h"
#include "UUIScript.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class KtProbeWnd : public KtWnd {
    DECLARE_CLASS(KtProbeWnd, KtWnd, 0, KWindowTests)
public:
    // The handlers that note themselves; the others are the plain window's.
    enum : DWORD {
        NOTE_Paint = 1,      // "<name> paint" (with NoteAlpha: "<name> paint <final alpha of 255>")
        NOTE_PaintFill = 2,  // with NOTE_Paint: also fills its rectangle (see OnPaint)
        NOTE_Timer = 4,      // "<name> timer <id>", answered 1 (see KillOnTimer, DeleteOnTimer)
        NOTE_Key = 8,        // "<name> key <virtual key>" on a key press, then the window's own handling
        NOTE_Wheel = 16,     // "<name> wheel", answered TakesWheel
    };
    static inline DWORD Notes = 0;
    // When set, every paint note carries the device's final alpha for 255.
    static inline INT NoteAlpha = 0;
    // An area's own view of the messages: runs first for every message of every probe; an
    // answer ends the handling, none passes the message on.
    typedef std::function<std::optional<INT>(KtProbeWnd& probe, UINT message, WPARAM wParam, LPARAM lParam)> FMessageHook;
    static inline FMessageHook MessageHook;

    // Every probe writes its lines here, in order of arrival.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    // The journal's lines joined by "; ".
    static std::string JournalText() {
        std::string s;
        for (const std::string& line : Journal()) s += (s.empty() ? "" : "; ") + line;
        return s;
    }
    // Messages every probe notes as "<name> msg <number in hex> <wParam> <lParam>" on arrival and
    // answers with its WatchedAnswer, without handling them further.
    static std::vector<UINT>& Watched() {
        static std::vector<UINT> watched;
        return watched;
    }
    // Empties the journal and the watched messages; no handler notes and no hook runs.
    static void Reset() {
        Journal().clear();
        Watched().clear();
        Notes = 0;
        NoteAlpha = 0;
        MessageHook = nullptr;
    }

    // A probe named name at (x, y) relative to its parent, of size w x h; registered under the
    // parent with the style (which creates it) when there is a parent.
    static KtProbeWnd* Make(const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style = KWS_VISIBLE,
                            KtWnd* parent = nullptr) {
        return PlaceTestWnd(ConstructObject<KtProbeWnd>(), name, x, y, w, h, style, parent);
    }
    // Names, places and sizes a window of any class, then registers it as Make does.
    template <class T>
    static T* PlaceTestWnd(T* wnd, const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style, KtWnd* parent) {
        wnd->SetWindowName(FString::FromUtf8(name));
        wnd->SetPosition(x, y, 0, 0, 0, 0, 0);
        wnd->SetWindowSize(w, h);
        if (KtWndHandle* handle = parent ? parent->RegisterChildWindow(wnd, style) : nullptr) wnd->SetHandle(handle);
        return wnd;
    }

    // "<name> <what>" into the journal.
    void Note(const std::string& what) { Journal().push_back(GetWindowName().ToUtf8() + " " + what); }

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (MessageHook)
            if (std::optional<INT> answer = MessageHook(*this, message, wParam, lParam)) return *answer;
        for (UINT m : Watched())
            if (m == message) {
                char line[96];
                std::snprintf(line, sizeof(line), "msg %X %lld %lld", message, (long long)wParam, (long long)lParam);
                Note(line);
                return WatchedAnswer;
            }
        if (ConsumesKeys && (message == WM_KEYDOWN || message == WM_KEYUP)) return 1;
        return KtWnd::DispatchWndMsg(message, wParam, lParam);
    }
    // With NOTE_PaintFill: the device's origin and clip are set to the window's rectangle, the
    // rectangle is filled in 0xFF000000 | x, the base clip narrowed to it when SetsBaseClip is
    // set, and the origin put back to (0, 0).
    INT OnPaint(KtGDevice* device) override {
        if (!(Notes & NOTE_Paint)) return KtWnd::OnPaint(device);
        Note(NoteAlpha ? "paint " + std::to_string(device->GetFinalAlpha(255)) : std::string("paint"));
        if (Notes & NOTE_PaintFill) {
            device->SetOrigin(m_rect.position.x, m_rect.position.y);
            device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
            device->FillRect(0, 0, appTrunc(m_rect.width), appTrunc(m_rect.height), 0xFF000000u | (DWORD)m_rect.position.x);
            if (SetsBaseClip) device->SetBaseClip(m_rect, 0);
            device->SetOrigin(0, 0);
        }
        return 1;
    }
    // With NOTE_Timer, after the note: kills the timer KillOnTimer, and deletes DeleteOnTimer
    // (unregistered from its parent first).
    INT OnTimer(INT id) override {
        if (!(Notes & NOTE_Timer)) return KtWnd::OnTimer(id);
        Note("timer " + std::to_string(id));
        if (KillOnTimer) {
            KillTimer(KillOnTimer);
            KillOnTimer = 0;
        }
        if (KtWnd* victim = DeleteOnTimer) {
            DeleteOnTimer = nullptr;
            if (KtWnd* parent = victim->GetParentWnd()) parent->UnRegisterChildWindow(victim->GetHandle());
            delete victim;
        }
        return 1;
    }
    INT OnKeyDown(WPARAM wParam, LPARAM lParam) override {
        if (Notes & NOTE_Key) Note("key " + std::to_string((INT)wParam));
        return KtWnd::OnKeyDown(wParam, lParam);
    }
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override {
        if (!(Notes & NOTE_Wheel)) return KtWnd::OnMouseWheel(wParam, lParam);
        Note("wheel");
        return TakesWheel;
    }

    UUIScript* GetUIScript() override { return Script ? Script : KtWnd::GetUIScript(); }
    INT IsTextInputWnd() override { return TextInput; }
    INT ReservedQuery() override { return ImeManager; }
    INT IsEnglishIMEOnly() override { return EnglishOnly; }
    void Clear() override { ++Cleared; }
    void SendPacketWhenHiding() override { ++PacketsSent; }
    void PositionTransitionFinished() override { ++MovesFinished; }
    void AlphaTransitionFinished() override { ++FadesFinished; }
    // An area's hook or watched list may note the tick message: every probe takes the tick.
    INT HasTickWork() const override { return 1; }

    // The window's script (the nearest such window answers for its children).
    UUIScript* Script = nullptr;
    INT TextInput = 0;
    INT ImeManager = 0;
    INT EnglishOnly = 0;
    // Answer of the wheel (NOTE_Wheel, or an area's hook).
    INT TakesWheel = 0;
    // Key presses and releases are answered 1 without further handling.
    INT ConsumesKeys = 0;
    // Answer given to the watched messages.
    INT WatchedAnswer = 0;
    // With NOTE_PaintFill, the paint narrows the base clip of its subtree to the window.
    INT SetsBaseClip = 0;
    // A window the timer handler deletes, and a timer of this window that it kills (0: none).
    KtWnd* DeleteOnTimer = nullptr;
    INT KillOnTimer = 0;
    // Calls of Clear, SendPacketWhenHiding and the transition ends.
    INT Cleared = 0, PacketsSent = 0, MovesFinished = 0, FadesFinished = 0;
};

inline IMPLEMENT_CLASS(KtProbeWnd)
