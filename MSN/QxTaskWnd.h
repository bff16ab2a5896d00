// The game-friend task bar: as the messenger's, one button per game-friend conversation window,
// found by the friend's name.
#pragma once

#include "TaskWnd.h"

class QxChatWnd;
class QxTask;

class KWINDOW_API QxTaskWnd : public TaskWnd {
    DECLARE_CLASS(QxTaskWnd, TaskWnd, 0, KWindow)
public:
    enum : INT { QxFrameID = 0xA72 };

    // Adds the friend's task; a known name only, while the window is hidden, takes the flash.
    void AddTask(QxChatWnd* window, const FString& name, INT flash);
    // The task of the name (exact letters), or null.
    QxTask* FindTaskByName(const FString& name) const;

protected:
    INT GetFrameID() const override { return QxFrameID; }
    TaskBox* MakeList() override;
};
