// The base of every control: a window with a control id, with which it reports to its parent
// window through message 0x501, an event code and a form variable name.
#pragma once

#include "KtWnd.h"

class KWINDOW_API KControl : public KtWnd {
    DECLARE_CLASS(KControl, KtWnd, 0, KWindow)
public:
    enum : INT { VarNameSize = 128 };

    KControl();

    // The control's current value as text, or null.
    virtual const TCHAR* GetFormValue() { return nullptr; }

    INT GetControlID() const { return m_nControlID; }
    void SetControlID(INT id) { m_nControlID = id; }
    INT GetEventCode() const { return m_nEventCode; }
    void SetEventCode(INT code) { m_nEventCode = code; }

    // Sends 0x501 (control id, event) to the parent window; 1 when a parent received it.
    INT SendEventMessage(INT event);
    // Sends any message to the parent window; 1 when a parent received it.
    INT SendMessageToParent(UINT message, WPARAM wParam, LPARAM lParam);
    // Delivers a message to the window of a handle; answers the window's own verdict.
    static INT SendMessageTo(KtWndHandle* handle, UINT message, WPARAM wParam, LPARAM lParam);
    // Gives the focus back to the parent window.
    void PassFocusToParent();

    // A name longer than 127 characters is cut to fit.
    void SetVarName(const TCHAR* name);
    const TCHAR* GetVarName() const { return m_szVarName[0] ? m_szVarName : nullptr; }

protected:
    INT m_nControlID = 0;
    INT m_nEventCode = -1;
    TCHAR m_szVarName[VarNameSize] = {};
};
