// One button of the game-friend task bar: the friend's name, the conversation window, and the
// flashing and blink phase of a messenger task, on a timer of its own id.
#pragma once

#include "Task.h"

class QxChatWnd;

class KWINDOW_API QxTask : public Task {
    DECLARE_CLASS(QxTask, Task, 0, KWindow)
public:
    enum : INT { QxBlinkTimerID = 0xA73 };

    QxTask() = default;
    QxTask(const FString& name, QxChatWnd* window, INT flash);

    const FString& GetFriendName() const { return m_FriendName; }

protected:
    INT GetBlinkTimerID() const override { return QxBlinkTimerID; }

private:
    FString m_FriendName;
};
