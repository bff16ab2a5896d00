// What receives the game window's socket notices of the messenger: message 0x50B (a connect's
// outcome) and 0x50C (data or close), wParam the socket, lParam the event with the Winsock
// error in its high word. The messenger client implements it and registers itself in the
// module state (KModuleState::Messenger) while it lives; the console's DispatchSocketMsg hands
// the notices to it and answers what it answers.
#pragma once

#include "KWindowApi.h"
#include "WinSock.h"

class KWINDOW_API MsnSocketNoticeTarget {
public:
    virtual ~MsnSocketNoticeTarget() = default;
    virtual INT OnSocketConnect(SOCKET socket, LPARAM event) = 0;
    virtual INT OnSocketEvent(SOCKET socket, LPARAM event) = 0;
};
