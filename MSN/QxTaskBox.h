// The buttons of the game-friend task bar: as the messenger's, without icons, the friend's name
// nearer the button's left edge.
#pragma once

#include "TaskBox.h"

class KWINDOW_API QxTaskBox : public TaskBox {
    DECLARE_CLASS(QxTaskBox, TaskBox, 0, KWindow)
public:
    QxTaskBox() = default;
    QxTaskBox(INT maxRows, INT shownRows) : TaskBox(maxRows, shownRows) {}

    // A row of the name for the task; nothing for a null text.
    void AddItem(const TCHAR* text, Task* task, DWORD color) { TaskBox::AddItem(nullptr, text, task, color); }

protected:
    INT GetTitleX() const override { return 7; }
};
