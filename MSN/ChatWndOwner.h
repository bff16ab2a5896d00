// What a conversation window asks of the messenger tab window that owns it: a message dialog
// with a system message, and the closing of its conversation (the owner ends the session, takes
// the window out of its maps and the task bar, clears it and keeps it for reuse).
#pragma once

#include "KWindowApi.h"
#include "Win32Types.h"

class ChatWnd;

class KWINDOW_API ChatWndOwner {
public:
    virtual ~ChatWndOwner() = default;
    virtual void ShowMessageDialog(INT systemMessage) = 0;
    virtual void CloseChatWnd(ChatWnd* window) = 0;
};
