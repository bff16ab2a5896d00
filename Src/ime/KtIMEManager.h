// The IME manager: a child control of every edit control. It makes the language input method
// that the engine's language type calls for as its own child, relays the IME's private reports
// to the edit control, and keeps the game window's input context for the whole module.
#pragma once

#include "KControl.h"
#include "KtIMEMessages.h"

class KtIME;
class KtCandidateBox;
class KtCompositeBox;

class KWINDOW_API KtIMEManager : public KControl {
    DECLARE_CLASS(KtIMEManager, KControl, 0, KWindow)
public:
    KtIMEManager() = default;
    // An engine object made in the transient package, with the owner's edit type and
    // English-only setting.
    static KtIMEManager* Make(INT editType, INT englishOnly);

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    // Marks the window whose children receive the input-method messages.
    INT ReservedQuery() override { return 1; }
    INT IsIMEManagerWnd() { return ReservedQuery(); }

    virtual void ActivateIME();
    virtual void DeactivateIME();
    // Relays of the private messages, in the order 0xF0000012, 13, 18, 1A, 14, 15, 17, 19, 1B.
    virtual INT OnKIMECompStr(WPARAM wParam, LPARAM lParam) { return Relay(KIME_COMPSTR, wParam, lParam); }
    virtual INT OnKIMEResultStr(WPARAM wParam, LPARAM lParam) { return Relay(KIME_RESULTSTR, wParam, lParam); }
    virtual INT OnKIMECandStr(WPARAM wParam, LPARAM lParam) { return Relay(KIME_CANDSTR, wParam, lParam); }
    virtual INT OnKIMEBopomofoStr(WPARAM wParam, LPARAM lParam) { return Relay(KIME_BOPOMOFOSTR, wParam, lParam); }
    virtual INT OnKIMEReserved(WPARAM wParam, LPARAM lParam) { return 1; }
    virtual INT OnKIMECandCursorPos(WPARAM wParam, LPARAM lParam) { return Relay(KIME_CANDCURSORPOS, wParam, lParam); }
    virtual INT OnKIMEEndComposition(WPARAM wParam, LPARAM lParam) { return Relay(KIME_ENDCOMPOSITION, wParam, lParam); }
    virtual INT OnKIMECursorPos(WPARAM wParam, LPARAM lParam) { return Relay(KIME_CURSORPOS, wParam, lParam); }
    virtual INT OnKIMEStartComposition(WPARAM wParam, LPARAM lParam) { return Relay(KIME_STARTCOMPOSITION, wParam, lParam); }

    // The IME and its buffers. Each checks that the IME exists.
    KtIME* GetIME();
    const TCHAR* GetCompStr();
    const TCHAR* GetResultStr();
    const TCHAR* GetReadingStr();
    INT IsEndComposition();
    // Without a check: whether a language IME was made.
    INT HasIME() const { return m_pIME != nullptr; }
    KtCompositeBox* GetCompositeBox();
    KtCandidateBox* GetCandidateBox();
    INT GetEditType() const { return m_nEditType; }
    INT GetEnglishOnly() const { return m_bEnglishOnly; }

    // The game window's input context, read once when the native root window is made.
    static void InitIMEContext();
    // The input method off (no context on the game window) or on again (raises UI event 1500).
    static void DisableIME();
    static void EnableIME();
    static HIMC GetKeptContext();
    // UI event 1500 with an empty parameter text, through the XML UI manager (made when missing).
    static void RaiseIMEChanged();
    // Forgets the kept context (a new module start).
    static void ResetIMEContext();

private:
    INT Relay(UINT message, WPARAM wParam, LPARAM lParam) {
        SendMessageToParent(message, wParam, lParam);
        return 1;
    }

    KtIME* m_pIME = nullptr;
    INT m_nEditType = 0;
    INT m_bEnglishOnly = 0;
};
