// The buttons of a conversation task bar, one row per task, 21 pixels high: the button drawn
// pressed while selected, alternating with its light form while its task flashes; an icon and the
// title cut to the button. Releasing the mouse on a button (or below the buttons after pressing
// one) shows the task's window and stops the flashing. Each row keeps its task.
#pragma once

#include "KtListBox.h"

class Task;

class KWINDOW_API TaskBox : public KtListBox {
    DECLARE_CLASS(TaskBox, KtListBox, 0, KWindow)
public:
    enum : INT { ButtonHeight = 21, ButtonWidth = 140, TitleWidth = 116 };

    TaskBox();
    TaskBox(INT maxRows, INT shownRows) : KtListBox(maxRows, shownRows) {}

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnPaint(KtGDevice* device) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;
    // The selection by the 21-pixel bands of the shown rows; -1 outside the box.
    INT GetRowAt(INT x, INT y) override;

    void AddItem(UTexture* icon, const TCHAR* text, Task* task, DWORD color);
    // The task's row takes the text (its colour kept).
    void UpdateString(const TCHAR* text, Task* task);
    void RemoveItem(Task* task);
    Task* GetTaskAt(INT row) const;

protected:
    // Where a row's title starts.
    virtual INT GetTitleX() const { return 22; }

    UTexture* m_pButtonTex[3] = {};
};
