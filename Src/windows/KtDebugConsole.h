// The one-line command bar of developers and game masters along the bottom of the screen: an
// edit box that always starts with the prompt "> ". Enter runs the line through the chat
// command parser, as a typed chat line; the bar shows no output of its own. The console's
// builder key opens it for a player with builder authority.
#pragma once

#include "KtWnd.h"

class KtEditBox;

class KWINDOW_API KtDebugConsole : public KtWnd {
    DECLARE_CLASS(KtDebugConsole, KtWnd, 0, KWindow)
public:
    enum : INT { EditBoxID = (INT)0xAADDCC01 };
    static const TCHAR* Prompt() { return u"> "; }

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    // Hides the bar and leaves the bare prompt.
    void HideWindow() override;

    // The edit box's events: Enter runs the line, Escape hides, the other two keep the prompt
    // in front of the line and the cursor behind it. Answers 1.
    virtual INT OnConsoleEditBox(INT event);
    // The bare prompt, shown from its first character.
    virtual void ClearCommand();

    KtEditBox* GetEditBox() const { return m_pConsoleEditBox; }

private:
    KtEditBox* m_pConsoleEditBox = nullptr;
};
